// The ledger's stall of two men who land no blow on each other for long while neither
// lies, wherever they stand: its clock shares each tick among the men a man may fight, a
// blow between the two starts it again, a tick one of them lies does not count, and a man
// out of the match is in no pair. Three men of three sides stand far apart, each a pair
// with the other two: a tick counts half for every pair.
// In a tag match the two legal men are the only pair: a partner waiting on the apron
// right by the other side's legal man may not fight him now, so he makes no pair with
// him and takes no share of the legal men's clock. While the partners may act out of turn
// (both legal men outside, say), each legal man may fight two men, and a tick of the
// legal men's clock counts half.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "anim/apron_positions.h"
#include "combat/harm.h"
#include "combat/referee_calls.h"
#include "match/match_fixture.h"
#include "match/scene_kit.h"
#include "stall_watch.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"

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
};

// The pairs reported, each as (first slot, second slot).
std::set<std::pair<int, int>> pairsReported() {
    std::set<std::pair<int, int>> pairs;
    for (const Stall& s : Stalls())
        if (s.kind == StallKind::NoBlows) pairs.insert({s.slot, s.other});
    return pairs;
}

// TagCard's sides, 1 and 2: each side's partner and legal man.
constexpr int kPartnerOf[] = {0, 1, 3}, kLegalOf[] = {0, 2, 4};

// The position of the team's apron whose waiting spot lies nearest (x, depth).
const ApronPosition& nearestApron(int team, float x, float depth) {
    const ApronPosition* nearest = &FirstApron(team);
    for (const ApronPosition& p : ApronPositions())
        if (p.team == team && std::hypot(p.waitX - x, p.waitY - depth) < std::hypot(nearest->waitX - x, nearest->waitY - depth))
            nearest = &p;
    return *nearest;
}

class NoBlowStallInATag : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        TagCard();
        matchstate = 1;
        for (int s = 1; s <= no_wrestlers; ++s) {
            pJob[s] = kJobWrestler;
            pMatchState[s] = 1;
            pHealth[s] = 200;
        }
        tmLegal[1] = kLegalOf[1];
        tmLegal[2] = kLegalOf[2];
    }
    void TearDown() override { StallWatchEnd(); }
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

TEST_F(NoBlowStallInATag, OnlyTheLegalMenAreAPairWhereverAPartnerWaits) {
    struct Scene {
        const char* what;
        int team;   // whose partner waits on the apron nearest the other side's legal man
    } const scenes[] = {
        {"team 1's partner, team 2's legal man at team 1's corner", 1},
        {"team 2's partner, team 1's legal man at team 2's corner", 2},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        const int other = 3 - scene.team, partner = kPartnerOf[scene.team], otherLegal = kLegalOf[other];
        for (const ApronPosition& p : ApronPositions()) ApronHolder(p) = 0;
        // The other side's legal man stands in the ring at the ropes by the partner's
        // corner, where the partner's own legal man would tag him, facing out to him.
        const ApronPosition& corner = FirstApron(scene.team);
        const float x = (corner.left + corner.right) / 2, depth = (corner.top + corner.bottom) / 2;
        StandReady(otherLegal, x, depth, scene.team == 1 ? 1 : 0);
        StandReady(kLegalOf[scene.team], 0, 240, scene.team == 1 ? 0 : 1);
        WaitOnTheApron(partner, nearestApron(scene.team, x, depth));
        WaitOnTheApron(kPartnerOf[other], FirstApron(other));
        ASSERT_LT(std::fabs(wX[partner] - wX[otherLegal]), static_cast<float>(cpuAware)) << "the partner is in his reach";

        // Each legal man has the other alone to fight: the pair's tick counts whole.
        StallWatchStart();
        for (int t = 1; t <= kNoBlowTicks; ++t) StallWatchTick(t);
        StallWatchEnd();
        EXPECT_EQ(pairsReported(), (std::set<std::pair<int, int>>{{kLegalOf[1], kLegalOf[2]}}));
        // Long enough for any pair of the four, were each tick shared among three men.
        const int longest = (no_wrestlers - 1) * kNoBlowTicks;
        StallWatchStart();
        for (int t = 1; t <= longest; ++t) StallWatchTick(t);
        StallWatchEnd();
        EXPECT_EQ(pairsReported(), (std::set<std::pair<int, int>>{{kLegalOf[1], kLegalOf[2]}}));
        EXPECT_EQ(LongestWithoutABlow(), longest);
        for (const Stall& s : Stalls()) EXPECT_TRUE(s.slot != partner && s.other != partner) << StallText(s);
    }
}

TEST_F(NoBlowStallInATag, WhileThePartnersAreInEachLegalMansTickIsShared) {
    // Both legal men out on the front floor, so both partners come in, each fighting the
    // other side's legal man beside him there, for as long as the legal men stay out.
    constexpr int kBlowEvery = 100;
    StandReady(kLegalOf[1], -60, 430, 0);
    StandReady(kPartnerOf[2], -30, 430, 1);
    StandReady(kLegalOf[2], 60, 430, 1);
    StandReady(kPartnerOf[1], 30, 430, 0);
    for (int s = 1; s <= no_wrestlers; ++s) pInside[s] = 0;
    const auto brawl = [](int t) {
        ComeIn(kBlowEvery);   // as the match clock does while both legal men are outside
        if (t % kBlowEvery == 0) {
            Hurt(kPartnerOf[2], 1, kLegalOf[1], kAnimPunch);
            Hurt(kLegalOf[2], 1, kPartnerOf[1], kAnimPunch);
        }
        StallWatchTick(t);
    };
    StallWatchStart();
    for (int t = 1; t < 2 * kNoBlowTicks; ++t) brawl(t);
    StallWatchEnd();
    EXPECT_TRUE(pairsReported().empty()) << StallText(Stalls().front());
    // The legal men's own clock still runs, at half a tick a tick.
    StallWatchStart();
    for (int t = 1; t <= 2 * kNoBlowTicks; ++t) brawl(t);
    StallWatchEnd();
    EXPECT_EQ(pairsReported(), (std::set<std::pair<int, int>>{{kLegalOf[1], kLegalOf[2]}}));
}
