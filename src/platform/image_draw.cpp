// Drawing images: placed by their handle, scaled, mirrored, rotated and tinted by the
// drawing colour and alpha, on the canvas's scale.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/image_store.h"
#include "platform/layers.h"
#include "platform/scaled_copies.h"
#include "platform/texture_page.h"

namespace plat {
namespace {

// src: the cell's kept rectangle on its page; cellX, cellY: where that sits in the cell.
// page: the page the cell lies on.
SDL_Texture* prepare(detail::ImageRec* rec, int cell, SDL_Rect& src, int& cellX, int& cellY, float scaleX,
                     float scaleY, float rotation, bool& whole, detail::TexturePage*& page) {
    if (!rec || !detail::drawingRenderer()) return nullptr;
    if (!rec->cellSource(cell, page, src, cellX, cellY)) return nullptr;
    SDL_Texture* tex = page->texture();
    if (!tex) return nullptr;
    // Drawn at a whole scale, picture pixels land on whole target pixels: nearest keeps
    // their outlines sharp. Any other scale or a turn is filtered.
    const float s = detail::scale() * std::fabs(scaleX);
    const float t = detail::scale() * std::fabs(scaleY);
    whole = rotation == 0.0f && std::fabs(s - std::round(s)) < 1e-3f && std::fabs(t - std::round(t)) < 1e-3f;
    int r, g, b;
    getColor(r, g, b);
    SDL_SetTextureColorMod(tex, Uint8(r), Uint8(g), Uint8(b));
    SDL_SetTextureAlphaMod(tex, Uint8(std::lround(getAlpha() * 255.0f)));
    return tex;
}

}  // namespace

void drawImage(Image image, float x, float y, int cell) { drawImageEx(image, x, y, cell, 1.0f, 1.0f, 0.0f); }

void drawImageEx(Image image, float x, float y, int cell, float scaleX, float scaleY, float rotationDegrees) {
    detail::ImageRec* rec = detail::findImage(image);
    SDL_Rect src;
    int cellX = 0, cellY = 0;
    bool whole = false;
    detail::TexturePage* page = nullptr;
    SDL_Texture* tex = prepare(rec, cell, src, cellX, cellY, scaleX, scaleY, rotationDegrees, whole, page);
    if (!tex || scaleX == 0.0f || scaleY == 0.0f) return;
    const float s = detail::scale();
    const float ax = std::fabs(scaleX), ay = std::fabs(scaleY);
    // Where the handle sits inside the drawn (possibly mirrored) cell, in target pixels.
    const float hx = (scaleX < 0 ? float(rec->cellW) - rec->handleX : rec->handleX) * ax * s;
    const float hy = (scaleY < 0 ? float(rec->cellH) - rec->handleY : rec->handleY) * ay * s;
    float left = detail::targetX(x) - hx, top = detail::targetY(y) - hy;
    if (whole) {
        // On whole pixels, or nearest sampling would double or drop a column here and there.
        left = std::round(left);
        top = std::round(top);
    }
    // The kept rectangle inside the cell; mirrored, it sits as far from the other edge.
    const int inX = scaleX < 0 ? rec->cellW - cellX - src.w : cellX;
    const int inY = scaleY < 0 ? rec->cellH - cellY - src.h : cellY;
    SDL_FRect dst{left + float(inX) * ax * s, top + float(inY) * ay * s, float(src.w) * ax * s, float(src.h) * ay * s};
    if (rotationDegrees == 0.0f && scaleX > 0 && scaleY > 0) {
        // The plain copy: the software renderer's turning and mirroring path is far slower.
        if (!detail::copyLands(dst)) return;
        detail::useScaleMode(tex, whole);
        detail::copyScaled(*page, tex, src, dst, whole);
        return;
    }
    SDL_FPoint centre{hx - (dst.x - left), hy - (dst.y - top)};
    int flip = SDL_FLIP_NONE;
    if (scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    // Neither turned nor mirrored, SDL makes a plain copy of it, and leaves it out off the frame.
    const double turns = double(rotationDegrees) / 360.0;
    if (flip == SDL_FLIP_NONE && double(int(turns)) == turns && !detail::copyLands(dst)) return;
    detail::useScaleMode(tex, whole);
    SDL_RenderCopyExF(detail::drawingRenderer(), tex, &src, &dst, double(rotationDegrees), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void drawImageRect(Image image, float x, float y, float w, float h, int cell) {
    detail::ImageRec* rec = detail::findImage(image);
    SDL_Rect src;
    int cellX = 0, cellY = 0;
    if (!rec || w <= 0 || h <= 0) return;
    bool whole = false;
    detail::TexturePage* page = nullptr;
    const float kx = w / float(rec->cellW), ky = h / float(rec->cellH);
    SDL_Texture* tex = prepare(rec, cell, src, cellX, cellY, kx, ky, 0.0f, whole, page);
    if (!tex) return;
    const float x0 = detail::targetX(x + float(cellX) * kx), y0 = detail::targetY(y + float(cellY) * ky);
    SDL_FRect dst{x0, y0, detail::targetX(x + float(cellX + src.w) * kx) - x0,
                  detail::targetY(y + float(cellY + src.h) * ky) - y0};
    if (!detail::copyLands(dst)) return;
    detail::useScaleMode(tex, whole);
    detail::copyScaled(*page, tex, src, dst, whole);
}

}  // namespace plat
