#include "pictures/lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace pictures {

namespace {

const char* faceFile(Face face) {
    switch (face) {
        case Face::Sans: return "LiberationSans-Bold.ttf";
        case Face::SansItalic: return "LiberationSans-BoldItalic.ttf";
        case Face::Serif: return "LiberationSerif-Bold.ttf";
        case Face::SerifItalic: return "LiberationSerif-BoldItalic.ttf";
        case Face::Mono: return "LiberationMono-Bold.ttf";
    }
    return "LiberationSans-Bold.ttf";
}

// The faces are opened together on first use and live as long as the generator. The
// pictures are drawn on several threads: a function-local static is made once, and
// cairo guards each face while it draws with it.
cairo_font_face_t* fontFace(Face face) {
    static const std::array<cairo_font_face_t*, 5> faces = [] {
        std::array<cairo_font_face_t*, 5> made{};
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            std::fprintf(stderr, "FreeType does not start\n");
            std::exit(1);
        }
        for (int i = 0; i < int(made.size()); ++i) {
            const std::string path = std::string(KESTROVA_FONT_DIR) + "/" + faceFile(Face(i));
            FT_Face ft = nullptr;
            if (FT_New_Face(library, path.c_str(), 0, &ft) != 0) {
                std::fprintf(stderr, "cannot open the font %s\n", path.c_str());
                std::exit(1);
            }
            made[std::size_t(i)] = cairo_ft_font_face_create_for_ft_face(ft, 0);
        }
        return made;
    }();
    return faces[std::size_t(face)];
}

// Pictures on different threads that letter in the same face and size share one cairo
// scaled font, and cairo (1.16) can abort when one thread drops the last reference to it
// while another picks it up again. Lettering takes turns, and lets go of the font before
// its turn ends, so no context still holds it when it is destroyed later.
std::mutex g_lettering;

// Builds the text's path at the origin, letter by letter when tracked.
void buildPath(cairo_t* cr, const std::string& text, const TextStyle& style) {
    std::lock_guard<std::mutex> turn(g_lettering);
    cairo_set_font_face(cr, fontFace(style.face));
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_save(cr);
    cairo_scale(cr, style.scaleX, 1.0);
    if (style.tracking == 0) {
        cairo_move_to(cr, 0, 0);
        cairo_text_path(cr, text.c_str());
    } else {
        double x = 0;
        for (char c : text) {
            const char letter[2] = {c, 0};
            cairo_move_to(cr, x, 0);
            cairo_text_path(cr, letter);
            cairo_text_extents_t e;
            cairo_text_extents(cr, letter, &e);
            x += e.x_advance + style.tracking / style.scaleX;
        }
    }
    cairo_restore(cr);
    cairo_set_font_face(cr, nullptr);
}

}  // namespace

void drawTextGraded(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style, double y0, double y1,
                    std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = linearGradient({0, y0}, {0, y1}, stops);
    style.fillPattern = p;
    drawText(cr, text, cx, cy, style);
    cairo_pattern_destroy(p);
}

void measureText(cairo_t* cr, const std::string& text, const TextStyle& style, double& width, double& height) {
    cairo_save(cr);
    cairo_new_path(cr);
    buildPath(cr, text, style);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    cairo_restore(cr);
    width = x2 - x1;
    height = y2 - y1;
}

double fitSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth) {
    double w, h;
    measureText(cr, text, style, w, h);
    if (w > maxWidth && w > 0) style.size *= maxWidth / w;
    return style.size;
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
    cairo_save(cr);
    cairo_new_path(cr);
    buildPath(cr, text, style);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    const double dx = cx - (x1 + x2) / 2, dy = cy - (y1 + y2) / 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.shadowDx != 0 || style.shadowDy != 0) {
        cairo_save(cr);
        cairo_translate(cr, dx + style.shadowDx, dy + style.shadowDy);
        cairo_append_path(cr, path);
        cairo_set_source_rgba(cr, 0, 0, 0, style.shadowAlpha);
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    if (style.outlineWidth > 0) {
        setColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    if (style.fillPattern) {
        cairo_translate(cr, -dx, -dy);   // patterns are given in the caller's space
        cairo_set_source(cr, style.fillPattern);
    } else {
        setColor(cr, style.fill, style.fillAlpha);
    }
    cairo_fill(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

}  // namespace pictures
