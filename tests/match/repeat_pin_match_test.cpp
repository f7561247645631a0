// A fall does not end a most-falls match, and the pinner may go from his rise straight
// into the next pin of a man still down: the player at the keyboard holds pin down, the
// computer referee counts him three, the bell rings, and the second pin that follows at
// once is counted to three as well. (The loser of a fall gets up by himself; the test's
// hand keeps him down, as a man knocked down again, or a third man lying there, would be.)
#include <string>

#include "match/match_fixture.h"
#include "match/whole_match_run.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

constexpr int kPlayer = 1, kOpponent = 2;
constexpr long long kStart = 1, kBell = 300;
constexpr long long kLength = 2500;   // two falls, with the referee's walk, fit well within it

// A step to the right, then pin held down for the rest of the match.
std::string keys() {
    return KeyScript(kStart, {{kBell + 5, "down Right"}, {kBell + 20, "up Right"}, {kBell + 25, "down X"}});
}

struct Seen {
    bool placed = false;
    int pinsStarted = 0;
    int firstFallAt = 0, riseEndedAt = 0, secondPinAt = 0, secondFallAt = 0;
    int lastAnim = 0;
};

// The test's hand on the opponent: down on the mat a step from the player at the bell,
// kept lying, and too spent ever to work off his down time, so each pin stands until three.
void watch(Seen& s, int t) {
    if (matchstate != 1) return;
    if (!s.placed) {
        s.placed = true;
        wX[kPlayer] = -60;
        pY[kPlayer] = 260;
        wX[kOpponent] = 0;
        pY[kOpponent] = 260;
        pDir[kOpponent] = 1;
        pAnim[kOpponent] = kAnimLying;
        pReady[kOpponent] = 0;
        pDown[kOpponent] = 1;
    }
    pHealth[kOpponent] = 0;
    pHP[kOpponent] = 0;
    if (pAnim[kOpponent] == kAnimLying) pDT[kOpponent] = 100000;

    const int anim = pAnim[kPlayer];
    if (anim == kAnimPinning && s.lastAnim != kAnimPinning) {
        ++s.pinsStarted;
        if (s.pinsStarted == 2) s.secondPinAt = t;
    }
    if (s.lastAnim == kAnimPinRise && anim != kAnimPinRise && s.riseEndedAt == 0) s.riseEndedAt = t;
    s.lastAnim = anim;
    if (pFallsFor[kPlayer] == 1 && s.firstFallAt == 0) s.firstFallAt = t;
    if (pFallsFor[kPlayer] == 2 && s.secondFallAt == 0) s.secondFallAt = t;
}

}  // namespace

class RepeatPinMatch : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(keys()); }
};

TEST_F(RepeatPinMatch, ThePinThatFollowsAFallAtOnceIsCountedToo) {
    pControl[kPlayer] = 1;
    screen = kScreenMatch;
    matchtype = kTypeMostFalls;
    pins = 1;
    subs = kos = injs = bleeds = 0;
    Seen seen;
    WholeMatchRun run(kStart, 17, [&] { watch(seen, static_cast<int>(run.Ticks())); });
    run.Play(kLength, [&] { return seen.secondFallAt != 0; });
    run.Leave();

    ASSERT_GT(seen.firstFallAt, 0) << "the first pin was counted";
    ASSERT_EQ(seen.pinsStarted, 2);
    // The rise ends in standing, and the pin held down starts on the very next tick:
    // the pinner never stood still for a tick of his own.
    EXPECT_EQ(seen.secondPinAt, seen.riseEndedAt + 1);
    // The referee, still beside the pin, kneels on the tick it begins.
    EXPECT_EQ(seen.secondFallAt, seen.secondPinAt + kThreeCounts - 1) << "the second pin was counted to three";
    EXPECT_EQ(pFallsAgainst[kOpponent], 2);
}
