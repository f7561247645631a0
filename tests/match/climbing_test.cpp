// Pushing against the ropes: the crossing starts on the 30th tick of pushing in its
// zone, nowhere else, and the cage keeps slots in or out.
#include <algorithm>

#include "match/climbing.h"
#include "match/match_fixture.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

TEST_F(MatchTest, PushingAtTheRopesCrossesThemOnTheThirtiethTick) {
    struct Case {
        const char* what;
        float x, y;
        int inside, *held;
        int cage, job, state, matchState;
        int wantAnim, wantTick;   // 0, 0: nothing starts in 60 ticks
    };
    const Case cases[] = {
        {"up from the front floor", 0, 415, 0, cUp, 0, 0, 0, 1, 330, 30},
        {"up in front of the ringside gap", 250, 415, 0, cUp, 0, 0, 0, 1, 0, 0},
        {"down out of the ring", -100, 312, 1, cDown, 0, 0, 1, 1, 331, 30},
        {"left in from the right side floor", 302, 260, 0, cLeft, 0, 0, 1, 1, 332, 30},
        {"right out to the right side floor", 202, 200, 1, cRight, 0, 0, 1, 1, 333, 30},
        {"right in from the left side floor", -302, 200, 0, cRight, 0, 0, 1, 1, 334, 30},
        {"left out to the left side floor", -202, 289, 1, cLeft, 0, 0, 1, 1, 335, 30},
        {"the cage holds a wrestler in", -202, 250, 1, cLeft, 1, 0, 1, 1, 0, 0},
        {"the cage holds him in before the bell too", -202, 250, 1, cLeft, 1, 0, 0, 0, 0, 0},
        {"the cage opens once the match is over", -202, 250, 1, cLeft, 1, 0, 1, 2, 335, 30},
        {"the cage shuts a manager out", -302, 260, 0, cRight, 1, 2, 0, 0, 0, 0},
        {"an eliminated wrestler cannot come back", 0, 415, 0, cUp, 0, 0, 2, 1, 0, 0},
        {"an eliminated wrestler may leave", 0, 312, 1, cDown, 0, 0, 2, 1, 331, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        optCage = c.cage;
        matchstate = c.matchState;
        pJob[1] = c.job;
        pMatchState[1] = c.state;
        pInside[1] = c.inside;
        pFriction[1] = 0;
        pAnim[1] = 0;
        pReady[1] = 1;
        for (int* f : {cUp, cDown, cLeft, cRight}) f[1] = 0;
        c.held[1] = 1;
        int startedAt = 0;
        for (int t = 1; t <= 60 && startedAt == 0; ++t) {
            pFriction[1] = std::max(0, pFriction[1] - 1);   // the slot's upkeep
            wX[1] = c.x;
            pY[1] = c.y;
            Climbing(1);
            if (pAnim[1] != 0) startedAt = t;
        }
        EXPECT_EQ(pAnim[1], c.wantAnim);
        EXPECT_EQ(startedAt, c.wantTick);
        if (c.wantAnim != 0) {
            EXPECT_EQ(pReady[1], 0);
            EXPECT_EQ(pAnimTim[1], 0);
            EXPECT_EQ(pFriction[1], 0);
        }
    }
}
