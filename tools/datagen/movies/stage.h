// The movies' scenery and lettering: light, the crowd, the ring, and big outlined text.
#pragma once

#include <cstdint>

#include "movies/painter.h"

namespace movies {

struct Rgb {
    double r, g, b;
};

// ---- timing ---------------------------------------------------------------------------
double clamp01(double x);
// 0 before `from`, 1 after `to`, eased in between.
double progress(double t, double from, double to);
// 0 outside [from, to], rising over `fade` seconds at the start and falling at the end.
double window(double t, double from, double to, double fade);
double lerp(double a, double b, double x);
// A number in [0, 1) that depends only on its arguments: scenery "randomness" that is
// the same in every frame and on every thread.
double hashUnit(std::uint64_t seed, std::uint64_t i);

// ---- scenery --------------------------------------------------------------------------
void verticalGradient(cairo_t* cr, Rgb top, Rgb bottom);
// A cone of light from a lamp at (sx, sy) to a pool on the floor at (fx, fy).
void spotlight(cairo_t* cr, double sx, double sy, double fx, double fy, double poolRadius, Rgb colour, double strength);
// Rows of silhouetted fans between `top` and `bottom`; `cheer` 0..1 raises their arms,
// `flashes` is camera flashes a second. A crowd without flashes is kept as a picture
// and copied while its arguments stay the same: pass a fixed t for a crowd that
// should stand still.
void crowd(Painter& p, double t, double top, double bottom, double cheer, double flashes, Rgb tint);

// A ring seen from the front and a little above.
struct RingView {
    double cx = 480;
    double matTop = 380, matBottom = 470;     // back and front edges of the mat
    double backHalf = 250, frontHalf = 300;   // half widths at those edges
    double apron = 46;                        // height of the skirt below the front edge
    double post = 92;                         // height of the posts above the mat
    double scale = 1.0;                       // of the ropes and posts
};
// Everything behind the wrestlers: the mat, the apron, the back and side ropes.
void ringBack(Painter& p, const RingView& v, double light);
// The front posts and ropes, drawn over the wrestlers.
void ringFront(cairo_t* cr, const RingView& v, double light);

// ---- lettering ------------------------------------------------------------------------
// Text centred on cx (align 0.5), left-aligned (0) or right-aligned (1), with a dark
// outline that keeps it readable over any picture.
void outlinedText(Painter& p, const char* text, double x, double baseline, double size, Rgb fill, double alpha,
                  double align = 0.5, double outline = 0.0);
double textWidth(Painter& p, const char* text, double size);
// The title: "Kestrova" in gold on a champion's belt plate; `shine` sweeps a gleam
// across it from 0 to 1.
void titleLogo(Painter& p, double cx, double cy, double scale, double shine, double alpha);

}  // namespace movies
