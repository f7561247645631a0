/*
 * Support for checking drawn text: loads the game's fonts, draws a callback onto a freshly cleared
 * canvas and reads the frame back, and counts pixels that differ between two frames.
 */
#include "panel_texts.h"

#include "platform/display.h"
#include "shell/embedded_fonts.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "app/startup.h"

namespace testing_support {

void loadGameFonts() {
    RegisterFonts();
    LoadFonts();
}

Frame frameOf(const std::function<void()>& draw) {
    plat::setCanvas(650, 410);
    // This background is the colour the outline test treats as no ink.
    plat::setClearColor(20, 30, 60);
    plat::cls();
    draw();
    return finishedFrame();
}

int differences(const Frame& a, const Frame& b) {
    // Frames of different sizes give -1, not a count.
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (std::size_t k = 0; k < a.pixels.size(); ++k) n += a.pixels[k] != b.pixels[k];
    return n;
}

}  // namespace testing_support
