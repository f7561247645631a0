// Pushing against the ropes: the crossing starts on the 30th tick of pushing in its
// zone, nowhere else, and the cage keeps slots in or out. Pushing into a corner post from
// inside the ring climbs it on the 20th tick: only diagonally into the post, only at the
// post, only from inside.
#include <algorithm>
#include <vector>

#include "match/climbing.h"
#include "match/corner_posts.h"
#include "match/match_fixture.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

// Slot 1, ready, pushes at (x, y) for up to 60 ticks (the walk leaves him there each
// tick), holding the given directions for the first ticksHeld of them, after the slot's
// upkeep; the tick in which Climbing started something, or 0.
int pushAt(float x, float y, const std::vector<int*>& held, int ticksHeld = 60) {
    pFriction[1] = pTBFriction[1] = 0;
    pAnim[1] = kAnimStanding;
    pReady[1] = 1;
    for (int t = 1; t <= 60; ++t) {
        pFriction[1] = std::max(0, pFriction[1] - 1);
        pTBFriction[1] = std::max(0, pTBFriction[1] - 1);
        for (int* f : {cUp, cDown, cLeft, cRight}) f[1] = 0;
        if (t <= ticksHeld)
            for (int* f : held) f[1] = 1;
        wX[1] = x;
        pY[1] = y;
        Climbing(1);
        if (pAnim[1] != kAnimStanding) return t;
    }
    return 0;
}

}  // namespace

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
        const int startedAt = pushAt(c.x, c.y, {c.held});
        EXPECT_EQ(pAnim[1], c.wantAnim);
        EXPECT_EQ(startedAt, c.wantTick);
        if (c.wantAnim != 0) {
            EXPECT_EQ(pReady[1], 0);
            EXPECT_EQ(pAnimTim[1], 0);
            EXPECT_EQ(pFriction[1], 0);
        }
    }
}

TEST_F(MatchTest, PushingIntoACornerPostClimbsIt) {
    struct Push {
        const char* what;
        float x, y;
        int inside;
        std::vector<int*> held;
        int ticksHeld;
        int wantAnim, wantTick;   // 0, 0: nothing starts in 60 ticks
    };
    const Push cases[] = {
        {"up and right at the back right post", 202, 168, 1, {cUp, cRight}, 60, 336, 20},
        {"up and left at the back left post", -202, 168, 1, {cUp, cLeft}, 60, 338, 20},
        {"down and right at the front right post", 202, 312, 1, {cDown, cRight}, 60, 340, 20},
        {"down and left at the front left post", -202, 312, 1, {cDown, cLeft}, 60, 342, 20},
        {"a little short of the post, still within reach", 191, 183, 1, {cUp, cRight}, 60, 336, 20},
        {"on the front rope line the climb beats the way out", 200, 312, 1, {cDown, cRight}, 60, 340, 20},
        {"let go a tick too soon", 202, 168, 1, {cUp, cRight}, 19, 0, 0},
        {"right only, into the back rope's corner", 202, 168, 1, {cRight}, 60, 0, 0},
        {"up only, into the back rope's corner", 202, 168, 1, {cUp}, 60, 0, 0},
        {"into the post but away from its rope line", 202, 168, 1, {cDown, cRight}, 60, 0, 0},
        {"diagonally the wrong way", 202, 168, 1, {cUp, cLeft}, 60, 0, 0},
        {"too far from the post along the back rope", 185, 168, 1, {cUp, cRight}, 60, 0, 0},
        {"from outside the ring", 212, 168, 0, {cUp, cRight}, 60, 0, 0},
        // Along the side rope the push goes to the ropes: he climbs out through them.
        {"at the side rope, half way down", 202, 240, 1, {cUp, cRight}, 60, 333, 30},
    };
    for (const Push& c : cases) {
        SCOPED_TRACE(c.what);
        pInside[1] = c.inside;
        pAnimTim[1] = 7;
        const int startedAt = pushAt(c.x, c.y, c.held, c.ticksHeld);
        EXPECT_EQ(pAnim[1], c.wantAnim);
        EXPECT_EQ(startedAt, c.wantTick);
        if (c.wantAnim != 0) {
            EXPECT_EQ(pReady[1], 0);
            EXPECT_EQ(pAnimTim[1], 0);
        }
        if (c.wantAnim >= 336) {
            EXPECT_EQ(pTBFriction[1], 0);
        }
    }
}

// The computer walks into the corner clear of the side rope, then on past the post.
TEST_F(MatchTest, TheComputerAimsIntoTheNearestCornerThenPastThePost) {
    struct Aim {
        const char* what;
        float x, y;
        float wantX, wantY;
    };
    const Aim cases[] = {
        {"mid-ring, back half, right side", 40, 200, 180, 175},
        {"mid-ring, front half, left side", -40, 280, -180, 305},
        {"at the back rope, far from the post", 60, 172, 180, 175},
        {"in the back right corner", 178, 176, 230, 150},
        {"in the front left corner", -182, 306, -230, 330},
    };
    for (const Aim& c : cases) {
        SCOPED_TRACE(c.what);
        const PostAim aim = PostAimFrom(c.x, c.y);
        EXPECT_FLOAT_EQ(aim.x, c.wantX);
        EXPECT_FLOAT_EQ(aim.depth, c.wantY);
    }
}
