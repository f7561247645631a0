// Frames take no fresh memory: a hundred frames of every menu screen, and of a match of
// 2 and of 26 participants, once the screen has settled, fault in next to no new pages on
// the game's thread and leave the heap no larger. A buffer made and freed on every draw
// (as SDL's software renderer did for each scaled picture) faults its pages in afresh on
// every frame once it is large, and shows here by the thousand.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/startup.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "support/test_support.h"

namespace {

// A screen's first frames load its pictures; the last hundred of a long stay are measured.
constexpr int kSettlingFrames = 40;
constexpr int kMeasuredFrames = 100;
// What a hundred frames may add: a few pages (a string grown, a list's first use), never
// a page or more a frame.
constexpr long kPageFaultSlack = 40;
constexpr std::size_t kHeapGrowthSlack = 256 * 1024;

struct Sample {
    int screen;
    long faults;
    std::size_t heap;
};

Sample sampleNow() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    const struct mallinfo2 heap = ::mallinfo2();
    return {screen, usage.ru_minflt, heap.uordblks + heap.hblkhd};
}

std::vector<Sample> g_samples;
// Start-up has ended: the title's first frame is next. The intro before it counts as the
// title's screen too, and start-up's pictures decode behind the title once it shows.
bool g_titleOpens = false;
void sampleFrame() {
    g_samples.push_back(sampleNow());
    // A screen's pictures reach the renderer a few milliseconds' worth a frame; on a busy
    // machine the last of them could arrive while measuring, so each screen has them all
    // at its first frame, within its settling frames.
    if (g_samples.size() == 1 || g_samples[g_samples.size() - 2].screen != g_samples.back().screen || g_titleOpens)
        plat::finishLoadingPictures();
    g_titleOpens = false;
    plat::headless::afterNextFrame(sampleFrame);
}

// The faults and heap growth over the measured frames of one stay on a screen.
struct Stay {
    int screen;
    long faults;
    long long heapGrowth;
};

std::vector<Stay> measuredStays(const std::vector<Sample>& samples) {
    std::vector<Stay> stays;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= samples.size(); ++i) {
        if (i < samples.size() && samples[i].screen == samples[start].screen) continue;
        // The last hundred frames of a stay long enough to have settled first.
        const std::size_t to = i - 1, from = to - std::min<std::size_t>(to, kMeasuredFrames);
        if (i - start > kSettlingFrames + kMeasuredFrames)
            stays.push_back({samples[from].screen, samples[to].faults - samples[from].faults,
                             static_cast<long long>(samples[to].heap) - static_cast<long long>(samples[from].heap)});
        start = i;
    }
    return stays;
}

void startHeadless(const std::string& script) {
    plat::headless::Options options;
    options.script = script;
    options.maxTicks = 1000000000;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
}

TEST(FrameMemory, EveryMenuScreensFramesTakeNoFreshMemory) {
    testing_support::TempFolder home;
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    std::vector<std::uint8_t> script;
    ASSERT_TRUE(plat::readWholeFile(std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/screen_tour.script", script));
    startHeadless(std::string(script.begin(), script.end()));
    g_samples.clear();
    plat::headless::afterNextFrame(sampleFrame);
    startupDoneObserver = [] { g_titleOpens = true; };
    try {
        RunGame();
    } catch (const plat::ProgramEnded&) {
    }
    startupDoneObserver = nullptr;
    plat::shutdown();
    const std::vector<Stay> stays = measuredStays(g_samples);
    std::map<int, int> measured;
    for (const Stay& stay : stays) {
        ++measured[stay.screen];
        EXPECT_LE(stay.faults, kPageFaultSlack) << "screen " << stay.screen;
        EXPECT_LE(stay.heapGrowth, static_cast<long long>(kHeapGrowthSlack)) << "screen " << stay.screen;
    }
    // The tour stays long enough on each of them to measure it.
    for (int s : {kScreenTitles, kScreenMatchSetup, kScreenArenaSetup, kScreenWrestlers, kScreenReferees, kScreenTeams,
                  kScreenEditorGrid, kScreenProfile, kScreenStyle, kScreenOptions, kScreenRedefineKeys,
                  kScreenCareerMenu, kScreenTournament, kScreenEnding})
        EXPECT_GT(measured[s], 0) << "screen " << s << " was not measured";
}

// All on the computer and without entrances, so the bell rings at once.
void setUpComputerMatch(int wrestlers, int referees) {
    no_wrestlers = wrestlers;
    no_refs = referees;
    no_plays = wrestlers + referees;
    optEntrances = 0;
    matchtype = 1;
    teams = 0;
    for (int s = 1; s <= no_plays; ++s) {
        pChar[s] = s;
        pControl[s] = 0;
    }
    SetUpMatch();
}

class MatchFrameMemory : public ::testing::TestWithParam<int> {};

TEST_P(MatchFrameMemory, DrawnMatchFramesTakeNoFreshMemory) {
    testing_support::TempFolder home;
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    startHeadless("1 press Return\n1000000000 end\n");
    RunStartup();
    const int wrestlers = GetParam() > 2 ? 20 : 2;
    setUpComputerMatch(wrestlers, GetParam() - wrestlers);
    // As a screen's (sampleFrame): every picture the match loaded reaches the renderer
    // before it settles.
    plat::finishLoadingPictures();
    for (int f = 0; f < kSettlingFrames; ++f) MatchFrame(true);
    const Sample before = sampleNow();
    for (int f = 0; f < kMeasuredFrames; ++f) MatchFrame(true);
    const Sample after = sampleNow();
    go = -1;
    LeaveMatch();
    plat::shutdown();
    EXPECT_LE(after.faults - before.faults, kPageFaultSlack);
    EXPECT_LE(static_cast<long long>(after.heap) - static_cast<long long>(before.heap),
              static_cast<long long>(kHeapGrowthSlack));
}

INSTANTIATE_TEST_SUITE_P(Participants, MatchFrameMemory, ::testing::Values(2, 26));

}  // namespace
