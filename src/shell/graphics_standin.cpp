// Stand-in for the drawing helpers until they land: opens the display in the stored
// mode and loads fonts. Goes when shell/graphics.cpp arrives.
#include "shell/graphics.h"
#include "state/options.h"
#include "storage/settings_files.h"

int resetgraphics() {
    if (plat::displayOpen()) plat::closeDisplay();
    LoadGraphics();
    plat::DisplayRequest request;
    if (optFullscreen >= 2) request.width = 960;
    request.fullscreen = optFullscreen == 1 || optFullscreen == 3;
    request.desktop = optFullscreen == 3;
    plat::openDisplay(request);
    return 0;
}

plat::Font loadfont(const std::string& file, int height, int bold, int italic) {
    return plat::loadFont(file, height, bold != 0, italic != 0);
}
