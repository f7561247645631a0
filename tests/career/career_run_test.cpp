// A career played round by round on the browser, each round decided the way the match
// decides it when it leaves, with data.dat read back after every round; a restart in
// the middle; the won final's way to the end credits; slots stored out of range.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_table.h"
#include "career/career_fixture.h"
#include "career/career_menu.h"
#include "career/career_slots.h"
#include "career/stage_table.h"
#include "career/tournament_browser.h"
#include "frontend/credits.h"
#include "frontend/title_menu.h"
#include "match/match_end_rules.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "platform/files.h"
#include "shell/dispatcher.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/slot_figure.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"
#include "storage/wrestler_file.h"

namespace {
constexpr int kCareerWrestler = 5;
// data.dat fields: no_chars, four champions, then stage, route, player and score of the
// three slots, then completed.
constexpr int kStoredWorldChampion = 1, kStoredStage1 = 5, kStoredRoute1 = 8, kStoredPlayer1 = 11, kStoredScore1 = 14;

// The browser from entry to Play, as the player would: the strip shows, Return.
void PlayFromTheBrowser() {
    TournamentBrowser b;
    ASSERT_TRUE(b.open());
    for (int t = 0; t <= kLeaveDelay; ++t) b.tick(Press(&MenuKeys::proceed));
    ASSERT_EQ(go, 1);
    b.leave();
    ASSERT_EQ(screen, kScreenMatch);
}

// The end of the round's match, its winner chosen by the test: the career wrestler's
// side, or the last wrestler, who is always on the other side.
void DecideRound(bool won) {
    if (teams == 0)
        for (int i = 1; i <= no_plays; ++i) pTeam[i] = i;
    winner = won ? 1 : no_wrestlers;
    SettleCareerRound();
    ChooseNextScreen();
    SaveProgress();
}
}  // namespace

class CareerRun : public CareerTest {
protected:
    void PlayRound(int round, bool won) {
        SCOPED_TRACE("round " + std::to_string(round) + (won ? " won" : " lost"));
        ASSERT_EQ(stage[1], round);
        PlayFromTheBrowser();
        DecideRound(won);
        const std::vector<int> stored = StoredProgress();
        ASSERT_EQ(stored.size(), 18u);
        EXPECT_EQ(stored[kStoredPlayer1], kCareerWrestler);
        const int next = won ? (round == kFinalRound ? 1 : round + 1) : round;
        EXPECT_EQ(stored[kStoredStage1], next);
        EXPECT_EQ(stored[kStoredRoute1], won ? 1 : 0);
        if (round < kFinalRound || !won) {
            EXPECT_EQ(screen, kScreenTournament);
        }
    }

    // Memory as a new start of the program finds it, then the stored files.
    void Restart() {
        for (int s = 1; s <= kCareerSlots; ++s) player[s] = stage[s] = route[s] = 99;
        testing::internal::CaptureStderr();
        LoadConfig();
        testing::internal::GetCapturedStderr();   // no settings files in this folder
    }
};

TEST_F(CareerRun, FromRoundOneThroughALossATitleMatchAndTheFinalToTheCredits) {
    player[1] = kCareerWrestler;
    PlayRound(1, true);
    PlayRound(2, false);
    PlayRound(2, true);
    for (int round = 3; round <= 36; ++round) PlayRound(round, true);   // the team rounds 12 and 36
    PlayRound(37, false);
    EXPECT_EQ(champWorld, 3) << "a lost round 37 makes character 3 World champion";
    EXPECT_EQ(StoredProgress()[kStoredWorldChampion], 3);

    Restart();
    EXPECT_EQ(stage[1], 37) << "the restart resumes at the round it left";
    EXPECT_EQ(player[1], kCareerWrestler);
    EXPECT_EQ(CareerSlotLine(1), "1. Wrestler 5 (Round 37)");
    for (int round = 37; round < kFinalRound; ++round) PlayRound(round, true);

    PlayRound(kFinalRound, false);
    EXPECT_EQ(stage[1], kFinalRound) << "a lost final is offered again";
    PlayRound(kFinalRound, true);
    EXPECT_EQ(screen, kScreenEnding);
    ExitScreen();
    EXPECT_EQ(screen, kScreenCredits) << "the won final goes by way of the end credits";
    EXPECT_FALSE(CareerFinalJustWon()) << "once only";
}

TEST_F(CareerRun, ALostFirstRoundEmptiesTheSlot) {
    player[1] = kCareerWrestler;
    PlayFromTheBrowser();
    DecideRound(false);
    EXPECT_EQ(screen, kScreenCareerMenu);
    EXPECT_EQ(StoredProgress()[kStoredPlayer1], 0);
}

TEST_F(CareerRun, OnlyTheFinalJustWonLeadsToTheCredits) {
    struct Case {
        const char* what;
        int started, road, round;
        bool credits;
    } cases[] = {
        {"the final won", 1, 1, 1, true},
        {"the title menu's Quit after an exhibition", 1, 0, 1, false},
        {"no final under way", 0, 1, 1, false},
        {"the final lost", 1, 1, kFinalRound, false},
    };
    for (const Case& c : cases) {
        player[1] = kCareerWrestler;
        finalStarted = c.started;
        game = c.road;
        stage[1] = c.round;
        EXPECT_EQ(CareerFinalJustWon(), c.credits) << c.what;
    }
    // The title menu between the final and its Quit: the credits are not shown again.
    player[1] = kCareerWrestler, stage[1] = 1, game = 1, finalStarted = 1;
    ASSERT_TRUE(SaveProgress());
    TitleMenu title;
    testing::internal::CaptureStderr();
    title.open();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(CareerFinalJustWon());
    EXPECT_EQ(GameScreens()[kScreenEnding], &ExitScreen);
    EXPECT_EQ(GameScreens()[kScreenCredits], &Credits);
}

namespace {
// A career slot's four values, in the order data.dat keeps its arrays.
struct Slot {
    int round, route, wrestler, score;
    bool operator==(const Slot&) const = default;
};
// data.dat with the roster count and slots 1 and 2 as given, the rest as a reset leaves it.
std::vector<int> ProgressWith(int roster, const Slot& slot1, const Slot& slot2) {
    std::vector<int> fields = {roster, 3, 5, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const auto& [s, slot] : {std::pair{1, slot1}, std::pair{2, slot2}}) {
        fields[kStoredStage1 + s - 1] = slot.round;
        fields[kStoredRoute1 + s - 1] = slot.route;
        fields[kStoredPlayer1 + s - 1] = slot.wrestler;
        fields[kStoredScore1 + s - 1] = slot.score;
    }
    return fields;
}

Slot StoredSlot(const std::vector<int>& stored, int s) {
    if (stored.size() != 18) return {};
    return {stored[kStoredStage1 + s - 1], stored[kStoredRoute1 + s - 1], stored[kStoredPlayer1 + s - 1],
            stored[kStoredScore1 + s - 1]};
}

constexpr Slot kSlotOne{12, 1, 4, 3};

// Every save that writes data.dat, or might: a round of slot 1's career won, a match's
// records, the editor's new wrestler, the options, the progress alone.
const struct {
    const char* what;
    std::function<void()> save;
} kSaves[] = {
    {"a round played in slot 1",
     [] {
         playslot = 1;
         PlayFromTheBrowser();
         DecideRound(true);
     }},
    {"a match's records", [] { EXPECT_TRUE(SaveMatchRecords(std::vector<int>{1, 2})); }},
    {"the editor's new wrestler",
     [] {
         saver = no_chars + 1;
         EXPECT_TRUE(Save());
     }},
    {"the options", [] { EXPECT_TRUE(SaveConfig()); }},
    {"the progress alone", [] { EXPECT_TRUE(SaveProgress()); }},
};
}  // namespace

// A slot stored out of range holds a career the game could not read: one damaged byte
// away from the player's wrestler at his round. It plays as empty and says so, and no save
// of data.dat writes over it, whatever the player does elsewhere.
TEST_F(CareerRun, ASlotStoredOutOfRangeIsKeptAsItStandsThroughEverySave) {
    struct Case {
        const char* what;
        Slot stored;
    } cases[] = {
        {"a wrestler beyond the roster", {5, 1, kRoster + 1, 8}},
        {"a wrestler past the last entry", {5, 1, kCharLimit + 1, 8}},
        {"a wrestler below 0", {5, 1, -3, 8}},
        {"a round past the final", {49, 1, 7, 8}},
        {"a round far past it", {2000, 1, 7, 8}},
        {"a round below 0", {-1, 1, 7, 8}},
        {"a route that is neither won nor lost", {5, 2, 7, 8}},
        {"an empty slot's round below 0", {-1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        no_chars = kRoster;
        RemoveWrestlersPastTheRoster();
        PutProgress(ProgressWith(kRoster, kSlotOne, c.stored));
        const std::vector<int> before = StoredProgress();
        testing::internal::CaptureStderr();
        LoadConfig();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("data.dat: career slot 2 holds"), std::string::npos) << said;
        EXPECT_EQ(player[2], 0) << "it plays as empty";
        EXPECT_EQ(CareerSlotLine(2), "2. CANNOT BE READ");
        EXPECT_EQ(player[1], 4) << "the other slots are as stored";
        EXPECT_EQ(stage[1], 12);
        EXPECT_EQ(StoredProgress(), before) << "reading writes nothing";
        for (const auto& s : kSaves) {
            SCOPED_TRACE(s.what);
            s.save();
            EXPECT_EQ(StoredSlot(StoredProgress(), 2), c.stored) << "written over";
        }
        EXPECT_EQ(StoredSlot(StoredProgress(), 1).round, 13) << "slot 1's round was saved";
    }
    // A slot as a reset leaves it (round 0, route 0) is a usable empty slot.
    RemoveWrestlersPastTheRoster();
    PutProgress(ProgressWith(kRoster, kSlotOne, {0, 0, 0, 0}));
    testing::internal::CaptureStderr();
    LoadProgress();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(stage[2], 0);
    EXPECT_EQ(CareerSlotLine(2), "2. EMPTY");
}

// Only the player writes over a held slot: a new career started in it (after which it is
// his career like any other, emptied when he loses its first round), an erase that a save
// makes stick (the title menu undoes an erase not yet saved, as it undoes any), a reset.
TEST_F(CareerRun, AHeldSlotIsWrittenOverOnlyByThePlayersOwnWord) {
    const Slot damaged{2000, 1, 7, 8};
    const auto focusSlotTwo = [] {
        CareerMenuScreen menu;
        menu.open();
        Hold(menu, Press(&MenuKeys::down));
        Hold(menu, CareerKeys{}, menu.repeat.ticks());   // the next key waits for the repeat
        return menu;
    };
    const struct {
        const char* what;
        std::function<void()> word;
        Slot written;
    } words[] = {
        {"a new career, its first round lost",
         [&] {
             CareerMenuScreen menu = focusSlotTwo();
             Hold(menu, Press(&MenuKeys::proceed), kLeaveDelay + 1);
             menu.leave();
             ASSERT_EQ(screen, kScreenWrestlers);
             player[playslot] = 9;   // as the career's wrestler page takes the focused one
             PlayFromTheBrowser();
             EXPECT_EQ(StoredSlot(StoredProgress(), 2), (Slot{1, 1, 9, 0})) << "the new career is written";
             DecideRound(false);
         },
         {1, 1, 0, 0}},
        {"an erase, saved with slot 1's round",
         [&] {
             CareerMenuScreen menu = focusSlotTwo();
             Hold(menu, Erase());
             EXPECT_EQ(CareerSlotLine(2), "2. EMPTY");
             TitleMenu title;
             title.open();
             EXPECT_EQ(CareerSlotLine(2), "2. CANNOT BE READ") << "the title undoes an erase not saved";
             menu = focusSlotTwo();
             Hold(menu, Erase());
             playslot = 1;
             PlayFromTheBrowser();
         },
         {1, 1, 0, 0}},
        {"a career reset", [] { ResetCareer(); }, {0, 0, 0, 0}},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.what);
        PutProgress(ProgressWith(kRoster, kSlotOne, damaged));
        testing::internal::CaptureStderr();
        LoadConfig();
        w.word();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(StoredSlot(StoredProgress(), 2), w.written);
        EXPECT_EQ(CareerSlotLine(2), "2. EMPTY");
    }
}

namespace {
constexpr int kStoredHardcoreChampion = 2, kStoredTagChampion1 = 3, kStoredTagChampion2 = 4, kStoredCompleted = 17;

// data.dat with slot 1 playing kSlotOne and the one field as the case has it.
std::vector<int> ProgressHolding(int roster, int field, int stored) {
    std::vector<int> fields = ProgressWith(roster, kSlotOne, {0, 0, 0, 0});
    fields[field] = stored;
    return fields;
}
}  // namespace

// Any other value data.dat holds out of the range the game can use is one damaged value of
// the player's career or titles, a byte's mending away: the game plays on its start value
// and says so, and no save of data.dat writes over it, where each was once written back as
// the start value or the range's nearer end. A Tag champion, which the game reads past, is
// kept as the file holds it, and only one out of range is told.
TEST_F(CareerRun, AValueStoredOutOfRangeIsKeptAsItStandsThroughEverySave) {
    constexpr int kSlotThreeScore = kStoredScore1 + 2;
    struct Case {
        const char* what;
        int field, stored;
        std::optional<int> played;   // what the game plays on, where it has a start value
        bool told;
    } cases[] = {
        {"the World champion below 0", kStoredWorldChampion, -1, 2, true},
        {"the World champion past the last entry", kStoredWorldChampion, kCharLimit + 1, 2, true},
        {"the World champion at the largest int", kStoredWorldChampion, INT_MAX, 2, true},
        {"the Hardcore champion below 0", kStoredHardcoreChampion, -1, 3, true},
        {"the Hardcore champion past the last entry", kStoredHardcoreChampion, kCharLimit + 1, 3, true},
        {"the first Tag champion below 0", kStoredTagChampion1, -1, std::nullopt, true},
        {"the second Tag champion past the last entry", kStoredTagChampion2, kCharLimit + 1, std::nullopt, true},
        {"a Tag champion of the file's, which the game reads past", kStoredTagChampion1, 12, std::nullopt, false},
        {"the completed flag at 2", kStoredCompleted, 2, 1, true},
        {"the completed flag below 0", kStoredCompleted, -1, 0, true},
        {"the completed flag at the smallest int", kStoredCompleted, INT_MIN, 0, true},
        {"the count of matches of the slot played, below 0", kStoredScore1, -1, 0, true},
        {"an empty slot's count at the smallest int", kSlotThreeScore, INT_MIN, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        no_chars = kRoster;
        RemoveWrestlersPastTheRoster();
        PutProgress(ProgressHolding(kRoster, c.field, c.stored));
        testing::internal::CaptureStderr();
        LoadConfig();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("data.dat: holds ") != std::string::npos, c.told) << said;
        EXPECT_EQ(said.find("holds wrestler"), std::string::npos) << "the slot itself plays: " << said;
        if (c.played) {
            EXPECT_EQ(*ProgressFields()[std::size_t(c.field)].value, *c.played);
        }
        EXPECT_EQ(player[1], 4) << "the career plays on";
        for (const auto& s : kSaves) {
            SCOPED_TRACE(s.what);
            s.save();
            const std::vector<int> stored = StoredProgress();
            ASSERT_EQ(stored.size(), 18u);
            EXPECT_EQ(stored[std::size_t(c.field)], c.stored) << "written over";
        }
        EXPECT_EQ(StoredSlot(StoredProgress(), 1).round, 13) << "slot 1's round was saved";
    }
}

// Only the game's own word writes over a held value: a title won (a lost round 37 makes
// character 3 World champion), a career run started again, an erase, a reset; and a save
// that does not land leaves the value held, as the file still holds it.
TEST_F(CareerRun, AHeldValueIsWrittenOverOnlyByTheGamesOwnWord) {
    const struct {
        const char* what;
        int field, stored;
        std::function<void()> word;
        int written;
    } words[] = {
        {"the World champion, round 37 lost", kStoredWorldChampion, -1,
         [] {
             stage[1] = 37;
             playslot = 1;
             PlayFromTheBrowser();
             DecideRound(false);
         },
         3},
        {"the Hardcore champion, a title match won", kStoredHardcoreChampion, 64,
         [] {
             champLine = kChampHardcore;
             pChar[1] = 17;
             WinMatch(1);
             champLine = kNoTitle;
             SaveProgress();
         },
         17},
        {"the completed flag, a career reset", kStoredCompleted, 2, [] { ResetCareer(); }, 0},
        {"slot 1's count of matches, its run started again", kStoredScore1, -1,
         [] {
             playslot = 1;
             TournamentBrowser b;
             ASSERT_TRUE(b.open());
             b.tick(::Restart());
             PlayFromTheBrowser();
             DecideRound(true);
         },
         0},
        {"slot 2's count of matches, the slot erased", kStoredScore1 + 1, -1,
         [] {
             CareerMenuScreen menu;
             menu.open();
             Hold(menu, Press(&MenuKeys::down));
             Hold(menu, CareerKeys{}, menu.repeat.ticks());
             Hold(menu, Erase());
             ASSERT_EQ(playslot, 2);
             SaveProgress();
         },
         0},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.what);
        PutProgress(ProgressHolding(kRoster, w.field, w.stored));
        testing::internal::CaptureStderr();
        LoadConfig();
        // A save that does not land (a folder in the file's place) first: the value stays held.
        plat::removeFile(folder_.path() + "data.dat");
        ASSERT_TRUE(plat::makeFolders(folder_.path() + "data.dat"));
        w.word();
        std::filesystem::remove_all(folder_.path() + "data.dat");
        PutProgress(ProgressHolding(kRoster, w.field, w.stored));
        EXPECT_TRUE(SaveProgress());
        EXPECT_EQ(StoredProgress()[std::size_t(w.field)], w.stored) << "written over after a save that did not land";
        w.word();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(StoredProgress()[std::size_t(w.field)], w.written);
    }
}
