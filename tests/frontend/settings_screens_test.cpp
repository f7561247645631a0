#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor_folder.h"
#include "frontend/options_screen.h"
#include "frontend/redefine_controls.h"
#include "frontend/team_setup.h"
#include "match/human_control.h"
#include "menu_driver.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/layers.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/key_codes.h"
#include "state/match_settings.h"
#include "state/options.h"
#include "state/progress.h"
#include "storage/file_reports.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"

using namespace menu_test;

namespace {

class OptionsTest : public EditorFolderTest {
protected:
    void SetUp() override {
        EditorFolderTest::SetUp();
        optDifficulty = 2;
        optLength = 0;
        optMeters = 1;
        optBig = 0;
        optFullscreen = 0;
        completed = 0;
        SaveConfig();
        SaveGraphics();
    }
    void Open() {
        menu = {};
        menu.open();
    }
    void Press(int row, const MenuKeys& keys) {
        menu.focus = row;
        menu.repeat = {};
        Hold(menu, keys);
    }
    FileBytes File(const std::string& name) {
        FileBytes bytes;
        plat::readWholeFile(appSupport + name, bytes);
        return bytes;
    }
    OptionsMenu menu;
};

}  // namespace

TEST_F(OptionsTest, ValuesStopOrComeRoundAsEachRowSays) {
    Open();
    struct Case {
        int row;
        int* setting;
        int from;
        MenuKeys keys;
        int want;
    } cases[] = {
        {kOptLevel, &optDifficulty, 4, Right(), 4}, {kOptLevel, &optDifficulty, 0, Left(), 0},
        {kOptDamage, &optLength, 1, Right(), 0},    {kOptDamage, &optLength, 0, Left(), 1},
        {kOptMeters, &optMeters, 2, Right(), 2},    {kOptMeters, &optMeters, 0, Left(), 0},
        {kOptBigHeads, &optBig, 0, Right(), 0},     // locked until the tournament is won
    };
    for (const Case& c : cases) {
        *c.setting = c.from;
        Press(c.row, c.keys);
        EXPECT_EQ(*c.setting, c.want) << menuoptions[c.row];
    }
    completed = 1;
    Press(kOptBigHeads, Right());
    EXPECT_EQ(optBig, 1);
}

// A Big Head Mode that config.dat holds out of its range plays as the Options row shows it,
// the career completed or not: the row brings such a value to Off while the career is not
// completed, where the value held to its range played big heads under it in every match.
// Standard error says the value played, and the file keeps its own until the player sets
// the row. (A Big Head Mode of 1 before the career is completed plays big heads under an
// Off row until the Options are next saved: the rules' own.)
TEST_F(OptionsTest, ABigHeadModeOutOfItsRangePlaysAsItsRowShowsIt) {
    const struct {
        std::int32_t stored;
        int completed;
        const char* shown;   // the row, and what every match plays
        const char* told;    // standard error, after the file's path
    } cases[] = {
        {5, 0, "Off", "holds 5 for Big Head Mode, above 1; the game plays on 0,"},
        {-3, 0, "Off", "holds -3 for Big Head Mode, below 0; the game plays on 0,"},
        {5, 1, "On", "holds 5 for Big Head Mode, above 1; the game plays on 1,"},
        {-3, 1, "Off", "holds -3 for Big Head Mode, below 0; the game plays on 0,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.completed ? ", the career completed" : ", the career not yet"));
        SetProgressValue(completed, c.completed);
        ASSERT_TRUE(SaveProgress());
        FileBytes config;
        for (const std::int32_t v : {2, 0, 1, c.stored, 1, 2, 1})
            for (int i = 0; i < 4; ++i) config.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
        ASSERT_TRUE(plat::writeFileAtomic(appSupport + "config.dat", config.data(), config.size()));
        ForgetToldFileDamage();
        testing::internal::CaptureStderr();
        LoadConfig();   // as each title does before a match
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(optBig != 0 ? "On" : "Off", std::string(c.shown)) << "in a match";
        EXPECT_NE(said.find(appSupport + "config.dat: " + c.told), std::string::npos) << said;
        Open();
        Settle(menu);
        EXPECT_EQ(menuvalues[kOptBigHeads], c.shown) << "on the Options screen";
        Hold(menu, Esc());
        menu.leave();
        EXPECT_EQ(File("config.dat"), config) << "kept as the file holds it until the player sets the row";
    }
}

TEST_F(OptionsTest, TheDisplayModeStaysAsItWasUntilThePlayerChangesItAndIsAlwaysAKnownMode) {
    Open();
    Settle(menu);
    Hold(menu, Esc());
    const FileBytes before = File("graphics.dat");
    menu.leave();
    EXPECT_EQ(File("graphics.dat"), before) << "a new player's window is left alone";
    EXPECT_EQ(optFullscreen, 0);

    for (const int stored : {-4, 9, 1000}) {
        optFullscreen = stored;
        Open();
        EXPECT_GE(menu.mode, 2);
        EXPECT_LE(menu.mode, 3);
    }
    // The row offers the wide window and, where the display has it, the full screen; the
    // 800 x 600 modes are left the moment the player steps the row, either way.
    for (const bool fullScreens : {false, true}) {
        for (const MenuKeys& step : {Left(), Right()}) {
            optFullscreen = 0;
            Open();
            menu.fullScreens = fullScreens;
            std::set<int> seen;
            for (int n = 0; n < 8; ++n) {
                Press(kOptMode, step);
                seen.insert(menu.mode);
            }
            const std::set<int> offered = fullScreens ? std::set<int>{2, 3} : std::set<int>{2};
            EXPECT_EQ(seen, offered) << fullScreens;
        }
    }
}

TEST_F(OptionsTest, EscSavesLikeSaveAndExitButTheRedefinitionRowsDoNot) {
    Open();
    Press(kOptLevel, Right());
    Settle(menu);
    Hold(menu, Esc());
    menu.leave();
    EXPECT_EQ(screen, kScreenTitles);
    const FileBytes byEsc = File("config.dat");

    optDifficulty = 2;
    SaveConfig();
    Open();
    Press(kOptLevel, Right());
    Press(kOptSave, Keys());
    Hold(menu, Return(), kLeaveDelay);
    ASSERT_EQ(go, 1);
    menu.leave();
    EXPECT_EQ(File("config.dat"), byEsc);

    optDifficulty = 2;
    SaveConfig();
    const FileBytes saved = File("config.dat");
    Open();
    Press(kOptLevel, Right());
    Press(kOptKeys, Keys());
    Hold(menu, Return(), kLeaveDelay);
    menu.leave();
    EXPECT_EQ(screen, kScreenRedefineKeys);
    EXPECT_EQ(File("config.dat"), saved);
    EXPECT_EQ(optDifficulty, 3) << "the change holds in memory";
}

// ---- key and pad redefinition -----------------------------------------------------------

namespace {

class RedefineTest : public EditorFolderTest {
protected:
    void SetUp() override {
        EditorFolderTest::SetUp();
        DefaultKeys();
        DefaultButtons();
        SaveControls();
    }
    void Open(bool pad) {
        page = {};
        page.open(pad);
        Settle(page);
    }
    // Return on a command row, then the key held until the capture takes it.
    void Capture(int row, int vk) {
        page.focus = row;
        page.repeat = {};
        Hold(page, Return());
        ASSERT_EQ(page.capturing, row);
        Hold(page, Keys(), 3);
        EXPECT_EQ(page.capturing, row) << "waits, frame by frame";
        plat::detail::keyEvent(vk, true);
        Hold(page, Keys());
        plat::detail::keyEvent(vk, false);
        EXPECT_EQ(page.capturing, 0);
        Hold(page, Keys(), kRepeatTicks);
    }
    RedefinePage page;
};

}  // namespace

TEST_F(RedefineTest, EveryKeyRedefinedSavedAndReadBackDrivesTheCommands) {
    Open(false);
    const int keys[] = {'J', 'K', 'L', 'U', 'I', 'O'};
    const int codes[] = {36, 37, 38, 22, 23, 24};   // their old scan codes
    for (int row = 1; row <= kCommandRows; ++row) Capture(row, keys[row - 1]);
    page.focus = kRowSaveControls;
    Hold(page, Return());
    ASSERT_EQ(go, 1);
    page.leave();
    EXPECT_EQ(screen, kScreenOptions);

    keyPunch = keyKick = keyGrab = keyPin = keyTaunt = keyPick = 0;
    LoadConfig();   // as the next start does
    const int* bound[] = {&keyPunch, &keyKick, &keyGrab, &keyPin, &keyTaunt, &keyPick};
    for (int n = 0; n < kCommandRows; ++n) EXPECT_EQ(*bound[n], codes[n]) << n;

    plat::detail::keyEvent('J', true);
    plat::detail::keyEvent('O', true);
    const HeldControls held = LiveControls();
    EXPECT_TRUE(held.keys.punch);
    EXPECT_TRUE(held.keys.pick);
    EXPECT_FALSE(held.keys.kick);
    plat::detail::keyEvent('J', false);
    plat::detail::keyEvent('O', false);
}

TEST_F(RedefineTest, EscCancelsACaptureWithoutLeavingThePage) {
    Open(false);
    page.focus = 1;
    Hold(page, Return());
    ASSERT_EQ(page.capturing, 1);
    Hold(page, Esc(), 40);
    EXPECT_EQ(page.capturing, 0);
    EXPECT_EQ(keyPunch, scan::A);
    EXPECT_EQ(go, 0) << "the Esc that cancelled is still held";
    Hold(page, Keys());
    Hold(page, Esc());
    EXPECT_EQ(go, -1);
}

TEST_F(RedefineTest, AReturnStillDownWhenTheNewKeyComesOpensNoSecondCapture) {
    Open(false);
    page.focus = 1;
    Hold(page, Return());
    ASSERT_EQ(page.capturing, 1);
    plat::detail::keyEvent('J', true);
    Hold(page, Return());
    plat::detail::keyEvent('J', false);
    EXPECT_EQ(page.capturing, 0);
    EXPECT_EQ(keyPunch, 36) << "J";
    Hold(page, Return(), 3 * kRepeatTicks);
    EXPECT_EQ(page.capturing, 0) << "the same Return, held on";
    Hold(page, Keys());
    Hold(page, Return());
    EXPECT_EQ(page.capturing, 1) << "a new press";
}

TEST_F(RedefineTest, ThePadPageForfeitsACommandWithDeleteOrBackspace) {
    Open(true);
    for (const int vk : {plat::vk::Delete, plat::vk::Backspace}) {
        buttonKick = 1;
        Capture(2, vk);
        EXPECT_EQ(buttonKick, 0) << vk;
    }
    EXPECT_EQ(keyKick, scan::Z) << "the other page's bindings stay";
}

namespace {
// The team set-up of a match of that kind, the keys pressed there, and left for the match.
void LeaveTeamSetup(int teamKind, const MenuKeys& keys) {
    no_wrestlers = 4;
    no_refs = 1;
    no_plays = 5;
    teams = teamKind;
    TeamSetupMenu menu;
    menu.open();
    Settle(menu);
    menu.repeat = {};
    Hold(menu, keys);
    Hold(menu, Return());
    ASSERT_EQ(go, 1);
    menu.leave();
    go = 0;
}
}  // namespace

// The team set-up's choice of who gets the controller after a tag is a setting like the
// options screen's: the title menu reads config.dat again before the next match, and a
// choice kept only in memory was undone there. A team match without tags forces the
// setting on for itself and must not store that over the player's choice.
TEST_F(EditorFolderTest, TheTagControlChoiceOutlastsTheTitleMenu) {
    optTagControl = 1;
    ASSERT_TRUE(SaveConfig());
    LeaveTeamSetup(2, Space());
    ASSERT_EQ(optTagControl, 0);
    LoadConfig();
    EXPECT_EQ(optTagControl, 0) << "the controller goes with the tag in the next match too";

    LeaveTeamSetup(1, Keys());
    EXPECT_EQ(optTagControl, 1) << "forced on for a match without tags";
    LoadConfig();
    EXPECT_EQ(optTagControl, 0) << "and the stored choice stays as it was";
}

// A setting its file holds that the game cannot use stays in the file through the saves
// that leave it untouched, and goes where the player sets it on its screen: a row of the
// options stepped (and stepped back: he chose it), a key or a button taken, the tag control
// toggled. Each save writes the rest of its file as it stood.
TEST_F(EditorFolderTest, ASettingTheGameCouldNotUseGoesOnlyWhereThePlayerSetsIt) {
    // The row stepped one way and back, where its value stops at an end too.
    const auto options = [](int row, bool leftFirst) {
        return [row, leftFirst] {
            OptionsMenu menu;
            menu.open();
            menu.fullScreens = true;
            for (const MenuKeys& step : {leftFirst ? Left() : Right(), leftFirst ? Right() : Left()}) {
                menu.focus = row;
                menu.repeat = {};
                Hold(menu, step);
            }
            Settle(menu);
            Hold(menu, Esc());
            menu.leave();
        };
    };
    const auto redefine = [](bool pad, int row, int vk) {
        return [=] {
            RedefinePage page;
            page.open(pad);
            Settle(page);
            page.focus = row;
            Hold(page, Return());
            plat::detail::keyEvent(vk, true);
            Hold(page, Keys());
            plat::detail::keyEvent(vk, false);
            Hold(page, Keys(), kRepeatTicks);
            page.focus = kRowSaveControls;
            Hold(page, Return());
            page.leave();
        };
    };
    const struct {
        const char* what;
        const char* file;
        std::vector<std::int32_t> stored;   // the file, with the value the game cannot use
        std::function<void()> act;
        std::vector<std::int32_t> saved;    // the file after it
    } cases[] = {
        {"the CPU Level stepped and back", "config.dat", {99, 0, 1, 0, 1, 2, 1}, options(kOptLevel, true),
         {4, 0, 1, 0, 1, 2, 1}},
        {"the Damage stepped and back", "config.dat", {2, 5, 1, 0, 1, 2, 1}, options(kOptDamage, true),
         {2, 1, 1, 0, 1, 2, 1}},
        {"the Life Meters stepped and back", "config.dat", {2, 0, -5, 0, 1, 2, 1}, options(kOptMeters, false),
         {2, 0, 0, 0, 1, 2, 1}},
        {"the Big Head Mode stepped and back", "config.dat", {2, 0, 1, 7, 1, 2, 1}, options(kOptBigHeads, true),
         {2, 0, 1, 1, 1, 2, 1}},
        {"another row stepped", "config.dat", {99, 0, 1, 0, 1, 2, 1}, options(kOptDamage, true), {99, 0, 1, 0, 1, 2, 1}},
        {"the Screen mode stepped", "graphics.dat", {77}, options(kOptMode, false), {2}},
        {"the Punch key taken", "controls.dat", {44, 45, 46, 300, 31, 32, 1, 2, 3, 4, 5, 6},
         redefine(false, 1, 'J'), {44, 45, 46, 36, 31, 32, 1, 2, 3, 4, 5, 6}},
        {"the Kick key taken", "controls.dat", {44, 45, 46, 300, 31, 32, 1, 2, 3, 4, 5, 6},
         redefine(false, 2, 'J'), {36, 45, 46, 300, 31, 32, 1, 2, 3, 4, 5, 6}},
        {"the Kick button given up", "controls.dat", {44, 45, 46, 30, 31, 32, 9, 2, 3, 4, 5, 6},
         redefine(true, 2, plat::vk::Delete), {44, 45, 46, 30, 31, 32, 0, 2, 3, 4, 5, 6}},
        {"the Tag Control toggled", "config.dat", {2, 0, 1, 0, 1, 2, 3}, [] { LeaveTeamSetup(2, Space()); }, {2, 0, 1, 0, 1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileBytes stored;
        for (const std::int32_t v : c.stored)
            for (int i = 0; i < 4; ++i) stored.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
        ASSERT_TRUE(plat::writeFileAtomic(appSupport + c.file, stored.data(), stored.size()));
        // A completed career, as data.dat holds it when the settings are read: the big
        // heads' row is open, and a Big Head Mode out of its range plays as On.
        SetProgressValue(completed, 1);
        ASSERT_TRUE(SaveProgress());
        testing::internal::CaptureStderr();
        LoadConfig();
        LoadGraphics();
        c.act();
        testing::internal::GetCapturedStderr();
        FileBytes saved, want;
        plat::readWholeFile(appSupport + c.file, saved);
        for (const std::int32_t v : c.saved)
            for (int i = 0; i < 4; ++i) want.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
        EXPECT_EQ(saved, want);
        plat::removeFile(appSupport + c.file);
    }
    completed = 0;
}
