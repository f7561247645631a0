#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace {
// The stand-in platform has no input and no frames: a walk through the screens would
// wait for keys for ever, so the test waits for the real headless platform.
bool RealHeadlessPlatform(const std::string& folder) {
    plat::init(plat::Backend::Headless);
    plat::openDisplay({});
    plat::cls();
    plat::flip();
    const bool real = plat::saveScreenshot(folder + "probe.png");
    plat::shutdown();
    return real;
}

// Width of a PNG file, 0 when there is none.
int PngWidth(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!plat::readWholeFile(path, bytes) || bytes.size() < 24) return 0;
    return bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19];
}

void ExpectSameFolder(const std::string& got, const std::string& want) {
    const auto names = plat::listFolder(want);
    ASSERT_FALSE(names.empty()) << want;
    EXPECT_EQ(plat::listFolder(got), names);
    for (const std::string& name : names) {
        std::vector<std::uint8_t> a, b;
        plat::readWholeFile(got + name, a);
        plat::readWholeFile(want + name, b);
        EXPECT_EQ(a, b) << name;
    }
}
}  // namespace

TEST(HeadlessRun, AWalkThroughEveryScreenLeavesANewUserFolderAsTheTemplate) {
    testing_support::TempFolder home;
    if (!RealHeadlessPlatform(home.path())) GTEST_SKIP() << "the headless platform is still the stand-in";
    const std::string script = std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/walk_every_screen.script";
    const std::string log = home.path() + "stderr.txt";
    const std::string command = "XDG_DATA_HOME=" + home.path() + " " + testing_support::binFolder() +
                                "kestrova_headless --script " + script + " --shots " + home.path() + " 2>" + log;
    EXPECT_EQ(testing_support::runCommand(command), 0);
    // The walk reaches the title menu's Quit in the game's own window (800 wide for a new
    // player) and ends on the exit screen, before the script runs out.
    EXPECT_EQ(PngWidth(home.path() + "before_quit.png"), 800) << "the walk left the menus early";
    EXPECT_EQ(PngWidth(home.path() + "after_the_end.png"), 0) << "the exit screen did not end the program";
    std::vector<std::uint8_t> said;
    plat::readWholeFile(log, said);
    const std::string text(said.begin(), said.end());
    EXPECT_EQ(text.find("Kestrova:"), std::string::npos) << "a fresh folder has nothing to report: " << text;
    ExpectSameFolder(home.path() + "Kestrova/", testing_support::dataFolder() + "template/");
}
