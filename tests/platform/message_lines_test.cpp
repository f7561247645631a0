// The fatal message's window keeps every letter of the message inside its width: a long
// sentence breaks between words, and a folder's path too long for a line (a deep home
// folder) between letters, rather than running off the window's edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/layers.h"
#include "shell/embedded_fonts.h"

namespace {

constexpr int kWidth = 200;

std::string WithoutBreaks(const std::string& text) {
    std::string kept;
    for (const char c : text)
        if (c != ' ' && c != '\n') kept += c;
    return kept;
}

struct Case {
    const char* name;
    std::string message;
    bool brokenWithinAWord;   // a word is wider than a line
};

}  // namespace

TEST(MessageLines, EveryLetterIsKeptWithinTheWidth) {
    RegisterFonts();
    plat::setFont(plat::loadFont("font1.ttf", 17, true, false));
    const Case cases[] = {
        {"short lines", "File: a.dat\nFolder: /x/", false},
        {"a sentence", "Error: Wrestler #12 is missing head value 2. Mend the file and start again.", false},
        {"a long path", "Folder: /home/somebody/with/a/very/deep/folder/for/data/Kestrova/", true},
        {"an empty line", "one\n\ntwo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = plat::detail::fitMessageLines(c.message, kWidth);
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(plat::textWidth(line), kWidth) << line;
            joined += line + "\n";
        }
        EXPECT_EQ(WithoutBreaks(joined), WithoutBreaks(c.message));
        // A line of its own stays one; a word is cut only when it cannot fit a line.
        std::size_t ownLines = 1;
        for (const char ch : c.message) ownLines += ch == '\n';
        EXPECT_GE(lines.size(), ownLines);
        bool cut = false;
        for (const std::string& line : lines) {
            if (line.empty()) continue;
            const std::size_t at = c.message.find(line);
            ASSERT_NE(at, std::string::npos) << line;
            const std::size_t end = at + line.size();
            cut = cut || (end < c.message.size() && c.message[end] != ' ' && c.message[end] != '\n');
        }
        EXPECT_EQ(cut, c.brokenWithinAWord);
    }
    EXPECT_EQ(plat::detail::fitMessageLines("File: a.dat\nFolder: /x/", kWidth),
              (std::vector<std::string>{"File: a.dat", "Folder: /x/"}));
}
