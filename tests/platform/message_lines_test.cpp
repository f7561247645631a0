// The fatal message's window keeps every letter of the message inside its width: a long
// sentence breaks between words, and a folder's path too long for a line (a deep home
// folder) between letters, rather than running off the window's edge. A path too long for
// the screen's height loses its middle, and the lines that say what went wrong stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/layers.h"
#include "shell/embedded_fonts.h"

namespace {

constexpr int kWidth = 200;
// More lines than any of the short messages takes.
constexpr int kRoomy = 100;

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
        const std::vector<std::string> lines = plat::detail::fitMessageLines(c.message, kWidth, kRoomy);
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
    EXPECT_EQ(plat::detail::fitMessageLines("File: a.dat\nFolder: /x/", kWidth, kRoomy),
              (std::vector<std::string>{"File: a.dat", "Folder: /x/"}));
}

TEST(MessageLines, AFolderTooLongForTheRoomLosesItsMiddleAndTheFirstLinesStay) {
    RegisterFonts();
    plat::setFont(plat::loadFont("font1.ttf", 17, true, false));
    constexpr int kWide = 600;
    const std::string fault = "Error: Wrestler #2 is missing head value 1.";
    const std::string file = "File: wrestler2.dat";
    struct Case {
        std::size_t pathLength;
        int mostLines;
    } cases[] = {{3000, 12}, {4000, 12}, {4000, 30}, {3000, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pathLength) + " letters in " + std::to_string(c.mostLines) + " lines");
        std::string path = "/home/somebody/";
        for (int n = 0; path.size() + 10 < c.pathLength; ++n) path += "folder" + std::to_string(n % 10) + "/";
        path.resize(c.pathLength - 10, 'x');
        path += "/Kestrova/";
        const std::vector<std::string> lines =
            plat::detail::fitMessageLines(fault + "\n" + file + "\nFolder: " + path, kWide, c.mostLines);
        ASSERT_EQ(int(lines.size()), c.mostLines) << "the room is used, and no more";
        EXPECT_EQ(lines[0], fault);
        EXPECT_EQ(lines[1], file);
        std::string folder;
        for (std::size_t n = 2; n < lines.size(); ++n) {
            EXPECT_LE(plat::textWidth(lines[n]), kWide) << lines[n];
            folder += lines[n];
        }
        // What is left of the path: its start and its end, the cut between them.
        const std::size_t cut = folder.find("...");
        ASSERT_NE(cut, std::string::npos) << folder;
        const std::string head = WithoutBreaks(folder.substr(0, cut)), tail = folder.substr(cut + 3);
        EXPECT_EQ(head.rfind("Folder:/home/somebody/", 0), 0u) << head;
        EXPECT_EQ(path.rfind(head.substr(7), 0), 0u) << head;
        EXPECT_TRUE(tail.size() >= 10 && path.ends_with(tail)) << tail;
    }
}
