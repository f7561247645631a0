// The computer's way between the ring and the floors, in a whole headless match. A
// referee reaches a pin wherever a fall counts: from the middle of the ring or from the
// edge of the side floor to pins on the front floor, out past a ring corner, along the
// apron and on the floor's top edge. He kneels at the pin within the time his walking
// speed allows for the way there and through the ropes; a referee who walked on the spot
// in a corner or at a floor's edge never did. A computer wrestler going for a man who
// lies on another floor gets to him the same way.
#include <cmath>
#include <initializer_list>
#include <string>

#include "match/climbing.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

constexpr int kPinner = 1, kPinned = 2, kReferee = 3;

struct Spot {
    float x, depth;
    bool inRing;
};

// The slot stands at the spot, held by the limits of the part of the arena it is in.
void placeAt(int s, const Spot& at) {
    wX[s] = pOldX[s] = at.x;
    pY[s] = pOldY[s] = at.depth;
    pZ[s] = static_cast<int>(at.depth);
    pInside[s] = at.inRing ? 1 : 0;
    ArenaArea area = ArenaArea::Ring;
    if (!at.inRing) area = at.depth >= kFrontFloorTop ? ArenaArea::FloorFront
                           : at.x < 0               ? ArenaArea::FloorLeft
                                                    : ArenaArea::FloorRight;
    SetAreaLimits(s, area);
}

// The pin as the pin start leaves it, with a pinned man who never kicks out.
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
        SetUpMatch();
        while (matchstate == 0) MatchFrame(false);
    }
    static void end() {
        matchTickObserver = nullptr;
        go = -1;
        LeaveMatch();
    }
};

// The way there through the given spots, walked one axis at a time (depth at half the
// speed of x), with each rope on it crossed: pushed against until it gives (the push
// counter gains one a tick) and climbed through (up to 70 ticks). On top, the walk's rest
// and a turn's hold-off.
int ticksAllowed(std::initializer_list<Spot> way, float speed) {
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
            end();
        }
    }
}

namespace {

constexpr int kGoer = 1, kLying = 2;

// The man outside stays down; the one going for him keeps going for him.
void keepHimDownAndSought() {
    pAnim[kLying] = kAnimLying;
    pReady[kLying] = 0;
    pDown[kLying] = 1;
    pDT[kLying] = 100000;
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
        end();
    }
}
