/*
 * Checks the shell's input layer against a headless session. It covers the VKEY table from old
 * scan codes to key codes, VKeyDown's bounds and that it reads without consuming, KeyName's labels
 * for the controls screen, joyxdir and joyydir from pad axes and D-pad, and Wordprocess editing a
 * string from queued backspaces and typed text. Events are fed through the plat::detail hooks, so
 * each input test builds its own HeadlessSession first.
 */
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/layers.h"
#include "platform/text_input.h"
#include "shell/game.h"
#include "shell/keys.h"
#include "support/headless_session.h"

using testing_support::HeadlessSession;

// Each case is an old code and the key code VKEY must hold at that index; codes 28 and 156 both
// holding 13 is what lets keypad Enter read as Return in the next test.
TEST(KeyTable, OldScanCodesReachTheirKeys) {
    struct Case {
        int old, key;
    };
    for (Case c : {Case{1, 27}, Case{11, '0'}, Case{16, 'Q'}, Case{28, 13}, Case{43, 226}, Case{56, 164},
                   Case{57, 32}, Case{85, 122}, Case{86, 123}, Case{141, 187}, Case{156, 13}, Case{157, 163},
                   Case{183, 44}, Case{200, 38}, Case{203, 37}, Case{205, 39}, Case{208, 40}, Case{211, 46}})
        EXPECT_EQ(VKEY[std::size_t(c.old)], c.key) << "old code " << c.old;
    // Codes with no key hold 0, which VKeyDown reads as never down; 184 is among them, matching
    // the Right Alt check below.
    for (int none : {0, 58, 69, 70, 84, 87, 88, 140, 184, 212, 237}) EXPECT_EQ(VKEY[std::size_t(none)], 0) << none;
}

TEST(KeyTable, VKeyDownIsBoundedAndDoesNotConsume) {
    HeadlessSession session;
    plat::detail::keyEvent(plat::vk::LAlt, true);
    // Right Alt is held too, so the 0 read for code 184 shows the table has no entry, not that the
    // key is up.
    plat::detail::keyEvent(plat::vk::RAlt, true);
    plat::detail::keyEvent(plat::vk::Return, true);
    // Code 56 reads the Left Alt pressed above, and reading it again gives the same answer.
    EXPECT_EQ(VKeyDown(56), 1);
    EXPECT_EQ(VKeyDown(56), 1) << "held keys read down on every call";
    EXPECT_EQ(VKeyDown(184), 0) << "Right Alt has no key code";
    EXPECT_EQ(VKeyDown(28), 1);
    EXPECT_EQ(VKeyDown(156), 1) << "keypad Enter's old code reads Return";
    // Code 58 has no key in the table, so it reads 0 even while other keys are held.
    EXPECT_EQ(VKeyDown(58), 0);
    EXPECT_EQ(VKeyDown(0), 0);
    // The redefinition scan asks about every code up to 255, and a corrupt controls file
    // can hold anything: none of these may read past the table.
    for (int code : {238, 250, 255, 256, 100000, -1, -100000}) EXPECT_EQ(VKeyDown(code), 0) << code;
    // After repeated reads of codes 28 and 156 the Return hit is still pending, so VKeyDown looks
    // at held state and leaves the hit queue untouched.
    EXPECT_EQ(plat::keyHit(plat::vk::Return), 1) << "VKeyDown left the hit alone";
}

TEST(KeyTable, NamesShownForCommandKeys) {
    struct Case {
        int code;
        const char* name;
    };
    // Codes with no name, including the out-of-range 256 and -1, come back as "?" instead of
    // reading past the names.
    for (Case c : {Case{2, "1"}, Case{10, "9"}, Case{16, "Q"}, Case{26, "["}, Case{29, "Left Ctrl"},
                   Case{40, "'"}, Case{43, "\\"}, Case{53, "/"}, Case{54, "Right Shift"}, Case{56, "Left Alt"},
                   Case{57, "Space"}, Case{157, "Right Ctrl"}, Case{184, "Right Alt"}, Case{200, "Cursor Up"},
                   Case{203, "Cursor Left"}, Case{205, "Cursor Right"}, Case{208, "Cursor Down"},
                   // keys the screen shows as unknown
                   Case{0, "?"}, Case{1, "?"}, Case{11, "?"}, Case{14, "?"}, Case{28, "?"}, Case{59, "?"},
                   Case{255, "?"}, Case{256, "?"}, Case{-1, "?"}})
        EXPECT_EQ(KeyName(c.code), c.name) << c.code;
    // Key[43] holds a one-character label, the single backslash that KeyName(43) returns above.
    EXPECT_EQ(Key[43].size(), 1u);
}

TEST(GamepadDirections, OnlyFullDeflectionCounts) {
    HeadlessSession session;
    // padConnect gives the handle that padAxis and padDpad take; axis 0 drives joyxdir and axis 1
    // drives joyydir.
    const int pad = plat::detail::padConnect();
    struct Case {
        float x, y;
        int dx, dy;
    };
    // Only a full 1.0 deflection counts: 0.99 in either direction still reads 0, so each direction
    // is -1, 0 or 1.
    for (Case c : {Case{1.0f, -1.0f, 1, -1}, Case{-1.0f, 1.0f, -1, 1}, Case{0.99f, -0.99f, 0, 0}, Case{0, 0, 0, 0}}) {
        plat::detail::padAxis(pad, 0, c.x);
        plat::detail::padAxis(pad, 1, c.y);
        EXPECT_EQ(joyxdir(), c.dx) << c.x;
        EXPECT_EQ(joyydir(), c.dy) << c.y;
    }
    // Axis 0 is zeroed first so the D-pad alone sets the x direction.
    plat::detail::padAxis(pad, 0, 0);
    plat::detail::padDpad(pad, -1, 1);
    EXPECT_EQ(joyxdir(), -1) << "the D-pad reads as the axes";
    EXPECT_EQ(joyydir(), 1);
    // Pulled out, the pad reads nothing; plugged in again, after start-up, it steers.
    plat::detail::padDisconnect(pad);
    EXPECT_EQ(joyxdir(), 0);
    EXPECT_EQ(joyydir(), 0);
    // A pad connected after start-up steers with no other call.
    const int again = plat::detail::padConnect();
    plat::detail::padDpad(again, 1, -1);
    EXPECT_EQ(joyxdir(), 1);
    EXPECT_EQ(joyydir(), -1);
}

// Each call makes at most one edit, a pending backspace before any typed letter. "ba" therefore
// needs two calls, and a third changes nothing.
TEST(Wordprocess, OneEditPerCallOfLettersAndBlanksAsTyped) {
    HeadlessSession session;
    struct Case {
        const char* name;
        std::vector<int> hits;
        const char* typed;   // UTF-8, as the window system composed it
        std::string before;
        std::vector<std::string> after;   // one per call
    };
    // In "backspace before what was typed", "ab" loses its "b" on the first call and gains the
    // blank on the second, giving "a ". In "backspace on empty is used up", the backspace is spent
    // on the empty string and never removes the later blank.
    const std::vector<Case> cases = {
        {"backspace deletes", {plat::vk::Backspace}, "", "Ace", {"Ac", "Ac"}},
        {"backspace on empty is used up", {plat::vk::Backspace}, "", "", {"", ""}},
        {"empty with backspace and a blank", {plat::vk::Backspace}, " ", "", {" ", " "}},
        {"backspace before what was typed", {plat::vk::Backspace}, " ", "ab", {"a", "a "}},
        {"one letter a call, in the order typed", {}, "ba", "", {"b", "ba", "ba"}},
        {"case as typed", {}, "Qq", "", {"Q", "Qq"}},
        {"digits and other characters are dropped", {}, "a1?D", "", {"a", "aD", "aD"}},
        {"letters beyond A to Z are dropped", {}, "\xc3\xa9", "x", {"x"}},
    };
    for (const Case& c : cases) {
        // Both the key queue and the pending typed text are cleared, so nothing left over from the
        // previous case is taken.
        plat::flushKeys();
        DiscardTyping();
        // Each backspace is a full press and release, queued before the typed text arrives.
        for (int vk : c.hits) {
            plat::detail::keyEvent(vk, true);
            plat::detail::keyEvent(vk, false);
        }
        plat::detail::textEvent(c.typed);
        std::string t = c.before;
        // Each call works on the previous call's result, and the string after every call is
        // checked.
        for (const std::string& want : c.after) {
            t = Wordprocess(t);
            EXPECT_EQ(t, want) << c.name;
        }
    }
}

// The first call takes "a" and leaves "b" pending. DiscardTyping then drops that letter and the
// queued backspace, so the next call returns its input unchanged.
TEST(Wordprocess, DiscardTypingForgetsWhatWasNotTaken) {
    HeadlessSession session;
    plat::detail::textEvent("ab");
    EXPECT_EQ(Wordprocess(""), "a");
    plat::detail::keyEvent(plat::vk::Backspace, true);
    plat::detail::keyEvent(plat::vk::Backspace, false);
    DiscardTyping();
    EXPECT_EQ(Wordprocess("a"), "a");
}
