// Folder names that every line naming a file must write out, not pass on: a line break
// and a false line, an escape sequence, bytes that are no UTF-8, a backslash of the name's
// own, a character that turns the text round; and letters beyond ASCII, which stand.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace testing_support {

struct FolderName {
    const char* what;
    std::string name;      // as the system holds it
    std::string written;   // as every line shows it
};
std::span<const FolderName> FolderNames();

// The lines of a text, without their breaks (a last line without one too).
std::vector<std::string> Lines(const std::string& text);

}  // namespace testing_support
