/*
 * Measures a line of text in the current font and widens that box by the text's outline and a
 * margin, then paints a translucent black rectangle over such a box.
 */
#include "match/draw/plate.h"

#include "platform/display.h"
#include "shell/graphics.h"

LabelBox PlateBox(const std::string& t, int x, int y, PlateMargin margin) {
    const int w = plat::textWidth(t), h = plat::textHeight(t);
    const int left = textalign(x, w, 1), top = textalign(y, h, 1);
    // The outline's pixel round the words, then the margin.
    return LabelBox{left - 1, top - 1, left + w + 1, top + h + 1}.grown(margin.across, margin.rows);
}

void Plate(const LabelBox& box, float alpha) {
    plat::setAlpha(alpha);
    color(0, 0, 0);
    Rect(box.left, box.top, box.right - box.left, box.bottom - box.top, 1);
    // Alpha goes back to 1 so the outlined words drawn next are fully opaque.
    plat::setAlpha(1.0f);
}
