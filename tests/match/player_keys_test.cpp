// A player at the keyboard, through the headless input script: walking, the pause and
// its key timing, the quit prompt, and Return skipping the entrances.
#include <map>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

struct Seen {
    int paused, prompt, leaving, bell, matchtim;
    float x;
};

// Runs the match frame by frame until it is left or the tick limit, noting what each
// tick left behind.
std::map<long long, Seen> Watch(long long lastTick) {
    std::map<long long, Seen> seen;
    while (go == 0 && plat::tickCount() < lastTick) {
        MatchFrame(false);
        seen[plat::tickCount()] = {paused, quitPrompt, go, matchstate, matchtim, wX[1]};
    }
    return seen;
}

}  // namespace

class PlayerAtTheKeys : public MatchTest {
protected:
    static void SetUpTestSuite() {
        SetUpTestSuiteWith(R"(
5 down Right
12 press P
30 up Right
40 press P
45 down Right
70 up Right
80 press P
100 down P
131 up P
150 press P
170 press Escape
175 press N
180 press Y
185 press Escape
190 press Escape
195 press Escape
200 press Y
)");
    }
};

TEST_F(PlayerAtTheKeys, WalksPausesAndQuitsThroughThePrompt) {
    pControl[1] = 1;
    SetUpMatch();
    // Out of everyone's way, facing the middle of the ring.
    wX[1] = -100.0f;
    pY[1] = 250.0f;
    wX[2] = 150.0f;
    pY[2] = 200.0f;
    wX[3] = 100.0f;
    pY[3] = 180.0f;
    const float step = pSpeed[1];
    const auto seen = Watch(400);
    ASSERT_TRUE(seen.count(180));

    EXPECT_NEAR(seen.at(31).x - seen.at(4).x, 25 * step, 0.001f) << "Right held for ticks 5 to 29";
    EXPECT_EQ(seen.at(12).paused, 0) << "P counts only after 20 ticks on the screen";
    for (long long t = 40; t < 80; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(seen.at(t).paused, 1);
        EXPECT_FLOAT_EQ(seen.at(t).x, seen.at(40).x) << "nobody moves while paused";
        EXPECT_EQ(seen.at(t).matchtim, seen.at(40).matchtim) << "no countdown runs while paused";
    }
    EXPECT_EQ(seen.at(80).paused, 0);
    // P held from tick 100 to 130 toggles at 100, 115 and 130, and a press 15 ticks
    // after the last toggle is the next.
    EXPECT_EQ(seen.at(100).paused, 1);
    EXPECT_EQ(seen.at(114).paused, 1);
    EXPECT_EQ(seen.at(115).paused, 0);
    EXPECT_EQ(seen.at(130).paused, 1);
    EXPECT_EQ(seen.at(150).paused, 0);

    const int prompt[][2] = {{169, 0}, {170, 1}, {174, 1}, {175, 0}, {180, 0}, {185, 1}, {190, 0}, {195, 1}, {199, 1}};
    for (const auto& p : prompt) EXPECT_EQ(seen.at(p[0]).prompt, p[1]) << "tick " << p[0];
    EXPECT_EQ(seen.at(199).leaving, 0) << "Y before the prompt was open did nothing";
    EXPECT_EQ(seen.at(200).leaving, -1);
    EXPECT_EQ(seen.rbegin()->first, 200) << "the loop ends with the frame in which Y was struck";
    LeaveMatch();
}

class SkippingTheEntrances : public MatchTest {
protected:
    static void SetUpTestSuite() {
        SetUpTestSuiteWith(R"(
10 press Return
30 press Return
)");
    }
};

TEST_F(SkippingTheEntrances, ReturnBringsEveryEntrantInAndTheBellFollows) {
    optEntrances = 1;
    SetUpMatch();
    const float camera = cam;
    const auto seen = Watch(200);
    EXPECT_EQ(pOut[2], 1);
    EXPECT_EQ(seen.at(29).bell, 0);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(pOutTim[s], 0) << s;
        EXPECT_EQ(pInside[s], 1) << s;
    }
    // Return held during the first 20 ticks skipped nothing: the last wrestler had come
    // out already and walked on, the first still waited backstage.
    EXPECT_EQ(seen.at(29).matchtim, 0);
    // Return in tick 30 sets the countdown to 50 and lengthens the promo by 50 for each
    // of the two entrants; both count down from that same tick on.
    EXPECT_EQ(seen.at(30).matchtim, 49);
    EXPECT_EQ(seen.at(128).bell, 0);
    EXPECT_EQ(seen.at(129).bell, 1);
    EXPECT_FLOAT_EQ(cam, camera) << "the camera stays on the ring";
    go = -1;
    LeaveMatch();
}
