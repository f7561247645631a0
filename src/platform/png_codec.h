// PNG files to and from 8-bit RGBA pixels (bytes R, G, B, A per pixel, rows packed).
// The image loader, the screenshots, the data generator and the tests all go through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixel_bytes.h"

namespace plat {

struct RgbaPixels {
    int width = 0;
    int height = 0;
    PixelBytes bytes;   // width * height * 4
};

// Decodes a PNG held in memory. hasAlpha tells whether the file carries transparency of
// its own (an alpha channel, or a transparency chunk).
bool decodePng(const std::uint8_t* data, std::size_t size, RgbaPixels& out, bool& hasAlpha);
// Reads and decodes a PNG file.
bool readPng(const std::string& path, RgbaPixels& out, bool& hasAlpha);
// Encodes RGBA pixels as the bytes of a PNG file. Without alpha the file holds red,
// green and blue only (and the image loader then masks its pure black).
bool encodePng(const RgbaPixels& pixels, std::vector<std::uint8_t>& out, bool withAlpha = true);
// Writes RGBA pixels as a PNG file, atomically.
bool writePng(const std::string& path, const RgbaPixels& pixels);

}  // namespace plat
