// Every match script in tests/fixtures/matches/ played by the game itself, undrawn, from
// the seed it names: its per-tick checksums must be the kept ones, so a change of what a
// match does fails here as well as a run that cannot repeat itself; and another seed
// must give another match. After a deliberate change of behaviour, run with
// KESTROVA_UPDATE_EXPECTED=1 and say why in the commit.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/scripted_run.h"
#include "support/kept_files.h"

namespace {

// A road through the set-up screens reaches its match and plays hundreds of ticks of it.
constexpr long kMatchTicks = 500;

long Lines(const std::string& text) { return long(std::count(text.begin(), text.end(), '\n')); }

class ScriptedMatch : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptedMatch, PlaysAsKeptTickForTick) {
    ASSERT_GT(KeptSeed(GetParam()), 0u) << "the script names no seed";
    testing_support::TempFolder folder;
    const ScriptedRun run = PlayScript(folder, MatchScript(GetParam()), KeptSeed(GetParam()), Drawing::OnlyShots);
    EXPECT_EQ(run.exitCode, 0) << testing_support::ReadText(run.folder + "stderr.txt");
    EXPECT_GT(Lines(run.checksums), kMatchTicks) << "hundreds of match ticks";
    EXPECT_TRUE(testing_support::SameAsKeptText(run.checksums, KeptChecksums(GetParam())));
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
