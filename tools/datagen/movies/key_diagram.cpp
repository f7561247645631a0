/*
 * Draws the tutorial's keyboard panel (the six command keys and the four arrows) and caption lines
 * in which bracketed key names become small keycaps. Both drawing paths read one shared key table,
 * built once, and draw each key through the same keycap routine: keyDiagram lights the keys whose
 * marks appear in its `lit` string, while captionLine splits its text into plain runs and keys and
 * centres the whole line. A caption naming a key that is not in the table ends the program.
 */
#include "movies/key_diagram.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell/keys.h"
#include "state/default_controls.h"

namespace movies {
namespace {

// The default keys and where they sit on the keyboard, in key widths from the panel's
// corner. A command key's cap shows its name as the controls screen gives it; the presses
// name it by its mark, the captions by its command.
struct Key {
    char id;
    const char* cap;
    const char* command;
    double col, row;
};

Key commandKey(const DefaultControl& control, const char* command, double col, double row) {
    return {keyMark(control), KeyName(control.key).c_str(), command, col, row};
}

// Built on first use: the key names are another file's static data.
const std::vector<Key>& keys() {
    // Being a function-local static, the table is built on the first call, and the language runs
    // that construction once even if several drawing threads call at the same moment.
    static const std::vector<Key> all = {
        commandKey(kDefaultPunch, "Punch", 0.0, 0.0), commandKey(kDefaultGrab, "Grapple", 1.0, 0.0),
        commandKey(kDefaultTaunt, "Taunt", 2.0, 0.0), commandKey(kDefaultKick, "Kick", 0.45, 1.35),
        commandKey(kDefaultPin, "Pin", 1.45, 1.35),   commandKey(kDefaultPick, "Pick up", 2.45, 1.35),
        {'^', "\u2191", "", 1.0, 2.95},                {'<', "\u2190", "", 0.0, 4.0},
        {'v', "\u2193", "", 1.0, 4.0},                 {'>', "\u2192", "", 2.0, 4.0},
    };
    return all;
}
// Pixels per key width in the table's positions, and a keycap's side. For example, Kick at (0.45,
// 1.35) sits about 33 px right of and 100 px below the panel's corner.
constexpr double kUnit = 74, kCap = 62;

// A caption's keycap: an arrow by its mark, a command by its name.
const char* captionCap(const std::string& inside) {
    // Command keys match by command name and arrows, whose command is empty, by their
    // one-character mark, so [Grapple] finds the grab key and [<] the left arrow.
    for (const Key& k : keys())
        if (*k.command ? inside == k.command : inside.size() == 1 && inside[0] == k.id) return k.cap;
    std::fprintf(stderr, "the tutorial's key diagram has no key [%s]\n", inside.c_str());
    std::exit(1);
}

void keycap(Painter& p, double x, double y, double size, const char* cap, double lit, double alpha) {
    cairo_t* cr = p.cr();
    // A lit key's top edge sinks by up to 3 px, and only the two top arcs use it, so the cap looks
    // pressed.
    const double press = 3 * lit;
    const double r = size * 0.16;
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + size - r, y + r + press, r, -M_PI / 2, 0);
    cairo_arc(cr, x + size - r, y + size - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + size - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r + press, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
    // As `lit` goes from 0 to 1, the fill blends from pale grey towards orange.
    cairo_set_source_rgba(cr, lerp(0.86, 1.0, lit), lerp(0.87, 0.66, lit), lerp(0.9, 0.2, lit), alpha);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.5, size * 0.05));
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.14, alpha);
    cairo_stroke(cr);
    if (lit > 0) {
        // A glow around a key that is down.
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_pattern_t* g = cairo_pattern_create_radial(x + size / 2, y + size / 2, size * 0.3, x + size / 2, y + size / 2, size);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.6, 0.1, 0.35 * lit * alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.6, 0.1, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x + size / 2, y + size / 2, size, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Restoring here puts the operator back before the label is drawn.
    cairo_restore(cr);
    p.font(size * 0.55);
    cairo_text_extents_t e;
    cairo_text_extents(cr, cap, &e);
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.12, alpha);
    // The label is centred by its advance width, and its baseline sinks with the press.
    cairo_move_to(cr, x + size / 2 - e.x_advance / 2, y + size * 0.7 + press * 0.7);
    cairo_show_text(cr, cap);
}

}  // namespace

char keyMark(const DefaultControl& control) { return KeyName(control.key)[0]; }

void keyDiagram(Painter& p, double x, double y, const std::string& lit, double labels) {
    for (const Key& k : keys()) {
        const double kx = x + k.col * kUnit, ky = y + k.row * kUnit;
        // In the diagram a key is either fully lit or not; the glow's strength only varies through
        // callers of keycap.
        const double on = lit.find(k.id) != std::string::npos ? 1.0 : 0.0;
        keycap(p, kx, ky, kCap, k.cap, on, 1.0);
        if (*k.command)
            outlinedText(p, k.command, kx + kCap / 2, ky + kCap + 17, 15, on > 0 ? Rgb{1.0, 0.75, 0.3} : Rgb{0.85, 0.87, 0.95},
                         labels, 0.5, 3);
    }
    // The "Move" label sits to the right of the arrows' bottom row.
    outlinedText(p, "Move", x + 3.2 * kUnit, y + 4.0 * kUnit + kCap * 0.62, 20, {0.85, 0.87, 0.95}, labels, 0.0, 3);
}

void captionLine(Painter& p, const char* text, double cx, double baseline, double size, double alpha) {
    if (alpha <= 0) return;
    // Lay the line out once to measure it, then again to draw it.
    struct Piece {
        std::string text;
        bool key;
    };
    std::vector<Piece> pieces;
    std::string run;
    for (const char* c = text; *c; ++c) {
        // A bracket becomes a key only with a closing ']' and at least one character inside, so
        // "[]" or an unmatched '[' stays as text.
        const char* close = *c == '[' ? std::strchr(c, ']') : nullptr;
        if (close != nullptr && close - c >= 2) {
            if (!run.empty()) pieces.push_back({run, false});
            run.clear();
            pieces.push_back({captionCap(std::string(c + 1, close)), true});
            // Jumping to ']' makes the loop's increment resume just after the key.
            c = close;
        } else {
            run += *c;
        }
    }
    if (!run.empty()) pieces.push_back({run, false});
    // A key piece is the cap plus a gap on each side; at size 20 that is 23 + 2·3 = 29 px.
    const double cap = size * 1.15, gap = size * 0.15;
    double width = 0;
    for (const Piece& piece : pieces) width += piece.key ? cap + 2 * gap : textWidth(p, piece.text.c_str(), size);
    double x = cx - width / 2;
    for (const Piece& piece : pieces) {
        if (piece.key) {
            // The cap's top is at 0.8 of its height above the baseline, so it hangs slightly below
            // the text.
            keycap(p, x + gap, baseline - cap * 0.8, cap, piece.text.c_str(), 0.0, alpha);
            x += cap + 2 * gap;
        } else {
            outlinedText(p, piece.text.c_str(), x, baseline, size, {0.95, 0.95, 0.97}, alpha, 0.0, 3);
            x += textWidth(p, piece.text.c_str(), size);
        }
    }
}

}  // namespace movies
