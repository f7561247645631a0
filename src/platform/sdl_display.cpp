// The display: a window with an accelerated renderer, or (headless) SDL's software
// renderer drawing into an offscreen surface of the same size. Both go through one
// SDL_Renderer, so everything draws the same way on either.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/layers.h"
#include "platform/png_codec.h"
#include "platform/texture_page.h"

namespace plat {
namespace {

struct DisplayState {
    Backend backend = Backend::Headless;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;   // headless target
    SDL_Renderer* renderer = nullptr;
    int generation = 0;
    int width = 0, height = 0;
    int canvasW = 960, canvasH = 640;
    float scale = 1.0f;
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int clearR = 0, clearG = 0, clearB = 0;
    std::vector<std::uint32_t> lastFrame;   // headless: the last flipped frame
    int lastW = 0, lastH = 0;
};
DisplayState g;

void updateScale() { g.scale = g.height > 0 ? float(g.height) / float(g.canvasH) : 1.0f; }

void resetDrawingState() {
    g.r = g.g = g.b = 255;
    g.alpha = 1.0f;
    g.clearR = g.clearG = g.clearB = 0;
    g.canvasW = std::max(1, g.width);
    g.canvasH = std::max(1, g.height);
    updateScale();
}

bool openHeadless(int w, int h) {
    g.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!g.surface) return false;
    g.renderer = SDL_CreateSoftwareRenderer(g.surface);
    if (!g.renderer) {
        SDL_FreeSurface(g.surface);
        g.surface = nullptr;
        return false;
    }
    return true;
}

bool openWindow(int w, int h, bool fullscreen) {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g.window = SDL_CreateWindow(detail::appTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!g.window) return false;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!g.renderer) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        g.renderer = SDL_CreateRenderer(g.window, -1, 0);
    }
    if (!g.renderer) {
        SDL_DestroyWindow(g.window);
        g.window = nullptr;
        return false;
    }
    // A full screen smaller than the desktop is shown scaled up and centred, with bars,
    // rather than by switching the monitor's mode.
    SDL_RenderSetLogicalSize(g.renderer, w, h);
    return true;
}

}  // namespace

namespace detail {
SDL_Renderer* renderer() { return g.renderer; }
SDL_Window* window() { return g.window; }
int rendererGeneration() { return g.generation; }
float scale() { return g.scale; }

void displayInit(Backend backend) {
    g = DisplayState{};
    g.backend = backend;
}

void displayShutdown() {
    closeDisplay();
    freeAllFonts();
    freeAllImages();
}
}  // namespace detail

bool openDisplay(const DisplayRequest& request) {
    closeDisplay();
    int w = request.width, h = request.height;
    if (request.fullscreen && request.desktop) desktopSize(w, h);
    if (w <= 0 || h <= 0) return false;
    const bool ok = g.backend == Backend::Headless ? openHeadless(w, h) : openWindow(w, h, request.fullscreen);
    if (!ok) return false;
    ++g.generation;
    g.width = w;
    g.height = h;
    resetDrawingState();
    g.lastFrame.clear();
    g.lastW = g.lastH = 0;
    flushKeys();
    detail::releaseAllKeys();
    if (g.window) SDL_ShowCursor(detail::pointerVisible() ? SDL_ENABLE : SDL_DISABLE);
    return true;
}

void closeDisplay() {
    detail::TexturePage::dropAllTextures();
    if (g.renderer) SDL_DestroyRenderer(g.renderer);
    if (g.surface) SDL_FreeSurface(g.surface);
    if (g.window) SDL_DestroyWindow(g.window);
    g.renderer = nullptr;
    g.surface = nullptr;
    g.window = nullptr;
    g.width = g.height = 0;
}

bool displayOpen() { return g.renderer != nullptr; }
int windowWidth() { return g.width; }
int windowHeight() { return g.height; }

void desktopSize(int& width, int& height) {
    if (g.backend == Backend::Headless) {
        width = detail::headlessDesktopWidth();
        height = detail::headlessDesktopHeight();
        return;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = 1280;
        height = 720;
    }
}

bool hasFullscreenMode(int width, int height, int depth) {
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) return false;
    // A full screen smaller than the desktop is drawn scaled on the desktop, so every
    // size up to the desktop's is on offer.
    int dw = 0, dh = 0;
    desktopSize(dw, dh);
    return width > 0 && height > 0 && width <= dw && height <= dh;
}

void setCanvas(int width, int height) {
    g.canvasW = std::max(1, width);
    g.canvasH = std::max(1, height);
    updateScale();
}
int canvasWidth() { return g.canvasW; }
int canvasHeight() { return g.canvasH; }
float canvasScale() { return g.scale; }

void setColor(int r, int gr, int b) {
    g.r = std::clamp(r, 0, 255);
    g.g = std::clamp(gr, 0, 255);
    g.b = std::clamp(b, 0, 255);
}
void getColor(int& r, int& gr, int& b) {
    r = g.r;
    gr = g.g;
    b = g.b;
}
void setAlpha(float alpha) { g.alpha = std::isnan(alpha) ? 1.0f : std::clamp(alpha, 0.0f, 1.0f); }
float getAlpha() { return g.alpha; }
void setClearColor(int r, int gr, int b) {
    g.clearR = std::clamp(r, 0, 255);
    g.clearG = std::clamp(gr, 0, 255);
    g.clearB = std::clamp(b, 0, 255);
}

void cls() {
    if (!g.renderer) return;
    SDL_SetRenderDrawColor(g.renderer, Uint8(g.clearR), Uint8(g.clearG), Uint8(g.clearB), 255);
    SDL_RenderClear(g.renderer);
}

void flip() {
    if (!g.renderer) return;
    if (g.backend == Backend::Window) {
        SDL_RenderPresent(g.renderer);
        return;
    }
    SDL_RenderPresent(g.renderer);
    g.lastW = g.surface->w;
    g.lastH = g.surface->h;
    g.lastFrame.resize(std::size_t(g.lastW) * std::size_t(g.lastH));
    for (int y = 0; y < g.lastH; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(g.surface->pixels) +
                                                                 std::size_t(y) * std::size_t(g.surface->pitch));
        std::copy(row, row + g.lastW, g.lastFrame.begin() + std::ptrdiff_t(y) * g.lastW);
    }
    detail::headlessFrameDone();
}

std::vector<std::uint32_t> readFrame(int& width, int& height) {
    width = height = 0;
    if (g.backend == Backend::Headless) {
        width = g.lastW;
        height = g.lastH;
        return g.lastFrame;
    }
    // A window's presented frame is gone: read the one being drawn.
    if (!g.renderer) return {};
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(g.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return {};
    std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h));
    if (SDL_RenderReadPixels(g.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return {};
    width = w;
    height = h;
    return pixels;
}

bool saveScreenshot(const std::string& pngPath) {
    int w = 0, h = 0;
    const std::vector<std::uint32_t> frame = readFrame(w, h);
    if (frame.empty()) return false;
    RgbaPixels out;
    out.width = w;
    out.height = h;
    out.bytes.resize(frame.size() * 4);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        out.bytes[i * 4 + 0] = std::uint8_t(frame[i] >> 16);
        out.bytes[i * 4 + 1] = std::uint8_t(frame[i] >> 8);
        out.bytes[i * 4 + 2] = std::uint8_t(frame[i]);
        out.bytes[i * 4 + 3] = 255;
    }
    return writePng(pngPath, out);
}

}  // namespace plat
