// Text from outside the game, a folder's path above all, is shown as the system means it:
// UTF-8 decoded into its letters, each drawn as the font holds it or as a stand-in, and
// whatever would not show as itself (a line break, bytes that are no UTF-8, a character
// that turns the text around it) written out, and a backslash too, so that no two paths
// show alike.
// The game's own strings stay Latin-1, a byte a letter: a name typed in the editor draws
// as it always has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/text_coverage.h"
#include "shell/embedded_fonts.h"

namespace {

std::string Codes(const plat::ShownText& text) {
    std::string out;
    for (const char32_t c : text) out += std::to_string(unsigned(c)) + " ";
    return out;
}

}  // namespace

TEST(OutsideText, DecodesUtf8AndWritesOutWhatWouldNotShowAsItself) {
    const struct {
        const char* what;
        std::string bytes;
        plat::ShownText shown;
    } cases[] = {
        {"ASCII", "/home/ann/.local/share/", U"/home/ann/.local/share/"},
        {"two- and three-byte letters", "Jos\xC3\xA9_\xCE\xA9mega", U"José_Ωmega"},
        {"a letter of four bytes", "a\xF0\x9F\x98\x80z", U"a\U0001F600z"},
        {"a line break, a tab, a carriage return", "a\nb\tc\rd", U"a\\nb\\tc\\rd"},
        {"other control characters", "\x1B[0m\x7F", U"\\x1B[0m\\x7F"},
        {"a control character beyond ASCII", "a\xC2\x85z", U"a\\u0085z"},
        {"a byte of Latin-1", "caf\xE9", U"caf\\xE9"},
        {"a sequence cut short", "a\xE2\x82", U"a\\xE2\\x82"},
        {"a continuation byte alone", "\x80z", U"\\x80z"},
        {"a form longer than it needs", "\xC0\xAF", U"\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", U"\\xED\\xA0\\x80"},
        {"past the last character", "\xF4\x90\x80\x80", U"\\xF4\\x90\\x80\\x80"},
        {"a backslash of its own", "a\\nb", U"a\\\\nb"},
        {"a written-out byte typed, not the byte", "caf\\xE9", U"caf\\\\xE9"},
        {"a turn to right to left", "txt.\xE2\x80\xAE" "exe", U"txt.\\u202Eexe"},
        {"a line separator and a joiner unseen", "a\xE2\x80\xA8" "b\xE2\x80\x8D" "c", U"a\\u2028b\\u200Dc"},
        {"a format character beyond the first plane", "a\xF3\xA0\x80\x81z", U"a\\U000E0001z"},
        {"a soft hyphen", "a\xC2\xADz", U"a\\u00ADz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plat::shownText(c.bytes), c.shown) << Codes(plat::shownText(c.bytes));
        // A message carries the same, as UTF-8: nothing of it breaks the message's lines, and
        // its window shows the forms written out as they stand.
        const std::string written = plat::escapedText(c.bytes);
        EXPECT_EQ(plat::shownMessage(written), c.shown) << written;
        EXPECT_EQ(written.find('\n'), std::string::npos);
    }
}

// The letters outside text draws with: Latin-1's as the game's strings draw them, letters
// beyond it as the font holds them, and a stand-in where the font has none. The game's
// strings are never decoded: the two bytes UTF-8 spells é with stay two letters in a name.
TEST(OutsideText, DrawsTheFontsLettersAndAStandInForTheOthers) {
    RegisterFonts();
    plat::setFont(plat::loadFont("font1.ttf", 17, true, false));
    const auto ink = [](const auto& text) { return plat::textCoverage(text).coverage; };
    EXPECT_EQ(ink(std::string("Jos\xE9")), ink(plat::ShownText(U"José")));
    EXPECT_EQ(plat::textWidth(std::string("Jos\xE9")), plat::textWidth(plat::ShownText(U"José")));
    EXPECT_NE(ink(std::string("Jos\xC3\xA9")), ink(plat::ShownText(U"José"))) << "a name is Latin-1, never UTF-8";
    EXPECT_EQ(plat::textWidth(std::string("Jos\xC3\xA9")), plat::textWidth(plat::ShownText(U"JosÃ©")));

    // Liberation Sans has Greek, and no emoji and no replacement mark: '?' stands in.
    const plat::ShownText omega = U"Ω", stranger = U"\U0001F600", standIn = U"?";
    const plat::TextCoverage drawn = plat::textCoverage(omega);
    EXPECT_GT(plat::textWidth(omega), 0);
    EXPECT_NE(std::count(drawn.coverage.begin(), drawn.coverage.end(), 255), 0) << "Ω has ink";
    EXPECT_NE(ink(omega), ink(standIn));
    EXPECT_EQ(ink(stranger), ink(standIn));
    EXPECT_EQ(plat::textWidth(plat::ShownText(U"a\U0001F600b")), plat::textWidth(plat::ShownText(U"a?b")));
}
