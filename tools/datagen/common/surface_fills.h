// Pixel-level finishing passes on cairo image surfaces: film grain and noise-driven
// shading that cairo's vector drawing cannot give.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace datagen {

// Adds brightness grain of up to +-strength (0..255 units) to every pixel of the
// rectangle that is not fully transparent, keeping alpha. Deterministic for a seed.
void addGrain(cairo_surface_t* surface, int x, int y, int w, int h, int strength, std::uint32_t seed);

// Darkens or lightens the pixels of the rectangle by smooth fractal noise: a pixel is
// scaled by 1 + depth * (noise - 0.5) * 2, noise sampled with the given cell size.
void addMottle(cairo_surface_t* surface, int x, int y, int w, int h, double cell, double depth, std::uint32_t seed);

}  // namespace datagen
