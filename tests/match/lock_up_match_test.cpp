// A grapple in a whole headless match: the player at the keyboard grabs a computer
// wrestler, the two lock up, and punch with up held plays the move in that slot; later
// the computer grabs him and plays moves of its own.
#include <string>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/options.h"
#include "state/slots.h"
#include "support/test_support.h"

namespace {

constexpr int kPlayer = 1, kOpponent = 2;
constexpr long long kStart = 1, kBell = 300, kLength = 6000;
constexpr int kSlamHeight = 30;

constexpr SlamKeys kSlam = SlamKeysAfter(kBell);

struct Seen {
    bool placed = false;
    long long lockedAt = 0, slamAt = 0, slamEndedAt = 0;
    int victimAnimAfter = -1;
    int computerMove = 0;   // a move the computer started on the player
};
Seen* g_seen = nullptr;
long long g_began = 0;

void watch() {
    Seen& s = *g_seen;
    const long long t = plat::tickCount() - g_began;
    if (matchstate != 1) return;
    if (!s.placed) {
        // Face to face a step apart in the middle of the ring.
        s.placed = true;
        FaceToFaceInTheMiddle();
        movAUp[kPlayer] = kMoveBodySlam;
    }
    // The test's hand on the opponent until the grab has him: he waits where he stands,
    // so the grab is not beaten to the punch.
    if (s.lockedAt == 0 && pAnim[kOpponent] != kAnimLockedUp) HoldOpponentStill();
    if (s.lockedAt == 0 && pAnim[kPlayer] == kAnimLockUp && pGrappling[kPlayer] == kOpponent) s.lockedAt = t;
    if (s.slamAt == 0 && pAnim[kPlayer] == kMoveBodySlam) s.slamAt = t;
    if (s.slamAt != 0 && s.slamEndedAt == 0 && pAnim[kPlayer] != kMoveBodySlam) {
        s.slamEndedAt = t;
        s.victimAnimAfter = pAnim[kOpponent];
    }
    if (s.slamEndedAt != 0 && s.computerMove == 0 && pAnim[kOpponent] >= 100 && pAnim[kOpponent] <= 126 &&
        pGrappling[kOpponent] == kPlayer)
        s.computerMove = pAnim[kOpponent];
}

}  // namespace

class LockUpMatch : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(SlamScript(kStart, kSlam)); }
};

TEST_F(LockUpMatch, ThePlayerLocksUpAndSlamsAndTheComputerAnswersWithMovesOfItsOwn) {
    Seen seen;
    g_seen = &seen;
    g_began = BeginKeyboardMatch(kStart, 5, watch);
    // A picture of the slam at its height (only that frame is drawn).
    bool slamShot = false;
    while (go == 0 && plat::tickCount() < g_began + kLength && seen.computerMove == 0) {
        const bool due = !slamShot && pAnim[kPlayer] == kMoveBodySlam && pAnimTim[kPlayer] == kSlamHeight;
        MatchFrame(due);
        if (due) slamShot = plat::saveScreenshot(ShotFolder() + "lock-up-body-slam.png");
    }
    EXPECT_TRUE(slamShot);
    EndKeyboardMatch();
    g_seen = nullptr;

    // The order of things; how many ticks the grab and the slam take is the card
    // traces' to keep. The punch comes when the lock-up may choose, and is taken while
    // it is held down.
    EXPECT_GT(seen.lockedAt, kSlam.grabDown) << "the grab locks up";
    EXPECT_LT(seen.lockedAt, kSlam.punchDown);
    EXPECT_GE(seen.slamAt, kSlam.punchDown) << "the punch with up held plays the slam";
    EXPECT_LE(seen.slamAt, kSlam.punchUp);
    EXPECT_EQ(seen.slamEndedAt - seen.slamAt, CardLength(kMoveBodySlam)) << "the match plays the whole card";
    EXPECT_EQ(seen.victimAnimAfter, kAnimLying) << "the opponent lies after the slam";
    EXPECT_NE(seen.computerMove, 0) << "the computer grabbed the player and chose a move";
}
