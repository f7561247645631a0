// Drawing images: placed by their handle, scaled, mirrored, rotated and tinted by the
// drawing colour and alpha, on the canvas's scale.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/image_store.h"
#include "platform/layers.h"
#include "platform/texture_page.h"

namespace plat {
namespace {

// src: the cell's kept rectangle on its page; cellX, cellY: where that sits in the cell.
SDL_Texture* prepare(detail::ImageRec* rec, int cell, SDL_Rect& src, int& cellX, int& cellY, float scaleX,
                     float scaleY, float rotation, bool& whole) {
    if (!rec || !detail::drawingRenderer()) return nullptr;
    detail::TexturePage* page = nullptr;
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

// SDL's software renderer scales a blended or tinted picture through a temporary surface
// of the drawn size, made, zeroed and freed on every draw (and through another when the
// picture crosses the frame's edge): at a menu's scale, most of a frame's time went on
// clearing fresh memory. It is done here in the same two passes through one scratch
// texture that is kept: the picture scaled into it as it is, then copied onto the frame
// unscaled with the blending and tint. The pixels come out as SDL's own would.
struct Scratch {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int generation = -1;   // a renderer's textures go with it
};
Scratch g_scratch;

// Larger than this, a scaled picture is mostly off the frame: it goes to SDL as it is.
constexpr int kMaxScratchSide = detail::kMaxPageSide;

SDL_Texture* scratchOfAtLeast(SDL_Renderer* r, int w, int h) {
    if (g_scratch.generation != detail::rendererGeneration()) g_scratch = Scratch{};
    if (g_scratch.texture && g_scratch.w >= w && g_scratch.h >= h) return g_scratch.texture;
    if (g_scratch.texture) SDL_DestroyTexture(g_scratch.texture);
    // Grown to the larger of each side, so pictures of other shapes do not make it again.
    const int sw = std::max(w, g_scratch.w), sh = std::max(h, g_scratch.h);
    g_scratch = Scratch{};
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, sw, sh);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    g_scratch = Scratch{t, sw, sh, detail::rendererGeneration()};
    return t;
}

// A scaled, unmirrored copy. On the software renderer it goes through the scratch texture
// when SDL would make a temporary for it: filtered, or crossing the frame's edge.
void copyScaled(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, bool whole) {
    SDL_Renderer* r = detail::drawingRenderer();
    // The software renderer places a copy on whole pixels, dropping the fractions.
    const SDL_Rect at{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    SDL_Texture* frame = SDL_GetRenderTarget(r);
    int frameW = 0, frameH = 0;
    if (frame) SDL_QueryTexture(frame, nullptr, nullptr, &frameW, &frameH);
    const bool inside = at.x >= 0 && at.y >= 0 && at.x + at.w <= frameW && at.y + at.h <= frameH;
    const bool sameSize = at.w == src.w && at.h == src.h;
    if (!detail::softwareRenderer() || !frame || sameSize || (whole && inside) || at.w <= 0 || at.h <= 0 ||
        at.w > kMaxScratchSide || at.h > kMaxScratchSide) {
        SDL_RenderCopyF(r, tex, &src, &dst);
        return;
    }
    SDL_Texture* scratch = scratchOfAtLeast(r, at.w, at.h);
    if (!scratch) {
        SDL_RenderCopyF(r, tex, &src, &dst);
        return;
    }
    Uint8 cr, cg, cb, ca;
    SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(tex, &ca);
    const SDL_Rect scaled{0, 0, at.w, at.h};
    SDL_SetRenderTarget(r, scratch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderCopy(r, tex, &src, &scaled);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, cr, cg, cb);
    SDL_SetTextureAlphaMod(tex, ca);
    SDL_SetRenderTarget(r, frame);
    SDL_SetTextureColorMod(scratch, cr, cg, cb);
    SDL_SetTextureAlphaMod(scratch, ca);
    SDL_RenderCopy(r, scratch, &scaled, &at);
}

}  // namespace

void drawImage(Image image, float x, float y, int cell) { drawImageEx(image, x, y, cell, 1.0f, 1.0f, 0.0f); }

void drawImageEx(Image image, float x, float y, int cell, float scaleX, float scaleY, float rotationDegrees) {
    detail::ImageRec* rec = detail::findImage(image);
    SDL_Rect src;
    int cellX = 0, cellY = 0;
    bool whole = false;
    SDL_Texture* tex = prepare(rec, cell, src, cellX, cellY, scaleX, scaleY, rotationDegrees, whole);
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
        copyScaled(tex, src, dst, whole);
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
    const float kx = w / float(rec->cellW), ky = h / float(rec->cellH);
    SDL_Texture* tex = prepare(rec, cell, src, cellX, cellY, kx, ky, 0.0f, whole);
    if (!tex) return;
    const float x0 = detail::targetX(x + float(cellX) * kx), y0 = detail::targetY(y + float(cellY) * ky);
    SDL_FRect dst{x0, y0, detail::targetX(x + float(cellX + src.w) * kx) - x0,
                  detail::targetY(y + float(cellY + src.h) * ky) - y0};
    if (!detail::copyLands(dst)) return;
    detail::useScaleMode(tex, whole);
    copyScaled(tex, src, dst, whole);
}

}  // namespace plat
