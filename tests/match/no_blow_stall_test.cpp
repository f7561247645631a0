// The ledger's stall of two men who land no blow on each other for long while neither
// lies, wherever they stand: its clock shares each tick among the men a man may fight, a
// blow between the two starts it again, a tick one of them lies does not count, and a man
// out of the match is in no pair. Three men of three sides stand far apart, each a pair
// with the other two: a tick counts half for every pair.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "combat/harm.h"
#include "match/match_fixture.h"
#include "stall_watch.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

constexpr int kA = 1, kB = 2, kC = 3;
// Two opponents each: every pair's tick counts half.
constexpr int kLongForThree = 2 * kNoBlowTicks;

class NoBlowStall : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Card(3, 0);
        matchstate = 1;
        for (int s : {kA, kB, kC}) {
            pJob[s] = kJobWrestler;
            pMatchState[s] = 1;
            pHealth[s] = 200;
            StandReady(s, -300.0f + 300.0f * static_cast<float>(s - 1), 250, 0);
        }
        StallWatchStart();
    }
    void TearDown() override { StallWatchEnd(); }

    // The pairs reported, each as (first slot, second slot).
    static std::set<std::pair<int, int>> pairsReported() {
        std::set<std::pair<int, int>> pairs;
        for (const Stall& s : Stalls())
            if (s.kind == StallKind::NoBlows) pairs.insert({s.slot, s.other});
        return pairs;
    }
};

}  // namespace

TEST_F(NoBlowStall, EveryPairIsReportedOnceItsSharedClockRunsLong) {
    for (int t = 1; t <= kLongForThree - 1; ++t) StallWatchTick(t);
    StallWatchEnd();
    EXPECT_TRUE(pairsReported().empty()) << "a tick short of the long run";
    StallWatchStart();
    for (int t = 1; t <= kLongForThree; ++t) StallWatchTick(t);
    StallWatchEnd();
    EXPECT_EQ(pairsReported(), (std::set<std::pair<int, int>>{{kA, kB}, {kA, kC}, {kB, kC}}));
    EXPECT_EQ(LongestWithoutABlow(), kNoBlowTicks);
}

TEST_F(NoBlowStall, ABlowBetweenTheTwoStartsTheirRunAgainAndOnlyTheirs) {
    for (int t = 1; t <= kLongForThree; ++t) {
        if (t == kLongForThree / 2) Hurt(kB, 1, kA, kAnimPunch);
        StallWatchTick(t);
    }
    StallWatchEnd();
    EXPECT_EQ(pairsReported(), (std::set<std::pair<int, int>>{{kA, kC}, {kB, kC}}));
    EXPECT_EQ(BlowsLanded(), 1);
}

TEST_F(NoBlowStall, TicksAManLiesDoNotCountAndAManOutOfTheMatchIsInNoPair) {
    for (int t = 1; t <= kLongForThree; ++t) {
        pDown[kA] = t <= kNoBlowTicks ? 1 : 0;
        StallWatchTick(t);
    }
    StallWatchEnd();
    EXPECT_EQ(pairsReported(), (std::set<std::pair<int, int>>{{kB, kC}}));
    StallWatchStart();
    pDown[kA] = 0;
    pMatchState[kC] = 2;
    // Two men left, each with one man to fight: a tick counts whole.
    for (int t = 1; t <= kNoBlowTicks; ++t) StallWatchTick(t);
    StallWatchEnd();
    EXPECT_EQ(pairsReported(), (std::set<std::pair<int, int>>{{kA, kB}}));
}
