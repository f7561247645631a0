// Title belts, front on: the big belts of the menus and the versus screen, the
// champion's mark and, squashed flat, the belts lying on the arena floor.
#pragma once

#include <cairo.h>

namespace pictures {

enum class Belt { World, Hardcore, Tag };

// A belt w wide whose centre plate is h tall, centred on (cx, cy). With lettering the
// plate names the title (only worth it when the plate is large enough to read).
void drawBelt(cairo_t* cr, double cx, double cy, double w, double h, Belt belt, bool lettering);

}  // namespace pictures
