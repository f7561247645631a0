// The 48 rounds as data, and what applying one does to the match settings and slots.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "career/career_fixture.h"
#include "career/stage_setup.h"
#include "career/stage_table.h"
#include "state/career_state.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/selection_grid.h"
#include "state/slot_figure.h"
#include "state/weapons.h"

namespace {
// The table test holds every round's item and weapon counts to at most these two values.
constexpr int kMostItems = 4, kMostWeapons = 6;   // what the match's tables leave room for
// Rounds expected to be four-wrestler team matches; both the table test and the team-round test
// walk this list.
constexpr int kTeamPartnerRounds[] = {12, 36};
}  // namespace

// The table is read by round number from 1 to kCareerRounds, so entry 0 of kCareerStages is never
// checked here.
TEST(StageTable, EveryRoundIsAMatchTheGameCanPlay) {
    std::set<std::string> titles;
    for (int round = 1; round <= kCareerRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const CareerRound& r = kCareerStages[round];
        EXPECT_GE(r.cpu, 0);
        EXPECT_LE(r.cpu, 4);
        EXPECT_GE(r.wrestlers, 2);
        EXPECT_LE(r.wrestlers, kMostRoundWrestlers);
        EXPECT_GE(r.matchtype, 1) << "every round has a winning condition";
        EXPECT_LE(r.matchtype, 4);
        EXPECT_TRUE(r.rules == 0 || r.rules == 1);
        // Each fall kind is a 0/1 switch, and the next check needs at least one of the five
        // switched on.
        for (int kind : {r.pins, r.subs, r.kos, r.injs, r.bleeds}) EXPECT_TRUE(kind == 0 || kind == 1);
        EXPECT_GT(r.pins + r.subs + r.kos + r.injs + r.bleeds, 0) << "some fall must count";
        EXPECT_GE(r.timelim, 0);
        EXPECT_TRUE(r.timelim > 0 || r.matchtype != 3) << "most falls needs a clock";
        EXPECT_GE(r.items, 0);
        EXPECT_LE(r.items, kMostItems);
        EXPECT_GE(r.weaps, 0);
        EXPECT_LE(r.weaps, kMostWeapons);
        // The expected value of champs is 2 only for the final and 0 for every other round.
        EXPECT_EQ(r.champs, round == kFinalRound ? 2 : 0) << "only the final crowns a champion";
        std::set<int> opponents;
        // A round lists only wrestlers - 1 opponents, since the career wrestler fills the
        // remaining place; a round of 8 wrestlers names 7.
        for (int k = 0; k < r.wrestlers - 1; ++k) {
            const int c = r.opponents[k];
            // Entry 0 is a legal opponent only in the final; in other rounds 0 is what fills the
            // unused tail of the list.
            EXPECT_GE(c, round == kFinalRound ? 0 : 1);
            EXPECT_LE(c, 20) << "within the smallest roster the template gives";
            EXPECT_NE(c, kSubstituteOpponent) << "the substitute would meet himself";
            opponents.insert(c);
        }
        // The set drops repeats, so a duplicated opponent leaves its size below wrestlers - 1.
        EXPECT_EQ(int(opponents.size()), r.wrestlers - 1) << "the opponents are all different";
        // Every entry after the named opponents, up to kMostRoundWrestlers - 1, must be zero.
        for (int k = r.wrestlers - 1; k < kMostRoundWrestlers - 1; ++k) EXPECT_EQ(r.opponents[k], 0);
        // A referee is either the kDrawnReferee marker or a fixed character numbered 1 or more who
        // is not among the round's opponents.
        EXPECT_TRUE(r.referee == kDrawnReferee || (r.referee >= 1 && !opponents.count(r.referee)));
        ASSERT_NE(r.title, nullptr);
        ASSERT_NE(r.host, nullptr);
        // insert reports false in second for a title already seen, which flags a repeat.
        EXPECT_TRUE(titles.insert(r.title).second) << "titles are all different";
        EXPECT_FALSE(std::string(r.host).empty());
    }
    EXPECT_EQ(std::string(kCareerStages[kFinalRound].title), "Final Round");
    EXPECT_EQ(kCareerStages[kFinalRound].opponents[0], 0) << "the final is against entry 0";
    for (int round : kTeamPartnerRounds) {
        EXPECT_EQ(kCareerStages[round].teams, 1);
        EXPECT_EQ(kCareerStages[round].wrestlers, 4);
    }
}

// Tier t covers rounds 4t-3 to 4t, so tier 2 is rounds 5 to 8; each tier's weakest cpu setting
// must not fall below the previous tier's, starting from 0.
TEST(StageTable, TheComputerGetsNoEasierAsTheTiersRise) {
    int lowest = 0;
    for (int tier = 1; tier <= kCareerTiers; ++tier) {
        // Starts at 4, the highest cpu value the first test allows, so any round in the tier can
        // lower it.
        int tierLowest = 4;
        for (int round = 4 * tier - 3; round <= 4 * tier; ++round) {
            EXPECT_EQ(TierOfRound(round), tier);
            tierLowest = std::min(tierLowest, kCareerStages[round].cpu);
        }
        EXPECT_GE(tierLowest, lowest) << "tier " << tier;
        lowest = tierLowest;
    }
    EXPECT_EQ(kCareerStages[kFinalRound].cpu, 4);
    EXPECT_STREQ(kTierNumerals[kCareerTiers], "XII");
}

using GetStageTest = CareerTest;

namespace {

// What a round writes into the match settings, as one snapshot: a difference prints both
// whole.
struct RoundSettings {
    // Fields in the same order as roundSettings fills them, which the brace initialisers in the
    // tests follow.
    int wrestlers, refs, plays, matchtype, rules, timelim, injs, items, weaps, promo, destiny, difficulty;
    // The defaulted comparison compares every field in declaration order, so one mismatch fails
    // the whole snapshot.
    bool operator==(const RoundSettings&) const = default;
};

// gtest uses this to print both snapshots when EXPECT_EQ fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const RoundSettings& r) {
    return out << r.wrestlers << " wrestlers, " << r.refs << " referees, " << r.plays << " slots, type " << r.matchtype
               << ", rules " << r.rules << ", time limit " << r.timelim << ", injuries " << r.injs << ", items "
               << r.items << ", weapons " << r.weaps << ", promo " << r.promo << ", destiny " << r.destiny
               << ", difficulty " << r.difficulty;
}

// Reads the match-setting globals: wrestlers from no_wrestlers, referees from no_refs, slots from
// no_plays, props from no_items and no_weaps, difficulty from optDifficulty.
RoundSettings roundSettings() {
    return {no_wrestlers, no_refs, no_plays, matchtype, rules, timelim, injs, no_items, no_weaps, promo, destiny, optDifficulty};
}

}  // namespace

// Items, weapons, promo and destiny are set nonzero first, so the zeros expected afterwards show
// GetStage wrote them; 8 wrestlers plus 1 referee gives the 9 slots.
TEST_F(GetStageTest, ARoundFillsTheMatchSettingsAndTheSlots) {
    player[1] = 22;
    stage[1] = 46;
    no_items = no_weaps = 4;
    promo = 5;
    destiny = 1;
    GetStage();
    // No props and no promo; the destiny is the match's to decide.
    EXPECT_EQ(roundSettings(), (RoundSettings{8, 1, 9, 4, 1, 0, 1, 0, 0, 0, 0, 3}));
    // Slot 1 keeps the career wrestler 22; slots 2 to 8 take round 46's seven opponents in table
    // order.
    const int want[] = {22, 4, 12, 8, 11, 6, 9, 2};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(pChar[k], want[k - 1]) << "slot " << k;
    EXPECT_EQ(pControl[1], 3) << "keyboard and gamepad";
    // Every slot after the first, the referee's slot 9 included, gets control 0.
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(pControl[k], 0) << "slot " << k;
}

// Round 1 opens with opponent 7 and round 46 with 4 then 12, so wrestler 7 in round 1 or 4 in
// round 46 finds kSubstituteOpponent in slot 2, while round 46's slot 3 keeps 12.
TEST_F(GetStageTest, TheCareerWrestlerNeverMeetsHisOwnDouble) {
    struct Case {
        int wrestler, round, slot, want;
    } cases[] = {
        {7, 1, 2, kSubstituteOpponent},  {13, 12, 2, kSubstituteOpponent}, {13, 36, 2, kSubstituteOpponent},
        {4, 46, 2, kSubstituteOpponent}, {4, 46, 3, 12},                    {10, 1, 2, 7},
        {5, 1, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wrestler) + " in round " + std::to_string(c.round));
        player[1] = c.wrestler;
        stage[1] = c.round;
        GetStage();
        EXPECT_EQ(pChar[c.slot], c.want);
    }
    // The final's entry 0 is not swapped out, and its champs value reaches optChamps.
    player[1] = 1;
    stage[1] = kFinalRound;
    GetStage();
    EXPECT_EQ(pChar[2], 0) << "the final's opponent is entry 0";
    EXPECT_EQ(optChamps, 2);
}

// Slots 1 and 2 form side 1 and slots 3 and 4 side 2; pTeam[5] is preset to 77 to show the
// referee's slot is left alone, while slot 5 gets the fixed referee 20.
TEST_F(GetStageTest, TheTeamRoundsSetTheSidesAndTheirOwnReferee) {
    player[1] = 25;
    for (int round : kTeamPartnerRounds) {
        stage[1] = round;
        pTeam[5] = 77;
        GetStage();
        EXPECT_EQ(teams, 1);
        EXPECT_EQ(pTeam[1], 1);
        EXPECT_EQ(pTeam[2], 1);
        EXPECT_EQ(pTeam[3], 2);
        EXPECT_EQ(pTeam[4], 2);
        EXPECT_EQ(pTeam[5], 77) << "the referee's side is not written";
        EXPECT_EQ(pChar[5], 20);
    }
    // A career wrestler who is the fixed referee himself does not count his own falls.
    player[1] = 20;
    // Repeated 50 times because the referee replacing 20 is drawn, and every draw must miss him.
    stage[1] = 12;
    for (int n = 0; n < 50; ++n) {
        GetStage();
        EXPECT_NE(pChar[5], 20);
    }
}

// Different no_slots values show that what the last grid left behind does not change the draw.
TEST_F(GetStageTest, TheDrawnRefereeIsNeverOneOfTheWrestlersAndComesFromTheWholeRoster) {
    struct Case {
        int wrestler, round;
        int grid;   // what the grid shown last left in no_slots
    } cases[] = {{1, 1, 0}, {7, 1, kRoster}, {29, 8, kRoster + 1}, {2, 46, 0}, {30, 48, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        player[1] = c.wrestler;
        stage[1] = c.round;
        no_slots = c.grid;
        std::set<int> seen;
        for (int n = 0; n < 600; ++n) {
            GetStage();
            // The referee sits in the slot right after the last wrestler.
            const int referee = pChar[no_wrestlers + 1];
            ASSERT_GE(referee, 1);
            ASSERT_LE(referee, kRoster);
            for (int k = 1; k <= no_wrestlers; ++k) ASSERT_NE(referee, pChar[k]) << "slot " << k;
            seen.insert(referee);
        }
        // Over 600 draws every roster character but the wrestlers should appear; in the final one
        // wrestler is entry 0, outside 1 to kRoster, so it removes nobody from the pool.
        EXPECT_EQ(int(seen.size()), kRoster - (no_wrestlers - (c.round == kFinalRound ? 1 : 0)))
            << "every other roster character referees now and then";
    }
}

// WrapCharacter compares against the character each slot will actually show rather than the raw
// table number.
TEST_F(GetStageTest, TheRefereeAvoidsTheWrestlersAsTheMatchWillFoldThem) {
    // Round 46 names characters up to 12; a roster of 9 folds 11 to 2 and 12 to 3.
    no_chars = 9;
    player[1] = 1;
    stage[1] = 46;
    for (int n = 0; n < 200; ++n) {
        GetStage();
        for (int k = 1; k <= no_wrestlers; ++k) ASSERT_NE(pChar[no_wrestlers + 1], WrapCharacter(pChar[k]));
    }
    // A roster no bigger than the match still gets a referee from the roster.
    no_chars = 2;
    stage[1] = 1;
    GetStage();
    EXPECT_GE(pChar[3], 1);
    EXPECT_LE(pChar[3], 2);
}

// Expert mode forces difficulty 4. Rounds 0, 49 and -5 lie outside the table, and the preset
// values 6, 9, 1 and 44 show that nothing else is written for them.
TEST_F(GetStageTest, ExpertModeAndRoundsOutsideTheTable) {
    player[1] = 3;
    expert = 1;
    stage[1] = 1;
    GetStage();
    EXPECT_EQ(optDifficulty, 4);
    expert = 0;
    for (int round : {0, 49, -5}) {
        stage[1] = round;
        no_wrestlers = 6;
        matchtype = 9;
        optDifficulty = 1;
        pChar[1] = 44;
        GetStage();
        EXPECT_EQ(no_wrestlers, 6) << round;
        EXPECT_EQ(matchtype, 9);
        EXPECT_EQ(optDifficulty, 1);
        EXPECT_EQ(pChar[1], 44);
        expert = 1;
        GetStage();
        EXPECT_EQ(optDifficulty, 4) << "the expert override holds whatever the round";
        expert = 0;
    }
}
