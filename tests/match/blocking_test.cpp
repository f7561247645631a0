// Wrestlers walking into each other in a running match stop apart instead of passing
// through each other into one heap: head on, at an angle that meets both edges of the
// other's box in one step, and from a heap that a skipped entrance left behind.
#include <cmath>
#include <string>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/layers.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

// Inside the other's blocking box: within 25 across and 6 in depth.
bool overlapping(int a, int b) { return std::fabs(wX[a] - wX[b]) < 25.0f && std::fabs(pY[a] - pY[b]) < 6.0f; }

}  // namespace

// Slot 2 is at the keyboard and walks left and up from tick 5, left for a second and a
// half (held on, he would push into the back left corner and climb the post), up for two
// seconds; slot 1 is a player with a pad that nobody touches, so he stands still.
class WalkingIntoAStandingWrestler : public MatchTest {
protected:
    static void SetUpTestSuite() {
        SetUpTestSuiteWith(R"(
5 down Left
5 down Up
95 up Left
125 up Up
305 down Left
425 up Left
605 down Left
725 up Left
)");
    }

    // Runs the match until the given tick; true while the two never overlapped.
    static bool walkUntil(long long tick, std::string& where) {
        bool apart = true;
        while (go == 0 && plat::tickCount() < tick) {
            MatchFrame(false);
            if (apart && overlapping(1, 2)) {
                apart = false;
                where = "tick " + std::to_string(plat::tickCount()) + ": (" + std::to_string(wX[2]) + ", " +
                        std::to_string(pY[2]) + ") against (" + std::to_string(wX[1]) + ", " + std::to_string(pY[1]) +
                        ")";
            }
        }
        return apart;
    }

    static void place(int s, float x, float y) {
        wX[s] = pOldX[s] = x;
        pY[s] = pOldY[s] = y;
    }
};

TEST_F(WalkingIntoAStandingWrestler, StopsApartHeadOnAtAnAngleAndOutOfAHeap) {
    pControl[1] = 2;
    pControl[2] = 1;
    plat::detail::padConnect();   // plugged in: without one the computer would drive him
    SetUpMatch();
    place(3, 150, 180);   // the referee out of the way
    place(1, -100, 250);
    // At an angle: twenty steps take him to just outside the corner of slot 1's box,
    // and the next one would cross both of its edges at once.
    const float speed = pSpeed[2];
    place(2, -74.0f + 20.0f * speed, 256.5f + 10.0f * speed);
    std::string where;
    EXPECT_TRUE(walkUntil(300, where)) << where;
    EXPECT_LT(pY[2], 244.0f) << "he slid round the back of slot 1";

    // Head on along the same depth.
    place(2, 100, 252);
    EXPECT_TRUE(walkUntil(600, where)) << where;
    EXPECT_NEAR(wX[2], -75.0f, speed + 0.01f) << "he stopped at the edge of slot 1's box";

    // Out of a heap: both on one spot, he walks left out of it (walking on, the unit
    // table shows, he could not go further in).
    place(2, -102, 251);
    walkUntil(900, where);
    EXPECT_GE(std::fabs(wX[2] - wX[1]), 25.0f) << "he walked out of the heap";
    EXPECT_LT(wX[2], wX[1]) << "on the side he walked to";
    go = -1;
    LeaveMatch();
}
