// The timed arena events in a headless match whose clock is wound on to their minutes:
// the ring blast and the warzone it leaves, and the gas.
#include <functional>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "shell/game.h"
#include "state/explosions.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

class TimedEvents : public MatchTest {
protected:
    void TearDown() override { Leave(); }

    void Start() {
        SetUpMatch();
        inMatch_ = true;
    }
    void Leave() {
        if (!inMatch_) return;
        go = -1;
        LeaveMatch();
        go = 0;
        inMatch_ = false;
    }

    // A match past its bell with the clock at minute m. Paused, so only the tick head
    // and the timed events run: what changes comes from them alone.
    static void AtMinute(int m) {
        matchstate = 1;
        rMins = m;
        paused = 1;
    }
    static int Running() {
        int n = 0;
        for (int k = 1; k <= no_explodes; ++k) n += exState[k];
        return n;
    }

private:
    bool inMatch_ = false;
};

}  // namespace

TEST_F(TimedEvents, TheRingBlastGoesOffAtItsMinuteAndHurtsEveryoneInTheRing) {
    blasttim = 3;
    Start();
    AtMinute(2);
    for (int t = 0; t < 100; ++t) MatchTick();
    EXPECT_EQ(warzone, 0);
    EXPECT_EQ(Running(), 0);
    int health[kSlotEntries];
    int inside = 0;
    for (int s = 1; s <= no_plays; ++s) health[s] = pHealth[s], inside += pInside[s];
    ASSERT_GE(inside, 2);
    vCrowd = vTCrowd = 0.0f;
    AtMinute(3);
    MatchTick();
    EXPECT_EQ(blasttim, 0) << "it never repeats";
    EXPECT_EQ(warzone, 1);
    EXPECT_GE(Running(), 5);
    EXPECT_EQ(vCrowd, vCrowdMax);
    EXPECT_EQ(vTCrowd, vCrowdMax);
    for (int s = 1; s <= no_plays; ++s) {
        SCOPED_TRACE(s);
        if (pInside[s] != 1) {
            EXPECT_EQ(pHealth[s], health[s]);
            continue;
        }
        EXPECT_GT(health[s] - pHealth[s], 50);
        EXPECT_LE(health[s] - pHealth[s], 100);
        EXPECT_EQ(pHP[s], 0);
        EXPECT_GE(pDT[s], 200);
        EXPECT_LT(pDT[s], 500);
        EXPECT_EQ(pDazed[s], 1);
    }
}

TEST_F(TimedEvents, TheWarzoneKeepsBlastingWhilePausedAndAfterTheBell) {
    Start();
    AtMinute(0);
    warzone = 1;
    matchstate = 2;
    const int before = exSlot;
    int starts = 0;
    for (int t = 0; t < 600; ++t) {
        const int slot = exSlot;
        MatchTick();
        starts += exSlot != slot;
    }
    EXPECT_NE(exSlot, before);
    // Two chances in a hundred a tick: about 12 in 600 ticks.
    EXPECT_GT(starts, 3);
    EXPECT_LT(starts, 30);
}

TEST_F(TimedEvents, TheGasIsReleasedAtItsMinuteOnce) {
    gastim = 2;
    Start();
    AtMinute(1);
    MatchTick();
    EXPECT_EQ(gassed, 0);
    AtMinute(2);
    MatchTick();
    EXPECT_EQ(gassed, 1);
    EXPECT_EQ(Running(), 5);
    EXPECT_EQ(gastim, 2);
    const int slot = exSlot;
    MatchTick();
    EXPECT_EQ(exSlot, slot) << "released once";
}

TEST_F(TimedEvents, NothingGoesOffBeforeTheBellOrWithoutAMinute) {
    struct Case {
        const char* what;
        int blast, gas, state;
    };
    const Case cases[] = {
        {"before the bell", 1, 1, 0},
        {"after the match", 1, 1, 2},
        {"no minute set", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        blasttim = c.blast;
        gastim = c.gas;
        Start();
        AtMinute(c.blast);
        matchstate = c.state;
        for (int t = 0; t < 10; ++t) MatchTick();
        EXPECT_EQ(warzone + gassed + Running(), 0);
        Leave();
    }
}
