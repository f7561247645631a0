// A grapple in a whole headless match: the player at the keyboard grabs a computer
// wrestler, the two lock up, and punch with up held plays the move in that slot; later
// the computer grabs him and plays moves of its own.
#include <vector>

#include "match/match_fixture.h"
#include "match/whole_match_run.h"
#include "state/anim_numbers.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/slots.h"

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

void watch(Seen& s, long long t) {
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
    if (s.slamEndedAt != 0 && s.computerMove == 0 && pAnim[kOpponent] >= kFirstAnimStandingMove &&
        pAnim[kOpponent] <= kMoveSpinebuster &&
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
    KeyboardAgainstAComputerThatGrabs();
    WholeMatchRun run(kStart, 5, [&] { watch(seen, run.Ticks()); });
    // A picture of the slam at its height (only that frame is drawn).
    std::vector<MatchPicture> pictures = {
        {"lock-up-body-slam", [] { return pAnim[kPlayer] == kMoveBodySlam && pAnimTim[kPlayer] == kSlamHeight; }}};
    run.Play(kLength, [&] { return seen.computerMove != 0; }, pictures);
    EXPECT_TRUE(pictures[0].taken);
    run.Leave();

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
