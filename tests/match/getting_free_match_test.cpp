// Getting free (getting_free.h): scenes in a running match in which something holds a
// computer man where he is, each played until the promise is kept. The bounds come from
// the walks and the reach: the watch's wait for each way it tries, the man's walk at his
// own step (and the ropes he crosses), a rest and a turn, and the slowest standing
// strike from its start to its blow.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "anim/entrance_pose.h"
#include "anim/rope_crossing.h"
#include "anim/strikes.h"
#include "combat/referee_calls.h"
#include "match/ai/free_floor.h"
#include "match/ai/getting_free.h"
#include "match/ai/man_outside.h"
#include "match/climbing.h"
#include "match/keyboard_player.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "match/walk_step.h"
#include "match/scene_kit.h"
#include "shell/game.h"
#include "stall_watch.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/walk_attitudes.h"

namespace {

constexpr int kWoodenTable = 1, kRailing = 6, kLadder = 7;
// A referee in a match with weapons holds his box, every re-roll of his.
constexpr int kRefereeHolds = kWalkForAWeapon;

class GettingFree : public MatchTest {
protected:
    // A running match of the fixture's card with these rules and no props, the computer
    // at its hardest, which strikes at a man in reach and facing at once.
    void begin(int wrestlers, int referees, int fallRules) {
        MatchTest::SetUp();
        Card(wrestlers, referees);
        rules = fallRules;
        pins = 1;
        subs = kos = injs = bleeds = 0;
        optDifficulty = 4;
        optRailings = 0;
        SetUpMatch();
        while (matchstate == 0) MatchFrame(false);
        for (int s = 1; s <= no_plays; ++s) Disarm(s);
        no_items = 0;
    }
    // The ledger's watch over twice its own wait finds no stall of the kind: the man
    // stands, or gets somewhere, but never treads on one spot, say.
    static void ExpectNoStall(StallKind kind);
    static void ExpectNoWalkOnTheSpot() { ExpectNoStall(StallKind::OnTheSpot); }
    static void end() {
        matchTickObserver = nullptr;
        wayObserver = nullptr;
        go = -1;
        LeaveMatch();
    }
};

constexpr int kMan = 1, kHisMan = 2;

void GettingFree::ExpectNoStall(StallKind kind) {
    StallWatchStart();
    for (int t = 1; t <= 2 * kStallTicks; ++t) {
        MatchFrame(false);
        StallWatchTick(t);
    }
    StallWatchEnd();
    EXPECT_EQ(StallsOf(kind), 0)
        << (Stalls().empty() ? "" : StallText(Stalls().front())) << "; he stands at " << SaidOf(kMan);
}

// ---- a man held where no walk leads ------------------------------------------------------

struct Held {
    const char* what;
    Spot man, hisMan;
    std::vector<Spot> referees;   // holding where they are put, as in a match with weapons
    std::vector<std::pair<int, Spot>> items;
    int crossing = 0;   // the ropes he crosses on his way, or none
    bool railingRow = false;   // railings laid end to end across the right side floor
};

// Laid as the arena lays its row, from the ring's side of the floor's edge, each over the
// last one's end, but on a floor that runs on behind it: a strip no walk leads into.
void layTheRailingRow() {
    constexpr float kFrom = 297, kRow = 185, kOverlap = 6;
    const float half = static_cast<float>(iWidth[kRailing]);
    for (float x = kFrom + half; x - half < kFloorRight; x += 2 * half - kOverlap) LayItem(++no_items, kRailing, {x, kRow});
}

const Held* g_held = nullptr;

// The man goes for his man, who holds where he stands, whatever a new attitude drawn now
// and then says; a referee holds in his box as every re-roll in a match with weapons has
// him do, but for a roam, which draws him a new box to hold in.
void keepTheHeldScene() {
    pFoc[kMan] = kHisMan;
    if (pWalkAtt[kMan] != kWalkStrikingRange) pWalkAtt[kMan] = kWalkCloseIn;
    HoldAround(kHisMan, g_held->hisMan, kWalkKeepTheBox);
    for (int ref = kHisMan + 1; ref <= no_plays; ++ref)
        if (pWalkAtt[ref] != kWalkRoam && pWalkAtt[ref] != kWalkKeepTheBox) pWalkAtt[ref] = kRefereeHolds;
}

}  // namespace

TEST_F(GettingFree, AManHeldWhereNoWalkLeadsComesToBlowsWithHisMan) {
    const Held scenes[] = {
        // Battle royal 3000905 of soak series 3, from minute 11 to its cap two hours on.
        {"walled in at the front rope by two referees holding there, his man outside the wall",
         {-58, 306.8f},
         {-58, 250},
         {{-34.3f, 301.8f}, {-83.1f, 301.1f}},
         {}},
        // Deathmatch 3000643 of the same series, for 45 minutes.
        {"penned on the right side floor by two tables and two ladders, his man in the ring",
         {368, 400.1f},
         {120, 250},
         {},
         {{kWoodenTable, {371, 395}}, {kWoodenTable, {352, 458}}, {kLadder, {383, 466}}, {kLadder, {423, 411}}},
         kAnimRightIn},
        {"his man walled off behind a row of railings across the right side floor",
         {500, 200},
         {500, 160},
         {},
         {},
         0,
         true},
    };
    for (const Held& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin(2, static_cast<int>(scene.referees.size()), 0);
        g_held = &scene;
        StandAt(kMan, scene.man);
        StandAt(kHisMan, scene.hisMan);
        for (std::size_t r = 0; r < scene.referees.size(); ++r) {
            const int ref = 3 + static_cast<int>(r);
            StandAt(ref, scene.referees[r]);
            HoldAround(ref, scene.referees[r], kRefereeHolds);
        }
        for (const auto& [kind, at] : scene.items) LayItem(++no_items, kind, at);
        if (scene.railingRow) layTheRailingRow();
        keepTheHeldScene();
        matchTickObserver = keepTheHeldScene;
        const int ropes = scene.crossing != 0 ? kRopePushToCross + CrossingTicks(scene.crossing) : 0;
        const int allowed =
            2 * kNoNearerTooLong + WalkTicks(kMan, scene.man, scene.hisMan) + ropes + kRestAndTurns + kBigLands;
        StallWatchStart();
        int blowAt = 0;
        for (int t = 1; t <= 2 * allowed && blowAt == 0; ++t) {
            MatchFrame(false);
            StallWatchTick(t);
            if (BlowsLanded() > 0) blowAt = t;
        }
        StallWatchEnd();
        EXPECT_GT(blowAt, 0) << "no blow landed: the man at " << SaidOf(kMan) << ", his man at " << SaidOf(kHisMan);
        EXPECT_LE(blowAt, allowed) << "speed " << pSpeed[kMan];
        // The wall of referees opens: one of them at least has stepped out of his way. Which
        // one depends on where his roam took him first.
        int stillPenning = 0;
        for (std::size_t r = 0; r < scene.referees.size(); ++r)
            stillPenning += SaidOf(3 + static_cast<int>(r)) == Said(scene.referees[r]) ? 1 : 0;
        if (!scene.referees.empty()) {
            EXPECT_LT(stillPenning, static_cast<int>(scene.referees.size())) << "the wall stands";
        }
        end();
    }
}

// ---- two men back to back ---------------------------------------------------------------

// Best of Three 7176 stood its two men back to back at the left ropes for 88 seconds, the
// referee beside them: each tick the first to move turned to the other by walking past
// him, and the other, facing the first, turned back past him in his own turn. Either side
// of the ring, a few layers apart at one x: one of them strikes or grabs within a rest
// and a turn.
TEST_F(GettingFree, TwoMenBackToBackAtTheRopesFaceEachOtherAndFight) {
    struct Pair {
        const char* what;
        Spot first, second, referee;
        int dir;
    } const pairs[] = {
        {"at the left ropes, the referee's box beside them", {-200, 296}, {-199.6f, 289.1f}, {-171.9f, 297.6f}, 1},
        {"at the right ropes, the referee's box beside them", {200, 296}, {199.6f, 289.1f}, {171.9f, 297.6f}, 0},
        {"in the back left corner", {-200, 176}, {-199.6f, 171}, {-171.9f, 177.6f}, 1},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        begin(2, 1, 1);
        StandAt(kMan, p.first);
        StandAt(kHisMan, p.second);
        StandAt(3, p.referee);
        HoldAround(3, p.referee, kRefereeHolds);
        pDefSpeed[kMan] = pSpeed[kMan] = 2.6f;
        pDefSpeed[kHisMan] = pSpeed[kHisMan] = 2.2f;
        pDir[kMan] = pDir[kHisMan] = p.dir;
        pFoc[kMan] = kHisMan;
        pFoc[kHisMan] = kMan;
        pWalkAtt[kMan] = pWalkAtt[kHisMan] = kWalkStrikingRange;
        int foughtAt = 0;
        for (int t = 1; t <= 10 * kRestAndTurns && foughtAt == 0; ++t) {
            MatchFrame(false);
            if (InReach(kMan, kHisMan) && (Attacks(kMan) || Attacks(kHisMan))) foughtAt = t;
        }
        EXPECT_GT(foughtAt, 0) << "they never fought: one at " << SaidOf(kMan) << ", the other at " << SaidOf(kHisMan);
        EXPECT_LE(foughtAt, kRestAndTurns);
        end();
    }
}

// ---- a player out of the ring --------------------------------------------------------------

// One on One with falls in the ring: the keyboard man walks out to a floor and stands
// there. The computer man waits at the ropes for a while, as for any man outside, and then
// goes out after him: he came to him on no floor, and the match stood still for as long
// as the player stayed out.
TEST_F(GettingFree, AComputerManGoesOutAfterAPlayerWhoStaysOnTheFloor) {
    struct Floor {
        const char* what;
        Spot player;
        int crossing;
    } const floors[] = {
        {"the left floor", {-450, 300}, kAnimLeftOut},
        {"the right floor", {450, 300}, kAnimRightOut},
        {"the front floor", {0, 480}, kAnimFrontOut},
    };
    constexpr Spot kInTheRing{0, 240};
    // He goes for the player whatever a new attitude drawn now and then says.
    const auto goForThePlayer = [] {
        pFoc[kHisMan] = kMan;
        if (pWalkAtt[kHisMan] != kWalkStrikingRange) pWalkAtt[kHisMan] = kWalkCloseIn;
    };
    for (const Floor& f : floors) {
        SCOPED_TRACE(f.what);
        begin(2, 1, 1);
        pControl[kMan] = kKeyboardControl;
        StandAt(kMan, f.player);
        StandAt(kHisMan, kInTheRing);
        goForThePlayer();
        matchTickObserver = goForThePlayer;
        const int allowed = kWaitAtTheRopes + WalkTicks(kHisMan, kInTheRing, f.player) + kRopePushToCross +
                            CrossingTicks(f.crossing) + kRestAndTurns + kBigLands;
        int foughtAt = 0;
        for (int t = 1; t <= 2 * allowed && foughtAt == 0; ++t) {
            MatchFrame(false);
            if (InReach(kHisMan, kMan) && Attacks(kHisMan)) foughtAt = t;
        }
        EXPECT_GT(foughtAt, 0) << "he never came to him: the player at " << SaidOf(kMan) << ", the computer man at "
                               << SaidOf(kHisMan);
        EXPECT_LE(foughtAt, allowed);
        end();
    }
}

// ---- a referee's roam --------------------------------------------------------------------

namespace {

constexpr int kWalledReferee = 5;
struct Penned {
    const char* what;
    Spot referee, box;
    std::vector<Spot> wall;   // referees holding where they stand
    std::vector<std::pair<int, Spot>> items;
};
const Penned* g_penned = nullptr;

// The wall holds where it stands; the penned referee holds his box beyond it but while he
// roams, as the match with weapons has every new attitude of his do.
void keepThePen() {
    for (std::size_t r = 0; r < g_penned->wall.size(); ++r) HoldAround(3 + static_cast<int>(r), g_penned->wall[r], kRefereeHolds);
    if (pDetour[kWalledReferee] == 0 && pWalkAtt[kWalledReferee] != kWalkRoam)
        HoldAround(kWalledReferee, g_penned->box, kRefereeHolds);
    HoldAround(kMan, {-450, 480}, kWalkKeepTheBox);
    HoldAround(kHisMan, {450, 540}, kWalkKeepTheBox);
}

bool crossingTheRopes(int anim) { return anim >= kAnimFrontIn && anim <= kAnimLeftOut; }

}  // namespace

// README, Known limits: '... gives his target up and roams a while, a referee on his own
// side of the ropes ...'. Where falls count anywhere a roam is drawn anywhere in the arena
// four times in five: a referee who got nowhere went out through the ropes on his roam,
// got nowhere out there and roamed back in (in eight-man royals nearly every run of
// crossings to and fro). Penned where he walks on one spot, each time he gives his box up
// he roams within the limits of the part he stands in, and crosses no ropes on the roam.
TEST_F(GettingFree, ARefereeWhoGivesHisBoxUpRoamsOnHisSideOfTheRopes) {
    const Penned rows[] = {
        {"walled in at the front rope by two referees, his box beyond them", {-58, 306.8f}, {-58, 250},
         {{-34.3f, 301.8f}, {-83.1f, 301.1f}}, {}},
        {"penned on the right side floor by two tables and two ladders, his box beyond them", {368, 400.1f}, {520, 400},
         {{0, 240}, {0, 200}},
         {{kWoodenTable, {371, 395}}, {kWoodenTable, {352, 458}}, {kLadder, {383, 466}}, {kLadder, {423, 411}}}},
    };
    constexpr int kWatch = 10 * kStayTooLong;
    for (const Penned& row : rows) {
        SCOPED_TRACE(row.what);
        begin(2, 3, 0);
        g_penned = &row;
        StandAt(kMan, {-450, 480});
        StandAt(kHisMan, {450, 540});
        for (std::size_t r = 0; r < row.wall.size(); ++r) StandAt(3 + static_cast<int>(r), row.wall[r]);
        StandAt(kWalledReferee, row.referee);
        for (const auto& [kind, at] : row.items) LayItem(++no_items, kind, at);
        keepThePen();
        matchTickObserver = keepThePen;
        static int givenUp;
        static AreaLimits side;
        givenUp = 0;
        wayObserver = [](const WayNote& note) {
            if (note.slot != kWalledReferee || note.way != WayTaken::TargetGivenUp) return;
            ++givenUp;
            side = {lLeft[kWalledReferee], lRight[kWalledReferee], lTop[kWalledReferee], lBot[kWalledReferee]};
        };
        int crossedOnARoam = 0, roamedElsewhere = 0;
        for (int t = 1; t <= kWatch; ++t) {
            MatchFrame(false);
            if (pDetour[kWalledReferee] == 0 || pWalkAtt[kWalledReferee] == kWalkRoam) continue;
            crossedOnARoam += crossingTheRopes(pAnim[kWalledReferee]) ? 1 : 0;
            const float x = (wTX1[kWalledReferee] + wTX2[kWalledReferee]) / 2;
            const float depth = (pTY1[kWalledReferee] + pTY2[kWalledReferee]) / 2;
            const bool onHisSide = x >= static_cast<float>(side.left) && x <= static_cast<float>(side.right) &&
                                   depth >= static_cast<float>(side.top) && depth <= static_cast<float>(side.bottom);
            roamedElsewhere += onHisSide ? 0 : 1;
        }
        EXPECT_GT(givenUp, 0) << "he never gave his box up: he stands at " << SaidOf(kWalledReferee);
        EXPECT_EQ(roamedElsewhere, 0) << "ticks of a roam to a box off his side of the ropes";
        EXPECT_EQ(crossedOnARoam, 0) << "ticks of a roam in the ropes";
        end();
    }
}

// ---- the entrances ---------------------------------------------------------------------------

// The watches run from a man's entrance on. A referee holding his box at the top of the
// aisle, right by where the next man comes out (Two on Two 41000498 of soak series 41,
// a match with weapons holding him there), penned the man against the backstage wall,
// where he walked on the spot for the rest of the run and the bell never rang. He gets
// free and climbs into the ring within his entrance, two of the watch's waits, his walk,
// the ropes, a rest and a turn.
TEST_F(GettingFree, ARefereeHoldingTheTopOfTheAisleLetsTheNextManIn) {
    static constexpr Spot kAisleTop{kBackstageX + 4, 203}, kLeftRopes{kRingLeft, 240};
    constexpr int kReferee = 3;
    MatchTest::SetUp();
    Card(2, 1);
    optEntrances = 1;
    optDifficulty = 4;
    SetUpMatch();
    const int first = entranceTurn;   // the first man out: his turn is the last number
    StandAt(kReferee, kAisleTop);
    HoldAround(kReferee, kAisleTop, kRefereeHolds);
    matchTickObserver = [] {
        if (pWalkAtt[kReferee] != kWalkRoam && pWalkAtt[kReferee] != kWalkKeepTheBox) pWalkAtt[kReferee] = kRefereeHolds;
    };
    const int allowed = kEntranceEnd + 2 * kStayTooLong + WalkTicks(first, {kBackstageX, kAisleTop.depth}, kLeftRopes) +
                        kRopePushToCross + CrossingTicks(kAnimLeftIn) + kRestAndTurns;
    int inAt = 0;
    for (int t = 1; t <= 2 * allowed && inAt == 0; ++t) {
        MatchFrame(false);
        if (pInside[first] == 1) inAt = t;
    }
    EXPECT_GT(inAt, 0) << "the first man out stands at " << SaidOf(first) << ", the referee at " << SaidOf(kReferee);
    EXPECT_LE(inAt, allowed);
    end();
}

// ---- a daze against the ropes ----------------------------------------------------------------

// A dazed man staggers back from where he goes, and cannot strike. Held where his stagger
// leads (the ropes behind him, a table on the floor), he stands out his daze rather than
// walk on the spot: pressing on at his man, he trod at the back rope of a deathmatch
// (7000637 of soak series 7) for a quarter of a minute, his man beside him. The ledger's
// watch finds no walk on the spot in twice its own wait.
TEST_F(GettingFree, ADazedManWhoseStaggerIsHeldStandsRatherThanTreads) {
    struct Row {
        const char* what;
        Spot man, hisMan;
        std::vector<Spot> tables;
    } const rows[] = {
        {"at the back rope, his man in front of him", {0, 171}, {0, 280}, {}},
        {"on the floor with a table behind him, his man in front", {0, 478}, {0, 540}, {{0, 458}}},
    };
    constexpr int kDazedForLong = 100000;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        begin(2, 0, 0);
        StandAt(kMan, r.man);
        StandAt(kHisMan, r.hisMan);
        for (const Spot& t : r.tables) LayItem(++no_items, kWoodenTable, t);
        static Spot hisMan;
        hisMan = r.hisMan;
        const auto keep = [] {
            pFoc[kMan] = kHisMan;
            if (pWalkAtt[kMan] != kWalkStrikingRange) pWalkAtt[kMan] = kWalkCloseIn;
            pDazed[kMan] = 1;
            pDazeTim[kMan] = kDazedForLong;
            HoldAround(kHisMan, hisMan, kWalkKeepTheBox);
            pControl[kHisMan] = kKeyboardControl;   // no keys: he stands and strikes nobody
        };
        keep();
        matchTickObserver = keep;
        ExpectNoWalkOnTheSpot();
        end();
    }
}

// README, Known limits: 'A dazed computer wrestler turns to no man in his reach, ...'
// Dazed between two men, one on either side of him, a man turned to the one he faced away
// from, which faced him away from the other, who had the next turn: every turn a step of
// his stagger, back and forth, on one spot for as long as the daze lasted (an eight-man
// royal, 50029 in the ledger, five seconds at the left floor's inner end). The ledger's
// watch finds no walk on the spot in twice its own wait.
TEST_F(GettingFree, ADazedManBetweenTwoMenStandsRatherThanTurnsToAndFro) {
    constexpr int kThirdMan = 3, kDazedForLong = 100000;
    static constexpr Spot kAt{0, 240}, kHisManAt{30, 240}, kThirdManAt{-30, 240};
    begin(3, 0, 0);
    StandAt(kMan, kAt);
    StandAt(kHisMan, kHisManAt);
    StandAt(kThirdMan, kThirdManAt);
    pDir[kMan] = 1;   // his back to his man
    const auto keep = [] {
        pFoc[kMan] = kHisMan;
        pWalkAtt[kMan] = kWalkNear;   // where he stands lies in the box he keeps to his man
        pDazed[kMan] = 1;
        pDazeTim[kMan] = kDazedForLong;
        HoldAround(kHisMan, kHisManAt, kWalkKeepTheBox);
        HoldAround(kThirdMan, kThirdManAt, kWalkKeepTheBox);
        pControl[kHisMan] = pControl[kThirdMan] = kKeyboardControl;   // no keys: they stand and strike nobody
    };
    keep();
    ASSERT_TRUE(InReach(kMan, kHisMan) && InReach(kMan, kThirdMan));
    matchTickObserver = keep;
    ExpectNoWalkOnTheSpot();
    end();
}

// ---- a facing that holds -------------------------------------------------------------------

// A man faces one way until he has a reason to turn, and no reason lasts a tick: the
// ledger's watch finds no facing flipping tick after tick in twice its own wait.
//   - Dazed, he staggers back from where he presses. Set on the nearer corner post (his
//     man lying before him) he staggered away from it to the ring's middle, where the post
//     on the other side is the nearer, and pressed for each in turn, stepping to and fro
//     across the middle (a Two on Two, 22036 in the ledger, five seconds).
//   - Between two men in his reach, one on either side, where he stood in the loose box
//     he keeps to his man, each turn to one faced him away from the other, and he stepped to
//     and fro for as long as he struck neither (here his attack's roll never comes up).
TEST_F(GettingFree, AMansFacingHoldsUntilHeHasAReasonToTurn) {
    constexpr int kThirdMan = 3, kDazedForLong = 100000, kDownForLong = 100000, kNeverStrikes = 1 << 30;
    struct Row {
        const char* what;
        Spot man;
        bool dazedForAPost;   // else he never strikes
        Spot hisMan;          // lying while he is dazed, else standing
        std::vector<Spot> others;
    } const rows[] = {
        {"dazed at the ring's middle, set on a post, his man lying ahead", {-20, 240}, true, {-150, 240}, {}},
        {"between two men standing on either side of him", {0, 240}, false, {35, 240}, {{-35, 240}}},
    };
    static const Row* row = nullptr;
    const int intensity = cpuIntensity;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        row = &r;
        begin(2 + static_cast<int>(r.others.size()), 0, 0);
        StandAt(kMan, r.man);
        pDir[kMan] = 1;   // to the left, his back to his man
        StandAt(kHisMan, r.hisMan);
        if (r.dazedForAPost) {
            pDown[kHisMan] = 1;
            pAnim[kHisMan] = kAnimLying;
            pReady[kHisMan] = 0;
        }
        for (std::size_t k = 0; k < r.others.size(); ++k) StandAt(kThirdMan + static_cast<int>(k), r.others[k]);
        const auto keep = [] {
            pFoc[kMan] = kHisMan;
            pWalkAtt[kMan] = row->dazedForAPost ? kWalkStrikingRange : kWalkLooseFollow;   // in his box, he stays
            if (!row->dazedForAPost) cpuIntensity = kNeverStrikes;
            if (row->dazedForAPost) {
                pDazed[kMan] = 1;
                pDazeTim[kMan] = kDazedForLong;
                pDT[kHisMan] = kDownForLong;
                if (pAnim[kMan] == kAnimStanding || pAnim[kMan] == kAnimWalking) pClimbAim[kMan] = 1;
            }
            HoldAround(kHisMan, row->hisMan, kWalkKeepTheBox);
            for (std::size_t k = 0; k < row->others.size(); ++k)
                HoldAround(kThirdMan + static_cast<int>(k), row->others[k], kWalkKeepTheBox);
            for (int s = kHisMan; s <= no_plays; ++s) pControl[s] = kKeyboardControl;   // no keys: they strike nobody
        };
        keep();
        ASSERT_TRUE(r.others.empty() || (InReach(kMan, kHisMan) && InReach(kMan, kThirdMan)));
        matchTickObserver = keep;
        ExpectNoStall(StallKind::Flicker);
        end();
        cpuIntensity = intensity;
    }
}

// ---- the ways in their order -------------------------------------------------------------

// A man who walks on one spot and never gets anywhere (the test holds everyone still, and
// keeps him after his man whenever his roam would take him elsewhere) takes one way after
// another, each once his watch has run out again: first his target given up for a roam,
// then a route where the floor has one, else or then a slip through the boxes round him,
// and last the chase given up, for another man he may fight now or, with none, a roam. In
// a tag match the other side's partner standing nearest may not fight now: he is nobody
// to go for.
TEST_F(GettingFree, AManWhoNeverGetsAnywhereTakesTheWaysInTheirOrder) {
    // His man stands inside the backstage wall, which lets nobody through, or out on the
    // floor; the man is on the left floor below the wall.
    constexpr Spot kInTheWall{-600, 160}, kOnTheFloor{-400, 480}, kBelowTheWall{-400, 300}, kThirdMan{-330, 330};
    struct Row {
        const char* what;
        bool tag;
        int man, hisMan, other;
        Spot hisManAt;
        bool tablesRound;            // tables above him and either side of him
        std::vector<WayTaken> ways;  // the ways he takes, in order, the last giving the chase up
        bool goesForTheOther;        // given up, he goes for the other man; else he roams
    } const rows[] = {
        {"between tables, his man on the floor, a third man near", false, 1, 2, 3, kOnTheFloor, true,
         {WayTaken::TargetGivenUp, WayTaken::Route, WayTaken::Slip, WayTaken::AnotherMan}, true},
        {"his man in the wall, a third man near", false, 1, 2, 3, kInTheWall, false,
         {WayTaken::TargetGivenUp, WayTaken::Slip, WayTaken::AnotherMan}, true},
        {"tag: his man in the wall, the other side's partner nearest", true, 2, 4, 3, kInTheWall, false,
         {WayTaken::TargetGivenUp, WayTaken::Slip, WayTaken::Roam}, false},
    };
    static std::vector<WayTaken> taken;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        MatchTest::SetUp();
        if (r.tag) TagCard();
        else Card(3, 0);
        rules = 0;
        optRailings = 0;
        SetUpMatch();
        while (matchstate == 0) MatchFrame(false);
        no_items = 0;
        StandAt(r.man, kBelowTheWall);
        StandAt(r.hisMan, r.hisManAt);
        StandAt(r.other, kThirdMan);
        for (int s = 1; s <= no_plays; ++s)
            if (s != r.man && s != r.hisMan && s != r.other) StandAt(s, {300, 500});
        if (r.tablesRound) {
            const float half = static_cast<float>(iWidth[kWoodenTable]);
            LayItem(++no_items, kWoodenTable, {kBelowTheWall.x, kBelowTheWall.depth - 10});
            LayItem(++no_items, kWoodenTable, {kBelowTheWall.x - half - 8, kBelowTheWall.depth});
            LayItem(++no_items, kWoodenTable, {kBelowTheWall.x + half + 8, kBelowTheWall.depth});
        }
        taken.clear();
        wayObserver = [](const WayNote& note) { taken.push_back(note.way); };
        bool gaveUp = false;
        for (int t = 0; t < 4 * kNoNearerTooLong && !gaveUp; ++t) {
            if (taken.size() <= 1) {
                pFoc[r.man] = r.hisMan;
                pWalkAtt[r.man] = kWalkCloseIn;
            }
            pAnim[r.man] = kAnimWalking;
            pReady[r.man] = 1;
            GetFree(r.man);
            gaveUp = taken.size() > 1 && (pFoc[r.man] != r.hisMan || pWalkAtt[r.man] == kWalkRoam);
        }
        EXPECT_EQ(taken, r.ways);
        EXPECT_TRUE(gaveUp) << "he kept at it";
        if (r.goesForTheOther) {
            EXPECT_EQ(pFoc[r.man], r.other);
        } else {
            EXPECT_EQ(pWalkAtt[r.man], kWalkRoam);
            EXPECT_NE(pFoc[r.man], r.other) << "he went for a man who may not fight now";
        }
        end();
    }
}

// A man who treads a few pixels to and fro with his man in reach, his first way undone as
// soon as it is taken (the attack on a man in reach takes his roam back, which the test
// does itself), is seen by the ledger's watch walking on the spot, and his next stay takes
// the ladder's next way: from where he gave his man up his man was still in reach, which
// counted as getting somewhere, and the first way was taken at every stay, the next never
// (a Free for All, 22182 in the ledger: nine times in eight seconds at the right rope,
// treading 2.7 pixels to and fro, which the watch's reach of 2 missed).
TEST_F(GettingFree, ATreadOfAFewPixelsIsSeenAndTakesTheNextWay) {
    constexpr float kTread = 2.7f;
    static constexpr Spot kAt{197.3f, 301}, kHisManAt{200, 301};
    begin(2, 0, 0);
    StandAt(kMan, kAt);
    StandAt(kHisMan, kHisManAt);
    static std::vector<WayTaken> taken;
    taken.clear();
    wayObserver = [](const WayNote& note) { taken.push_back(note.way); };
    StallWatchStart();
    for (int t = 1; t <= kStallTicks + 1; ++t) {
        wX[kMan] = kAt.x + (t % 2 == 0 ? kTread : 0);
        pFoc[kMan] = kHisMan;
        pWalkAtt[kMan] = kWalkStrikingRange;
        pAnim[kMan] = kAnimWalking;
        pReady[kMan] = 1;
        GetFree(kMan);
        StallWatchTick(t);
    }
    StallWatchEnd();
    ASSERT_GE(taken.size(), 2u);
    EXPECT_EQ(taken[0], WayTaken::TargetGivenUp);
    EXPECT_EQ(taken[1], WayTaken::Slip) << "the first way again";
    EXPECT_EQ(StallsOf(StallKind::OnTheSpot), 1) << "the watch missed the tread";
    end();
}

// ---- the chase watch ------------------------------------------------------------------------

// The watch on a chase counts his free ticks without coming nearer to having his man in
// reach, and runs out past kNoNearerTooLong of them, whatever he does meanwhile: walking
// after a man who keeps his distance, or standing where he waits. Once he has his man in
// reach he has arrived, and what follows is a new chase: kept from the arrival, a best of
// nothing no later step could beat had the watch count a whole walk after a man carried
// off as coming no nearer. A referee's chase is his walk to count a fall, while his count
// request presses for it: standing out of the fall's reach, held somewhere no stay on one
// spot tells, he too takes the next way. The test moves the men itself, a step a tick, and
// asks the watch alone, so no new attitude the computer draws now and then breaks the
// chase.
TEST_F(GettingFree, TheChaseWatchRunsOutOnlyWhenHeComesNoNearer) {
    // The chase begins on the first tick, or anew on the tick his man is carried off; the
    // watch runs out on the first tick past kNoNearerTooLong more.
    constexpr int kBegins = 1, kCarriedOff = 2, kNever = 0;
    constexpr int kReferee = 3;
    struct Row {
        const char* what;
        bool walks;          // he walks after his man a step a tick while out of reach; else he stands
        float hisMansStep;   // his man's step a tick, as a share of his own
        bool reachesFirst;   // he has his man in reach first, who is carried off on the next tick
        int wayAt;
        int chaser = kMan;   // or the referee, going to count his man's fall while he presses for it
        bool counts = true;
    } const rows[] = {
        {"walking after a man who keeps his distance", true, 1.1f, false, kBegins + kNoNearerTooLong + 1},
        {"standing where he waits, his man out of reach", false, 0, false, kBegins + kNoNearerTooLong + 1},
        {"walking after a man carried off once he had him in reach", true, 0, true, kNever},
        {"standing, his man carried off once he had him in reach", false, 0, true, kCarriedOff + kNoNearerTooLong + 1},
        {"a referee going to count a fall, standing out of its reach", false, 0, false, kBegins + kNoNearerTooLong + 1,
         kReferee},
        {"a referee standing with no fall to count", false, 0, false, kNever, kReferee, false},
    };
    // Farther than he walks in the watch's time.
    constexpr float kApart = 600;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        begin(2, 1, 0);
        const int c = r.chaser;
        StandAt(kReferee, {0, 240});
        StandAt(c, {-450, 480});
        StandAt(kHisMan, {r.reachesFirst ? -420.0f : -450 + kApart, 480});
        pFoc[c] = kHisMan;
        pWalkAtt[c] = kWalkCloseIn;
        static int wayAt = 0, tick = 0, chaser = 0;
        wayAt = tick = 0;
        chaser = c;
        wayObserver = [](const WayNote& note) {
            if (wayAt == 0 && note.slot == chaser) wayAt = tick;
        };
        const float step = WalkStepOf(c).x;
        for (tick = 1; tick <= 3 * kNoNearerTooLong; ++tick) {
            if (r.reachesFirst && tick == kCarriedOff) wX[kHisMan] = wX[c] + kApart;
            const bool walking = r.walks && wX[kHisMan] - wX[c] > static_cast<float>(cpuAware);
            if (walking) {
                wX[c] += step;
                wX[kHisMan] += step * r.hisMansStep;
            }
            pAnim[c] = walking ? kAnimWalking : kAnimStanding;
            pReady[c] = 1;
            if (c == kReferee) cPin[c] = r.counts ? 1 : 0;
            GetFree(c);
        }
        EXPECT_EQ(wayAt, r.wayAt);
        end();
    }
}

// ---- the slip's end ----------------------------------------------------------------------

// A slip ends as he stands clear: the boxes hold him again. A referee slipping where he
// stood clear of every box (a route searched again found none while he knelt) slipped on
// for the rest of a match, 97 seconds, for the slip ended only once he was away from
// where it began or where he was going. Sent on at a box past a man standing right beside
// him, he walks into nobody: the man's box holds him, as it holds anyone, until the watch
// on his stay sends him on his next way.
TEST_F(GettingFree, ASlipEndsAsHeStandsClearAndTheNextManHoldsHim) {
    constexpr int kReferee = 3;
    static constexpr Spot kSlipFrom{0, 240}, kBeside{kBlockHalfWidth + kStayReach, 240}, kPast{120, 240};
    begin(2, 1, 0);
    StandAt(kReferee, kSlipFrom);
    StandAt(kMan, kBeside);
    StandAt(kHisMan, {-150, 180});
    pGetFree[kReferee] = kWaySlip;
    pWayX[kReferee] = kSlipFrom.x;
    pWayY[kReferee] = kSlipFrom.depth;
    const auto keep = [] {
        HoldAround(kMan, kBeside, kWalkKeepTheBox);
        HoldAround(kHisMan, {-150, 180}, kWalkKeepTheBox);
        HoldAround(kReferee, kPast, kRefereeHolds);
    };
    keep();
    matchTickObserver = keep;
    int insideAt = 0;
    for (int t = 1; t <= kStayTooLong && insideAt == 0; ++t) {
        MatchFrame(false);
        if (SlotBox(kMan).holds(wX[kReferee], pY[kReferee])) insideAt = t;
    }
    EXPECT_EQ(insideAt, 0) << "the referee walked into the man beside him, at " << SaidOf(kReferee);
    end();
}

// Whether the step he presses is clear is asked where the walk would take it: held to his
// limits. At the front rope, pressing down and to the left past a referee standing on the
// rope, his step went past the rope and so clear of the referee's box; the slip ended
// where he stood, and a man pushing out at the ropes (a partner of Tag Team 58000765 of
// soak series 58, on his way to the apron) slipped and stopped again every watch for
// seventeen seconds.
TEST_F(GettingFree, ASlipGoesOnWhileTheStepHeTakesLeadsIntoABox) {
    struct Row {
        const char* what;
        Spot referee;
        int way;   // after one tick
    } const rows[] = {
        {"a referee on the rope beside him", {-174, 304.3f}, kWaySlip},
        {"the referee across the ring", {100, 200}, kWaySlipped},
    };
    constexpr Spot kAtTheRope{-147.2f, kRingFront};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        begin(2, 1, 0);
        StandAt(kMan, kAtTheRope);
        StandAt(kHisMan, {150, 240});
        StandAt(3, r.referee);
        pFoc[kMan] = kHisMan;
        pWalkAtt[kMan] = kWalkKeepTheBox;
        pGetFree[kMan] = kWaySlip;
        pWayX[kMan] = kAtTheRope.x;
        pWayY[kMan] = kAtTheRope.depth;
        cLeft[kMan] = cDown[kMan] = 1;
        pAnim[kMan] = kAnimWalking;
        GetFree(kMan);
        EXPECT_EQ(pGetFree[kMan], r.way);
        end();
    }
}

// Slipped clear and then away from where the slip began, he has got somewhere, and the
// ladder starts again: held on one spot later, his first way is the first one, his target
// given up once the first stay is over. Kept on the ladder's last rung, the next time
// anything held him he skipped the roam and the route and gave the chase up at once, a
// stay later than the first way would have come.
TEST_F(GettingFree, OnceASlipHasGotHimSomewhereTheLadderStartsAgain) {
    constexpr Spot kSlippedAt{-400, 480}, kFurtherOn{-360, 480};
    constexpr int kReferee = 3;
    begin(2, 1, 0);
    StandAt(kMan, kSlippedAt);
    StandAt(kHisMan, {400, 480});
    StandAt(kReferee, {0, 240});
    pFoc[kMan] = kHisMan;
    pWalkAtt[kMan] = kWalkCloseIn;
    pGetFree[kMan] = kWaySlipped;
    pWayX[kMan] = kSlippedAt.x;
    pWayY[kMan] = kSlippedAt.depth;
    static std::vector<std::pair<WayTaken, int>> taken;
    static int tick;
    taken.clear();
    wayObserver = [](const WayNote& note) {
        if (note.slot == kMan) taken.emplace_back(note.way, tick);
    };
    // Walked on, away from where the slip began; then held there, walking on the spot, the
    // test's hand keeping him after his man.
    PlaceSlot(kMan, kFurtherOn.x, kFurtherOn.depth);
    for (tick = 1; tick <= 2 * kStayTooLong && taken.empty(); ++tick) {
        pFoc[kMan] = kHisMan;
        pWalkAtt[kMan] = kWalkCloseIn;
        pAnim[kMan] = kAnimWalking;
        pReady[kMan] = 1;
        GetFree(kMan);
    }
    ASSERT_FALSE(taken.empty()) << "he took no way";
    EXPECT_EQ(taken.front().first, WayTaken::TargetGivenUp);
    EXPECT_LT(taken.front().second, kStayTooLong) << "he waited out a later way's stay";
    end();
}

// ---- the route over the free floor ---------------------------------------------------------

// The first stretch of the shortest walk, on a floor laid with the scene's tables: straight
// at an open goal, round the end of a wall across the way, nowhere out of a closed ring of
// tables, none needed already there, to the ropes for a goal beyond them, and between two
// tables that meet only at their corners, where the blocking lets him round both.
TEST_F(GettingFree, TheRouteOverTheFreeFloorGoesRoundWhatBlocksIt) {
    struct Case {
        const char* what;
        Spot man;
        BlockBox goal;
        std::vector<Spot> tables;
        RouteFound found;
        int towardsX, towardsDepth;   // the first stretch's way: -1, 0 or 1 on each axis
    };
    constexpr int kEitherWay = 2;
    const Case cases[] = {
        {"an open floor, the goal to his right", {0, 240}, {100, 110, 235, 245}, {}, RouteFound::Found, 1, 0},
        {"a table right across his way up: round its near end", {-30, 260}, {-40, -20, 180, 190}, {{0, 250}},
         RouteFound::Found, -1, kEitherWay},
        {"tables on every side, their ends over each other", {0, 240}, {100, 110, 235, 245},
         {{0, 228}, {0, 256}, {-90, 240}, {90, 240}}, RouteFound::None, 0, 0},
        {"standing in the goal", {0, 240}, {-5, 5, 235, 245}, {}, RouteFound::AlreadyThere, 0, 0},
        {"a goal beyond the right ropes: to the ropes", {100, 240}, {400, 420, 235, 245}, {}, RouteFound::Found, 1, 0},
        // Their boxes 3 apart across and 1 in depth at the corner, the way round the lower
        // one three times as long.
        {"two tables meeting corner to corner across his way: between them", {90, 245}, {40, 50, 200, 205},
         {{-1, 249}, {152, 228}}, RouteFound::Found, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(2, 0, 0);
        StandAt(kMan, c.man);
        StandAt(kHisMan, {-150, 180});
        for (const Spot& t : c.tables) LayItem(++no_items, kWoodenTable, t);
        Place leg{};
        EXPECT_EQ(RouteOverTheFloor(kMan, c.goal, leg), c.found);
        if (c.found == RouteFound::Found) {
            const auto way = [](float d, float step) { return d > step ? 1 : d < -step ? -1 : 0; };
            EXPECT_EQ(way(leg.x - c.man.x, kCellAcross), c.towardsX) << "leg at " << Said({leg.x, leg.depth});
            if (c.towardsDepth != kEitherWay) {
                EXPECT_EQ(way(leg.depth - c.man.depth, kCellDeep), c.towardsDepth) << "leg at " << Said({leg.x, leg.depth});
            }
        }
        end();
    }
}

// A route is searched again at its turn: the stretch walked, the next one starts on the
// same tick, and he walks on round what blocked him without a stop. Left to the search
// every so often that keeps up with the men on it, he stood at each turn until it came.
// He is where the ladder leaves him: his target given up for a roam, which took him
// nowhere, and his stay on one spot about to run out again, here below a table lying
// across his way up to his man.
TEST_F(GettingFree, ARouteIsSearchedAgainAtItsTurnAndWalkedWithoutAStop) {
    static constexpr Spot kBelow{-30, 262}, kTable{0, 250}, kAbove{-30, 200};
    begin(2, 0, 0);
    StandAt(kMan, kBelow);
    StandAt(kHisMan, kAbove);
    LayItem(++no_items, kWoodenTable, kTable);
    const auto keep = [] {
        pFoc[kMan] = kHisMan;
        if (pWalkAtt[kMan] != kWalkStrikingRange) pWalkAtt[kMan] = kWalkCloseIn;
        HoldAround(kHisMan, kAbove, kWalkKeepTheBox);
        pControl[kHisMan] = kKeyboardControl;   // no keys: he stands and strikes nobody
    };
    keep();
    matchTickObserver = keep;
    pAnim[kMan] = kAnimWalking;
    pGetFree[kMan] = kWayRoamed;
    pWayX[kMan] = kBelow.x;
    pWayY[kMan] = kBelow.depth;
    pStayed[kMan] = kStayTooLong;
    int stood = 0, turns = 0, inReachAt = 0;
    float legX = 0, legY = 0;
    const int allowed = WalkTicks(kMan, kBelow, {kTable.x + static_cast<float>(iWidth[kWoodenTable]), kBelow.depth}) +
                        WalkTicks(kMan, kBelow, kAbove) + kRestAndTurns;
    for (int t = 1; t <= 2 * allowed && inReachAt == 0; ++t) {
        MatchFrame(false);
        if (InReach(kMan, kHisMan)) inReachAt = t;
        if (pGetFree[kMan] != kWayRoute) continue;
        stood += pReady[kMan] == 1 && pAnim[kMan] != kAnimWalking ? 1 : 0;
        if (pWayX[kMan] != legX || pWayY[kMan] != legY) ++turns;
        legX = pWayX[kMan];
        legY = pWayY[kMan];
    }
    EXPECT_GT(turns, 1) << "no route with a turn";
    EXPECT_EQ(stood, 0) << "ticks he stood on his route";
    EXPECT_GT(inReachAt, 0) << "he never came to his man: he stands at " << SaidOf(kMan);
    EXPECT_LE(inReachAt, allowed);
    end();
}

// ---- a man with only the first way ------------------------------------------------------------

// A manager, or a man out of the match, has only the first way: when his stay runs out he
// holds where he stands, rather than roam. Penned by four tables on the right side floor,
// his box beyond them, he gives it up, and from then on stands: the test's hand keeps
// the attitude and the box he took as he gave up, whatever he draws now and then.
TEST_F(GettingFree, AManagerOrAManOutOfTheMatchWhoGivesHisTargetUpHoldsWhereHeStands) {
    struct Row {
        const char* what;
        bool manager;   // else a wrestler out of the match
    } const rows[] = {{"a man out of the match", false}, {"a manager", true}};
    constexpr int kHeld = 3;
    static constexpr Spot kPenned{480, 330}, kBeyond{480, 250};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        begin(3, 1, 0);
        StandAt(kMan, {-450, 480});
        StandAt(kHisMan, {-300, 500});
        StandAt(kHeld, kPenned);
        PenWithTables(kPenned);
        if (r.manager) {
            pJob[kHeld] = kJobManager;
            pMatchState[kHeld] = 0;
        } else {
            pMatchState[kHeld] = kSlotOut;
        }
        static int gaveUpAt, tick, attitude;
        static BlockBox box;
        gaveUpAt = 0;
        wayObserver = [](const WayNote& note) {
            if (note.slot != kHeld || note.way != WayTaken::TargetGivenUp || gaveUpAt != 0) return;
            gaveUpAt = tick;
            attitude = pWalkAtt[kHeld];
            box = {wTX1[kHeld], wTX2[kHeld], pTY1[kHeld], pTY2[kHeld]};
        };
        const auto keep = [] {
            HoldAround(kMan, {-450, 480}, kWalkKeepTheBox);
            HoldAround(kHisMan, {-300, 500}, kWalkKeepTheBox);
            if (gaveUpAt == 0) {
                HoldAround(kHeld, kBeyond, kWalkKeepTheBox);
                return;
            }
            pWalkAtt[kHeld] = attitude;
            wTX1[kHeld] = box.left;
            wTX2[kHeld] = box.right;
            pTY1[kHeld] = box.top;
            pTY2[kHeld] = box.bottom;
        };
        keep();
        matchTickObserver = keep;
        int walkedAfter = 0;
        for (tick = 1; tick <= kRestAndTurns + 2 * kStayBeforeTheRoam + kStayTooLong; ++tick) {
            MatchFrame(false);
            if (gaveUpAt != 0 && tick > gaveUpAt && pAnim[kHeld] == kAnimWalking) ++walkedAfter;
        }
        EXPECT_GT(gaveUpAt, 0) << "he never gave his box up: at " << SaidOf(kHeld);
        EXPECT_EQ(walkedAfter, 0) << "he walked on after he gave his box up: at " << SaidOf(kHeld);
        end();
    }
}

// ---- the roam a while ---------------------------------------------------------------------------

// A man in the special state goes for his man whatever he does, but for the roam he takes
// when he gives his target up: that he keeps to for a while, and it takes him away from
// where he got nowhere. His man stands behind the row of railings across the right side
// floor, where no walk leads; turned straight back at him by the special state, he walked
// on the spot at the railings again at once. A roam is drawn at random, and one drawn where
// nobody can stand holds him where he is: any of the roams he takes may be the one that
// gets him away.
TEST_F(GettingFree, AManInTheSpecialStateWhoGivesHisTargetUpRoamsAWhile) {
    static constexpr Spot kBehindTheRailings{500, 160}, kBeforeTheRailings{500, 210};
    constexpr int kReferee = 3, kSpecialMoves = 3;
    begin(2, 1, 0);
    layTheRailingRow();
    StandAt(kMan, kBeforeTheRailings);
    StandAt(kHisMan, kBehindTheRailings);
    StandAt(kReferee, {0, 240});
    static int gaveUp;
    static bool onHisRoam;
    static Spot gaveUpFrom;
    gaveUp = 0;
    onHisRoam = false;
    wayObserver = [](const WayNote& note) {
        if (note.slot != kMan || note.way != WayTaken::TargetGivenUp) return;
        ++gaveUp;
        onHisRoam = true;
        gaveUpFrom = {note.x, note.depth};
    };
    // In the special state for the whole scene, after his man, who holds behind the
    // railings; he closes in on him until he gives him up, and from then on goes as he will.
    const auto keep = [] {
        pSpecial[kMan] = 1;
        pSpecialTim[kMan] = kSpecialMoves;
        pFoc[kMan] = kHisMan;
        if (gaveUp == 0 && pWalkAtt[kMan] != kWalkStrikingRange) pWalkAtt[kMan] = kWalkCloseIn;
        HoldAround(kHisMan, kBehindTheRailings, kWalkKeepTheBox);
        HoldAround(kReferee, {0, 240}, kRefereeHolds);
    };
    keep();
    matchTickObserver = keep;
    float farthest = 0;
    for (int tick = 1; tick <= 4 * kStayTooLong && farthest <= kStayReach; ++tick) {
        MatchFrame(false);
        onHisRoam = onHisRoam && pDetour[kMan] > 0;
        if (!onHisRoam) continue;
        farthest = std::max(farthest, std::max(std::fabs(wX[kMan] - gaveUpFrom.x), std::fabs(pY[kMan] - gaveUpFrom.depth)));
    }
    ASSERT_GT(gaveUp, 0) << "he never gave his man up: at " << SaidOf(kMan);
    EXPECT_GT(farthest, kStayReach) << "none of his " << gaveUp << " roams took him anywhere: at " << SaidOf(kMan);
    end();
}
