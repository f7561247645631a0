// A PNG of the generated data folder, decoded to 8-bit RGBA for the tests to inspect.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedPng {
    bool ok = false;
    bool fileHasAlpha = false;   // the file itself carries an alpha channel
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    static DecodedPng read(const std::string& path);
    // 0 outside the picture.
    int alpha(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return rgba[(std::size_t(y) * width + x) * 4 + 3];
    }
    // 0..255 brightness of a pixel's colour (alpha ignored)
    double luminance(int x, int y) const;
    // Mean brightness of the opaque-weighted pixels of a rectangle (x, y inclusive-exclusive).
    double meanLuminance(int x0, int y0, int x1, int y1) const;
};
