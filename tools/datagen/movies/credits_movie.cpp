// The end credits: the new champion holds the belt up in the ring under the lights and
// the confetti, while the credits roll by: the game's project, and the free libraries and
// fonts it is built on with their licences.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "movies/figure.h"
#include "movies/movie_files.h"
#include "movies/props.h"

namespace movies {
namespace {

constexpr double kSeconds = 42.0;
constexpr double kRollStart = 1.0;
// The roll moves a whole number of pixels a frame, so that each frame's lettering is
// the last frame's moved, which the encoder stores for almost nothing.
constexpr int kRollPixelsPerFrame = 3;
constexpr double kColumn = 350;       // centre of the credits

enum class Row { Logo, Big, Heading, Name, Gap };
struct Credit {
    Row kind;
    const char* text;
};

// clang-format off
// The game, then the free libraries and fonts it is built on, each with its licence, as
// the README's credits list them.
constexpr Credit kCredits[] = {
    {Row::Logo, ""},
    {Row::Big, "Congratulations, Champion!"},
    {Row::Gap, ""},
    {Row::Heading, "Kestrova"}, {Row::Name, "made by the Kestrova project"},
    {Row::Name, "a free wrestling game"}, {Row::Name, "for the Linux desktop"},
    {Row::Heading, "Built On"},
    {Row::Name, "SDL2 (zlib licence)"},
    {Row::Name, "OpenAL Soft (GNU LGPL 2.1+)"},
    {Row::Name, "FFmpeg (GNU LGPL 2.1+)"},
    {Row::Name, "libvorbis, libogg (BSD licence)"},
    {Row::Name, "libpng (libpng licence)"},
    {Row::Name, "zlib (zlib licence)"},
    {Row::Name, "FreeType (FreeType Licence)"},
    {Row::Heading, "Art and Movies Drawn With"},
    {Row::Name, "cairo (GNU LGPL 2.1 / MPL 1.1)"},
    {Row::Heading, "Lettering"},
    {Row::Name, "Liberation Sans and Serif"}, {Row::Name, "(SIL Open Font License 1.1)"},
    {Row::Heading, "Notices"},
    {Row::Name, "Portions of this software are"}, {Row::Name, "copyright \u00a9 The FreeType Project"},
    {Row::Name, "(www.freetype.org)."}, {Row::Name, "All rights reserved."},
    {Row::Name, "Full licence texts: see README.md"},
    {Row::Heading, "Thanks"},
    {Row::Name, "To everyone who writes free software"}, {Row::Name, "and to you, for playing"},
    // Enough gap that, once the closing card stops in the middle, no line of the roll
    // before it is left cut by the frame's top edge.
    {Row::Gap, ""}, {Row::Gap, ""}, {Row::Gap, ""}, {Row::Gap, ""},
    {Row::Big, "Thank you for playing"},
    {Row::Logo, ""},
};
// The closing card: the last rows, which the roll stops on.
constexpr int kClosingRows = 2;
// clang-format on

double rowHeight(Row kind) {
    switch (kind) {
    case Row::Logo: return 190;
    case Row::Big: return 70;
    case Row::Heading: return 64;
    case Row::Name: return 38;
    case Row::Gap: return 60;
    }
    return 0;
}

double rollHeight() {
    double h = 0;
    for (const Credit& c : kCredits) h += rowHeight(c.kind);
    return h;
}

double closingCardHeight() {
    double h = 0;
    for (int i = 0; i < kClosingRows; ++i) h += rowHeight(kCredits[std::size(kCredits) - 1 - i].kind);
    return h;
}

const RingView kRing = [] {
    RingView v;
    v.cx = 700;
    v.matTop = 470;
    v.matBottom = 560;
    v.backHalf = 330;
    v.frontHalf = 390;
    v.apron = 50;
    v.post = 100;
    return v;
}();
const Look kChampion{{0.03, 0.03, 0.04}, {0.05, 0.04, 0.04}, {0.04, 0.03, 0.03}, {1.0, 0.72, 0.28}, 3};

void confetti(cairo_t* cr, double t) {
    for (int k = 0; k < 45; ++k) {
        const double speed = 35 + 55 * hashUnit(40, k);
        const double y = std::fmod(t * speed + 700 * hashUnit(41, k), 700) - 30;
        const double x = kWidth * hashUnit(42, k) + 25 * std::sin(t * (1 + hashUnit(43, k)) + k);
        const int colour = k % 4;
        const Rgb c = colour == 0 ? Rgb{1.0, 0.8, 0.2} : colour == 1 ? Rgb{0.95, 0.95, 1.0} : colour == 2 ? Rgb{1.0, 0.45, 0.15} : Rgb{0.3, 0.75, 1.0};
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, t * (2 + 3 * hashUnit(44, k)) + k);
        // Turning pieces of paper flash wide and thin as they spin.
        cairo_scale(cr, std::fabs(std::cos(t * 5 + k)) + 0.15, 1.0);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.9);
        cairo_rectangle(cr, -5, -3, 10, 6);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void drawCredits(Painter& p, double t) {
    cairo_t* cr = p.cr();
    verticalGradient(cr, {0.02, 0.02, 0.06}, {0.08, 0.05, 0.12});
    crowd(p, 0.0, 320, 470, 0.5, 0, {0.3, 0.28, 0.45});
    ringBack(p, kRing, 1.0);
    spotlight(cr, 780, -30, 780, 520, 150, {1.0, 0.85, 0.55}, 0.9);
    spotlight(cr, 300, -30, 640 + 120 * std::sin(t * 0.7), 520, 110, {0.4, 0.7, 1.0}, 0.5);

    Figure champ;
    champ.scale = 1.3;
    champ.facing = -1;
    champ.x = 790;
    const double lift = 0.5 + 0.5 * std::sin(t * 1.6);
    champ.pose = blend(poses::holdUp, poses::taunt, 0.15 * lift);
    champ.y = 515 - legReach(champ.pose) * champ.scale;
    const Joints j = drawFigure(cr, champ, kChampion);
    beltInHand(cr, j.handFrontX, j.handFrontY, 1.2);
    ringFront(cr, kRing, 1.0);
    crowd(p, 2.1, 600, 720, 0.5, 0, {0.2, 0.18, 0.3});
    confetti(cr, t);

    // A dark band behind the names keeps them readable over the lights.
    cairo_pattern_t* band = cairo_pattern_create_linear(kColumn - 300, 0, kColumn + 300, 0);
    cairo_pattern_add_color_stop_rgba(band, 0, 0, 0, 0.02, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.2, 0, 0, 0.02, 0.6);
    cairo_pattern_add_color_stop_rgba(band, 0.8, 0, 0, 0.02, 0.6);
    cairo_pattern_add_color_stop_rgba(band, 1, 0, 0, 0.02, 0);
    cairo_set_source(cr, band);
    cairo_rectangle(cr, kColumn - 300, 0, 600, kHeight);
    cairo_fill(cr);
    cairo_pattern_destroy(band);

    // The roll: it starts below the frame and stops with its closing card in the middle.
    const double total = rollHeight();
    const double endTop = kHeight / 2.0 - total + closingCardHeight() / 2;
    const double frames = std::floor(std::max(0.0, t - kRollStart) * kFramesPerSecond + 0.5);
    const double top = std::max(endTop, kHeight + 20 - kRollPixelsPerFrame * frames);
    double y = top;
    for (const Credit& c : kCredits) {
        const double h = rowHeight(c.kind);
        if (y + h > -40 && y < kHeight + 40) {
            switch (c.kind) {
            case Row::Logo: titleLogo(p, kColumn, y + h / 2, 0.6, std::fmod(t, 4.0) / 1.5, 1.0); break;
            case Row::Big: outlinedText(p, c.text, kColumn, y + 48, 38, {1.0, 0.78, 0.3}, 1.0); break;
            case Row::Heading: outlinedText(p, c.text, kColumn, y + 50, 24, {1.0, 0.62, 0.2}, 1.0); break;
            case Row::Name: outlinedText(p, c.text, kColumn, y + 28, 28, {0.95, 0.95, 0.98}, 1.0); break;
            case Row::Gap: break;
            }
        }
        y += h;
    }
    const double fade = std::max(1.0 - progress(t, 0, 1.2), progress(t, kSeconds - 1.5, kSeconds));
    if (fade > 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, fade);
        cairo_paint(cr);
    }
}

}  // namespace

MovieScript creditsMovie() {
    MovieScript script;
    script.seconds = kSeconds;
    script.draw = drawCredits;
    return script;
}

}  // namespace movies
