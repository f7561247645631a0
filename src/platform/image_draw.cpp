// Drawing images: placed by their handle, scaled, mirrored, rotated and tinted by the
// drawing colour and alpha, on the canvas's scale.
#include <SDL.h>

#include <cmath>

#include "platform/display.h"
#include "platform/image_store.h"
#include "platform/layers.h"

namespace plat {
namespace {

SDL_Texture* prepare(detail::ImageRec* rec, int cell, SDL_Rect& src) {
    if (!rec || !detail::renderer()) return nullptr;
    detail::TexturePage* page = nullptr;
    if (!rec->cellSource(cell, page, src)) return nullptr;
    SDL_Texture* tex = page->texture();
    if (!tex) return nullptr;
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
    SDL_Texture* tex = prepare(rec, cell, src);
    if (!tex || scaleX == 0.0f || scaleY == 0.0f) return;
    const float s = detail::scale();
    const float ax = std::fabs(scaleX), ay = std::fabs(scaleY);
    // Where the handle sits inside the drawn (possibly mirrored) rectangle, in window pixels.
    const float hx = (scaleX < 0 ? float(rec->cellW) - rec->handleX : rec->handleX) * ax * s;
    const float hy = (scaleY < 0 ? float(rec->cellH) - rec->handleY : rec->handleY) * ay * s;
    SDL_FRect dst{x * s - hx, y * s - hy, float(rec->cellW) * ax * s, float(rec->cellH) * ay * s};
    SDL_FPoint centre{hx, hy};
    int flip = SDL_FLIP_NONE;
    if (scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(detail::renderer(), tex, &src, &dst, double(rotationDegrees), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void drawImageRect(Image image, float x, float y, float w, float h, int cell) {
    detail::ImageRec* rec = detail::findImage(image);
    SDL_Rect src;
    SDL_Texture* tex = prepare(rec, cell, src);
    if (!tex || w <= 0 || h <= 0) return;
    const float s = detail::scale();
    SDL_FRect dst{x * s, y * s, w * s, h * s};
    SDL_RenderCopyF(detail::renderer(), tex, &src, &dst);
}

}  // namespace plat
