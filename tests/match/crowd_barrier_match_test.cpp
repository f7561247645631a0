// The crowd barrier: the railing row along the back of both side floors. A battle royal
// down to its last two men and its referee, one of the men at the back end of a side
// floor, behind the railings, where a move once left a man for good: the other comes up
// on the side floor in front of him, or from the front floor, and the two must come to
// blows; lying there, he must be pinned and the pin counted. Left behind the railings,
// the two never came to blows: the railings' boxes held the other man 14 layers in front,
// where the computer's reach (10 layers) does not go, and the man behind them had no way
// out, nor the referee a way in.
#include <algorithm>
#include <cmath>
#include <string>

#include "anim/rope_crossing.h"
#include "anim/strikes.h"
#include "frontend/match_presets.h"
#include "match/climbing.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/scene_kit.h"
#include "shell/game.h"
#include "stall_watch.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

namespace {

constexpr int kBehind = 1, kOther = 2, kReferee = 3;
// Down for good: he works off 2 or 3 of it a tick, so it outlasts every scene here.
constexpr int kDownForGood = 100000;

struct Scene {
    const char* what;
    Spot behind, other, referee;
    bool lying = false;   // the man behind the railings lies there for good, health gone
};

// Where seed 3140 of the eight-man royal held its last two men for over an hour: one at
// the back end of the left side floor, 176.6 deep, behind the railings (their boxes run
// from 177 to 190), the other 14.1 in front of him; and its referee on the front floor.
constexpr float kHeldDepth = 176.6f, kInFront = 190.7f, kFrontFloor = 450;
constexpr Scene kScenes[] = {
    {"left: the other man in front of him on the side floor", {-323.7f, kHeldDepth}, {-352, kInFront},
     {-367.4f, 422.1f}},
    {"left: the other man on the front floor in front of him", {-323.7f, kHeldDepth}, {-323.7f, kFrontFloor},
     {-367.4f, 422.1f}},
    {"right: the other man in front of him on the side floor", {323.7f, kHeldDepth}, {352, kInFront},
     {367.4f, 422.1f}},
    {"right: the other man on the front floor in front of him", {323.7f, kHeldDepth}, {323.7f, kFrontFloor},
     {367.4f, 422.1f}},
    {"left: lying there, the other man in front of him", {-323.7f, kHeldDepth}, {-352, kInFront}, {-367.4f, 422.1f},
     true},
    {"right: lying there, the other man in front of him", {323.7f, kHeldDepth}, {352, kInFront}, {367.4f, 422.1f},
     true},
};

// The bound: the other man walks all the way to the man behind the railings, as if that
// man stood still, rests and turns, and lands the slowest of his standing strikes (the big
// attack, from its start to its blow); for a pin the referee walks there too (from where
// he stands, the same way) and counts three. The computer's reach is wider than the box
// it walks to (at the hardest, 55 across and 10 layers against 30 and 5), so once there
// he is in reach, and he strikes at once.
int ticksAllowed(const Scene& s) {
    const int toHim = WalkTicks(kOther, s.other, s.behind) + kRestAndTurns;
    if (!s.lying) return toHim + kBigLands;
    return std::max(toHim, WalkTicks(kReferee, s.referee, s.behind) + kRestAndTurns) + kThreeCounts;
}

const Scene* g_scene = nullptr;

// The two go for each other whatever a new attitude drawn now and then says; a man lying
// there stays down until he is pinned.
void keepTheScene() {
    pFoc[kOther] = kBehind;
    if (pWalkAtt[kOther] != kWalkStrikingRange) pWalkAtt[kOther] = kWalkCloseIn;
    if (!g_scene->lying) {
        pFoc[kBehind] = kOther;
        if (pWalkAtt[kBehind] != kWalkStrikingRange) pWalkAtt[kBehind] = kWalkCloseIn;
        return;
    }
    pDT[kBehind] = kDownForGood;
}

class CrowdBarrier : public MatchTest {
protected:
    // The battle royal as the set-up screens leave it, the railing row up, down to two men
    // and a referee, both men empty-handed and the computer at its hardest, which strikes
    // at a man in reach and facing at once.
    void royal() {
        MatchTest::SetUp();
        const int row = MatchRowNamed("Battle Royal");
        ASSERT_GE(row, 0);
        ASSERT_TRUE(ApplyMatchPreset(kMatchList[row].preset));
        Card(2, 1);
        optRailings = 1;
        no_items = no_weaps = 0;
        optItems = optWeaps = 0;
        timelim = 0;
        optDifficulty = 4;
        SetUpToTheBell();
        for (int s = 1; s <= no_plays; ++s) {
            if (pHolding[s] > 0) weapCarrier[pHolding[s]] = 0;
            pHolding[s] = pCarrying[s] = 0;
        }
        no_weaps = 0;
    }
    // The royal with its men and referee where the scene puts them.
    void begin(const Scene& scene) {
        royal();
        g_scene = &scene;
        const bool left = scene.behind.x < 0;
        StandReady(kBehind, scene.behind.x, scene.behind.depth, left ? 0 : 1);
        StandReady(kOther, scene.other.x, scene.other.depth, left ? 1 : 0);
        StandReady(kReferee, scene.referee.x, scene.referee.depth, left ? 1 : 0);
        if (scene.lying) {
            pHealth[kBehind] = 0;
            KeepLying(kBehind, kDownForGood);
        }
        keepTheScene();
        matchTickObserver = keepTheScene;
    }
};

}  // namespace

TEST_F(CrowdBarrier, TheLastTwoMenComeToBlowsAndAPinIsCountedWhereOneWasHeldBehindTheRailings) {
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.what);
        begin(scene);
        const int allowed = ticksAllowed(scene);
        StallWatchStart();
        int doneAt = 0;
        for (int t = 1; t <= 2 * allowed && doneAt == 0 && matchstate == 1; ++t) {
            MatchFrame(false);
            StallWatchTick(t);
            const bool done = scene.lying ? pFallsFor[kOther] > 0 : BlowsLanded() > 0;
            if (done) doneAt = t;
        }
        StallWatchEnd();
        EXPECT_GT(doneAt, 0) << (scene.lying ? "no pin counted" : "no blow landed") << ": the man behind the railings at "
                             << SaidOf(kBehind) << ", the other at " << SaidOf(kOther) << ", the referee at "
                             << SaidOf(kReferee);
        EXPECT_LE(doneAt, allowed) << "speeds " << pSpeed[kOther] << " and " << pSpeed[kReferee];
        LeaveTheMatch();
    }
}

// ---- a man at a side floor's inner end -----------------------------------------------------

// Come down from a dive off the back post at the inner end of a side floor, where the
// floor meets the ring's side apron, the railing row's front edge beside him, and his man
// in the ring at the back rope. Royal
// 10265 of the eight-man ledger landed a man there from a dive off the back post still
// keeping the ring's back for his own: no crossing led anywhere from there, so he walked
// up into the row, slipped through a railing's box and stood among the crowd for five
// seconds. He climbs in and strikes his man within the landing, his walk, the ropes, a
// rest and a turn and the big attack, and on no tick stands behind the row.
TEST_F(CrowdBarrier, AManAtASideFloorsInnerEndClimbsInToHisManAndNeverStandsBehindTheRow) {
    struct InnerEnd {
        const char* what;
        Spot man, hisMan;
        int crossing;
    } const rows[] = {
        {"left: come down from a dive off the back post", {-290, 227.5f}, {-150, 175}, kAnimLeftIn},
        {"right: come down from a dive off the back post", {290, 227.5f}, {150, 175}, kAnimRightIn},
    };
    constexpr Spot kInTheRing{0, 240}, kRefereeOut{0, 480};
    static const InnerEnd* row = nullptr;
    for (const InnerEnd& r : rows) {
        SCOPED_TRACE(r.what);
        royal();
        row = &r;
        StandAt(kBehind, kInTheRing);
        StandAt(kOther, r.hisMan);
        StandAt(kReferee, kRefereeOut);
        // Out of the ring in the air, with the ring's limits he flew with.
        wX[kBehind] = pOldX[kBehind] = r.man.x;
        pY[kBehind] = pOldY[kBehind] = r.man.depth;
        pInside[kBehind] = 0;
        pAnim[kBehind] = kAnimFlyingLanding;
        pAnimTim[kBehind] = 0;
        pReady[kBehind] = 0;
        const auto keep = [] {
            pFoc[kBehind] = kOther;
            if (pWalkAtt[kBehind] != kWalkStrikingRange) pWalkAtt[kBehind] = kWalkCloseIn;
            HoldAround(kOther, row->hisMan, kWalkKeepTheBox);
        };
        keep();
        matchTickObserver = keep;
        int landed = 0;
        while (pReady[kBehind] == 0 && landed < kRestAndTurns) {
            MatchFrame(false);
            ++landed;
        }
        const int allowed = landed + WalkTicks(kBehind, r.man, r.hisMan) + kRopePushToCross +
                            CrossingTicks(r.crossing) + kRestAndTurns + kBigLands;
        StallWatchStart();
        int struckAt = 0;
        for (int t = 1; t <= 2 * allowed && struckAt == 0; ++t) {
            MatchFrame(false);
            StallWatchTick(t);
            if (InReach(kBehind, kOther) && Attacks(kBehind)) struckAt = landed + t;
        }
        StallWatchEnd();
        EXPECT_GT(struckAt, 0) << "he never came to him: he stands at " << SaidOf(kBehind);
        EXPECT_LE(struckAt, allowed);
        EXPECT_EQ(StallsOf(StallKind::BehindTheBarrier), 0)
            << "stood behind the row " << (Stalls().empty() ? "" : StallText(Stalls().front()));
        LeaveTheMatch();
    }
}
