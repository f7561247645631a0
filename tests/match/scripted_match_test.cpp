// Every match script in tests/fixtures/matches/ played by the game itself, undrawn, from
// the seed it names: its per-tick checksums must be the kept ones, so a change of what a
// match does fails here as well as a run that cannot repeat itself; and another seed
// must give another match. After a deliberate change of behaviour, run with
// KESTROVA_UPDATE_EXPECTED=1 and say why in the commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "match/scripted_run.h"
#include "platform/files.h"
#include "support/kept_files.h"

namespace {

// A road through the set-up screens reaches its match and plays hundreds of ticks of it.
constexpr long kMatchTicks = 500;

long Lines(const std::string& text) { return long(std::count(text.begin(), text.end(), '\n')); }

class ScriptedMatch : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptedMatch, PlaysAsKeptTickForTick) {
    ASSERT_GT(KeptSeed(GetParam()), 0u) << "the script names no seed";
    testing_support::TempFolder folder;
    // With the trace, which says what the first tick that differs holds.
    const ScriptedRun run =
        PlayScript(folder, MatchScript(GetParam()), KeptSeed(GetParam()), Drawing::OnlyShots, true);
    EXPECT_EQ(run.exitCode, 0) << testing_support::ReadText(run.folder + "stderr.txt");
    EXPECT_GT(Lines(run.checksums), kMatchTicks) << "hundreds of match ticks";
    EXPECT_TRUE(testing_support::SameAsKeptChecksums(run.checksums, KeptChecksums(GetParam()),
                                                     [&run](long long tick) { return TraceAround(run, tick); }));
}

TEST_P(ScriptedMatch, AnotherSeedPlaysAnotherMatch) {
    testing_support::TempFolder folder;
    const ScriptedRun run = PlayScript(folder, MatchScript(GetParam()), KeptSeed(GetParam()) + 1, Drawing::OnlyShots);
    EXPECT_EQ(run.exitCode, 0) << testing_support::ReadText(run.folder + "stderr.txt");
    EXPECT_FALSE(run.checksums.empty());
    EXPECT_NE(run.checksums, testing_support::ReadText(KeptChecksums(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedMatch, ::testing::ValuesIn(MatchScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

// A kept run that the new one leaves is told by its first tick that differs, the kept and
// the new checksum there, and what the new run holds on that tick.
TEST(KeptChecksums, AFailureNamesTheFirstTickThatDiffersAndWhatItHolds) {
    testing_support::TempFolder folder;
    const std::string kept = folder.path() + "kept.checksums";
    const std::string keptText = "10 00000000000000aa\n11 00000000000000bb\n12 00000000000000cc\n";
    ASSERT_TRUE(plat::writeFileAtomic(kept, reinterpret_cast<const std::uint8_t*>(keptText.data()), keptText.size()));
    struct Case {
        const char* what;
        std::string got;
        std::string says;   // "" when the two are the same
    };
    const Case cases[] = {
        {"the same run", keptText, ""},
        {"a tick that differs", "10 00000000000000aa\n11 00000000000000b0\n12 00000000000000c0\n",
         "(line 2): first on tick 11: kept 00000000000000bb, new 00000000000000b0\nholds 11"},
        {"a run that stops early", "10 00000000000000aa\n",
         "(line 2): the new run stops before tick 11, where the kept one plays 2 ticks more (kept 00000000000000bb)"},
        {"a run that goes on", keptText + "13 00000000000000dd\n",
         "(line 4): the new run plays 1 tick past the kept one's last, from tick 13 (new 00000000000000dd)"},
        {"a match that starts a tick later", "11 00000000000000aa\n12 00000000000000bb\n",
         "(line 1): first on tick 10: the kept run's line is tick 10 00000000000000aa, the new one's tick 11"},
    };
    // Compared, never written, when the tests take their kept files anew.
    const char* updating = std::getenv("KESTROVA_UPDATE_EXPECTED");
    const std::string update = updating ? updating : "";
    unsetenv("KESTROVA_UPDATE_EXPECTED");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ::testing::AssertionResult same = testing_support::SameAsKeptChecksums(
            c.got, kept, [](long long tick) { return "holds " + std::to_string(tick); });
        EXPECT_EQ(bool(same), c.says.empty());
        EXPECT_NE(std::string(same.message()).find(c.says), std::string::npos) << same.message();
    }
    if (updating) setenv("KESTROVA_UPDATE_EXPECTED", update.c_str(), 1);
}
