// A ground hold in a whole headless match: the player at the keyboard reaches down to a
// computer wrestler lying on the mat, grips him at the head, puts on the hold of his
// Punch slot, and the referee checks it and calls the submission.
#include <string>
#include <vector>

#include "match/match_fixture.h"
#include "match/whole_match_run.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

constexpr int kPlayer = 1, kOpponent = 2, kReferee = 3;
constexpr long long kStart = 1, kBell = 300, kLength = 5000;

// Grab at the bell, then Punch once the grip may choose: the ticks after the start on
// which each key goes down and up.
constexpr long long kGrabDown = kBell + 5, kGrabUp = kBell + 8, kPunchDown = kBell + 60, kPunchUp = kBell + 63;
std::string keys() {
    return KeyScript(kStart, {{kGrabDown, "down S"}, {kGrabUp, "up S"}, {kPunchDown, "down A"}, {kPunchUp, "up A"}});
}

struct Seen {
    bool placed = false;
    long long grippedAt = 0, holdAt = 0, tappedAt = 0, checkedAt = 0, decidedAt = 0;
    int grip = 0;
};

void watch(Seen& s, long long t) {
    if (matchstate != 1) return;
    if (!s.placed) {
        s.placed = true;
        subs = 1;
        subAHead[kPlayer] = kMoveViciousHeadlock;
        wX[kPlayer] = -10;
        pDir[kPlayer] = 0;
        wX[kOpponent] = 20;
        pY[kPlayer] = pY[kOpponent] = 260;
        pInjured[kOpponent] = 1;   // he gives up one time in 2 at each loop of the hold
    }
    // The test's hand keeps the opponent down, facing away, until the grip has him.
    if (s.grippedAt == 0 && pGrappler[kOpponent] == 0) {
        KeepLying(kOpponent, 1000);
        pDir[kOpponent] = 0;
        wX[kOpponent] = 20;
        pY[kOpponent] = 260;
    }
    if (s.grippedAt == 0 && pGrappling[kPlayer] == kOpponent) {
        s.grippedAt = t;
        s.grip = pAnim[kPlayer];
    }
    if (s.holdAt == 0 && pAnim[kPlayer] == kMoveViciousHeadlock) s.holdAt = t;
    if (s.tappedAt == 0 && pTapping[kOpponent] == 1) s.tappedAt = t;
    if (s.checkedAt == 0 && pAnim[kReferee] == kAnimRefHoldCheck) s.checkedAt = t;
    if (s.decidedAt == 0 && pAnim[kReferee] == kAnimRefDecision) s.decidedAt = t;
}

}  // namespace

class GroundHoldMatch : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(keys()); }
};

TEST_F(GroundHoldMatch, ThePlayerHoldsADownedComputerWrestlerAndTheRefereeCallsTheSubmission) {
    MatchTest::SetUp();
    pControl[kPlayer] = 1;
    screen = kScreenMatch;
    matchtype = 1;
    Seen seen;
    WholeMatchRun run(kStart, 7, [&] { watch(seen, run.Ticks()); });
    std::vector<MatchPicture> pictures = {{"ground-headlock-checked", [&] {
                                               return seen.checkedAt != 0 && pAnim[kPlayer] == kMoveViciousHeadlock &&
                                                      pAnimTim[kPlayer] == 60;
                                           }}};
    run.Play(kLength, [&] { return seen.decidedAt != 0; }, pictures);
    run.Leave();

    // The reach down catches before the punch, at the head since the player stands behind
    // the way the opponent faces (how many ticks it takes is the card traces' to keep);
    // the punch puts the hold on while it is held down.
    EXPECT_GT(seen.grippedAt, kGrabDown);
    EXPECT_LT(seen.grippedAt, kPunchDown);
    EXPECT_EQ(seen.grip, kAnimHoldingHead);
    EXPECT_GE(seen.holdAt, kPunchDown);
    EXPECT_LE(seen.holdAt, kPunchUp);
    EXPECT_NE(seen.checkedAt, 0) << "the referee came to check the hold";
    EXPECT_TRUE(pictures[0].taken);
    EXPECT_NE(seen.tappedAt, 0);
    EXPECT_GE(seen.decidedAt, seen.tappedAt) << "the call follows the tap";
    EXPECT_NE(seen.decidedAt, 0) << "the referee called the submission";
}

namespace {

struct ComputerSeen {
    long long grippedAt = 0, holdAt = 0;
    int hold = 0;
};

// The test's hand keeps the second wrestler down whenever nobody holds him, until the
// first has put a hold on him: the computer lifts a downed man more often than it holds
// him.
void watchComputer(ComputerSeen& s, long long t) {
    if (matchstate != 1) return;
    if (s.holdAt == 0 && pGrappler[kOpponent] == 0) {
        KeepLying(kOpponent, 150);   // the computer pins a man who stays down longer at once
        pY[kOpponent] = pY[kPlayer];
    }
    if (s.grippedAt == 0 && pGrappling[kPlayer] == kOpponent &&
        (pAnim[kPlayer] == kAnimHoldingHead || pAnim[kPlayer] == kAnimHoldingLegs))
        s.grippedAt = t;
    if (s.holdAt == 0 && pAnim[kPlayer] >= kFirstAnimGroundHold && pAnim[kPlayer] <= kLastAnimGroundHold) {
        s.holdAt = t;
        s.hold = pAnim[kPlayer];
    }
}

}  // namespace

class ComputerGroundHoldMatch : public MatchTest {};

TEST_F(ComputerGroundHoldMatch, TheComputerReachesDownAndPutsOnAHoldOfItsOwn) {
    MatchTest::SetUp();
    screen = kScreenMatch;
    matchtype = 1;
    optDifficulty = 4;   // the computer grabs and chooses often
    ComputerSeen seen;
    WholeMatchRun run(kStart, 3, [&] { watchComputer(seen, run.Ticks()); });
    run.Play(kLength, [&] { return seen.holdAt != 0; });
    run.Leave();
    EXPECT_NE(seen.grippedAt, 0) << "the computer reached down and gripped the downed man";
    EXPECT_NE(seen.holdAt, 0) << "and put a hold on him";
    EXPECT_GT(seen.holdAt, seen.grippedAt);
}
