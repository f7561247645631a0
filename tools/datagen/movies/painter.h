// One movie frame's canvas: a 960 x 640 cairo surface with the game's bold lettering.
// Each rendering thread owns one.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace movies {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kFramesPerSecond = 24;

class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() const { return cr_; }
    // Selects the lettering at a size (pixels).
    void font(double size) const;
    // The frame as 24-bit RGB rows, top to bottom, 3 bytes a pixel and no padding.
    void copyRgb(std::vector<std::uint8_t>& out) const;

    // Paints a picture kept under `key`, drawing it first if need be: `draw` paints it
    // onto a clear width x height surface whose context has the frame's lettering
    // selected. Its top-left corner lands on device pixel (x, y). The key must name
    // everything the picture depends on. Outlined lettering costs far more to draw than
    // to copy, and most of it (captions, the credits, labels) is the same from frame to
    // frame.
    void paintKept(const std::string& key, int x, int y, int width, int height,
                   const std::function<void(cairo_t*)>& draw);

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    cairo_font_face_t* face_ = nullptr;
    std::map<std::string, cairo_surface_t*> kept_;
};

}  // namespace movies
