// The computer's way between the ring and the floors, in a whole headless match. A
// referee reaches a pin wherever a fall counts: from the middle of the ring or from the
// edge of the side floor to pins on the front floor, out past a ring corner, along the
// apron and on the floor's top edge. He kneels at the pin within the time his walking
// speed allows for the way there and through the ropes; a referee who walked on the spot
// in a corner or at a floor's edge never did. A computer wrestler going for a man who
// lies on another floor gets to him the same way.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "combat/ring_zones.h"
#include "frontend/match_presets.h"
#include "frontend/team_setup.h"
#include "match/ai/getting_free.h"
#include "match/climbing.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_start.h"
#include "platform/headless.h"
#include "shell/keys.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/key_codes.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

namespace {

constexpr int kPinner = 1, kPinned = 2, kReferee = 3;

struct Spot {
    float x, depth;
    bool inRing;
};

// The slot stands at the spot, held by the limits of the part of the arena it is in; in
// the ringside gap (an apron) by the whole floor's, as one thrown there is.
void placeAt(int s, const Spot& at) {
    wX[s] = pOldX[s] = at.x;
    pY[s] = pOldY[s] = at.depth;
    pZ[s] = static_cast<int>(at.depth);
    pInside[s] = at.inRing ? 1 : 0;
    ArenaArea area = ArenaArea::Ring;
    if (!at.inRing) area = AreaAt(at.x, at.depth);
    SetAreaLimits(s, area);
}

// The pin as the pin start leaves it, with a pinned man who never kicks out; the pinner
// lies 10 to the left of the spot.
void pinAt(const Spot& at) {
    placeAt(kPinned, at);
    placeAt(kPinner, {at.x - 10, at.depth, at.inRing});
    pDir[kPinned] = 0;
    pPinning[kPinner] = kPinned;
    pPinner[kPinned] = kPinner;
    for (int s : {kPinner, kPinned}) {
        pAnimTim[s] = 0;
        pReady[s] = 0;
        pCounter[s] = 0;
    }
    pAnim[kPinner] = kAnimPinning;
    pAnim[kPinned] = kAnimPinned;
    pDown[kPinned] = 1;
}

std::string said(const Spot& s) {
    return "(" + std::to_string(static_cast<int>(s.x)) + ", " + std::to_string(static_cast<int>(s.depth)) + ")";
}

void keepThePin() {
    if (pAnim[kPinner] != kAnimPinning) return;
    pDT[kPinned] = 100000;
    pStatue[kPinner] = pStatue[kPinned] = 0;   // the freeze guard leaves the pin alone
}

}  // namespace

class RingRoutes : public MatchTest {
protected:
    // Everyone but the slots the case moves at the keys, with no key pressed; the bell.
    void begin(std::initializer_list<int> computer) {
        MatchTest::SetUp();
        pins = 1;
        subs = kos = injs = bleeds = 0;
        for (int s = 1; s <= no_plays; ++s) pControl[s] = 1;
        for (int s : computer) pControl[s] = 0;
        SetUpToTheBell();
    }
};

// The way there through the given spots, walked one axis at a time (depth at half the
// speed of x), with each rope on it crossed: pushed against until it gives (the push
// counter gains one a tick) and climbed through (up to 70 ticks). On top, the walk's rest
// and a turn's hold-off.
int ticksAllowed(std::span<const Spot> way, float speed) {
    constexpr int kPushTicks = kRopePushToCross + 1, kCrossingTicks = 70, kRestAndTurns = 60;
    float walk = 0;
    int crossings = 0;
    const Spot* last = nullptr;
    for (const Spot& at : way) {
        if (last) {
            walk += (std::fabs(at.x - last->x) + 2 * std::fabs(at.depth - last->depth)) / speed;
            crossings += last->inRing == at.inRing ? 0 : 1;
        }
        last = &at;
    }
    return static_cast<int>(std::ceil(walk)) + crossings * (kPushTicks + kCrossingTicks) + kRestAndTurns;
}
int ticksAllowed(std::initializer_list<Spot> way, float speed) {
    return ticksAllowed(std::span<const Spot>(way.begin(), way.size()), speed);
}

TEST_F(RingRoutes, TheRefereeKneelsAtAPinWhereverItLiesWithinHisWalk) {
    const Spot pinSpots[] = {
        {450, 470, false},    // past the ring's front right corner
        {-450, 470, false},   // past the front left corner
        {300, 430, false},    // below the right apron
        {0, 500, false},      // straight out in front
        {197, 415, false},    // on the front floor's top edge, under the corner post
    };
    const Spot referees[] = {{0, 240, true}, {315, 412, false}};
    for (const Spot& ref : referees) {
        for (const Spot& pin : pinSpots) {
            SCOPED_TRACE("referee at " + said(ref) + ", pin at " + said(pin));
            begin({kReferee});
            pinAt(pin);
            placeAt(kReferee, ref);
            pAnim[kReferee] = kAnimStanding;
            pReady[kReferee] = 1;
            pWalkAtt[kReferee] = 0;
            matchTickObserver = keepThePin;
            const int allowed = ticksAllowed({ref, pin}, pSpeed[kReferee]);
            int kneltAt = 0;
            for (int t = 1; t <= 2 * allowed && kneltAt == 0; ++t) {
                MatchFrame(false);
                if (pAnim[kReferee] == kAnimRefKneel && pCounting[kReferee] == kPinner) kneltAt = t;
            }
            EXPECT_GT(kneltAt, 0) << "the referee never reached the pin; he stands at (" << wX[kReferee] << ", "
                                  << pY[kReferee] << ")";
            EXPECT_LE(kneltAt, allowed) << "speed " << pSpeed[kReferee];
            LeaveTheMatch();
        }
    }
}

namespace {

bool crossingTheRopes(int anim) { return anim >= kAnimFrontIn && anim <= kAnimLeftOut; }

// The referee's walk to the pin: the tick he knelt at it (0 for never) and how often he
// went through the ropes on the way, watched for `watch` ticks.
struct Walk {
    int kneltAt = 0, crossings = 0, lastCrossingAt = 0;
};
Walk watchTheReferee(int watch) {
    Walk w;
    bool crossing = false;
    for (int t = 1; t <= watch; ++t) {
        MatchFrame(false);
        const bool now = crossingTheRopes(pAnim[kReferee]);
        if (now && !crossing) {
            ++w.crossings;
            w.lastCrossingAt = t;
        }
        crossing = now;
        if (w.kneltAt == 0 && pAnim[kReferee] == kAnimRefKneel && pCounting[kReferee] == kPinner) w.kneltAt = t;
    }
    return w;
}

}  // namespace

TEST_F(RingRoutes, TheRefereeWalksOffTheFrontFloorsCornerToAPinOnTheSideFloor) {
    // The front floor's corner with a side floor: at the edge itself a step up is still
    // below the ringside gap, so the way up lies a step further out. A referee led to the
    // edge and no further stood there, at rest in his box, for as long as the pin lasted.
    struct Case {
        float refX;
        Spot pin;
    };
    const Case cases[] = {
        {315, {400, 300, false}},   {314.9f, {400, 300, false}},   {316, {400, 300, false}},
        {315, {340, 380, false}},   {-315, {-400, 300, false}},   {-314.9f, {-400, 300, false}},
        {-316, {-400, 300, false}}, {-315, {-330, 380, false}},
    };
    for (const Case& c : cases) {
        const Spot ref{c.refX, kFrontFloorTop, false};
        const Spot corner{c.refX < 0 ? -kSideFloorEdge - 1.0f : kSideFloorEdge + 1.0f, kFrontFloorTop, false};
        SCOPED_TRACE("referee at x " + std::to_string(c.refX) + ", pin at " + said(c.pin));
        begin({kReferee});
        pinAt(c.pin);
        placeAt(kReferee, ref);
        pAnim[kReferee] = kAnimStanding;
        pReady[kReferee] = 1;
        pWalkAtt[kReferee] = 0;
        matchTickObserver = keepThePin;
        const int allowed = ticksAllowed({ref, corner, c.pin}, pSpeed[kReferee]);
        const Walk w = watchTheReferee(2 * allowed);
        EXPECT_GT(w.kneltAt, 0) << "the referee never reached the pin; he stands at (" << wX[kReferee] << ", "
                                << pY[kReferee] << ")";
        EXPECT_LE(w.kneltAt, allowed) << "speed " << pSpeed[kReferee];
        EXPECT_EQ(w.crossings, 0) << "the floors meet without a rope";
        LeaveTheMatch();
    }
}

TEST_F(RingRoutes, APinOnAnApronTakesTheRefereeThroughTheRopesOnceAtMost) {
    // The pinner lies in the ringside gap, where nobody stands: on a side apron, where the
    // side floor is nearest and he can count from it, or on the front apron, where the
    // ring is nearest and he waits at the ropes. Walked at straight, the box took him out
    // through the ropes and back in through them, over and over.
    struct Case {
        Spot pinner;
        Spot way[4];   // from where the referee starts to where he counts from or waits
        int spots;
        bool counts;
        std::span<const Spot> walk() const { return {way, static_cast<std::size_t>(spots)}; }
    };
    const Case cases[] = {
        {{-285, 272, false}, {{0, 240, true}, {-316, 272, false}}, 2, true},
        {{285, 272, false}, {{0, 240, true}, {316, 272, false}}, 2, true},
        {{-285, 272, false}, {{0, 500, false}, {-320, 415, false}, {-320, 272, false}}, 3, true},
        {{285, 272, false}, {{450, 200, false}, {320, 272, false}}, 2, true},
        {{0, 360, false}, {{0, 240, true}, {0, 305, true}}, 2, false},
        {{0, 360, false}, {{0, 500, false}, {0, 420, false}}, 2, false},
        {{0, 360, false}, {{-450, 300, false}, {-316, 305, false}, {-200, 305, true}, {0, 305, true}}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pinner at " + said(c.pinner) + ", referee from " + said(c.way[0]));
        begin({kReferee});
        pinAt({c.pinner.x + 10, c.pinner.depth, false});
        placeAt(kReferee, c.way[0]);
        pAnim[kReferee] = kAnimStanding;
        pReady[kReferee] = 1;
        pWalkAtt[kReferee] = 0;
        matchTickObserver = keepThePin;
        const int allowed = ticksAllowed(c.walk(), pSpeed[kReferee]);
        const Walk w = watchTheReferee(3 * allowed);
        EXPECT_LE(w.crossings, 1) << "the last at tick " << w.lastCrossingAt << "; he stands at (" << wX[kReferee]
                                  << ", " << pY[kReferee] << ")";
        EXPECT_LE(w.lastCrossingAt, allowed);
        if (c.counts) {
            EXPECT_GT(w.kneltAt, 0) << "he stands at (" << wX[kReferee] << ", " << pY[kReferee] << ")";
            EXPECT_LE(w.kneltAt, allowed) << "speed " << pSpeed[kReferee];
        } else {
            // Out of reach of the count from either side: he waits where the way ends.
            const Spot& waits = c.way[c.spots - 1];
            EXPECT_NEAR(wX[kReferee], waits.x, 40);
            EXPECT_NEAR(pY[kReferee], waits.depth, 15);
            EXPECT_EQ(pInside[kReferee], waits.inRing ? 1 : 0);
        }
        LeaveTheMatch();
    }
}

namespace {

// The box a referee keeps while his walk attitude gives him none of his own: the last
// place he went to, here on an apron.
Spot g_keptBox;
void keepTheRefereesBox() {
    constexpr int kNoBoxOfHisOwn = kWalkForAWeapon;   // fetching a weapon, he draws no box of his own
    pWalkAtt[kReferee] = kNoBoxOfHisOwn;
    wTX1[kReferee] = g_keptBox.x - 30;
    wTX2[kReferee] = g_keptBox.x + 30;
    pTY1[kReferee] = g_keptBox.depth - 5;
    pTY2[kReferee] = g_keptBox.depth + 5;
}

}  // namespace

TEST_F(RingRoutes, ARefereeWithNoFallToGoToStandsClearOfTheRopesNearAKeptBoxOnAnApron) {
    // Kept in the ringside gap, the box took him in and out through the ropes until his
    // attitude changed; pulled to the ropes' edge, it stood him in the corners and along
    // the ropes, where the wrestlers come for the posts, the tags and each other. From the
    // ring no fall calls him out to it (README: 'A computer referee goes out of the ring
    // only to a fall ...'): he stays in the ring, on the floor's side of it.
    constexpr float kClear = 40;
    struct Case {
        Spot box, referee;
        ArenaArea standsIn;
    };
    const Case cases[] = {
        {{-285, 272, false}, {-450, 262, false}, ArenaArea::FloorLeft},
        {{285, 200, false}, {450, 290, false}, ArenaArea::FloorRight},
        {{-285, 272, false}, {0, 240, true}, ArenaArea::Ring},
        {{285, 200, false}, {0, 240, true}, ArenaArea::Ring},
        {{-250, 150, false}, {-100, 240, true}, ArenaArea::Ring},
        {{0, 360, false}, {0, 240, true}, ArenaArea::Ring},
        {{0, 360, false}, {0, 500, false}, ArenaArea::FloorFront},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("box at " + said(c.box) + ", referee from " + said(c.referee));
        begin({kReferee});
        placeAt(kReferee, c.referee);
        pAnim[kReferee] = kAnimStanding;
        pReady[kReferee] = 1;
        g_keptBox = c.box;
        matchTickObserver = keepTheRefereesBox;
        keepTheRefereesBox();
        const Spot waits{c.box.x, c.box.depth, c.standsIn == ArenaArea::Ring};
        const int allowed = ticksAllowed({c.referee, waits}, pSpeed[kReferee]);
        const Walk w = watchTheReferee(3 * allowed);
        EXPECT_LE(w.crossings, c.referee.inRing == waits.inRing ? 0 : 1) << "the last at tick " << w.lastCrossingAt;
        const ArenaArea at = pInside[kReferee] == 1 ? ArenaArea::Ring : AreaAt(wX[kReferee], pY[kReferee]);
        EXPECT_EQ(at, c.standsIn) << "he stands at (" << wX[kReferee] << ", " << pY[kReferee] << ")";
        const AreaLimits& l = kAreaLimits[static_cast<int>(c.standsIn)];
        EXPECT_GE(wX[kReferee], l.left + kClear);
        EXPECT_LE(wX[kReferee], l.right - kClear);
        EXPECT_GE(pY[kReferee], l.top + kClear);
        EXPECT_LE(pY[kReferee], l.bottom - kClear);
        LeaveTheMatch();
    }
}

namespace {

constexpr int kGoer = 1, kLying = 2;

// The man outside stays down; the one going for him keeps going for him.
void keepHimDownAndSought() {
    KeepLying(kLying, 100000);
    pStatue[kLying] = 0;
    pFoc[kGoer] = kLying;
    if (pWalkAtt[kGoer] < 2 || pWalkAtt[kGoer] > 7) pWalkAtt[kGoer] = 2;
}

}  // namespace

TEST_F(RingRoutes, AComputerWrestlerGetsToAManLyingOnAnotherFloor) {
    // Straight at his man, each would walk into the edge of the floor he stands on. The
    // side floors meet only by way of the front floor.
    struct Case {
        Spot from, lying, via1, via2;
    };
    const Case cases[] = {
        // the side floor's edge, the front floor beside it
        {{315, 412, false}, {197, 415, false}, {315, 415, false}, {197, 415, false}},
        // from one side floor to the other
        {{-400, 300, false}, {400, 300, false}, {-400, 415, false}, {400, 415, false}},
        // from the front floor to the corner of the side floor
        {{0, 500, false}, {330, 405, false}, {330, 500, false}, {330, 405, false}},
    };
    for (const Case& c : cases) {
        const Spot& from = c.from;
        const Spot& lying = c.lying;
        SCOPED_TRACE("from " + said(from) + " to a man lying at " + said(lying));
        begin({kGoer});
        placeAt(kGoer, from);
        placeAt(kLying, lying);
        pAnim[kGoer] = kAnimStanding;
        pReady[kGoer] = 1;
        matchTickObserver = keepHimDownAndSought;
        const int allowed = ticksAllowed({from, c.via1, c.via2, lying}, pSpeed[kGoer]);
        int reachedAt = 0;
        for (int t = 1; t <= 2 * allowed && reachedAt == 0; ++t) {
            MatchFrame(false);
            if (std::fabs(wX[kGoer] - wX[kLying]) < 40 && std::fabs(pY[kGoer] - pY[kLying]) < 10) reachedAt = t;
        }
        EXPECT_GT(reachedAt, 0) << "he never got there; he stands at (" << wX[kGoer] << ", " << pY[kGoer] << ")";
        EXPECT_LE(reachedAt, allowed) << "speed " << pSpeed[kGoer];
        LeaveTheMatch();
    }
}

TEST_F(RingRoutes, ARefereeGoingToASecondPinOfTheSameManTakesNoWayOutOnTheWay) {
    // Counted once, a pin by the same man again across the floor: every walk to a fall is
    // a chase of its own. Once his count of ticks with no step nearer ran on from the
    // walk before (where he had come all the way, and so could come no nearer ever), he
    // turned away from the second pin halfway, and it went uncounted for 1,012 ticks.
    constexpr Spot kFirst{-450, 470, false}, kSecond{450, 470, false};
    begin({kReferee});
    pinAt(kFirst);
    placeAt(kReferee, {kFirst.x - 60, kFirst.depth, false});
    pAnim[kReferee] = kAnimStanding;
    pReady[kReferee] = 1;
    pWalkAtt[kReferee] = 0;
    matchTickObserver = keepThePin;
    const Walk first = watchTheReferee(ticksAllowed({kFirst, kFirst}, pSpeed[kReferee]));
    ASSERT_GT(first.kneltAt, 0) << "he never counted the first pin";
    // The first pin broken, the same man pins him again across the floor.
    pCounting[kReferee] = pCounter[kPinner] = 0;
    pAnim[kReferee] = kAnimStanding;
    pReady[kReferee] = 1;
    pinAt(kSecond);
    const Spot from{wX[kReferee], pY[kReferee], false};
    const int allowed = ticksAllowed({from, kSecond}, pSpeed[kReferee]);
    ASSERT_GT(allowed, kNoNearerTooLong) << "a walk too short to show it";
    int kneltAt = 0, wayAt = 0;
    for (int t = 1; t <= 2 * allowed && kneltAt == 0; ++t) {
        MatchFrame(false);
        if (wayAt == 0 && (pGetFree[kReferee] != kWayNone || pWalkAtt[kReferee] == kWalkRoam)) wayAt = t;
        if (pAnim[kReferee] == kAnimRefKneel && pCounting[kReferee] == kPinner) kneltAt = t;
    }
    EXPECT_EQ(wayAt, 0) << "he took a way out at tick " << wayAt << ", walking steadily to the pin";
    EXPECT_GT(kneltAt, 0) << "he never reached the second pin; he stands at (" << wX[kReferee] << ", "
                          << pY[kReferee] << ")";
    EXPECT_LE(kneltAt, allowed) << "speed " << pSpeed[kReferee];
    LeaveTheMatch();
}

// Before the bell a referee roams in the ring, in a team match as in any other (README). A
// referee is of neither side: a roam kept the x drawn for him anywhere across the arena,
// and with weapons about every new attitude of his holds that box until the bell. Knocked
// into by a man in the ring, a referee roams; his box drawn in the gap beside the ring
// took him out through the side ropes and back in every few seconds for as long as the
// entrances lasted (Two on Two 15001025 of soak series 15, a referee of four: 156
// crossings in four minutes). Set up as the match set-up and the team set-up leave it,
// with entrances, weapons and four referees, each referee selling a blow now and then:
// none crosses the ropes more than once each way before the bell.
TEST_F(RingRoutes, BeforeTheBellTheRefereesOfATeamMatchCrossTheRopesAtMostOnceEachWay) {
    constexpr int kWrestlers = 8, kReferees = 4, kWeapons = 6, kBlowEvery = 400;
    constexpr std::uint64_t kSeed = 101;
    MatchTest::SetUp();
    const int row = MatchRowNamed("Two on Two");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(ApplyMatchPreset(kMatchList[row].preset));
    Card(kWrestlers, kReferees);
    OpenSides();
    CountSides();
    optEntrances = 1;
    no_weaps = kWeapons;
    plat::seedRandom(kSeed);
    SetUpMatch();
    int out[kSlotEntries] = {}, in[kSlotEntries] = {};
    bool crossing[kSlotEntries] = {};
    for (int t = 1; matchstate == 0; ++t) {
        MatchFrame(false);
        for (int ref = kWrestlers + 1; ref <= no_plays; ++ref) {
            const int anim = pAnim[ref];
            const bool now = crossingTheRopes(anim);
            const bool comingIn = anim == kAnimFrontIn || anim == kAnimRightIn || anim == kAnimLeftIn;
            if (now && !crossing[ref]) ++(comingIn ? in : out)[ref];
            crossing[ref] = now;
            // A blow sold, as one that lands on him starts it.
            if (t % kBlowEvery == 0 && pReady[ref] == 1 && pAnim[ref] == kAnimStanding) {
                pAnim[ref] = kAnimSellA;
                pAnimTim[ref] = 0;
                pReady[ref] = 0;
            }
        }
    }
    for (int ref = kWrestlers + 1; ref <= no_plays; ++ref) {
        EXPECT_LE(out[ref], 1) << "referee " << ref << " went out " << out[ref] << " times";
        EXPECT_LE(in[ref], 1) << "referee " << ref << " came in " << in[ref] << " times";
    }
    LeaveTheMatch();
}

namespace {

// What draws the referee towards the ropes in a scene of the table below.
enum class Draw { HisManWalksOutAndIn, APinBrokenBeforeHeGetsThere, AManLyingKnockedOut };

// The referee keeps an eye on slot 1, as his focus draw and a walk to a fall leave it;
// the other man lies in the far corner of the ring, out of the way.
void eyeOnTheFirstMan() {
    pFoc[kReferee] = kPinner;
    if (pWalkAtt[kReferee] < kWalkCloseIn || pWalkAtt[kReferee] > kWalkLooseFollow) pWalkAtt[kReferee] = kWalkStrikingRange;
    KeepLying(kPinned, 100000);
}

// The man on the floor stays down, knocked out where knock-outs count.
void keepHimKnockedOut() {
    if (pCounter[kPinned] != 0) return;
    KeepLying(kPinned, 100000);
    pHealth[kPinned] = 1;
    pStatue[kPinned] = 0;
}

}  // namespace

// README, Known limits: 'A computer referee goes out of the ring only to a fall he is on
// his way to count or look at, or to put down outside a prop he holds: not after a man he
// keeps an eye on, nor to a pin already over.' Where falls count anywhere a referee in the ring keeps an eye on a man (the
// keyboard's) who walks out over the side ropes and back in three times, or is asked to a
// pin on the side floor that the pinned man kicks out of before he is at the ropes: he
// went out after the man every time, and after the pinner once the pin was over. A man
// lying knocked out on the floor, where knock-outs count, he still goes out to and looks
// at (the pin on the floor that lasts: TheRefereeKneelsAtAPinWhereverItLiesWithinHisWalk).
TEST_F(RingRoutes, ARefereeGoesOutOnlyToAFallHeIsOnHisWayToSee) {
    constexpr Spot kRefereeAt{100, 240, true}, kOnTheFloor{-450, 262, false};
    constexpr float kOutTo = -400, kInTo = -120;   // the keyboard man's walk, out and back in
    constexpr int kTrips = 3, kPinLasts = 60;
    struct Scene {
        const char* what;
        Draw draw;
        int crossingsAtMost;
        bool looks;   // he examines the man lying there
    } const scenes[] = {
        {"the man he keeps an eye on walks out and back in", Draw::HisManWalksOutAndIn, 0, false},
        {"a pin on the side floor broken before he is at the ropes", Draw::APinBrokenBeforeHeGetsThere, 0, false},
        {"a man lying knocked out on the side floor", Draw::AManLyingKnockedOut, 1, true},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin({kReferee});
        kos = scene.draw == Draw::AManLyingKnockedOut ? 1 : 0;
        placeAt(kReferee, kRefereeAt);
        pAnim[kReferee] = kAnimStanding;
        pReady[kReferee] = 1;
        pWalkAtt[kReferee] = kWalkStrikingRange;
        int watch = 0;
        switch (scene.draw) {
        case Draw::HisManWalksOutAndIn:
            placeAt(kPinner, {kInTo, 240, true});
            placeAt(kPinned, {150, 180, true});
            eyeOnTheFirstMan();
            matchTickObserver = eyeOnTheFirstMan;
            watch = 2 * kTrips * (2 * ticksAllowed({{kInTo, 240, true}, {kOutTo, 240, false}}, pSpeed[kPinner]));
            break;
        case Draw::APinBrokenBeforeHeGetsThere:
            pinAt(kOnTheFloor);
            pDT[kPinned] = kPinLasts;
            watch = 3 * ticksAllowed({kRefereeAt, kOnTheFloor}, pSpeed[kReferee]);
            ASSERT_LT(kPinLasts, (kRefereeAt.x - kRingLeft) / pSpeed[kReferee]) << "it ends before he could be at the ropes";
            break;
        case Draw::AManLyingKnockedOut:
            placeAt(kPinned, kOnTheFloor);
            placeAt(kPinner, {150, 180, true});
            keepHimKnockedOut();
            matchTickObserver = keepHimKnockedOut;
            watch = 2 * ticksAllowed({kRefereeAt, kOnTheFloor}, pSpeed[kReferee]);
            break;
        }
        int crossings = 0, trips = 0, lastCrossingAt = 0;
        bool crossing = false, outward = true, looked = false;
        for (int t = 1; t <= watch; ++t) {
            if (scene.draw == Draw::HisManWalksOutAndIn && trips < kTrips) {
                // Out past the floor's inner end, then back in to the ring's middle, and again.
                if (outward && wX[kPinner] <= kOutTo) outward = false;
                if (!outward && pInside[kPinner] == 1 && wX[kPinner] >= kInTo) outward = true, ++trips;
                plat::headless::holdKey(VKEY[scan::Left], outward && trips < kTrips);
                plat::headless::holdKey(VKEY[scan::Right], !outward);
            }
            MatchFrame(false);
            const bool now = crossingTheRopes(pAnim[kReferee]);
            if (now && !crossing) ++crossings, lastCrossingAt = t;
            crossing = now;
            looked = looked || (pAnim[kReferee] == kAnimRefDownCheck && pCounting[kReferee] == kPinned);
        }
        plat::headless::holdKey(VKEY[scan::Left], false);
        plat::headless::holdKey(VKEY[scan::Right], false);
        if (scene.draw == Draw::HisManWalksOutAndIn) {
            EXPECT_EQ(trips, kTrips) << "the keyboard man's walks out and in; he stands at (" << wX[kPinner] << ", "
                                     << pY[kPinner] << ")";
        }
        EXPECT_LE(crossings, scene.crossingsAtMost) << "the last at tick " << lastCrossingAt << "; he stands at ("
                                                    << wX[kReferee] << ", " << pY[kReferee] << ")";
        EXPECT_EQ(looked, scene.looks);
        LeaveTheMatch();
    }
}

namespace {

// What the man lying knocked out on the floor does while the referee is on his way, or
// what else comes up meanwhile.
enum class Meanwhile {
    Stomped,
    DownTimeRunsLow,
    GetsUp,
    AnotherRefereeLooks,    // a second referee, standing by him on the floor
    HisOpponentKnockedOut,  // the man in the ring knocked out in turn: a fall nearer at hand
    StompedWhileLookedAt,   // the look broken off by a stomp; he lies on, his down time low
};

constexpr int kDownTimeAboveTheMark = 300, kDownTimeBelowTheMark = 150, kStompEvery = 40;
constexpr int kOpponent = 1, kSecondReferee = 4;
constexpr int kOpponentDownAt = 30;   // ticks after the referee set out
constexpr int kStompedIntoTheLook = 30;
Meanwhile g_meanwhile = Meanwhile::Stomped;
int g_tick = 0;

// From the tick after the referee set out: stomped again and again (selling on the mat
// most of the time), or lying on with his down time under the mark a referee is called
// for, or up on his feet; the man in the ring knocked out where the referee passes him;
// or stomped once while the referee looks at him.
void meanwhileOnTheFloor() {
    ++g_tick;
    pHealth[kLying] = 1;
    pStatue[kLying] = 0;
    if (g_meanwhile == Meanwhile::HisOpponentKnockedOut && g_tick >= kOpponentDownAt && pCounter[kOpponent] == 0) {
        KeepLying(kOpponent, kDownTimeAboveTheMark);
        pHealth[kOpponent] = 1;
        pStatue[kOpponent] = 0;
    }
    if (g_meanwhile == Meanwhile::GetsUp) {
        if (pAnim[kLying] == kAnimLying) KeepLying(kLying, 1);
        return;
    }
    if (g_meanwhile == Meanwhile::StompedWhileLookedAt && pCounter[kLying] == kReferee &&
        pAnim[kReferee] == kAnimRefDownCheck && pAnimTim[kReferee] == kStompedIntoTheLook) {
        pAnim[kLying] = kAnimHurtOnGround;
        pAnimTim[kLying] = 0;
    }
    if (pCounter[kLying] != 0) return;
    // An early rise (a lying man's down time drops by a lot now and then) is taken back.
    if (pAnim[kLying] == kAnimGetUp) pAnim[kLying] = kAnimLying;
    if (pAnim[kLying] != kAnimLying) return;
    const bool stomped = g_meanwhile == Meanwhile::Stomped;
    KeepLying(kLying, stomped ? kDownTimeAboveTheMark : kDownTimeBelowTheMark);
    if (stomped && g_tick % kStompEvery == 0) {
        pAnim[kLying] = kAnimHurtOnGround;
        pAnimTim[kLying] = 0;
    }
}

}  // namespace

// README, Known limits: '... once on his way to a man lying outside, he goes on until he
// has looked at him, while the man is still down.' A deathmatch of two with its one
// referee in the ring and a man lying knocked out on the side floor, who is asked for
// only while he lies still with his down time above the mark: stomped while the referee
// is on his way, or with his down time run under the mark, he was asked for no more, and
// the referee turned back into the ring while the man lay out there. He gives him up all
// the same once there is nothing left for him to do out there, or something more
// pressing in the ring: the man got up; a second referee, standing by him on the floor,
// looks at him first (the one from the ring went on out and stood over the look); the
// man in the ring is knocked out as the referee passes him (left lying uncounted while
// the referee walked out to a man nobody asks for); or he has looked at him, the look
// broken off by a stomp, and the man lies on with his down time low (he came back for a
// look at him again and again).
TEST_F(RingRoutes, ARefereeOnHisWayToAManLyingOutsideGoesOnUntilHeHasLooked) {
    constexpr Spot kRefereeAt{100, 240, true}, kOnTheFloor{-450, 262, false}, kOpponentAt{150, 180, true};
    constexpr Spot kSecondRefereeAt{kOnTheFloor.x + 30, kOnTheFloor.depth, false};
    constexpr int kWatchOnAfterTheLook = 300;   // the broken look's stop and a walk back to him, and more
    struct Scene {
        const char* what;
        Meanwhile meanwhile;
        int looksAt;   // whom he looks at first (0: nobody); out of the ring only to the man outside
    } const scenes[] = {
        {"stomped again and again on the floor", Meanwhile::Stomped, kLying},
        {"his down time run under the mark", Meanwhile::DownTimeRunsLow, kLying},
        {"up on his feet", Meanwhile::GetsUp, 0},
        {"another referee looks at him first", Meanwhile::AnotherRefereeLooks, 0},
        {"the man in the ring knocked out meanwhile", Meanwhile::HisOpponentKnockedOut, kOpponent},
        {"looked at, the look broken off, down time low", Meanwhile::StompedWhileLookedAt, kLying},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        MatchTest::SetUp();
        const bool secondReferee = scene.meanwhile == Meanwhile::AnotherRefereeLooks;
        ListRowToTheBell("Deathmatch", 2, secondReferee ? 2 : 1);
        ASSERT_EQ(kos, 1);
        pControl[kOpponent] = pControl[kLying] = 1;   // at the keys, none pressed
        placeAt(kOpponent, kOpponentAt);
        placeAt(kLying, kOnTheFloor);
        placeAt(kReferee, kRefereeAt);
        for (int ref = kReferee; ref <= no_plays; ++ref) {
            if (ref == kSecondReferee) placeAt(ref, kSecondRefereeAt);
            pAnim[ref] = kAnimStanding;
            pReady[ref] = 1;
            pWalkAtt[ref] = kWalkStrikingRange;
        }
        KeepLying(kLying, kDownTimeAboveTheMark);
        pHealth[kLying] = 1;
        g_meanwhile = scene.meanwhile;
        g_tick = 0;
        // The first tick with the man knocked out as a referee is called to him: he sets out.
        MatchFrame(false);
        ASSERT_EQ(pFoc[kReferee], kLying);
        matchTickObserver = meanwhileOnTheFloor;
        const int watch = 2 * ticksAllowed({kRefereeAt, kOnTheFloor}, pSpeed[kReferee]);
        const int watchOn = scene.meanwhile == Meanwhile::StompedWhileLookedAt ? kWatchOnAfterTheLook : 0;
        int firstLookAt = 0, looksAtHim = 0, lookedAtTick = 0;
        bool out = false, looking = false, seenToByTheOther = false;
        for (int t = 1; t <= (lookedAtTick == 0 ? watch : lookedAtTick + watchOn); ++t) {
            MatchFrame(false);
            out = out || pInside[kReferee] == 0;
            seenToByTheOther = seenToByTheOther || (secondReferee && pCounter[kLying] == kSecondReferee);
            const bool now = pAnim[kReferee] == kAnimRefDownCheck;
            if (now && !looking) {
                if (firstLookAt == 0) firstLookAt = pCounting[kReferee], lookedAtTick = t;
                if (pCounting[kReferee] == kLying) ++looksAtHim;
            }
            looking = now;
        }
        EXPECT_EQ(firstLookAt, scene.looksAt) << "he stands at (" << wX[kReferee] << ", " << pY[kReferee] << ")";
        EXPECT_EQ(out, scene.looksAt == kLying);
        EXPECT_EQ(looksAtHim, scene.looksAt == kLying ? 1 : 0) << "he looked at the man outside again";
        EXPECT_EQ(seenToByTheOther, secondReferee) << "the second referee never saw to him";
        LeaveTheMatch();
    }
}
