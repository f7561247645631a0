// The exit screen, run through the headless game: reached by the quit request from
// inside a set-up screen, it shows in its own 960 by 600 window and ends the program
// only on input that comes after its first ten ticks (an Esc pressed earlier counts at
// the eleventh).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/test_support.h"

namespace {

// Width of a PNG file, 0 when there is none.
int PngWidth(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!plat::readWholeFile(path, bytes) || bytes.size() < 24) return 0;
    return bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19];
}

// The title menu leaves for the match set-up at tick 30; the quit request comes at tick
// 60, so the exit screen counts its ticks from 61.
const std::string kRoad = "30 press Return\n45 shot setup\n60 quit\n";

struct ExitCase {
    const char* id;   // of the test
    const char* name;
    std::string events;
    std::vector<std::pair<std::string, bool>> shots;   // taken (program still running)?
};

const ExitCase kExitCases[] = {
    {"AnEarlyEscCountsAtTheEleventhTick", "an early Esc counts at the eleventh tick", "63 press Escape\n68 shot early\n80 shot late\n",
     {{"setup", true}, {"early", true}, {"late", false}}},
    {"AnEarlyQuitRequestIsDropped", "an early quit request is dropped", "63 quit\n85 shot kept\n90 quit\n100 shot gone\n",
     {{"kept", true}, {"gone", false}}},
    {"EscAfterTheFirstTenTicksEndsIt", "Esc after the first ten ticks ends it", "79 shot before\n80 press Escape\n90 shot after\n",
     {{"before", true}, {"after", false}}},
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

// One case a test: each is a run of the game of its own, so they run side by side.
class ExitScreen : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitScreen, OpensFromTheQuitRequestAndEndsOnlyOnLaterInput) {
    const ExitCase& c = GetParam();
    testing_support::TempFolder home;
    const std::string script = home.path() + "exit.script";
    const std::string text = kRoad + c.events;
    plat::writeFileAtomic(script, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const std::string command = "XDG_DATA_HOME=" + home.path() + " " + testing_support::binFolder() +
                                "kestrova_headless --script " + script + " --shots " + home.path() + " 2>/dev/null";
    EXPECT_EQ(testing_support::runCommand(command), 0) << c.name;
    for (const auto& [shot, taken] : c.shots) {
        const int width = PngWidth(home.path() + shot + ".png");
        EXPECT_EQ(width != 0, taken) << c.name << ": " << shot;
        if (!taken) continue;
        EXPECT_EQ(width, shot == "setup" ? 800 : 960) << c.name << ": " << shot;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitScreen, ::testing::ValuesIn(kExitCases),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.id); });

}  // namespace
