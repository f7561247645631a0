// A battle royal as a watcher follows it, every frame drawn: each label stands over its
// own man's head, holds its place while he stands still and is never left where he is
// not; and the camera that follows the fight does not swing to and fro.
#include <gtest/gtest.h>

#include <vector>

#include "computer_match.h"
#include "match/draw/camera.h"
#include "match/draw/slot_meters.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_figure.h"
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
        double hopsPerMinute;          // at most: a crowd's labels now and then change places
        double nameTogglesPerMinute;   // at most: a label squeezed out for a while shrinks to its bars
    };
    // Before labels kept to their men and the camera held its aim, these royals showed
    // labels a median 50 to 60 rows over their men's heads (the worst hundredth past
    // 200), hopping some 400 (8 men) and 2,700 (20 men) times a minute, 1 to 14 in a
    // hundred not over their man at all, and some 15 to 20 large pans a minute, two in
    // five of them turned back within a second.
    // How often a crowd's labels change places goes with how much its men walk about.
    // Before labels glided whoever moved and kept their size a while, still men's labels
    // hopped 20 to 110 times a minute in these royals, and names came and went some 130
    // (8 men) and 450 (20 men) times a minute; now they hop once or twice and names come
    // and go some 17 and 47 times.
    const Case cases[] = {{"eight men", 8, 1, 10.0, 40.0}, {"twenty men", 20, 1, 15.0, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FrameSeen> frames = watchRoyal(c.wrestlers, c.seed);
        ASSERT_GT(frames.size(), std::size_t(kWatched / 2)) << "the royal ended before it could be watched";
        const ViewFigures f = MeasureView(frames);
        SCOPED_TRACE(DescribeView(f));
        EXPECT_LE(f.distanceMedian, 12) << "labels stand over their men's heads";
        EXPECT_LE(f.distanceP99, 55) << "no label towers over its man";
        EXPECT_LE(f.hopsPerMinute(), c.hopsPerMinute) << "a still man's label holds its place";
        EXPECT_LE(f.nameTogglesPerMinute(), c.nameTogglesPerMinute) << "names come and go with every step of a crowd";
        EXPECT_EQ(f.noManUnder, 0) << "a label stands only where its man is";
        EXPECT_LE(f.largePansReversed, f.largePans / 3 + 1) << "the camera swings back and forth";
    }
}

// A royal drawn only now and then shows in each drawn frame the labels of the same royal
// drawn every frame: where each stands, how far it has glided on its way there and whether
// it shows its name. The labels move on in the frames left undrawn, as a run that draws
// only its screenshots moves them. The player's man stands in the ring, so that the
// camera, which moves only in drawn frames, rests either way.
TEST_F(BattleRoyalView, AFrameDrawnAfterUndrawnOnesShowsTheLabelsOfOneDrawnThroughout) {
    constexpr int kDrawnEvery = 23;
    constexpr long long kTicks = 1800;
    struct Seen {
        long long tick;
        std::vector<PlacedMeters> labels;
    };
    auto play = [](bool everyFrame) {
        ClearMatchState();
        ChooseComputerMatch(kBattleRoyalRow, 8);
        pControl[1] = 1;
        camfoc = 1;
        plat::seedRandom(3);
        SetUpMatch();
        std::vector<Seen> seen;
        const long long start = plat::tickCount();
        for (long long t = 0; go == 0 && t < kTicks && cam == camHome && camY == 0.0f; ++t) {
            const bool due = (plat::tickCount() - start) % kDrawnEvery == 0;
            MatchFrame(everyFrame || due);
            if (!everyFrame && !due) StepLabels();
            if (due) seen.push_back({plat::tickCount() - start, MetersDrawn()});
        }
        go = -1;
        LeaveMatch();
        return seen;
    };
    const std::vector<Seen> throughout = play(true), nowAndThen = play(false);
    ASSERT_GT(throughout.size(), std::size_t(kTicks / kDrawnEvery / 2)) << "the camera left its rest too soon";
    const std::size_t frames = std::min(throughout.size(), nowAndThen.size());
    for (std::size_t f = 0; f < frames; ++f) {
        const Seen &a = throughout[f], &b = nowAndThen[f];
        ASSERT_EQ(a.tick, b.tick);
        SCOPED_TRACE("tick " + std::to_string(a.tick));
        ASSERT_EQ(a.labels.size(), b.labels.size());
        for (std::size_t n = 0; n < a.labels.size(); ++n) {
            const PlacedMeters &x = a.labels[n], &y = b.labels[n];
            EXPECT_EQ(x.slot, y.slot);
            EXPECT_TRUE(x.box.left == y.box.left && x.box.top == y.box.top && x.box.right == y.box.right &&
                        x.box.bottom == y.box.bottom)
                << "slot " << x.slot << "'s label at " << x.box.left << "," << x.box.top << " drawn throughout, at "
                << y.box.left << "," << y.box.top << " now and then";
            EXPECT_EQ(x.texts, y.texts) << "slot " << x.slot;
        }
    }
}
