// PNG files to and from 8-bit RGBA pixels (bytes R, G, B, A per pixel, rows packed).
// The image loader, the screenshots and the tests' own fixtures share it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;   // width * height * 4
};

// Decodes a PNG held in memory. hasAlpha tells whether the file carries transparency of
// its own (an alpha channel, or a transparency chunk).
bool decodePng(const std::uint8_t* data, std::size_t size, RgbaPixels& out, bool& hasAlpha);
// Writes RGBA pixels as a PNG file, atomically.
bool writePng(const std::string& path, const RgbaPixels& pixels);

}  // namespace plat
