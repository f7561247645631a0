// Writing a cairo image surface to a PNG file inside the data folder.
#pragma once

#include <cairo.h>

#include <string>

namespace datagen {

// Writes the surface as an RGBA PNG, creating the file's folder first. cairo's PNG
// writer stores no time or other varying chunk, so the same pixels give the same bytes.
bool writePng(cairo_surface_t* surface, const std::string& path);

}  // namespace datagen
