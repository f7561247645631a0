// The referee brings a match to its end, in a whole headless match: a three his hand
// lands a tick before the time runs out gives the fall, one that would land a tick after
// it does not; and a referee knocked down for good by a bad injury (at health 0, the
// only referee there is) gets up and counts all the same.
#include <string>

#include "anim/referee_decisions.h"
#include "combat/referee_calls.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

constexpr int kPinner = 1, kPinned = 2, kReferee = 3;
constexpr int kTimeLimit = 1;   // minutes

void place(int s, float x, float depth) {
    wX[s] = pOldX[s] = x;
    pY[s] = pOldY[s] = depth;
    pZ[s] = static_cast<int>(depth);
}

// The pin as the pin start leaves it, in the middle of the ring.
void pin() {
    place(kPinned, 0, 260);
    place(kPinner, -10, 260);
    pPinning[kPinner] = kPinned;
    pPinner[kPinned] = kPinner;
    for (int s : {kPinner, kPinned}) {
        pAnimTim[s] = 0;
        pReady[s] = 0;
    }
    pAnim[kPinner] = kAnimPinning;
    pAnim[kPinned] = kAnimPinned;
    pDown[kPinned] = 1;
}

// The pinned man never kicks out, and the freeze guard leaves the pin alone.
void keepThePin() {
    if (pAnim[kPinner] != kAnimPinning) return;
    pDT[kPinned] = 100000;
    pStatue[kPinner] = pStatue[kPinned] = 0;
}

// The tick on which the time runs out, counted from the one on which the referee's hand
// meets the mat for the third time: -1 the tick before it, 1 the tick after.
int g_bellAfterHand = 0;
constexpr int kHandLands = 7;   // the count's tick on which the hand meets the mat
void timeRunsOut() {
    keepThePin();
    if (pAnim[kReferee] != kAnimRefCount) return;
    // The rules hear of the limit on the tick after this one.
    const int tickBeforeBell = kHandLands + g_bellAfterHand - 1;
    const int countSoFar = tickBeforeBell < kHandLands ? kCountsForFall - 1 : kCountsForFall;
    if (pCount[kReferee] == countSoFar && pAnimTim[kReferee] == tickBeforeBell) rMins = timelim;
}

}  // namespace

class EveryMatchEnds : public MatchTest {
protected:
    // Two wrestlers at the keys with no key pressed and a computer referee, a first-fall
    // match with a time limit; the bell.
    void begin() {
        MatchTest::SetUp();
        Card(2, 1);
        for (int s : {kPinner, kPinned}) pControl[s] = 1;
        matchtype = kTypeFirstFall;
        timelim = kTimeLimit;
        pins = 1;
        subs = kos = injs = bleeds = 0;
        SetUpToTheBell();
    }
    static int playOut(int ticks) {
        int t = 0;
        for (; t < ticks && matchstate == 1; ++t) MatchFrame(false);
        return t;
    }
};

TEST_F(EveryMatchEnds, AThreeThatLandsBeforeTheTimeRunsOutCounts) {
    // The fall's bell comes 46 ticks after the third hand; the time's bell in between
    // ended the match with nobody winning, the fall the crowd had seen thrown away.
    struct Case {
        const char* what;
        int bellAfterHand;
        int winner;
    };
    const Case cases[] = {
        {"the time runs out a tick after the three", 1, kPinner},
        {"the time runs out a tick before the three", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        pin();
        place(kReferee, 40, 260);
        g_bellAfterHand = c.bellAfterHand;
        matchTickObserver = timeRunsOut;
        playOut(kThreeCounts + 2 * kDecisionScores + 100);
        EXPECT_EQ(matchstate, 2);
        EXPECT_EQ(winner, c.winner);
        EXPECT_EQ(rMins, kTimeLimit);
        LeaveTheMatch();
    }
}

TEST_F(EveryMatchEnds, ARefereeDownAtHealthZeroWithABadInjuryStillCountsAPin) {
    // A bad injury takes a man's breath away whenever he stands; the match's only
    // referee it kept on the mat for good, and nobody could win.
    begin();
    timelim = 0;
    pin();
    place(kReferee, 40, 260);
    pHealth[kReferee] = 0;
    pInjured[kReferee] = 2;
    constexpr int kDownFor = 100;
    KeepLying(kReferee, kDownFor);
    pAnimTim[kReferee] = 0;
    matchTickObserver = keepThePin;
    constexpr int kGetUpAndStep = 200;
    playOut(kDownFor + kGetUpAndStep + kThreeCounts + 2 * kDecisionScores);
    EXPECT_EQ(matchstate, 2) << "the referee is in animation " << pAnim[kReferee];
    EXPECT_EQ(winner, kPinner);
    LeaveTheMatch();
}
