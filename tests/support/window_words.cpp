/*
 * Finds a word in a window picture by lettering it again with the game's font at each height from
 * 10 to 32 pixels and sliding that template over the picture's brightness. Each template keeps
 * only the pixels that are surely ink and surely blank. A spot matches when every ink pixel stands
 * at least kInkContrast from the background and no blank pixel does. The first match is returned,
 * searching the smallest heights first and then from top to bottom and left to right. The file
 * also splits texts into words and saves pictures as PNG files.
 */
#include "support/window_words.h"

#include <cstdint>
#include <cstdlib>
#include <map>

#include "platform/display.h"
#include "platform/png_codec.h"
#include "platform/text_coverage.h"
#include "support/test_support.h"

namespace window_words {
namespace {

// The heights the game letters a window's text at, in pixels.
constexpr int kSmallestLetters = 10;
// Both ends are included: 23 heights are tried.
constexpr int kLargestLetters = 32;
// How far a pixel's brightness must stand from the background's to count as lettering.
constexpr int kInkContrast = 64;
// Coverage a lettered pixel surely shows as ink or as background whatever the colours:
// the edges between are left out of the comparison.
constexpr int kSureInk = 224;
// Coverage values from 33 to 223 fall in neither list, so anti-aliased edges never decide a match.
constexpr int kSureBlank = 32;

int Brightness(std::uint32_t pixel) {
    const int r = int((pixel >> 16) & 0xFFu), g = int((pixel >> 8) & 0xFFu), b = int(pixel & 0xFFu);
    // White 0xFFFFFF gives 255 * 1000 / 1000 = 255, and pure red 0xFF0000 gives 255 * 299 / 1000 =
    // 76.
    return (r * 299 + g * 587 + b * 114) / 1000;
}

// A word lettered at one height: the pixels that are surely ink and surely blank.
struct Template {
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> ink, blank;
};

template <class Text>
Template Letter(const Text& word, int height) {
    // Fonts are cached per height for the whole run. A height's font is loaded the first time it
    // is asked for, while its entry still compares equal to 0.
    static std::map<int, plat::Font> fonts;
    plat::Font& font = fonts[height];
    if (font == 0) font = plat::loadFont("font1.ttf", height, true, false);
    // The font must be set first, because the coverage is lettered in the current font.
    plat::setFont(font);
    const plat::TextCoverage lettered = plat::textCoverage(word);
    Template t{lettered.width, lettered.height, {}, {}};
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const int c = lettered.coverage[std::size_t(y) * std::size_t(t.width) + std::size_t(x)];
            if (c >= kSureInk) t.ink.emplace_back(x, y);
            if (c <= kSureBlank) t.blank.emplace_back(x, y);
        }
    return t;
}

bool ShowsAt(const std::vector<int>& light, int pictureWidth, const Template& t, int left, int top) {
    const auto at = [&](const std::pair<int, int>& p) {
        return light[std::size_t(top + p.second) * std::size_t(pictureWidth) + std::size_t(left + p.first)];
    };
    // The background is read at the first sure-blank pixel. FindLettered skips templates with no
    // blank pixels, so front() always has an element here.
    const int background = at(t.blank.front());
    for (const auto& p : t.ink)
        if (std::abs(at(p) - background) < kInkContrast) return false;
    for (const auto& p : t.blank)
        if (std::abs(at(p) - background) >= kInkContrast) return false;
    return true;
}

template <class Text>
std::optional<Spot> FindLettered(const testing_support::WindowPicture& picture, const Text& word) {
    std::vector<int> light(picture.pixels.size());
    for (std::size_t i = 0; i < light.size(); ++i) light[i] = Brightness(picture.pixels[i]);
    for (int height = kSmallestLetters; height <= kLargestLetters; ++height) {
        const Template t = Letter(word, height);
        // Heights at which the word leaves no sure ink or no sure blank pixel cannot be matched,
        // so they are skipped.
        if (t.ink.empty() || t.blank.empty()) continue;
        // For a picture 200 wide and a template 50 wide, left runs from 0 to 150, so the template
        // never reaches past the picture's edge.
        for (int top = 0; top + t.height <= picture.height; ++top)
            for (int left = 0; left + t.width <= picture.width; ++left)
                if (ShowsAt(light, picture.width, t, left, top)) return Spot{left, top, t.width, t.height};
    }
    return std::nullopt;
}

template <class Text>
std::vector<Text> WordsIn(const Text& text) {
    std::vector<Text> words;
    Text word;
    // A trailing space flushes the last word. "a  b\nc" gives a, b and c, and runs of separators
    // give no empty words.
    for (const auto c : text + Text(1, ' ')) {
        if (c != ' ' && c != '\n') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

}  // namespace

std::optional<Spot> Find(const testing_support::WindowPicture& picture, const std::string& word) {
    return FindLettered(picture, word);
}
std::optional<Spot> Find(const testing_support::WindowPicture& picture, const plat::ShownText& word) {
    return FindLettered(picture, word);
}

std::vector<std::string> WordsOf(const std::string& text) { return WordsIn(text); }
std::vector<plat::ShownText> WordsOf(const plat::ShownText& text) { return WordsIn(text); }

void Keep(const testing_support::WindowPicture& picture, const std::string& name) {
    plat::RgbaPixels rgba;
    rgba.width = picture.width;
    rgba.height = picture.height;
    rgba.bytes.resize(picture.pixels.size() * 4);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint32_t p = picture.pixels[i];
        // ARGB words are unpacked into RGBA bytes with alpha forced to 255: 0x00336699 becomes 33
        // 66 99 FF.
        rgba.bytes[i * 4 + 0] = std::uint8_t(p >> 16);
        rgba.bytes[i * 4 + 1] = std::uint8_t(p >> 8);
        rgba.bytes[i * 4 + 2] = std::uint8_t(p);
        rgba.bytes[i * 4 + 3] = 0xFF;
    }
    plat::writePng(testing_support::shotFolder() + name + ".png", rgba);
}

}  // namespace window_words
