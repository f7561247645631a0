// A computer man level with his man, with no room to step away before he turns, waits a
// while for the blow of a man who faces him, and then walks past him and on as far as the
// blocking keeps a man at his depth, and turns there (way_out.h). Scenes in a running
// match at the side ropes against a player's man who faces him and never strikes: the
// computer man at the ring's edge facing the ropes, content where he stands, the player a
// pixel further in and a few layers off, where their boxes let them pass.
#include <cmath>
#include <cstdlib>

#include "anim/strikes.h"
#include "combat/harm.h"
#include "combat/ring_zones.h"
#include "match/ai/way_out.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/scene_kit.h"
#include "match/walk_step.h"
#include "moves/grapple_states.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"

namespace {

constexpr int kPlayer = 1, kHim = 2, kReferee = 3;
constexpr float kDepth = 250, kLayersOff = 8;
constexpr Spot kRefereeAway{0, 180};
// The standing-still roll at which the computer taunts whenever he presses no arrow.
constexpr int kTauntsWhenever = 99;

struct Scene {
    const char* what;
    int side;      // -1 the left ropes, +1 the right ropes
    bool taunts;   // he taunts whenever he stands
};
const Scene* g_scene = nullptr;
bool g_landed = false;

void heardHarm(const HarmNote& note) {
    if (note.victim == kPlayer && note.attacker == kHim) g_landed = true;
}

// The computer man goes for the player and is content wherever he stands, so that only
// the turn moves him; the referee holds out of the way.
void keepTheScene() {
    pFoc[kHim] = kPlayer;
    HoldAround(kHim, {wX[kHim], pY[kHim]}, kWalkKeepTheBox);
    HoldAround(kReferee, kRefereeAway, kWalkKeepTheBox);
    if (g_scene->taunts) {
        pTaunter[kHim] = kTauntsWhenever;
        pHeat[kHim] = 0;   // taunting on, he never reaches the special state
    }
}

bool lockedUp() {
    return pAnim[kHim] == kAnimLockUp && (pGrappling[kHim] == kPlayer || pGrappling[kPlayer] == kHim);
}

class BlowWait : public MatchTest {
protected:
    void TearDown() override {
        harmObserver = nullptr;
        MatchTest::TearDown();
    }
};

}  // namespace

// He waits out the wait, taunting or not (a taunt is a computer man's way of standing
// still, and counts on the wait), turns once it is over, and from where he turns every
// attack of his meets the player: the fight comes within the wait, the walk past him, a
// rest and a turn, a grab that locks up and the slowest standing strike.
TEST_F(BlowWait, LevelWithAManWhoFacesHimHeWaitsThenTurnsFromWhereTheBlockingKeepsAManAtHisDepth) {
    const Scene scenes[] = {
        {"at the left ropes, standing", -1, false},
        {"at the right ropes, standing", +1, false},
        {"at the left ropes, taunting whenever he stands", -1, true},
        {"at the right ropes, taunting whenever he stands", +1, true},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        MatchTest::SetUp();
        ListRowToTheBell("One on One", 2);
        pControl[kPlayer] = kKeyboardControl;   // no keys: he never strikes
        optDifficulty = 4;
        for (int s = 1; s <= no_plays; ++s) Disarm(s);
        g_scene = &scene;
        const float edge = static_cast<float>(scene.side < 0 ? kRingLeft : kRingRight);
        // Both face the ropes: the computer man has the player at his back, the player
        // faces him.
        const int facesTheRopes = scene.side < 0 ? 1 : 0;
        pDir[kHim] = pDir[kPlayer] = facesTheRopes;
        StandAt(kHim, {edge, kDepth});
        StandAt(kPlayer, {edge - static_cast<float>(scene.side), kDepth + kLayersOff});
        StandAt(kReferee, kRefereeAway);
        keepTheScene();
        matchTickObserver = keepTheScene;
        g_landed = false;
        harmObserver = heardHarm;

        const float walkPast = (kBlockHalfWidth + 2 * WalkStepOf(kHim).x) / WalkStepOf(kHim).x;
        const int turnBy = kWaitForHisBlow + static_cast<int>(std::ceil(walkPast)) + kRestAndTurns;
        const int allowed = turnBy + kGrabGivesUpAt + kBigLands;
        int turnedAt = 0, foughtAt = 0;
        float turnedApart = 0;
        for (int t = 1; t <= 2 * allowed && foughtAt == 0; ++t) {
            MatchFrame(false);
            // Past the player, further in from the ropes, and turned back to face him.
            const bool past = (wX[kHim] - wX[kPlayer]) * static_cast<float>(scene.side) < 0;
            if (turnedAt == 0 && past && pDir[kHim] == facesTheRopes) {
                turnedAt = t;
                turnedApart = std::fabs(wX[kHim] - wX[kPlayer]);
            }
            if (g_landed || lockedUp()) foughtAt = t;
        }
        EXPECT_GT(turnedAt, 0) << "he never turned to him: at " << SaidOf(kHim) << ", the player at " << SaidOf(kPlayer);
        if (turnedAt > 0) {
            EXPECT_GE(turnedAt, kWaitForHisBlow) << "he turned to him before the wait was over";
            EXPECT_LE(turnedAt, turnBy) << "he waited on";
            EXPECT_GE(turnedApart, kBlockHalfWidth) << "he turned nearer him than the blocking keeps a man at his depth";
        }
        EXPECT_GT(foughtAt, 0) << "they never fought: at " << SaidOf(kHim) << ", the player at " << SaidOf(kPlayer);
        EXPECT_LE(foughtAt, allowed);
        LeaveTheMatch();
    }
}
