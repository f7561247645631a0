/*
 * Runs the profile editor page frame by frame against a roster written into a temporary folder,
 * feeding it fake key and text events. Each test opens the page on one entry, drives it through
 * ticks, name edits and draws, and then reads the shared temp* values, focus, screen and go, or
 * compares the saved files byte for byte. The tests check name typing, which rows focus can rest
 * on, leaving by Save, Esc or the style page, the career's limits on attributes, and how costume
 * parts follow the head.
 */
#include <gtest/gtest.h>

#include <set>

#include "editor_folder.h"
#include "frontend/costume_rules.h"
#include "frontend/editor_state.h"
#include "frontend/profile_editor.h"
#include "menu_driver.h"
#include "platform/input.h"
#include "platform/layers.h"
#include "platform/text_input.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/roster_record.h"
#include "storage/wrestler_file.h"

using namespace menu_test;

namespace {

// Text arrives as a text event, apart from keys, so typed letters and Backspace can sit in the
// same frame.
void Type(const char* text) { plat::detail::textEvent(text); }
// A down then an up, so the key reads as one tap and not as held.
void Tap(int vk) {
    plat::detail::keyEvent(vk, true);
    plat::detail::keyEvent(vk, false);
}

class ProfileTest : public EditorFolderTest {
protected:
    // A fresh page for each open, so no focus or repeat state carries over from an earlier open.
    void Open(int entry) {
        saver = entry;
        page = {};
        page.open();
    }
    // One frame: a tick with the keys, the name's edit, the drawing.
    void Frame(const MenuKeys& keys = Keys()) {
        page.tick(keys);
        page.typeName();
        page.draw();
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) Frame();
    }
    // Clearing repeat lets every Press act at once, even when the same key acted on the frame
    // before.
    void Press(int row, const MenuKeys& keys) {
        page.focus = row;
        page.repeat = {};
        Frame(keys);
    }
    ProfilePage page;
};

}  // namespace

TEST_F(ProfileTest, TheNameTakesLettersAndBlanksOneAFrameOnlyOnTheNameRow) {
    WriteRoster(3);
    Open(2);
    EXPECT_EQ(tempName, "Wrestler 2");
    Tap(plat::vk::Backspace);
    Type("X\xc3\xa9");   // UTF-8 for e with an acute accent
    // Backspace and "Xé" are both waiting; only the Backspace is applied on this frame.
    Frame();
    EXPECT_EQ(tempName, "Wrestler ") << "one edit a frame: the Backspace first";
    Frames(3);
    EXPECT_EQ(tempName, "Wrestler X") << "no letters beyond A to Z";
    // Twelve taps are more than "Wrestler X" has letters, so a Backspace on an empty name also has
    // to leave it empty.
    for (int n = 0; n < 12; ++n) {
        Tap(plat::vk::Backspace);
        Frame();
    }
    ASSERT_EQ(tempName, "");
    // "abc1DEFGHIJKLMNOP" keeps a, b and c, drops the 1, then keeps D to O, which makes 15
    // letters; the P is dropped.
    Type("abc1DEFGHIJKLMNOP");
    Frame();
    EXPECT_EQ(tempName, "a");
    Frames(20);
    EXPECT_EQ(tempName, "abcDEFGHIJKLMNO") << "no digits, and no more than 15 characters";

    Press(kRowHead, Keys());
    Type("zz");
    Tap(plat::vk::Backspace);
    Frame();
    page.focus = kRowName;
    Frames(3);
    EXPECT_EQ(tempName, "abcDEFGHIJKLMNO") << "what was typed on the head row is gone";
}

TEST_F(ProfileTest, FocusRestsOnlyOnDrawnRows) {
    WriteRoster(3);
    Open(2);
    const std::set<int> drawn = {kRowName,  kRowHead,      kRowBody,  kRowLegs,    kRowStamina,
                                 kRowPower, kRowTechnique, kRowSpeed, kRowProceed, kRowSave};
    std::set<int> seen;
    // Thirty steps down and then thirty up pass every row, so seen must come to equal drawn.
    for (const MenuKeys& keys : {Down(), Up()}) {
        for (int n = 0; n < 30; ++n) {
            page.repeat = {};
            Frame(keys);
            EXPECT_TRUE(drawn.count(page.focus)) << page.focus;
            seen.insert(page.focus);
        }
    }
    EXPECT_EQ(seen, drawn);
}

// The friend, enemy and manager have no rows; a Left or Right in the tick that steps
// down from the speed row reaches the friend all the same.
TEST_F(ProfileTest, ASideKeyWithTheStepOffTheSpeedRowActsOnTheFriend) {
    WriteRoster(3);
    Open(2);
    tempFriend = 0;
    MenuKeys keys = Down();
    keys.right = true;
    Press(kRowSpeed, keys);
    EXPECT_EQ(tempFriend, 1);
    EXPECT_EQ(page.focus, kRowProceed);
}

TEST_F(ProfileTest, ANewEntryWithoutAStyleCannotTakeTheSaveRow) {
    WriteRoster(3);
    StoreEntry(4, NewWrestlerEntry());
    Open(4);
    // With no style set, the Save row is never reached, so Down from Proceed wraps round to the
    // name.
    EXPECT_EQ(page.lastRow(), kRowProceed);
    Press(kRowProceed, Down());
    EXPECT_EQ(page.focus, kRowName);
    Press(kRowPower, Return());
    EXPECT_EQ(page.focus, kRowName) << "Return on a value row goes to the save row, round to the name here";
}

TEST_F(ProfileTest, ANewEntrysEditsSurviveATripToTheStylePageAndBack) {
    WriteRoster(3);
    StoreEntry(4, NewWrestlerEntry());
    Open(4);
    // "New Wrestler" has 12 letters, so only "ste" fits under the limit of 15; the r is dropped.
    Type("ster");
    Frames(4);
    Press(kRowHead, Right());
    Press(kRowPower, Right());
    Press(kRowProceed, Return());
    // Holding Return for kLeaveDelay frames sets go to 1, and leave() then goes on to the style
    // screen.
    Hold(page, Return(), kLeaveDelay);
    ASSERT_EQ(go, 1);
    page.leave();
    ASSERT_EQ(screen, kScreenStyle);
    // The style page's Esc puts back the attributes the profile page opened with.
    charPop[saver] = origPop;
    charEnd[saver] = origEnd;
    charStr[saver] = origStr;
    charSkl[saver] = origSkl;
    charAgl[saver] = origAgl;
    Open(4);
    EXPECT_EQ(tempName, "New Wrestlerste");
    EXPECT_EQ(tempHead1, 2);
    EXPECT_EQ(tempStr, 50);
    EXPECT_EQ(no_chars, 3) << "nothing saved";
}

TEST_F(ProfileTest, SaveWritesTheEntryAndEscWritesNothing) {
    WriteRoster(3);
    const FileBytes before = AllFiles();
    Open(2);
    Press(kRowStamina, Left());
    // Esc needs one frame more than kLeaveDelay before go turns -1.
    Hold(page, Esc(), kLeaveDelay + 1);
    ASSERT_EQ(go, -1);
    page.leave();
    EXPECT_EQ(screen, kScreenEditorGrid);
    EXPECT_EQ(AllFiles(), before);

    Open(2);
    const int stamina = tempEnd;
    Press(kRowStamina, Left());
    Press(kRowSave, Keys());
    Hold(page, Return(), kLeaveDelay);
    page.leave();
    EXPECT_EQ(screen, kScreenEditorGrid);
    FileBytes expected = Bytes(2);
    // The offset is 4 + 10 + 4 * 7 = 42; the test expects only this byte of the entry to change,
    // lowered by the one Left.
    const std::size_t at = 4 + 10 + 4 * 7;   // the stamina field
    expected[at] = std::uint8_t(stamina - 1);
    EXPECT_EQ(Bytes(2), expected);
}

TEST_F(ProfileTest, InTheCareerAttributesOnlyRiseByTenAndEscGoesBackToTheCareer) {
    WriteRoster(3);
    // game is shared state: 1 puts the page in career mode, and it is set back to 0 at the end.
    game = 1;
    Open(2);
    const int start = tempStr;
    for (int n = 0; n < 15; ++n) Press(kRowPower, Right());
    EXPECT_EQ(tempStr, std::min(100, start + kCareerPoints));
    for (int n = 0; n < 15; ++n) Press(kRowPower, Left());
    EXPECT_EQ(tempStr, start) << "never below the value the page opened with";
    Press(kRowPower, Space());
    EXPECT_EQ(tempStr, start) << "no random attributes in the career";
    Hold(page, Esc(), kLeaveDelay + 1);
    page.leave();
    EXPECT_EQ(screen, kScreenTournament);
    game = 0;
}

TEST(CostumeRules, BodyAndLegsFollowTheHead) {
    struct Case {
        int head, body, legs;
        int wantHead, wantBody, wantLegs;
    } cases[] = {
        {13, 5, 5, 13, 42, 48},    // heads 13..46 take bodies 21..42
        {66, 5, 5, 1, 5, 5},       // past the last head round to the first
        {67, 60, 40, 65, 60, 40},  // and back from the first to the last
        {20, 43, 31, 20, 21, 40},
        {48, 10, 10, 48, 52, 48},
        {62, 20, 20, 62, 59, 20},  // head 62 takes the bodies of heads 63 and 64
        {65, 60, 49, 65, 60, 31},
    };
    for (const Case& c : cases) {
        int head = c.head, body = c.body, legs = c.legs;
        ApplyCostumeRules(head, body, legs);
        EXPECT_EQ(head, c.wantHead) << c.head;
        EXPECT_EQ(body, c.wantBody) << c.head;
        EXPECT_EQ(legs, c.wantLegs) << c.head;
    }
}
