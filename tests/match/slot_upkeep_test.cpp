// Slot upkeep: the walk out of the entrants one at a time, the bell after them, the
// freeze guard, the chaos time, managers and interferers.
#include "match/crowd_and_clock.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_start.h"
#include "match/slot_upkeep.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/promos.h"
#include "state/slots.h"

class SlotUpkeepTest : public MatchTest {
protected:
    // Three wrestlers and a referee staged for their entrances.
    void StageEntrances() {
        optEntrances = 1;
        Card(3, 1);
        SetUpMatchFlags();
        for (int s = 1; s <= no_plays; ++s) SetUpSlot(s);
    }

    // One tick of what the entrances need: the tick head and every slot's upkeep. An
    // entrant that has come out is taken into the ring at once, unless `outside` says
    // it is to stay out this tick.
    void Tick(int outside = 0) {
        TickHeadRunning();
        for (int s = 1; s <= no_plays; ++s) {
            SlotUpkeep(s);
            if (pOut[s] == 1 && pAnim[s] == kAnimEntrance) pAnim[s] = kAnimStanding;
            pInside[s] = pOut[s] == 1 && s != outside ? 1 : 0;
        }
    }

    int TicksToTheBell(int limit) {
        for (int t = 1; t <= limit; ++t) {
            Tick();
            if (matchstate == 1) return t;
        }
        return -1;
    }
};

TEST_F(SlotUpkeepTest, EntrantsComeOutOneAtATimeFromTheLastSlot) {
    StageEntrances();
    EXPECT_EQ(entranceTurn, 3);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(pEnterPos[s], s);
    EXPECT_EQ(pEnterPos[4], 0);

    matchtim = 5;   // no entrance while the countdown before it runs
    SlotUpkeep(3);
    EXPECT_EQ(pOut[3], 0);
    matchtim = 0;

    for (int s = 1; s <= no_plays; ++s) SlotUpkeep(s);
    EXPECT_EQ(pOut[3], 1);
    EXPECT_EQ(pAnim[3], kAnimEntrance);
    EXPECT_EQ(pAnimTim[3], 0);
    EXPECT_FLOAT_EQ(pY[3], 201.0f);
    EXPECT_EQ(pDir[3], 0);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(pOut[s], 0);
        EXPECT_EQ(pReady[s], 0);
        EXPECT_FLOAT_EQ(wX[s], -650.0f);
        EXPECT_FLOAT_EQ(pY[s], 190.0f);
    }
    // Inside the ring his timer runs from 500 (the first tick he is still on his way
    // in); 499 ticks bring it to 1, the turn passes, and slot 2 comes out in the next.
    int ticks = 0;
    while (pOut[2] == 0 && ticks < 1000) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 1 + 499 + 1);
    EXPECT_EQ(pOut[1], 0);
    EXPECT_EQ(matchstate, 0);
}

TEST_F(SlotUpkeepTest, AnEntrantSteppingOutAtTheLastTickOfHisTimerDoesNotStallTheBell) {
    StageEntrances();
    Tick();   // slot 3 comes out and goes in
    while (pOutTim[3] > 2) Tick();
    // His timer reaches 1 as he steps out of the ring; he stays out a while.
    for (int t = 0; t < 40; ++t) Tick(3);
    EXPECT_EQ(pOutTim[3], 1);
    EXPECT_EQ(entranceTurn, 2);
    EXPECT_EQ(pOut[2], 1);
    EXPECT_EQ(pOut[1], 0);
    // Back in, the others follow and the bell rings.
    const int bell = TicksToTheBell(5000);
    EXPECT_GT(bell, 0);
    EXPECT_EQ(entranceTurn, 0);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(pOutTim[s], 0);
        EXPECT_EQ(pMatchState[s], 1);
    }
}

TEST_F(SlotUpkeepTest, TheBellWaitsForTheCountdownTheEntrancesAndThePromo) {
    struct Case {
        const char* what;
        int entrances;
        int promoRow;
        int wantTicks;
    };
    // Without entrances: the 300-tick countdown, or the promo when it is longer. With
    // them: the first entrant comes out in tick 1, each timer runs 500 ticks, the next
    // entrant comes out as the last one's ends, and the tick head sees the last timer at
    // 0 one tick later; the promo counts down only from then.
    const Case cases[] = {
        {"no entrances", 0, 0, 300},
        {"no entrances, a promo of 1700 ticks and 200 more", 0, 2, 1900},
        {"entrances", 1, 0, 1 + 3 * 500 + 1},
        {"entrances, then the promo", 1, 2, 1 + 3 * 500 + 1700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMatchState();
        optEntrances = c.entrances;
        promo = c.promoRow;
        matchstate = 0;
        Card(3, 1);
        SetUpMatchFlags();
        for (int s = 1; s <= no_plays; ++s) SetUpSlot(s);
        EXPECT_EQ(TicksToTheBell(5000), c.wantTicks);
        EXPECT_EQ(camfoc, 1);
        for (int s = 1; s <= no_plays; ++s) EXPECT_EQ(pWalkAtt[s], 5);
    }
}

TEST_F(SlotUpkeepTest, TheFreezeGuardResetsAFrozenSlotOnlyAfterAThousandTicksAndNeverAWaitingOne) {
    struct Case {
        int anim;
        int ticks;
        int wantAnim;
    };
    const Case cases[] = {{120, 1000, 120}, {120, 1001, 0}, {350, 5000, 350}, {386, 5000, 386}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim * 10000 + c.ticks);
        pFrame[1] = pOldFrame[1] = 42;
        pStatue[1] = 0;
        pAnim[1] = c.anim;
        pReady[1] = 0;
        pOut[1] = 1;
        for (int t = 0; t < c.ticks; ++t) SlotUpkeep(1);
        EXPECT_EQ(pAnim[1], c.wantAnim);
        EXPECT_EQ(pReady[1], c.wantAnim == 0 ? 1 : 0);
    }
}

TEST_F(SlotUpkeepTest, ChaosTimeHeldOutsideTheRunningMatchAndForInterferers) {
    struct Case {
        int state, job;
        int want;
    };
    const Case cases[] = {{0, 0, 500}, {1, 0, 99}, {2, 0, 500}, {1, 3, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state * 10 + c.job);
        matchstate = c.state;
        pJob[1] = c.job;
        pOut[1] = 1;
        pOutTim[1] = 50;
        pChaosTim[1] = 100;
        SlotUpkeep(1);
        EXPECT_EQ(pChaosTim[1], c.want);
    }
}

TEST_F(SlotUpkeepTest, ManagersSitOutTheRunningMatchAndInterferersComeOutOnTheClock) {
    matchstate = 1;
    pJob[2] = 2;
    pOut[2] = 1;
    SlotUpkeep(2);
    EXPECT_EQ(pMatchState[2], 2);

    pJob[3] = 3;
    pOut[3] = 0;
    pOutTim[3] = 2000;
    pInterfereTim[3] = 1;
    pInterfereSec[3] = 30;
    rMins = 1;
    rSecs = 29;
    SlotUpkeep(3);
    EXPECT_EQ(pOut[3], 0);
    rSecs = 30;
    SlotUpkeep(3);
    EXPECT_EQ(pOut[3], 1);
    EXPECT_EQ(pAnim[3], kAnimEntrance);
    EXPECT_EQ(pHeat[3], 90);
    pInside[3] = 1;
    pOutTim[3] = 1;
    SlotUpkeep(3);
    EXPECT_EQ(pJob[3], 2);
}
