// A wrestler given to the gamepad while no pad is plugged in is the computer's: with the
// entrances on he walks out and into the ring, and the bell rings, where he used to stand
// backstage for good. A pad that goes away in the match leaves its wrestler to the
// computer until it is plugged in again, and then it drives him once more.
#include <cmath>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "match/pad_presence.h"
#include "platform/layers.h"
#include "platform/random.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

constexpr int kPadMan = 1;
constexpr long long kMinute = 60 * 60;

class PadPresence : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        pControl[kPadMan] = kPadControl;
        plat::seedRandom(3);
    }
    void TearDown() override {
        plat::detail::padReset();
        go = -1;
        LeaveMatch();
        EXPECT_EQ(pControl[kPadMan], kPadControl) << "the choice stands for the next match";
    }
    static long long playUntil(bool (*done)(), long long limit) {
        long long t = 0;
        for (; !done() && t < limit; ++t) MatchFrame(false);
        return t;
    }
};

}  // namespace

TEST_F(PadPresence, WithNoPadTheEntrancesGoOnAndTheBellRings) {
    optEntrances = 1;
    SetUpMatch();
    const long long ticks = playUntil([] { return matchstate == 1; }, 3 * kMinute);
    EXPECT_EQ(matchstate, 1) << "still waiting after " << ticks << " ticks";
    EXPECT_EQ(pOut[kPadMan], 1);
    EXPECT_EQ(pControl[kPadMan], 0) << "the computer walked him in";
}

TEST_F(PadPresence, APadThatGoesAwayLeavesItsManToTheComputerUntilItComesBack) {
    const int pad = plat::detail::padConnect();
    SetUpMatch();
    playUntil([] { return matchstate == 1; }, kMinute);
    ASSERT_EQ(matchstate, 1);
    // The pad's stick to the right: he walks on it.
    plat::detail::padAxis(pad, 0, 1.0f);
    MatchFrame(false);
    EXPECT_EQ(cRight[kPadMan], 1);
    plat::detail::padAxis(pad, 0, 0.0f);

    plat::detail::padDisconnect(pad);
    MatchFrame(false);
    EXPECT_EQ(pControl[kPadMan], 0);
    EXPECT_EQ(pPadParked[kPadMan], kPadControl);
    const float x = wX[kPadMan], depth = pY[kPadMan];
    playUntil([] { return false; }, 10 * 60);
    EXPECT_GT(std::fabs(wX[kPadMan] - x) + std::fabs(pY[kPadMan] - depth), 0.0f) << "the computer moves him";

    const int back = plat::detail::padConnect();
    plat::detail::padAxis(back, 0, -1.0f);
    MatchFrame(false);
    EXPECT_EQ(pControl[kPadMan], kPadControl);
    EXPECT_EQ(pPadParked[kPadMan], 0);
    MatchFrame(false);
    EXPECT_EQ(cLeft[kPadMan], 1) << "the pad drives him again";
}
