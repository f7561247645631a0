// A grapple in a whole headless match: the player at the keyboard grabs a computer
// wrestler, the two lock up, and punch with up held plays the move in that slot; later
// the computer grabs him and plays moves of its own. In the special state the same punch
// plays the player's special move, and the computer, in the special state too, answers
// with a special.
#include <string>

#include "anim/anim_numbers.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_setup.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slots.h"
#include "support/test_support.h"

namespace {

constexpr int kPlayer = 1, kOpponent = 2, kReferee = 3;
constexpr long long kStart = 1, kBell = 300, kLength = 8000;
constexpr int kBodySlam = 104, kSitoutSlam = 274, kFlatliner = 280;

// What a match plays: the player's move, the tick of it a picture is kept of, and the
// moves the computer's answer is looked for among.
struct Scenario {
    int move, height;
    const char* shot;
    bool special;   // both play in the special state, with specials the cards play
    int answerFirst, answerLast;
};
constexpr Scenario kSlam{kBodySlam, 30, "lock-up-body-slam.png", false, 100, 126};
// The sitout slam with the victim upside down overhead.
constexpr Scenario kSpecial{kSitoutSlam, 60, "lock-up-sitout-slam.png", true, kFirstAnimSpecialMove,
                            kLastAnimSpecialMove};

// Grab, then punch with up held once the lock-up allows a choice.
std::string keys() {
    auto at = [](long long t) { return std::to_string(kStart + t); };
    return at(kBell + 5) + " down S\n" + at(kBell + 8) + " up S\n" + at(kBell + 45) + " down Up\n" +
           at(kBell + 50) + " down A\n" + at(kBell + 53) + " up A\n" + at(kBell + 54) + " up Up\n";
}

struct Seen {
    bool placed = false;
    long long lockedAt = 0, moveAt = 0, moveEndedAt = 0;
    int victimAnimAfter = -1, specialLeft = -1;
    int computerMove = 0;   // a move the computer started on the player
    bool shot = false;      // the picture of the move was kept
};
Seen* g_seen = nullptr;
const Scenario* g_scenario = nullptr;
long long g_began = 0;

void enterSpecialState(int slot) {
    pSpecial[slot] = 1;
    pSpecialTim[slot] = 1000;
    pHeat[slot] = 100;
}

void watch() {
    Seen& s = *g_seen;
    const Scenario& sc = *g_scenario;
    const long long t = plat::tickCount() - g_began;
    if (matchstate != 1) return;
    if (!s.placed) {
        // Face to face a step apart in the middle of the ring.
        s.placed = true;
        wX[kPlayer] = -20;
        wX[kOpponent] = 20;
        pY[kPlayer] = pY[kOpponent] = 260;
        pDir[kPlayer] = 0;
        pDir[kOpponent] = 1;
        movAUp[kPlayer] = sc.move;
        if (sc.special) {
            movSpec[kPlayer] = sc.move;
            movSpec[kOpponent] = kFlatliner;
            enterSpecialState(kPlayer);
        }
    }
    // The test's hand on the opponent until the grab has him: he waits where he stands,
    // so the grab is not beaten to the punch.
    if (s.lockedAt == 0 && pAnim[kOpponent] != kAnimLockedUp) {
        pAnim[kOpponent] = 0;
        pReady[kOpponent] = 0;
        wX[kOpponent] = 20;
        pY[kOpponent] = 260;
    }
    if (s.lockedAt == 0 && pAnim[kPlayer] == kAnimLockUp && pGrappling[kPlayer] == kOpponent) s.lockedAt = t;
    if (s.moveAt == 0 && pAnim[kPlayer] == sc.move) s.moveAt = t;
    // The referee steps aside while the move plays, so its picture shows the pair.
    if (pAnim[kPlayer] == sc.move) {
        wX[kReferee] = wX[kPlayer] + 110;
        pY[kReferee] = 230;
    }
    if (s.moveAt != 0 && s.moveEndedAt == 0 && pAnim[kPlayer] != sc.move) {
        s.moveEndedAt = t;
        s.victimAnimAfter = pAnim[kOpponent];
        s.specialLeft = pSpecialTim[kPlayer];
        if (sc.special) enterSpecialState(kOpponent);
    }
    if (s.moveEndedAt != 0 && s.computerMove == 0 && pAnim[kOpponent] >= sc.answerFirst &&
        pAnim[kOpponent] <= sc.answerLast && pGrappling[kOpponent] == kPlayer)
        s.computerMove = pAnim[kOpponent];
}

// Plays the scenario's match until the computer has answered, keeping a picture of the
// player's move at its height (only that frame is drawn).
Seen play(const Scenario& sc) {
    while (plat::tickCount() < kStart - 1) gamespeed();
    pControl[kPlayer] = 1;
    screen = 5;
    matchtype = 1;
    optDifficulty = 4;   // the computer grabs and chooses often
    plat::seedRandom(5);
    Seen seen;
    g_seen = &seen;
    g_scenario = &sc;
    SetUpMatch();
    g_began = plat::tickCount();
    matchTickObserver = watch;
    const std::string shots = testing_support::binFolder() + "../test-shots/";
    plat::makeFolders(shots);
    while (go == 0 && plat::tickCount() < g_began + kLength && seen.computerMove == 0) {
        const bool due = !seen.shot && pAnim[kPlayer] == sc.move && pAnimTim[kPlayer] == sc.height;
        MatchFrame(due);
        if (due) seen.shot = plat::saveScreenshot(shots + sc.shot);
    }
    matchTickObserver = nullptr;
    if (go == 0) go = -1;
    LeaveMatch();
    g_seen = nullptr;
    g_scenario = nullptr;
    return seen;
}

}  // namespace

class LockUpMatch : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(keys()); }
};

// The same keys in a match of its own.
class SpecialMoveMatch : public LockUpMatch {};

TEST_F(LockUpMatch, ThePlayerLocksUpAndSlamsAndTheComputerAnswersWithMovesOfItsOwn) {
    if (!WholeMatchesRun()) GTEST_SKIP() << "whole matches need the headless platform and the strips";
    const Seen seen = play(kSlam);
    EXPECT_TRUE(seen.shot);
    // Grab pressed on bell + 5 runs its first tick with the counter at 1: the catch on its
    // tick 26 is bell + 30; the punch comes when the lock-up may choose.
    EXPECT_EQ(seen.lockedAt, kBell + 30);
    EXPECT_EQ(seen.moveAt, kBell + 50);
    EXPECT_EQ(seen.moveEndedAt - seen.moveAt, 76) << "the body slam ends after its tick 75";
    EXPECT_EQ(seen.victimAnimAfter, kAnimLying) << "the opponent lies after the slam";
    EXPECT_NE(seen.computerMove, 0) << "the computer grabbed the player and chose a move";
}

TEST_F(SpecialMoveMatch, InTheSpecialStateThePunchPlaysTheSpecialAndTheComputerAnswersWithOne) {
    if (!WholeMatchesRun()) GTEST_SKIP() << "whole matches need the headless platform and the strips";
    const Seen seen = play(kSpecial);
    EXPECT_TRUE(seen.shot);
    EXPECT_EQ(seen.lockedAt, kBell + 30);
    EXPECT_EQ(seen.moveAt, kBell + 50) << "the punch plays the player's own special";
    EXPECT_EQ(seen.moveEndedAt - seen.moveAt, 121) << "the sitout slam ends after its tick 120";
    EXPECT_EQ(seen.victimAnimAfter, kAnimLying);
    EXPECT_EQ(seen.specialLeft, 700) << "a finisher spends 300 of the special state";
    EXPECT_TRUE(seen.computerMove == kFlatliner || seen.computerMove == kSitoutSlam)
        << "the computer plays its own special or the player's: " << seen.computerMove;
}
