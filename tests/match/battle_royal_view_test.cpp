// A battle royal as a watcher follows it, every frame drawn: each label stands over its
// own man's head, holds its place while he stands still and is never left where he is
// not; and the camera that follows the fight does not swing to and fro.
#include <gtest/gtest.h>

#include <vector>

#include "computer_match.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "view_record.h"

namespace {

// Two minutes of the fight from the bell: long enough for crowds to gather and scatter
// in the ring and for the first men to go over the top rope.
constexpr long long kWatched = 2 * 3600;

std::vector<FrameSeen> watchRoyal(int wrestlers, unsigned seed) {
    ClearMatchState();
    ChooseComputerMatch(kBattleRoyalRow, wrestlers);
    plat::seedRandom(seed);
    SetUpMatch();
    std::vector<FrameSeen> frames;
    const long long start = plat::tickCount();
    long long bell = -1;
    while (go == 0 && matchstate < 2 && (bell < 0 || plat::tickCount() - bell < kWatched)) {
        MatchFrame(true);
        if (matchstate != 1) continue;
        if (bell < 0) bell = plat::tickCount();
        frames.push_back(SeeFrame(plat::tickCount() - start));
    }
    go = -1;
    LeaveMatch();
    return frames;
}

}  // namespace

class BattleRoyalView : public MatchTest {};

TEST_F(BattleRoyalView, LabelsStayOverTheirMenAndTheCameraDoesNotSwingToAndFro) {
    struct Case {
        const char* what;
        int wrestlers;
        unsigned seed;
        double hopsPerMinute;   // at most: a crowd's labels now and then change places
    };
    // Before labels kept to their men and the camera held its aim, these royals showed
    // labels a median 50 to 60 rows over their men's heads (the worst hundredth past
    // 200), hopping some 400 (8 men) and 2,700 (20 men) times a minute, 1 to 14 in a
    // hundred not over their man at all, and some 15 to 20 large pans a minute, two in
    // five of them turned back within a second.
    // How often a crowd's labels change places goes with how much its men walk about: eight
    // men of seeds 1 to 6 hop 22 to 36 times a minute, more where fewer of them stand stuck.
    const Case cases[] = {{"eight men", 8, 1, 45.0}, {"twenty men", 20, 1, 150.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FrameSeen> frames = watchRoyal(c.wrestlers, c.seed);
        ASSERT_GT(frames.size(), std::size_t(kWatched / 2)) << "the royal ended before it could be watched";
        const ViewFigures f = MeasureView(frames);
        SCOPED_TRACE(DescribeView(f));
        EXPECT_LE(f.distanceMedian, 12) << "labels stand over their men's heads";
        EXPECT_LE(f.distanceP99, 55) << "no label towers over its man";
        EXPECT_LE(f.hopsPerMinute(), c.hopsPerMinute) << "a still man's label holds its place";
        EXPECT_EQ(f.noManUnder, 0) << "a label stands only where its man is";
        EXPECT_LE(f.largePansReversed, f.largePans / 3 + 1) << "the camera swings back and forth";
    }
}
