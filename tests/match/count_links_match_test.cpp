// The link between a referee and the man he counts, in a whole headless match of most
// falls: after a decision on a pin, on a hold that goes on and on a hold that ends, and
// after a referee is taken out of his count by a taunt of his own or by a grab, the next
// pin or hold is counted, and counted once. A link left behind kept every referee off
// that man until he stood still; a link let go too soon gave one hold a fall every few
// seconds for as long as it lasted.
#include <functional>
#include <string>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

// Three wrestlers at the keys with no key pressed, so only the test's hand moves them,
// and a computer referee.
constexpr int kA = 1, kB = 2, kC = 3, kReferee = 4;
constexpr int kHold = kMoveViciousHeadlock;
constexpr int kLongHold = 5000;      // wrench ticks: a hold that lasts until the test ends it
constexpr int kEnoughToDecide = 1500;   // the referee's walk, three counts or a check, the bell
constexpr int kQuietAfter = 700;     // long enough for a second fall from the same hold

int falls() { return pFallsFor[kA] + pFallsFor[kB] + pFallsFor[kC]; }

// The test's hand keeps a pinned or held man from getting away.
void keepThemIn() {
    for (int s : {kA, kB, kC})
        if (pAnim[s] == kAnimPinned) pDT[s] = 100000;
}

bool idle(int s) { return pAnim[s] == kAnimStanding || pAnim[s] == kAnimWalking; }

}  // namespace

class CountLinks : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Card(3, 1);
        matchtype = kTypeMostFalls;
        timelim = 0;
        pins = subs = 1;
        kos = injs = bleeds = 0;
        for (int s : {kA, kB, kC}) pControl[s] = 1;
        SetUpMatch();
        while (matchstate == 0) MatchFrame(false);
        place(kA, -10, 260);
        place(kB, 0, 260);
        place(kC, -150, 200);
        place(kReferee, 100, 200);
        matchTickObserver = keepThemIn;
    }
    void TearDown() override {
        matchTickObserver = nullptr;
        go = -1;
        LeaveMatch();
    }

    static void place(int s, float x, float depth) {
        wX[s] = pOldX[s] = x;
        pY[s] = pOldY[s] = depth;
        pZ[s] = static_cast<int>(depth);
    }
    static void start(int s, int anim) {
        pAnim[s] = anim;
        pAnimTim[s] = 0;
        pReady[s] = 0;
    }

    // Runs ticks until done holds, at most cap of them; returns the ticks run, 0 if never.
    static int runUntil(const std::function<bool()>& done, int cap) {
        for (int t = 1; t <= cap; ++t) {
            MatchFrame(false);
            if (done()) return t;
        }
        return 0;
    }
    static void run(int ticks) { runUntil([] { return false; }, ticks); }

    // Once both are free: v laid on the mat and pinned by p, as the pin start leaves them.
    static void pin(int p, int v) {
        ASSERT_GT(runUntil([p, v] { return idle(p) && pAnim[v] != kAnimKickOut; }, 400), 0);
        start(v, kAnimPinned);
        pDown[v] = 1;
        pDir[v] = 0;
        pPinnedFrame[v] = 450;
        place(p, wX[v] - 10, pY[v]);
        start(p, kAnimPinning);
        pPinning[p] = v;
        pPinner[v] = p;
        pPinFrame[p] = 470;
        pCrouchFrame[p] = 400;
    }
    // Once both are free: a ground hold of h on v as its start leaves them; v taps out as
    // soon as the hold has him.
    static void hold(int h, int v) {
        ASSERT_GT(runUntil([h, v] { return idle(h) && pAnim[v] != kAnimKickOut; }, 400), 0);
        place(h, wX[v] - 30, pY[v]);
        start(h, kHold);
        start(v, kAnimHeld);
        pGrappling[h] = v;
        pGrappler[v] = h;
        for (int s : {h, v}) {
            pInitX[s] = wX[s];
            pInitY[s] = pY[s];
            pInitZ[s] = pZ[s];
            pInitDir[s] = 0;
        }
        pWrenchTim[h] = kLongHold;
        ASSERT_GT(runUntil([h, v] { return pSubmitting[h] == v; }, 100), 0);
        pTapping[v] = 1;
    }
    static void endHold(int h) {
        pWrenchTim[h] = 1;
        ASSERT_GT(runUntil([h] { return pSubmitting[h] == 0; }, 10), 0);
    }
    // Runs until a fall more than before is scored; false if none comes.
    static bool decided(int before) {
        return runUntil([before] { return falls() > before; }, kEnoughToDecide) > 0;
    }
    static bool kneelsOrChecks() {
        return runUntil([] { return pAnim[kReferee] == kAnimRefKneel || pAnim[kReferee] == kAnimRefHoldCheck; },
                        kEnoughToDecide) > 0;
    }
};

// Each case leaves the referee, one way or another, with something counted or broken off;
// then A pins B again (or holds him again), and that must bring exactly one fall.
TEST_F(CountLinks, TheNextPinOrHoldIsCountedOnce) {
    struct Case {
        const char* what;
        std::function<void()> first;   // what happens before the next pin or hold
        bool nextIsHold;
    };
    const Case cases[] = {
        {"a pin decided",
         [] {
             pin(kA, kB);
             ASSERT_TRUE(decided(falls()));
         },
         false},
        {"a hold decided that goes on",
         [] {
             hold(kA, kB);
             const int before = falls();
             ASSERT_TRUE(decided(before));
             run(kQuietAfter);
             EXPECT_EQ(falls(), before + 1) << "the hold that goes on gives no second fall";
             endHold(kA);
         },
         false},
        {"a hold decided that ends, and a new one",
         [] {
             hold(kA, kB);
             ASSERT_TRUE(decided(falls()));
             endHold(kA);
         },
         true},
        {"a referee who taunts in the tick he links",
         [] {
             pin(kA, kB);
             ASSERT_TRUE(kneelsOrChecks());
             // The taunt start comes after the count's in the action starts and replaces it.
             pAnim[kReferee] = kAnimTaunt;
             pReady[kReferee] = 0;
             run(200);
             // The pin is broken for the next one.
             start(kA, kAnimPinRise);
         },
         false},
        {"a referee grabbed during his count",
         [] {
             pin(kA, kB);
             ASSERT_TRUE(kneelsOrChecks());
             run(50);
             ASSERT_EQ(pAnim[kReferee], kAnimRefKneel);
             // C, standing beside him and facing him, grabs him; after a while he lets go.
             place(kC, wX[kReferee] - 30, pY[kReferee]);
             pDir[kC] = 0;
             start(kC, kAnimGrab);
             ASSERT_GT(runUntil([] { return pAnim[kReferee] == kAnimLockedUp; }, 60), 0);
             run(60);
             start(kC, kAnimBreakOff);
             ASSERT_GT(runUntil([] { return pAnim[kReferee] != kAnimLockedUp; }, 200), 0);
             place(kC, -150, 200);
             start(kA, kAnimPinRise);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.first();
        if (HasFatalFailure()) continue;
        const int before = falls();
        if (c.nextIsHold) hold(kA, kB);
        else pin(kA, kB);
        EXPECT_TRUE(kneelsOrChecks()) << "the referee comes to count the next one";
        EXPECT_TRUE(decided(before)) << "and decides it";
        run(kQuietAfter);
        EXPECT_EQ(falls(), before + 1) << "once";
    }
}
