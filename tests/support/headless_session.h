// A headless platform for one test: the layers up with an offscreen display, taken
// down again at the end. Also small helpers to make PNG fixtures and read pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace testing_support {

class HeadlessSession {
public:
    // Opens a width x height "window" with the canvas at the same size.
    explicit HeadlessSession(int width = 800, int height = 600, const std::string& script = "",
                             plat::headless::Options options = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;
};

struct Rgb {
    int r, g, b;
};
// A frame as plat::readFrame returns it, with a pixel accessor.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    Rgb at(int x, int y) const;
};
Frame finishedFrame();   // flips and reads the frame back
bool near(Rgb a, Rgb b, int tolerance = 8);

// Writes a PNG fixture; pixel(x, y) gives R, G, B, A. withAlpha false writes RGB only
// (a file that the loader masks on black).
bool writeFixturePng(const std::string& path, int width, int height,
                     const std::function<std::uint32_t(int x, int y)>& pixel, bool withAlpha);
constexpr std::uint32_t rgba(int r, int g, int b, int a = 255) {
    return std::uint32_t(r) << 24 | std::uint32_t(g) << 16 | std::uint32_t(b) << 8 | std::uint32_t(a);
}

}  // namespace testing_support
