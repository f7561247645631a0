// Drawing the strips: every cell of one part in one costume.
#pragma once

#include <cairo.h>

namespace dolls {

cairo_surface_t* drawHeadStrip(int head);   // 52 cells: the faces, then the same faces bloody
cairo_surface_t* drawBodyStrip(int body);
cairo_surface_t* drawLegsStrip(int legs);
// Every costume of a part in its first pose, one to a cell.
cairo_surface_t* drawHeadThumbnails();
cairo_surface_t* drawBodyThumbnails();
cairo_surface_t* drawLegsThumbnails();
cairo_surface_t* drawPortraits();
cairo_surface_t* drawSelectCells();

// Strips hold ten cells across.
constexpr int kCellsAcross = 10;

}  // namespace dolls
