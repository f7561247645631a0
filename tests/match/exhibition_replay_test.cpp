// The exhibition road replayed: the headless game driven by one input script from the
// title menu through the set-up screens into a match (entrances, walking, the pause,
// the rules panel, the quit prompt) and back to the title menu, twice from the same
// seed. Both runs must agree tick for tick and picture for picture, and a few pictures
// must look as the kept ones do.
//
// To take new kept pictures after a deliberate change to how things look, run the test
// with KESTROVA_UPDATE_EXPECTED=1 and look at tests/fixtures/replay/ before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/png_codec.h"
#include "support/test_support.h"

namespace {

const std::string kScript = std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/exhibition_replay.script";
const std::string kKept = std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/replay/";
constexpr const char* kShots[] = {"title",    "match_setup", "arena_setup", "wrestlers",    "referees",
                                  "entrance", "bell",        "walked",      "paused_rules", "quit_prompt",
                                  "title_again"};
// Pictures of the match itself, kept as the test's expected images.
constexpr const char* kKeptShots[] = {"walked", "paused_rules", "quit_prompt"};

struct Replay {
    int exitCode = -1;
    std::string checksums;
    std::string shots;
};

std::string readText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    plat::readWholeFile(path, bytes);
    return std::string(bytes.begin(), bytes.end());
}

Replay play(const testing_support::TempFolder& folder, int seed) {
    Replay run;
    run.shots = folder.path() + "shots/";
    plat::makeFolders(run.shots);
    const std::string sums = folder.path() + "checksums.txt";
    const std::string command = "XDG_DATA_HOME=" + folder.path() + "home " + testing_support::binFolder() +
                                "kestrova_headless --script " + kScript + " --shots " + run.shots + " --seed " +
                                std::to_string(seed) + " --checksums " + sums + " 2>" + folder.path() + "stderr.txt";
    run.exitCode = testing_support::runCommand(command);
    run.checksums = readText(sums);
    return run;
}

bool decode(const std::string& path, plat::RgbaPixels& pixels) {
    std::vector<std::uint8_t> bytes;
    bool alpha = false;
    return plat::readWholeFile(path, bytes) && plat::decodePng(bytes.data(), bytes.size(), pixels, alpha);
}

}  // namespace

TEST(ExhibitionReplay, TheSameSeedGivesTheSameMatchAndTheSamePicturesAnotherSeedAnotherMatch) {
    testing_support::TempFolder first, second, third;
    const Replay a = play(first, 5);
    const Replay b = play(second, 5);
    const Replay other = play(third, 6);
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_EQ(b.exitCode, 0);
    EXPECT_GT(a.checksums.size(), 500u * 18) << "hundreds of match ticks";
    EXPECT_TRUE(a.checksums == b.checksums) << "the runs part at the first differing line";
    EXPECT_NE(other.checksums, a.checksums) << "another seed gives another match";

    for (const char* name : kShots) {
        SCOPED_TRACE(name);
        plat::RgbaPixels pa, pb;
        ASSERT_TRUE(decode(a.shots + name + ".png", pa));
        ASSERT_TRUE(decode(b.shots + name + ".png", pb));
        EXPECT_EQ(pa.width, pb.width);
        EXPECT_TRUE(pa.bytes == pb.bytes);
    }

    const bool update = std::getenv("KESTROVA_UPDATE_EXPECTED") != nullptr;
    for (const char* name : kKeptShots) {
        SCOPED_TRACE(name);
        plat::RgbaPixels got, kept;
        ASSERT_TRUE(decode(a.shots + name + ".png", got));
        if (update) {
            plat::makeFolders(kKept);
            ASSERT_TRUE(plat::writePng(kKept + name + ".png", got));
            continue;
        }
        ASSERT_TRUE(decode(kKept + name + ".png", kept)) << "no kept picture: run with KESTROVA_UPDATE_EXPECTED=1";
        EXPECT_EQ(got.width, kept.width);
        EXPECT_EQ(got.height, kept.height);
        EXPECT_TRUE(got.bytes == kept.bytes) << "compare " << a.shots << name << ".png with the kept one";
    }
}
