// The display: a window with an accelerated renderer (SDL's software renderer where
// OpenGL would itself be drawn in software), or (headless) SDL's software renderer
// drawing into an offscreen surface of the same size. Both go through one
// SDL_Renderer, so everything draws the same way on either.
//
// A frame is drawn into a frame target: the window's area at the canvas's scale times the
// largest whole factor that fits (1 when the canvas is shown shrunk, where the target is
// the window itself). Pictures land on it unscaled or at that whole factor, sharp; flip()
// then scales the whole target to the window once, with linear filtering. Scaling every
// picture to the window would blur each sprite's outline and cost a stretch per picture.
// Headless, where no one sees the window, that last scaling waits until a frame is read.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/image_store.h"
#include "platform/layers.h"
#include "platform/opengl_probe.h"
#include "platform/png_codec.h"
#include "platform/texture_page.h"

namespace plat {
namespace {

// A frame target and where it goes in the window.
struct Placement {
    SDL_Texture* texture = nullptr;
    int w = 0;
    float left = 0.0f, perWindow = 1.0f;
};

struct DisplayState {
    Backend backend = Backend::Headless;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;   // headless target
    // The headless surface's pixels, from calloc: a fresh block is the kernel's clear pages,
    // touched only where a frame is put on it, where SDL would clear it byte by byte.
    void* surfacePixels = nullptr;
    SDL_Renderer* renderer = nullptr;
    int generation = 0;
    int width = 0, height = 0;
    bool fullscreen = false;
    bool waitForRefresh = true;
    int canvasW = 960, canvasH = 640;
    float centreX = 0.0f;          // canvas x at the window's centre (hasCentre)
    bool hasCentre = false;        // else the canvas's left edge is the window's
    float scale = 1.0f;            // window pixels per canvas unit
    // The frame target, and how the current frame maps onto it.
    SDL_Texture* target = nullptr;
    int targetW = 0, targetH = 0;
    float targetPerWindow = 1.0f;  // target pixels per window pixel
    float targetLeft = 0.0f;       // window x of the target's left edge
    bool frameOpen = false;
    bool frameBlank = false;       // cleared by cls() and not drawn on since
    std::chrono::steady_clock::time_point lastShown;   // the last frame put in the window
    bool software = false;         // the renderer draws on the processor
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int clearR = 0, clearG = 0, clearB = 0;
    // Headless: the surface holds the last shown frame (frames are drawn on the frame
    // target, and only showing one writes the surface), read back only when asked for.
    bool frameShown = false;
    // Headless: the last shown frame as drawn (keepShownFrame), and whether the surface
    // has it yet.
    SDL_Texture* keptTexture = nullptr;
    int keptW = 0, keptH = 0;
    Placement kept;
    bool keptOnSurface = true;
};
DisplayState g;
// Outlive DisplayState: a texture kept from an earlier renderer (of an earlier init) must
// never pass for one of the current renderer's.
int g_lastGeneration = 0;
std::uint64_t g_shownFrames = 0;

// What each frame spends, after it is shown, giving decoded pictures their textures: the
// pictures a screen loads reach the graphics card (and leave memory) over a few frames
// without one frame stalling for all of them.
constexpr auto kSendingPerFrame = std::chrono::milliseconds(3);
// How long a window that waits on something goes without its frame being shown again.
constexpr auto kShowAgainAfter = std::chrono::milliseconds(100);

void updateScale() { g.scale = g.height > 0 ? float(g.height) / float(g.canvasH) : 1.0f; }

void resetDrawingState() {
    g.r = g.g = g.b = 255;
    g.alpha = 1.0f;
    g.clearR = g.clearG = g.clearB = 0;
    g.canvasW = std::max(1, g.width);
    g.canvasH = std::max(1, g.height);
    g.hasCentre = false;
    updateScale();
}

void dropTarget() {
    if (g.target) SDL_DestroyTexture(g.target);
    if (g.keptTexture) SDL_DestroyTexture(g.keptTexture);
    g.keptTexture = nullptr;
    g.keptW = g.keptH = 0;
    g.kept = Placement{};
    g.target = nullptr;
    g.targetW = g.targetH = 0;
    g.frameOpen = false;
}

// Picks the frame target for the canvas in use and makes it the renderer's target.
void openFrame() {
    g.frameOpen = true;
    if (!g.renderer) return;
    // Small safety margin so a scale of 2.0 computed as 1.9999 still counts as 2.
    const float whole = std::floor(g.scale + 1e-4f);
    int targetH = g.height;
    if (whole >= 1.0f) targetH = std::min(g.height, int(float(g.canvasH) * whole));
    g.targetPerWindow = float(targetH) / float(g.height);
    const int targetW = std::min(g.width, int(std::ceil(float(g.width) * g.targetPerWindow)));
    // The target is centred on the window, so the centre of the canvas stays centred.
    g.targetLeft = (float(g.width) - float(targetW) / g.targetPerWindow) * 0.5f;
    if (!g.target || g.targetW != targetW || g.targetH != targetH) {
        if (g.target) SDL_DestroyTexture(g.target);
        g.target = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, targetW, targetH);
        g.targetW = targetW;
        g.targetH = targetH;
        if (!g.target) return;
        SDL_SetTextureBlendMode(g.target, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(g.renderer, g.target);
        SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
        SDL_RenderClear(g.renderer);
    }
    // Each frame ends with a copy of the target, so a change here is followed by its copy.
    detail::useScaleMode(g.target, targetW == g.width && targetH == g.height);
    SDL_SetRenderTarget(g.renderer, g.target);
}

// Puts a frame target on the window's back buffer, black bars beside it.
void showTarget(const Placement& p) {
    SDL_SetRenderTarget(g.renderer, nullptr);
    SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g.renderer);
    if (!p.texture) return;
    const SDL_FRect dst{p.left, 0.0f, float(p.w) / p.perWindow, float(g.height)};
    SDL_RenderCopyF(g.renderer, p.texture, nullptr, &dst);
}

Placement currentTarget() { return {g.target, g.targetW, g.targetLeft, g.targetPerWindow}; }

// Headless, a shown frame is kept as drawn, on a copy of its target; putting it on the
// surface at the window's size (in a match, stretching it: a third of the frame's cost)
// waits until it is read, which only a screenshot does.
void keepShownFrame() {
    g.keptOnSurface = false;
    g.kept = Placement{};
    if (!g.target) return;
    if (!g.keptTexture || g.keptW != g.targetW || g.keptH != g.targetH) {
        if (g.keptTexture) SDL_DestroyTexture(g.keptTexture);
        g.keptTexture = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, g.targetW,
                                          g.targetH);
        g.keptW = g.keptTexture ? g.targetW : 0;
        g.keptH = g.keptTexture ? g.targetH : 0;
        if (!g.keptTexture) return;
        SDL_SetTextureBlendMode(g.keptTexture, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(g.renderer, g.keptTexture);
    SDL_RenderCopy(g.renderer, g.target, nullptr, nullptr);
    SDL_RenderFlush(g.renderer);
    // Shown later in the scale mode the target has now.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(g.target, &mode);
    detail::useScaleMode(g.keptTexture, mode == SDL_ScaleModeNearest);
    g.kept = Placement{g.keptTexture, g.targetW, g.targetLeft, g.targetPerWindow};
}

// The last shown headless frame, as readFrame gives it.
std::vector<std::uint32_t> shownHeadlessFrame() {
    std::vector<std::uint32_t> frame(std::size_t(g.surface->w) * std::size_t(g.surface->h));
    for (int y = 0; y < g.surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(g.surface->pixels) +
                                                                  std::size_t(y) * std::size_t(g.surface->pitch));
        std::copy(row, row + g.surface->w, frame.begin() + std::ptrdiff_t(y) * g.surface->w);
    }
    return frame;
}

void freeSurface() {
    if (g.surface) SDL_FreeSurface(g.surface);
    std::free(g.surfacePixels);
    g.surface = nullptr;
    g.surfacePixels = nullptr;
}

bool openHeadless(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    g.surfacePixels = std::calloc(std::size_t(w) * std::size_t(h), 4);
    if (g.surfacePixels)
        g.surface = SDL_CreateRGBSurfaceWithFormatFrom(g.surfacePixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (g.surface) g.renderer = SDL_CreateSoftwareRenderer(g.surface);
    if (!g.renderer) {
        freeSurface();
        return false;
    }
    return true;
}

// KESTROVA_RENDERER=opengl or =software makes the choice below by hand: to try the other
// one where the usual one misbehaves, and for the tests of each.
constexpr const char* kOpenGL = "opengl";
constexpr const char* kSoftware = "software";
std::string chosenRenderer() {
    const char* chosen = std::getenv("KESTROVA_RENDERER");
    return chosen ? chosen : "";
}

// Learnt at the first window, so that a change of screen mode opens the software
// renderer without asking again.
bool g_openGlDrawnInSoftware = false;

// Where OpenGL itself runs on the processor, it costs ten times the frame's own drawing
// to put a frame through it (13 to 20 ms a frame under a virtual display, against 1 to
// 1.5 ms this way): SDL's software renderer, the one headless runs use, draws straight
// into the window's pixels, which go to the display through shared memory rather than
// through OpenGL (SDL's default for a window's pixels on X11). Frames are then shown
// without waiting for the screen's refresh; the game's own timer paces them.
SDL_Renderer* drawInSoftware(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, kSoftware);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool openWindow(int w, int h, bool fullscreen, bool waitForRefresh) {
    // A headless run shown in a window starts the video system only here.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g.window = SDL_CreateWindow(detail::appTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!g.window) return false;
    const std::string chosen = chosenRenderer();
    if (chosen != kOpenGL && !g_openGlDrawnInSoftware) g_openGlDrawnInSoftware = detail::openGlSurelyOnTheProcessor(g.window);
    if (chosen == kSoftware || (chosen != kOpenGL && g_openGlDrawnInSoftware)) {
        g.renderer = drawInSoftware(g.window);
    } else {
        // Where the server cannot say, OpenGL itself is asked, once it is loaded.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        g.renderer = SDL_CreateRenderer(g.window, -1,
                                        SDL_RENDERER_ACCELERATED | (waitForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (g.renderer && chosen != kOpenGL && detail::contextRasterizesOnTheProcessor()) {
            g_openGlDrawnInSoftware = true;
            SDL_DestroyRenderer(g.renderer);
            g.renderer = drawInSoftware(g.window);
        }
    }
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
    // A headless run shown in a window keeps to its script: its window's close is not watched.
    if (g.backend == Backend::Window) detail::startCloseWatch(g.window);
    return true;
}

}  // namespace

namespace detail {
SDL_Renderer* renderer() {
    if (g.renderer && !g.frameOpen) openFrame();
    g.frameBlank = false;
    return g.renderer;
}
SDL_Renderer* drawingRenderer() { return frameWanted() ? renderer() : nullptr; }
bool softwareRenderer() { return g.software; }
SDL_Window* window() { return g.window; }
int rendererGeneration() { return g.generation; }
std::uint64_t shownFrames() { return g_shownFrames; }
float scale() { return g.scale * g.targetPerWindow; }

float windowX(float canvasX) {
    if (!g.hasCentre) return canvasX * g.scale;
    return float(g.width) * 0.5f + (canvasX - g.centreX) * g.scale;
}
float windowY(float canvasY) { return canvasY * g.scale; }
float canvasX(float windowXPos) {
    if (!g.hasCentre) return windowXPos / g.scale;
    return (windowXPos - float(g.width) * 0.5f) / g.scale + g.centreX;
}
float canvasY(float windowYPos) { return windowYPos / g.scale; }
float targetX(float canvasXPos) { return (windowX(canvasXPos) - g.targetLeft) * g.targetPerWindow; }
float targetY(float canvasYPos) { return windowY(canvasYPos) * g.targetPerWindow; }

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
    int w = request.width, h = request.height;
    if (request.fullscreen && request.desktop) desktopSize(w, h);
    // The same mode again keeps its window and renderer, and with them every picture on
    // the graphics card: the match reopens the display each time it ends.
    const bool same = g.renderer && g.width == w && g.height == h && g.fullscreen == request.fullscreen &&
                      g.waitForRefresh == request.waitForRefresh;
    if (!same) {
        closeDisplay();
        if (w <= 0 || h <= 0) return false;
        const bool offscreen = g.backend == Backend::Headless && !detail::headlessInAWindow();
        const bool ok = offscreen ? openHeadless(w, h) : openWindow(w, h, request.fullscreen, request.waitForRefresh);
        if (!ok) return false;
        g.generation = ++g_lastGeneration;
        SDL_RendererInfo info{};
        g.software = SDL_GetRendererInfo(g.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    g.width = w;
    g.height = h;
    g.fullscreen = request.fullscreen;
    g.waitForRefresh = request.waitForRefresh;
    g.frameOpen = false;
    resetDrawingState();
    g.frameShown = false;
    flushKeys();
    detail::releaseAllKeys();
    if (g.window) SDL_ShowCursor(detail::pointerVisible() ? SDL_ENABLE : SDL_DISABLE);
    return true;
}

void closeDisplay() {
    detail::TexturePage::dropAllTextures();
    dropTarget();
    if (g.renderer) SDL_DestroyRenderer(g.renderer);
    freeSurface();
    detail::stopCloseWatch();
    if (g.window) SDL_DestroyWindow(g.window);
    g.renderer = nullptr;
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
    g.hasCentre = false;
    updateScale();
    // A screen that clears first and then picks its canvas gets the frame target of
    // that canvas.
    if (g.frameOpen && g.frameBlank) cls();
}

void setCanvas(int width, int height, float centreX) {
    setCanvas(width, height);
    g.hasCentre = !std::isnan(centreX);
    g.centreX = g.hasCentre ? centreX : 0.0f;
}
int canvasWidth() { return g.canvasW; }
int canvasHeight() { return g.canvasH; }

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
    if (!g.renderer || !frameWanted()) return;
    openFrame();
    SDL_SetRenderDrawColor(g.renderer, Uint8(g.clearR), Uint8(g.clearG), Uint8(g.clearB), 255);
    SDL_RenderClear(g.renderer);
    g.frameBlank = true;
}

void flip() {
    if (!g.renderer) return;
    // A frame nobody looks at is neither shown nor kept: the screens' drawing did nothing.
    const bool shown = frameWanted();
    if (shown) {
        if (!g.frameOpen) openFrame();
        if (g.surface) {
            keepShownFrame();
        } else {
            showTarget(currentTarget());
            SDL_RenderPresent(g.renderer);
        }
        g.lastShown = std::chrono::steady_clock::now();
        ++g_shownFrames;
    }
    if (g.backend == Backend::Headless) {
        if (shown) g.frameShown = true;
        detail::headlessFrameDone();
    }
    // After the frame is out, so it never waits for pictures it does not draw. Undrawn
    // frames leave decoded pictures as they are: one drawn later gets its texture then.
    if (shown) detail::sendDecodedPictures(kSendingPerFrame);
    // Sending made the renderer ready to draw; the next frame picks its own target.
    g.frameOpen = false;
}

void keepWindowAlive() {
    pumpEvents();
    if (!g.window || !g.renderer || g.frameOpen) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - g.lastShown < kShowAgainAfter) return;
    // The frame target still holds the last frame drawn.
    showTarget(currentTarget());
    SDL_RenderPresent(g.renderer);
    g.lastShown = now;
}

std::vector<std::uint32_t> readFrame(int& width, int& height) {
    width = height = 0;
    if (g.surface) {
        if (!g.frameShown) return {};
        if (!g.keptOnSurface) {
            showTarget(g.kept);
            SDL_RenderFlush(g.renderer);
            g.keptOnSurface = true;
            if (g.frameOpen && g.target) SDL_SetRenderTarget(g.renderer, g.target);
        }
        width = g.surface->w;
        height = g.surface->h;
        return shownHeadlessFrame();
    }
    // A window's presented frame is gone: read the one being drawn, as it would show.
    if (!g.renderer) return {};
    if (!g.frameOpen) openFrame();
    showTarget(currentTarget());
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    if (SDL_GetRendererOutputSize(g.renderer, &w, &h) == 0 && w > 0 && h > 0) {
        pixels.resize(std::size_t(w) * std::size_t(h));
        if (SDL_RenderReadPixels(g.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
            pixels.clear();
    }
    if (g.target) SDL_SetRenderTarget(g.renderer, g.target);
    if (pixels.empty()) return {};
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
