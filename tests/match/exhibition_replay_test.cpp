// The exhibition road replayed and drawn: the headless game driven by its match script
// (tests/fixtures/matches/exhibition.script) from the title menu through the set-up
// screens into a match (entrances, walking, the pause, the rules panel, the quit prompt)
// and back to the title menu, twice at once from the seed of its kept run. Both runs must draw the
// same pictures and play the kept match (drawing changes nothing of it), and a few
// pictures must look as the kept ones do. The undrawn run, and another seed, are the
// scripted match tests'.
//
// To take new kept pictures after a deliberate change to how things look, run the test
// with KESTROVA_UPDATE_EXPECTED=1 and look at tests/fixtures/replay/ before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "match/scripted_run.h"
#include "platform/files.h"
#include "platform/png_codec.h"
#include "support/kept_files.h"
#include "support/test_support.h"

namespace {

const std::string kRoad = "exhibition";
const std::string kKept = std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/replay/";
constexpr const char* kShots[] = {"title",    "match_setup", "arena_setup", "wrestlers",    "referees",
                                  "entrance", "bell",        "walked",      "paused_rules", "quit_prompt",
                                  "title_again"};
// Pictures of the match itself, kept as the test's expected images.
constexpr const char* kKeptShots[] = {"walked", "paused_rules", "quit_prompt"};

bool decode(const std::string& path, plat::RgbaPixels& pixels) {
    std::vector<std::uint8_t> bytes;
    bool alpha = false;
    return plat::readWholeFile(path, bytes) && plat::decodePng(bytes.data(), bytes.size(), pixels, alpha);
}

// The kept pictures are compared loosely: the per-tick checksums are the exact oracle,
// and a library update that moves a pixel of anti-aliasing must not fail the test. A
// pixel counts as changed when a channel moves by more than kChannelSlack; a wrong frame
// (a wrestler in another place or pose, a missing picture) changes far more pixels than
// kChangedShare of the screen.
constexpr int kChannelSlack = 32;
constexpr double kChangedShare = 0.001;

::testing::AssertionResult looksAlike(const plat::RgbaPixels& got, const plat::RgbaPixels& kept) {
    if (got.width != kept.width || got.height != kept.height || got.bytes.size() != kept.bytes.size())
        return ::testing::AssertionFailure() << "the sizes differ";
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 3 < got.bytes.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(int(got.bytes[i + c]) - int(kept.bytes[i + c])) > kChannelSlack) {
                ++changed;
                break;
            }
    const std::size_t allowed = std::size_t(double(got.bytes.size() / 4) * kChangedShare);
    if (changed > allowed)
        return ::testing::AssertionFailure() << changed << " pixels changed, at most " << allowed << " may";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ExhibitionReplay, TheSameSeedDrawsTheSamePicturesAndPlaysTheKeptMatch) {
    testing_support::TempFolder first, second;
    // The two runs are separate programs: side by side they take the time of one.
    auto play = [](const testing_support::TempFolder& folder) {
        return std::async(std::launch::async, [&folder] {
            return PlayScript(folder, MatchScript(kRoad), KeptSeed(kRoad), Drawing::EveryFrame, true);
        });
    };
    auto playingA = play(first), playingB = play(second);
    const ScriptedRun a = playingA.get(), b = playingB.get();
    EXPECT_EQ(a.exitCode, 0) << testing_support::ReadText(a.folder + "stderr.txt");
    EXPECT_EQ(b.exitCode, 0) << testing_support::ReadText(b.folder + "stderr.txt");
    EXPECT_FALSE(a.checksums.empty());
    EXPECT_TRUE(a.checksums == b.checksums) << "two drawn runs from one seed play two matches";
    // The undrawn run writes the kept checksums when they are taken anew.
    if (!testing_support::UpdatingKept()) {
        EXPECT_TRUE(testing_support::SameAsKeptChecksums(a.checksums, KeptChecksums(kRoad),
                                                         [&a](long long tick) { return TraceAround(a, tick); }));
    }

    for (const char* name : kShots) {
        SCOPED_TRACE(name);
        plat::RgbaPixels pa, pb;
        ASSERT_TRUE(decode(a.folder + "shots/" + name + ".png", pa));
        ASSERT_TRUE(decode(b.folder + "shots/" + name + ".png", pb));
        EXPECT_EQ(pa.width, pb.width);
        EXPECT_TRUE(pa.bytes == pb.bytes);
    }

    for (const char* name : kKeptShots) {
        SCOPED_TRACE(name);
        const std::string shot = a.folder + "shots/" + name + ".png";
        plat::RgbaPixels got, kept;
        ASSERT_TRUE(decode(shot, got));
        if (testing_support::UpdatingKept()) {
            plat::makeFolders(kKept);
            ASSERT_TRUE(plat::writePng(kKept + name + ".png", got));
            continue;
        }
        ASSERT_TRUE(decode(kKept + name + ".png", kept)) << "no kept picture: run with KESTROVA_UPDATE_EXPECTED=1";
        EXPECT_TRUE(looksAlike(got, kept)) << "compare " << shot << " with the kept one";
    }
}

TEST(ExhibitionReplay, KeptPicturesToleratePixelNoiseButNotAWrongFrame) {
    plat::RgbaPixels kept;
    kept.width = 200;
    kept.height = 100;
    kept.bytes.assign(std::size_t(kept.width * kept.height) * 4, 40);
    // A figure: a 20 by 40 bright block.
    const auto paint = [](plat::RgbaPixels& p, int x0, int y0) {
        for (int y = y0; y < y0 + 40; ++y)
            for (int x = x0; x < x0 + 20; ++x) p.bytes[std::size_t(y * p.width + x) * 4] = 250;
    };
    paint(kept, 50, 30);
    struct Case {
        const char* name;
        std::function<void(plat::RgbaPixels&)> change;
        bool alike;
    };
    const std::vector<Case> cases = {
        {"the same", [](plat::RgbaPixels&) {}, true},
        {"every pixel a little lighter", [](plat::RgbaPixels& p) { for (auto& b : p.bytes) b = std::uint8_t(std::min(255, b + 10)); }, true},
        {"a few edge pixels anti-aliased anew",
         [](plat::RgbaPixels& p) { for (int y = 30; y < 50; ++y) p.bytes[std::size_t(y * p.width + 49) * 4] = 150; }, true},
        {"the figure one step to the right", [&](plat::RgbaPixels& p) { p = kept; p.bytes.assign(p.bytes.size(), 40);
             paint(p, 58, 30); }, false},
        {"the figure gone", [](plat::RgbaPixels& p) { p.bytes.assign(p.bytes.size(), 40); }, false},
        {"another size", [](plat::RgbaPixels& p) { p.width = 100; }, false},
    };
    for (const Case& c : cases) {
        plat::RgbaPixels got = kept;
        c.change(got);
        EXPECT_EQ(bool(looksAlike(got, kept)), c.alike) << c.name;
    }
}
