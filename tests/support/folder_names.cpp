/*
 * Holds a fixed table of folder names, each with what it shows, its bytes as the system holds them
 * and the text lines must write for it, handed out as a span; and splits text into lines.
 */
#include "support/folder_names.h"

namespace testing_support {

namespace {
const FolderName kFolderNames[] = {
    {"a line break and a false line", "line1\nKestrova: FAKE", "line1\\nKestrova: FAKE"},
    {"an escape sequence", "\x1B[2J\x1B[31mred", "\\x1B[2J\\x1B[31mred"},
    {"a byte of Latin-1", "caf\xE9", "caf\\xE9"},
    {"the same typed with a backslash", "caf\\xE9", "caf\\\\xE9"},
    {"a turn to right to left", "gnp.\xE2\x80\xAE" "exe", "gnp.\\u202Eexe"},
    {"letters beyond ASCII", "Jos\xC3\xA9", "Jos\xC3\xA9"},
};
}  // namespace

std::span<const FolderName> FolderNames() { return kFolderNames; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    // A break at the very end ends the loop with no empty last line: "a\nb\n" gives "a" and "b",
    // "a\nb" gives the same, and "" gives none; end - at with npos still takes the rest of the
    // text.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

}  // namespace testing_support
