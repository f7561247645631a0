// Lines, rectangles, ovals and points in the drawing colour and alpha.
//
// Canvas pixel n covers [n, n+1) in canvas units, so a shape's edge at canvas x lands on
// the frame-target pixel nearest to it, and a line or point through pixel n goes through
// the target pixel under the middle of n. Lines are one target pixel wide.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display.h"
#include "platform/layers.h"

namespace plat {
namespace {

constexpr float kPi = 3.14159265358979f;

SDL_Renderer* penReady() {
    SDL_Renderer* r = detail::drawingRenderer();
    if (!r) return nullptr;
    int cr, cg, cb;
    getColor(cr, cg, cb);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, Uint8(cr), Uint8(cg), Uint8(cb), Uint8(std::lround(getAlpha() * 255.0f)));
    return r;
}

int pixelUnderX(float v) { return int(std::floor(detail::targetX(v + 0.5f))); }
int pixelUnderY(float v) { return int(std::floor(detail::targetY(v + 0.5f))); }
int edgeX(float v) { return int(std::lround(detail::targetX(v))); }
int edgeY(float v) { return int(std::lround(detail::targetY(v))); }

// The target pixels covering the canvas box, at least one pixel each way.
SDL_Rect boxPixels(float x, float y, float w, float h) {
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    const int x0 = edgeX(x), y0 = edgeY(y);
    return SDL_Rect{x0, y0, std::max(1, edgeX(x + w) - x0), std::max(1, edgeY(y + h) - y0)};
}

}  // namespace

void drawLine(float x1, float y1, float x2, float y2) {
    if (SDL_Renderer* r = penReady()) SDL_RenderDrawLine(r, pixelUnderX(x1), pixelUnderY(y1), pixelUnderX(x2), pixelUnderY(y2));
}

void fillRect(float x, float y, float w, float h) {
    if (w == 0 || h == 0) return;
    if (SDL_Renderer* r = penReady()) {
        const SDL_Rect box = boxPixels(x, y, w, h);
        // Blending a fill at full alpha gives its own colour: the software renderer fills
        // unblended at memory speed, blended pixel by pixel.
        Uint8 alpha = 0;
        SDL_GetRenderDrawColor(r, nullptr, nullptr, nullptr, &alpha);
        if (alpha == SDL_ALPHA_OPAQUE) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r, &box);
    }
}

void fillOval(float x, float y, float w, float h) {
    SDL_Renderer* r = penReady();
    if (!r || w == 0 || h == 0) return;
    const float s = detail::scale();
    const float rx = std::fabs(w) * 0.5f * s, ry = std::fabs(h) * 0.5f * s;
    const float cx = detail::targetX(x + w * 0.5f), cy = detail::targetY(y + h * 0.5f);
    // Enough edges that no chord strays a pixel from the true curve.
    const int n = std::clamp(int(rx + ry), 12, 512);
    int cr, cg, cb;
    getColor(cr, cg, cb);
    const SDL_Color colour{Uint8(cr), Uint8(cg), Uint8(cb), Uint8(std::lround(getAlpha() * 255.0f))};
    // Kept from oval to oval, so a frame's ovals make no lists of their own.
    static std::vector<SDL_Vertex> vertices;
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();
    vertices.push_back(SDL_Vertex{SDL_FPoint{cx, cy}, colour, SDL_FPoint{0, 0}});
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * kPi * float(i) / float(n);
        vertices.push_back(SDL_Vertex{SDL_FPoint{cx + std::cos(a) * rx, cy + std::sin(a) * ry}, colour, SDL_FPoint{0, 0}});
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    SDL_RenderGeometry(r, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

}  // namespace plat
