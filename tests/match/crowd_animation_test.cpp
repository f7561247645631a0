// The crowd's two cells: the cycle during and after the match, and its pace of one step
// per drawing layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/draw/crowd_animation.h"
#include "state/match_state.h"

TEST(Crowd, CyclesByMatchState) {
    struct Case {
        int matchstate;
        int sx, nx;    // at the start
        int steps;
        int wantSx, wantNx;
    };
    const Case cases[] = {
        {0, 0, 0, 99, 99, 0},     {1, 0, 0, 100, 100, 1},   // cell 1 from step 100
        {1, 0, 0, 198, 198, 1},   {1, 0, 0, 199, 0, 0},     // a 199-step cycle
        {1, 0, 0, 601, 4, 0},     // one drawn frame: three cycles and 4
        {2, 0, 0, 49, 49, 0},     {2, 0, 0, 50, 50, 1},     // after the match: cell 1 from 50
        {2, 0, 0, 99, 0, 0},      {2, 0, 0, 601, 7, 0},     // a 99-step cycle
        {2, 150, 1, 1, 0, 0},     // the match ends late in a cycle: it starts again at once
        // The counters outlive a match: the next one finishes the cycle the last one left.
        {0, 70, 1, 128, 198, 1},  {0, 70, 1, 129, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.matchstate) + " from " + std::to_string(c.sx) + " after " +
                     std::to_string(c.steps));
        matchstate = c.matchstate;
        sx = c.sx;
        nx = c.nx;
        for (int k = 0; k < c.steps; ++k) CrowdStep();
        EXPECT_EQ(sx, c.wantSx);
        EXPECT_EQ(nx, c.wantNx);
    }
    matchstate = 0;
    sx = nx = 0;
}
