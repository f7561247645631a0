// The fatal message's window keeps every letter of the message inside its width: a long
// sentence breaks between words, and a folder's path too long for a line (a deep home
// folder) between letters, rather than running off the window's edge. A path too long for
// the screen's height loses its middle, and the lines that say what went wrong stay. A
// folder's name shows its own letters, and one with a line break in it takes no false line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/layers.h"
#include "shell/embedded_fonts.h"

namespace {

constexpr int kWidth = 200;
// More lines than any of the short messages takes.
constexpr int kRoomy = 100;

// The game's own words, ASCII, as the window shows them.
plat::ShownText Ascii(const std::string& text) { return {text.begin(), text.end()}; }

plat::ShownText WithoutBreaks(const plat::ShownText& text) {
    plat::ShownText kept;
    for (const char32_t c : text)
        if (c != U' ' && c != U'\n') kept += c;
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
        const std::vector<plat::ShownText> lines = plat::detail::fitMessageLines(c.message, kWidth, kRoomy);
        const plat::ShownText message = Ascii(c.message);
        plat::ShownText joined;
        for (const plat::ShownText& line : lines) {
            EXPECT_LE(plat::textWidth(line), kWidth) << plat::utf8Of(line);
            joined += line + U"\n";
        }
        EXPECT_EQ(WithoutBreaks(joined), WithoutBreaks(message));
        // A line of its own stays one; a word is cut only when it cannot fit a line.
        std::size_t ownLines = 1;
        for (const char ch : c.message) ownLines += ch == '\n';
        EXPECT_GE(lines.size(), ownLines);
        bool cut = false;
        for (const plat::ShownText& line : lines) {
            if (line.empty()) continue;
            const std::size_t at = message.find(line);
            ASSERT_NE(at, plat::ShownText::npos) << plat::utf8Of(line);
            const std::size_t end = at + line.size();
            cut = cut || (end < message.size() && message[end] != U' ' && message[end] != U'\n');
        }
        EXPECT_EQ(cut, c.brokenWithinAWord);
    }
    EXPECT_EQ(plat::detail::fitMessageLines("File: a.dat\nFolder: /x/", kWidth, kRoomy),
              (std::vector<plat::ShownText>{U"File: a.dat", U"Folder: /x/"}));
}

TEST(MessageLines, AFolderTooLongForTheRoomLosesItsMiddleAndTheFirstLinesStay) {
    RegisterFonts();
    plat::setFont(plat::loadFont("font1.ttf", 17, true, false));
    constexpr int kWide = 600;
    const std::string fault = "Error: Wrestler #2 is missing head value 1.";
    const std::string file = "File: wrestler2.dat";
    // The last folder's name, before Kestrova/: its own letters, or a line break, which the
    // message carries written out and shows as such (the window's 16 lines full).
    struct Case {
        std::size_t pathLength;
        int mostLines;
        std::string lastName = "";
    } cases[] = {{3000, 12}, {4000, 12}, {4000, 30}, {3000, 3}, {4000, 16, "new\nline"}, {3000, 16, "José_Ωmega"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pathLength) + " letters in " + std::to_string(c.mostLines) + " lines, " +
                     c.lastName);
        std::string path = "/home/somebody/";
        for (int n = 0; path.size() + 10 < c.pathLength; ++n) path += "folder" + std::to_string(n % 10) + "/";
        path.resize(c.pathLength - 10 - c.lastName.size(), 'x');
        path += c.lastName + "/Kestrova/";
        const std::string written = plat::escapedText(path);
        const std::vector<plat::ShownText> shown =
            plat::detail::fitMessageLines(fault + "\n" + file + "\nFolder: " + written, kWide, c.mostLines);
        std::vector<std::string> lines;
        for (const plat::ShownText& line : shown) lines.push_back(plat::utf8Of(line));
        ASSERT_EQ(int(lines.size()), c.mostLines) << "the room is used, and no more";
        EXPECT_EQ(lines[0], fault);
        EXPECT_EQ(lines[1], file);
        std::string folder;
        for (std::size_t n = 2; n < lines.size(); ++n) {
            EXPECT_LE(plat::textWidth(shown[n]), kWide) << lines[n];
            folder += lines[n];
        }
        // What is left of the path: its start and its end, the cut between them.
        const std::size_t cut = folder.find("...");
        ASSERT_NE(cut, std::string::npos) << folder;
        std::string head = folder.substr(0, cut);
        std::erase(head, ' ');
        const std::string tail = folder.substr(cut + 3);
        EXPECT_EQ(head.rfind("Folder:/home/somebody/", 0), 0u) << head;
        EXPECT_EQ(written.rfind(head.substr(7), 0), 0u) << head;
        EXPECT_TRUE(tail.size() >= 10 && written.ends_with(tail)) << tail;
        EXPECT_TRUE(tail.ends_with(plat::escapedText(c.lastName) + "/Kestrova/")) << tail;
    }
}

// A folder's name beyond ASCII shows its own letters, a line break or a tab in it is
// written out on the folder's line, and a byte that is no UTF-8 as its value: the message
// keeps its three lines, whatever the folder is called.
TEST(MessageLines, AFoldersNameShowsAsItIsCalledOnTheFoldersOwnLine) {
    RegisterFonts();
    plat::setFont(plat::loadFont("font1.ttf", 17, true, false));
    constexpr int kWide = 600;
    const struct {
        const char* what;
        std::string folder;
        plat::ShownText shown;
    } cases[] = {
        {"letters beyond ASCII", "/home/José_Ωmega/Kestrova/", U"Folder: /home/José_Ωmega/Kestrova/"},
        {"a line break", "/home/new\nline/Kestrova/", U"Folder: /home/new\\nline/Kestrova/"},
        {"a tab and a byte of Latin-1", "/home/caf\xE9\tbar/Kestrova/", U"Folder: /home/caf\\xE9\\tbar/Kestrova/"},
        {"a backslash and a turn to right to left", "/home/a\\b\xE2\x80\xAE" "c/Kestrova/",
         U"Folder: /home/a\\\\b\\u202Ec/Kestrova/"},
    };
    const std::string fault = "Error: Wrestler #2 is missing head value 1.\nFile: wrestler2.dat\nFolder: ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plat::detail::fitMessageLines(fault + plat::escapedText(c.folder), kWide, kRoomy),
                  (std::vector<plat::ShownText>{U"Error: Wrestler #2 is missing head value 1.", U"File: wrestler2.dat",
                                                c.shown}));
    }
}

// More lines of its own than the room takes: the first ones, and the cut is marked as a
// middle's is, on the last line shown.
TEST(MessageLines, LinesBeyondTheRoomEndInTheCutsMark) {
    RegisterFonts();
    plat::setFont(plat::loadFont("font1.ttf", 17, true, false));
    EXPECT_EQ(plat::detail::fitMessageLines("one\ntwo\nthree\nfour", kWidth, 2),
              (std::vector<plat::ShownText>{U"one", U"two..."}));
    const std::vector<plat::ShownText> full =
        plat::detail::fitMessageLines("one\n" + std::string(40, 'w') + "\nthree", kWidth, 2);
    ASSERT_EQ(full.size(), 2u);
    EXPECT_TRUE(full[1].ends_with(U"...")) << plat::utf8Of(full[1]);
    EXPECT_LE(plat::textWidth(full[1]), kWidth);
}
