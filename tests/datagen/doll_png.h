// Reads the generated PNG files for the doll tests: RGBA pixels and the file's own format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dolltest {

struct Image {
    int width = 0, height = 0;
    bool hasAlpha = false;            // the file itself stores an alpha channel
    std::vector<std::uint8_t> rgba;   // width * height * 4, top row first
    std::uint8_t alpha(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
    }
};

// False when the file is missing or not a PNG.
bool readPng(const std::string& path, Image& out);

}  // namespace dolltest
