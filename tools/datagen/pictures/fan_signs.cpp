/*
 * Draws one of 32 fixed hand-held signs, each with a board colour, an ink colour and one or two
 * lines of text, tilted by an amount taken from its index. The shadow, board, edge, lettering and
 * holding hands are all drawn after one translate to the board's centre and one rotate, so they
 * tilt together. The two text lines share a single size, fitted to the board's width.
 */
#include "pictures/fan_signs.h"

#include <cmath>

#include "pictures/lettering.h"
#include "pictures/palette.h"

namespace pictures {

namespace {

struct SignRow {
    const char* line1;
    // An empty line2 marks a one-line sign; the text size and placement both switch on it.
    const char* line2;   // "" for one line
    Rgb board, ink;
};

const Rgb kWhite = rgb(245, 245, 240), kYellow = rgb(250, 226, 80), kPink = rgb(250, 160, 200),
          kGreen = rgb(170, 235, 140), kBlue = rgb(150, 205, 250), kOrange = rgb(255, 170, 70),
          kBlack = rgb(25, 25, 28);
const Rgb kRed = rgb(210, 20, 30), kInkBlue = rgb(20, 50, 170), kInk = rgb(20, 20, 20),
          kPurple = rgb(110, 30, 150), kPaper = rgb(250, 250, 250);

const SignRow kSigns[kFanSignCount] = {
    {"KESTROVA!", "", kWhite, kRed},    {"BOOM!", "", kYellow, kInk},      {"PIN", "HIM!", kWhite, kInkBlue},
    {"WOW", "", kPink, kPurple},        {"SLAM!", "", kGreen, kInk},       {"#1", "FAN", kBlue, kRed},
    {"1-2-3", "", kBlack, kYellow},     {"TAP", "OUT!", kOrange, kInk},    {"HOLY", "MOLY", kWhite, kInk},
    {"REF?!", "", kYellow, kRed},       {"LEGEND", "", kBlack, kPaper},    {"HI MOM", "", kPink, kInkBlue},
    {"DIVE!", "", kBlue, kInk},         {"10/10", "", kWhite, kRed},       {"BOO!", "", kGreen, kPurple},
    {"YES!", "YES!", kYellow, kInkBlue}, {"EPIC", "", kBlack, kOrange},   {"OUCH!", "", kWhite, kRed},
    {"ROAR", "", kOrange, kInk},        {"CHAMP", "", kYellow, kInk},      {"GO", "GO GO", kPink, kInk},
    {"KICK", "OUT!", kWhite, kInkBlue}, {"FIRE!", "", kBlack, kOrange},   {"HEEL!", "", kBlue, kRed},
    {"MORE", "TABLES", kWhite, kInk},   {"LOUD", "", kGreen, kInk},        {"NO WAY", "", kYellow, kRed},
    {"RISE", "UP", kBlack, kPaper},     {"I'M", "HERE!", kPink, kInkBlue}, {"BEST", "EVER", kWhite, kPurple},
    {"SMASH", "", kOrange, kInk},       {"WHAT?!", "", kBlue, kRed},
};

}  // namespace

void drawFanSign(cairo_t* cr, int index, double cx, double cy, double w, double h, bool hands) {
    // The index wraps at the row count, so index 33 draws row 1.
    const SignRow& s = kSigns[index % kFanSignCount];
    // sin(index × 2.1) × 5° keeps the tilt within ±5° and varies it between neighbours; index 1
    // gives sin 2.1 ≈ 0.86, about 4.3°.
    const double tilt = std::sin(index * 2.1) * 5.0 * M_PI / 180;
    // With hands, the board is shorter (74% of h) and raised by 0.1 h to leave room for the hands
    // below it; without them it fills 92% of h, centred on cy.
    const double bw = w * 0.9, bh = hands ? h * 0.74 : h * 0.92;
    const double by = hands ? cy - h * 0.1 : cy;
    cairo_save(cr);
    cairo_translate(cr, cx, by);
    cairo_rotate(cr, tilt);
    // board with a shadow and a slightly darker edge
    roundedRect(cr, -bw / 2 + 1.5, -bh / 2 + 2, bw, bh, 2);
    setColor(cr, Rgb{0, 0, 0}, 0.35);
    cairo_fill(cr);
    roundedRect(cr, -bw / 2, -bh / 2, bw, bh, 2);
    setColor(cr, s.board);
    cairo_fill_preserve(cr);
    stroke(cr, Pen{shade(s.board, 0.7), std::max(0.8, w / 60)});
    TextStyle text;
    text.face = Face::Sans;
    text.fill = s.ink;
    const bool two = s.line2[0] != 0;
    text.size = bh * (two ? 0.4 : 0.62);
    // Both lines get one size, fitted to 86% of the board's width using the line with more
    // characters; for MORE / TABLES the fit is made on TABLES.
    text.size = fitSize(cr, two ? (std::string(s.line1).size() > std::string(s.line2).size() ? s.line1 : s.line2)
                                : s.line1,
                        text, bw * 0.86);
    if (two) {
        drawText(cr, s.line1, 0, -bh * 0.2, text);
        drawText(cr, s.line2, 0, bh * 0.24, text);
    } else {
        drawText(cr, s.line1, 0, 0, text);
    }
    if (hands) {
        for (int side = -1; side <= 1; side += 2) {
            // Each hand sits 0.36 of the board's width either side of centre, just below its lower
            // edge. The skin index (index + side + 2) % 5 needs at least five tones; for sign 0
            // the hands take tones 1 and 3.
            const double hx = side * bw * 0.36, hy = bh / 2 + h * 0.06;
            cairo_arc(cr, hx, hy, h * 0.085, 0, 2 * M_PI);
            setColor(cr, palette::skins[(index + side + 2) % 5]);
            cairo_fill_preserve(cr);
            stroke(cr, Pen{Rgb{0, 0, 0}, 0.8, 0.4});
        }
    }
    cairo_restore(cr);
}

}  // namespace pictures
