/*
 * Pixel passes on cairo image surfaces. forPixels clips a rectangle to the surface, hands fn each
 * pixel's 32-bit word by reference and brackets that direct access with the flush and mark-dirty
 * calls cairo requires. scalePixel changes a premultiplied pixel while keeping every channel
 * within its alpha. addGrain adds a seeded random offset to each pixel, and addMottle scales each
 * pixel by fractal noise sampled at its surface coordinates.
 */
#include "common/surface_fills.h"

#include <algorithm>

#include "common/art_random.h"

namespace datagen {

namespace {

// Calls fn(pixel) for every pixel of the rectangle clipped to the surface.
template <typename Fn>
void forPixels(cairo_surface_t* surface, int x, int y, int w, int h, Fn fn) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // Clipping example: x = -5 with w = 20 on a surface 10 wide covers columns 0 to 9.
    const int x1 = std::min(sw, x + w), y1 = std::min(sh, y + h);
    for (int py = y0; py < y1; ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + py * stride);
        for (int px = x0; px < x1; ++px) fn(px, py, row[px]);
    }
    cairo_surface_mark_dirty(surface);
}

// Scales the colour of a premultiplied pixel by f, staying within its alpha.
std::uint32_t scalePixel(std::uint32_t p, double f, int add) {
    const int a = int(p >> 24);
    // Fully transparent pixels are left as they are.
    if (a == 0) return p;
    int c[3] = {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
    // The offset is scaled by alpha, and the result is clamped to alpha to keep the pixel
    // premultiplied. With a = 128, v = 100, f = 1 and add = 10, the value is 100 + 1280 / 255 =
    // 105.
    for (int& v : c) v = std::clamp(int(v * f) + add * a / 255, 0, a);
    return (std::uint32_t(a) << 24) | (std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | std::uint32_t(c[2]);
}

}  // namespace

void addGrain(cairo_surface_t* surface, int x, int y, int w, int h, int strength, std::uint32_t seed) {
    // A fresh generator visits pixels row by row, so the same seed and rectangle give the same
    // grain.
    ArtRandom rnd(seed);
    forPixels(surface, x, y, w, h, [&](int, int, std::uint32_t& p) {
        const int add = rnd.integer(-strength, strength);
        p = scalePixel(p, 1.0, add);
    });
}

void addMottle(cairo_surface_t* surface, int x, int y, int w, int h, double cell, double depth, std::uint32_t seed) {
    forPixels(surface, x, y, w, h, [&](int px, int py, std::uint32_t& p) {
        // Noise is sampled at surface coordinates divided by cell, so a rectangle's pattern
        // depends on where it lies on the surface.
        const double n = fractalNoise(px / cell, py / cell, seed, 3);
        // With depth 0.2 and noise 0.75 the factor is 1.1; noise 0.5 leaves a pixel unchanged.
        p = scalePixel(p, 1.0 + depth * (n - 0.5) * 2.0, 0);
    });
}

}  // namespace datagen
