/*
 * Tests the style page, which edits a wrestler's stand, run and strike styles, weapon and moves.
 * The tests cover the random draw of every row and focus skipping hidden rows. They check that Esc
 * restores the opening attributes and that Save writes the entry and adds it to the roster. They
 * confirm the preview neither sees nor changes a match left in memory, and that the theme preview
 * replaces the menu music. StyleTest sets saver to the entry before opening, so the page edits
 * that entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "editor_folder.h"
#include "frontend/editor_fields.h"
#include "frontend/editor_state.h"
#include "frontend/style_editor.h"
#include "frontend/style_rows.h"
#include "match/match_checksum.h"
#include "state/match_state.h"
#include "menu_driver.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/data_folder.h"
#include "state/explosions.h"
#include "state/items.h"
#include "state/move_catalogue.h"
#include "state/roster.h"
#include "state/slot_figure.h"
#include "state/sound_catalogue.h"
#include "state/state_checksum.h"
#include "state/weapons.h"
#include "storage/roster_record.h"
#include "storage/wrestler_file.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace menu_test;

namespace {

// The weapon type the preview test leaves on the floor, as a match would.
constexpr int kTNT = 7;

class StyleTest : public EditorFolderTest {
protected:
    void Open(int entry) {
        saver = entry;
        page = {};
        page.open();
    }
    void Press(int row, const MenuKeys& keys) {
        page.focus = row;
        page.repeat = {};
        Hold(page, keys);
    }
    StylePage page;
};

}  // namespace

// Over 200 passes of every row, each value stays at or above lo and below hi. A row whose lo
// exceeds hi is a weapon row, drawn from 0 up to weaps_available. The save row leaves the fields
// as they were.
TEST(RandomMoves, EveryRowDrawsInsideItsRangeButNeverItsTopAndRow46ChangesNothing) {
    plat::seedRandom(7);
    for (int pass = 0; pass < 200; ++pass) {
        for (int row = 1; row <= kStyleRows; ++row) {
            RandomMoves(row);
            const StyleRow& r = StyleRowAt(row);
            // StyleFields is indexed from 0, so row r's field is at r - 1.
            const int v = *StyleFields()[std::size_t(row - 1)].temp;
            if (r.lo > r.hi) {
                EXPECT_TRUE(v >= 0 && v < weaps_available) << "weapon " << v;
                continue;
            }
            EXPECT_GE(v, r.lo) << row;
            EXPECT_LT(v, r.hi) << row;
        }
        EXPECT_EQ(tempHeel, 0) << "every random wrestler starts as a face";
    }
    const int before = tempMovA;
    RandomMoves(kStyleSaveRow);
    EXPECT_EQ(tempMovA, before);
}

// Stand, run and weapon open at fixed values, while the punch style is drawn and is at least 1.
TEST_F(StyleTest, AnEntryWithoutAStyleOpensRandomisedWithTheFixedStartValues) {
    WriteRoster(3);
    StoreEntry(4, NewWrestlerEntry());
    Open(4);
    EXPECT_EQ(tempStandStyle, 2);
    EXPECT_EQ(tempRunStyle, 1);
    EXPECT_EQ(tempWeapon, 0);
    EXPECT_GE(tempPunchStyle, 1);
    page.close();
}

// Down from 6 skips 7, and Down from 12 skips 13 and 14. Values wrap as well: belt style 4 goes
// Right to 1, and run style 1 goes Left to 16.
TEST_F(StyleTest, FocusPassesOverTheHiddenRowsAndComesRound) {
    WriteRoster(3);
    Open(2);
    struct Case {
        int from;
        MenuKeys keys;
        int to;
    } cases[] = {{6, Down(), 8}, {8, Up(), 6}, {12, Down(), 15}, {15, Up(), 12}, {1, Up(), 46}, {46, Down(), 1}};
    for (const Case& c : cases) {
        Press(c.from, c.keys);
        EXPECT_EQ(page.focus, c.to) << c.from;
    }
    tempBeltStyle = 4;
    Press(6, Right());
    EXPECT_EQ(tempBeltStyle, 1);
    tempRunStyle = 1;
    Press(2, Left());
    EXPECT_EQ(tempRunStyle, 16);
    page.close();
}

// charStr[2] holds an unsaved 99, but Esc puts back origStr, 17. The move changed on row 30 never
// reaches charMovB, and no file changes.
TEST_F(StyleTest, EscPutsBackTheOpeningAttributesAndWritesNothing) {
    WriteRoster(3);
    const FileBytes before = AllFiles();
    origStr = 17;
    charStr[2] = 99;   // the profile page's edit, not saved
    Open(2);
    Press(30, Right());
    Hold(page, Esc(), kLeaveDelay + 1);
    ASSERT_EQ(go, -1);
    const int storedMove = charMovB[2];
    page.leave();
    EXPECT_EQ(screen, kScreenProfile);
    EXPECT_EQ(charStr[2], 17);
    EXPECT_EQ(charMovB[2], storedMove);
    EXPECT_EQ(AllFiles(), before);
}

// Return on a row moves focus to the save row, and a second Return saves. Kick style is zeroed in
// memory before Load, so the matching value must have come from the file.
TEST_F(StyleTest, SaveWritesEveryRowAndANewEntryJoinsTheRoster) {
    WriteRoster(3);
    StoreEntry(4, NewWrestlerEntry());
    charName[4] = "Fresh";
    Open(4);
    Press(9, Right());
    const int kick = tempKickStyle;
    Press(9, Return());
    EXPECT_EQ(page.focus, kStyleSaveRow);
    Hold(page, Return(), kLeaveDelay);
    ASSERT_EQ(go, 1);
    page.leave();
    EXPECT_EQ(screen, kScreenEditorGrid);
    EXPECT_EQ(no_chars, 4);
    charKickStyle[4] = 0;
    Load();
    EXPECT_EQ(charName[4], "Fresh");
    EXPECT_EQ(charKickStyle[4], kick);
    EXPECT_EQ(charStandStyle[4], 2);
}

// The page gets an empty arena, with playing 0 and no weapons, items, blasts or third wrestler.
// When the page leaves, the match's values are back as they were.
TEST_F(StyleTest, ThePreviewSeesNothingOfTheLastMatchAndChangesNothingOfIt) {
    WriteRoster(3);
    // What a match left behind: TNT on the floor where the preview stands, items, a
    // blast under way, a third wrestler.
    no_weaps = 2;
    weapType[1] = kTNT;
    weapX[1] = 235;
    weapY[1] = 150;
    no_items = 3;
    iType[1] = 1;
    iX[1] = 240;
    exState[1] = 1;
    exTim[1] = 40;
    pChar[3] = 2;
    wX[3] = 230;
    playing = 1;
    go = gotim = 0;
    AddMatchChecksumPart();
    const std::uint64_t before = StateChecksum();
    const std::uint64_t random = plat::randomState();
    const int screenBefore = screen;
    Open(2);
    EXPECT_EQ(playing, 0);
    EXPECT_EQ(no_weaps + no_items + weapType[1] + iType[1] + exState[1] + pChar[3], 0)
        << "an arena of the preview's own";
    // Puts focus on each move row in turn, then runs 200 idle ticks.
    for (int row = kFirstMoveRow; row <= kStyleRows; ++row) Press(row, Keys());
    Hold(page, Keys(), 200);
    Hold(page, Esc(), kLeaveDelay);
    page.leave();
    EXPECT_EQ(weapType[1], kTNT);
    EXPECT_EQ(exTim[1], 40);
    EXPECT_EQ(playing, 1);
    // What the page itself may change: the game's numbers (its talking faces and random
    // picks draw from them) and the screen's own loop values.
    plat::seedRandom(random);
    screen = screenBefore;
    go = gotim = 0;
    EXPECT_EQ(StateChecksum(), before);
}

// The entrance-theme preview: the theme wraps round, the pitch is held in range, and the
// theme takes the menu music's place on its channel.
TEST(ThemePreview, PlaysTheEditedThemeInPlaceOfTheMenuMusic) {
    // Points appData at the test data folder for the sound files, and restores it at the end.
    const std::string savedData = appData;
    appData = testing_support::dataFolder();
    testing_support::HeadlessSession session;
    LoadSoundCatalogue();
    const char* const themeFiles[] = {"music/silence.ogg", "music/theme01.ogg", "music/theme02.ogg"};
    // A theme out of range goes to the opposite end however far out it is, not to a remainder: -1
    // and -7 give 2, while 3 and INT_MAX give 0. Pitch is clamped to 5000 through 24000.
    struct Case {
        int theme, pitch;
        int wantTheme, wantPitch;
    } cases[] = {
        {1, 8000, 1, 8000},        {0, 5000, 0, 5000},       {2, 24000, 2, 24000},
        {-1, 4999, 2, 5000},       {3, 24001, 0, 24000},     {-7, INT_MIN, 2, 5000},
        {INT_MAX, INT_MAX, 0, 24000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("theme " + std::to_string(c.theme) + ", pitch " + std::to_string(c.pitch));
        StartMenuMusic();
        const plat::Channel music = chSong;
        ASSERT_TRUE(plat::channelPlaying(music));
        plat::clearPlayLog();
        tempTheme = c.theme;
        tempPitch = c.pitch;
        EXPECT_EQ(PlayTheme(), 0);
        EXPECT_EQ(tempTheme, c.wantTheme);
        EXPECT_EQ(tempPitch, c.wantPitch);
        EXPECT_FALSE(plat::channelPlaying(music)) << "the menu music stops";
        ASSERT_EQ(plat::playLog().size(), 1u);
        const std::string& played = plat::playLog()[0].path;
        const std::string want = themeFiles[c.wantTheme];
        // Compares only the tail of the played path; min keeps substr in range when the path is
        // shorter than the name.
        EXPECT_EQ(played.substr(played.size() - std::min(played.size(), want.size())), want);
        EXPECT_EQ(plat::playLog()[0].channel, chSong) << "the theme plays on the music's channel";
        plat::stopChannel(chSong);
    }
    appData = savedData;
}
