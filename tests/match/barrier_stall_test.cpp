// The ledger's watch on the crowd barrier: a man on his feet on a side floor behind the
// railing row's front edge stands among the crowd, out of everyone's reach, and is
// reported however briefly; where there is no row, on the apron beside the ring's back
// corner, in front of the row or lying, he is not.
#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "stall_watch.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

constexpr int kMan = 1;
constexpr float kFrontEdge = kRailingRowDepth + kRailingBottom;

class BarrierStall : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Card(2, 0);
        matchstate = 1;
        pJob[kMan] = kJobWrestler;
        pMatchState[kMan] = 1;
    }
};

}  // namespace

TEST_F(BarrierStall, AManOnHisFeetBehindTheRowIsReportedHoweverBriefly) {
    struct Case {
        const char* what;
        float x, depth;
        bool railings, lying, reported;
    } const cases[] = {
        {"at the left floor's inner end, just behind the front edge", -kSideFloorEdge, kFrontEdge - 0.5f, true, false,
         true},
        {"far out on the right floor, behind the row's line", 600, kRailingRowDepth - 10, true, false, true},
        {"on the row's front edge", -400, kFrontEdge, true, false, false},
        {"on the side apron beside the back corner", 300, kRailingRowDepth - 10, true, false, false},
        {"behind the line with no row in the arena", -400, kRailingRowDepth - 10, false, false, false},
        {"lying behind the row", -400, kRailingRowDepth - 10, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        optRailings = c.railings ? 1 : 0;
        StandReady(kMan, c.x, c.depth, 0);
        wX[kMan] = c.x;
        pY[kMan] = c.depth;
        if (c.lying) KeepLying(kMan, 1000);
        StallWatchStart();
        StallWatchTick(1);
        StallWatchEnd();
        EXPECT_EQ(StallsOf(StallKind::BehindTheBarrier), c.reported ? 1 : 0);
        if (c.reported && !Stalls().empty()) {
            EXPECT_EQ(Stalls().front().length, 1);
            EXPECT_EQ(Stalls().front().deepest, c.depth);
        }
    }
}
