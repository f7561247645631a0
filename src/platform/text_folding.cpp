/*
 * Folds a line of shown text into lines no wider than `width` as textWidth measures it, breaking
 * at spaces and, for a word too wide to fit alone, between its characters.
 */
#include "platform/display.h"

namespace plat {

std::vector<ShownText> foldText(const ShownText& text, int width) {
    std::vector<ShownText> lines;
    ShownText line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(U' ', at);
        const ShownText word = text.substr(at, space == ShownText::npos ? ShownText::npos : space - at);
        at = space == ShownText::npos ? text.size() : space + 1;
        const ShownText joined = line.empty() ? word : line + U" " + word;
        if (textWidth(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // The word is split by character; each line takes at least one character, even one that
        // alone is wider than `width`, and the word's tail stays in `line` so the next word can
        // join it.
        for (const char32_t c : word) {
            if (!line.empty() && textWidth(line + c) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += c;
        }
    }
    // The last line is pushed unconditionally, so empty text gives one empty line.
    lines.push_back(line);
    return lines;
}

}  // namespace plat
