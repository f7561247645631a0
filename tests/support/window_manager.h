// What a desktop's window manager and its player do to the game's windows from outside the
// game, for the tests that run it in a real window (on the display in DISPLAY).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Sends every shown top-level window titled `title` the close request a window's close
// button sends (WM_DELETE_WINDOW), through a connection of its own, and returns once the
// display has taken it. The number of windows it went to.
int askWindowsToClose(const std::string& title);

// How many top-level windows titled `title` are shown.
int shownWindows(const std::string& title);

// The uppermost shown window titled `title`: the one opened last, such as a message over
// the game's window. Each call acts on it as a player would, and returns false when there
// is none.
struct WindowPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;   // 0xAARRGGBB, rows packed
};
bool pictureOfTopWindow(const std::string& title, WindowPicture& picture);
// Where it lies on the screen (which a picture of it needs it to lie within), and the
// screen's own place.
struct Place {
    int x = 0, y = 0, width = 0, height = 0;
    bool within(const Place& outer) const {
        return x >= outer.x && y >= outer.y && x + width <= outer.x + outer.width && y + height <= outer.y + outer.height;
    }
};
bool placeOfTopWindow(const std::string& title, Place& place);
Place screenPlace();
bool pressKeyInTopWindow(const std::string& title, const std::string& keyName);   // an X key name: "Return"
bool clickInTopWindow(const std::string& title, int x, int y);   // the left button, at x, y inside it
bool askTopWindowToClose(const std::string& title);
// The lowest shown window titled `title`: the game's own, under a message it shows.
bool askBottomWindowToClose(const std::string& title);

}  // namespace testing_support
