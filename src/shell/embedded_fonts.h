// The game's two typefaces, carried inside the program: the build embeds Liberation Sans
// Bold and Bold Italic (Debian's fonts-liberation2) as these arrays.
#pragma once

#include <cstddef>

extern const unsigned char kestrova_font1[];
extern const std::size_t kestrova_font1_size;
extern const unsigned char kestrova_font2[];
extern const std::size_t kestrova_font2_size;

// Makes them openable by name, as "font1.ttf" (bold) and "font2.ttf" (bold italic).
void RegisterFonts();
