// Lettering on the pictures, in the Liberation faces through cairo-ft.
#pragma once

#include <cairo.h>

#include <string>

#include "pictures/paint.h"

namespace pictures {

enum class Face { Sans, SansItalic, Serif, SerifItalic, Mono };

struct TextStyle {
    Face face = Face::Sans;
    double size = 20;         // em size in pixels
    double scaleX = 1.0;      // < 1 condenses the letters
    double tracking = 0;      // extra pixels between letters
    Rgb fill{1, 1, 1};
    double fillAlpha = 1.0;
    cairo_pattern_t* fillPattern = nullptr;   // used instead of fill when set (caller owns)
    double outlineWidth = 0;  // 0: no outline
    Rgb outline{0, 0, 0};
    double shadowDx = 0, shadowDy = 0;   // both 0: no shadow
    double shadowAlpha = 0.6;
};

// Draws the text with its ink box centred on (cx, cy): shadow, outline, then fill.
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
// The same, filled with a top-to-bottom gradient through `stops` from row y0 to row y1.
void drawTextGraded(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style, double y0, double y1,
                    std::initializer_list<Stop> stops);
// The ink width and height the text would take.
void measureText(cairo_t* cr, const std::string& text, const TextStyle& style, double& width, double& height);
// The largest size, at most style.size, at which the text fits the width.
double fitSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth);

}  // namespace pictures
