// Reading words back from a picture of a window that the game letters in its own typeface:
// each word is lettered again with the game's font and looked for, pixel by pixel, at every
// place and at every height a window of the game's may letter it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "support/window_manager.h"

namespace window_words {

struct Spot {
    int x = 0, y = 0, width = 0, height = 0;   // the word's lettered box in the picture
};

// Where the word shows in the picture, or nothing. The game's fonts must be registered.
// A string is the game's own words (Latin-1), a ShownText outside text as it is shown.
std::optional<Spot> Find(const testing_support::WindowPicture& picture, const std::string& word);
std::optional<Spot> Find(const testing_support::WindowPicture& picture, const plat::ShownText& word);

// The words of a text: what lies between its spaces and line breaks.
std::vector<std::string> WordsOf(const std::string& text);
std::vector<plat::ShownText> WordsOf(const plat::ShownText& text);

// Keeps the picture in the tests' pictures folder under name (a PNG), to be looked at.
void Keep(const testing_support::WindowPicture& picture, const std::string& name);

}  // namespace window_words
