// Writing a cairo image surface to a PNG file inside the data folder.
#pragma once

#include <cairo.h>

#include <string>

namespace datagen {

// Writes an image surface (ARGB32, or RGB24 as opaque) as an 8-bit RGBA PNG, creating
// the file's folder first. The file always carries its alpha channel, even when every
// pixel is opaque: the game makes pure black transparent in a PNG without one. Nothing
// varying (no time) is stored, so the same pixels give the same bytes.
bool writePng(cairo_surface_t* surface, const std::string& path);

}  // namespace datagen
