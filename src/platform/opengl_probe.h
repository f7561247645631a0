// Whether a window's OpenGL is drawn by the processor (Mesa's llvmpipe without a graphics
// card, or under a virtual display), where SDL's software renderer draws the window at a
// tenth of the cost. Internal to src/platform/.
#pragma once

struct SDL_Window;

namespace plat::detail {

// Found out from the X server the window is on, before OpenGL is loaded (loading it maps
// some 50 MB of libraries, Mesa's and LLVM's, that could never be unloaded again): OpenGL
// reaches a graphics card only through the server's DRI3 or DRI2 (Mesa's drivers) or
// NV-GLX (NVIDIA's own), so a server with none of them (a virtual display, a remote
// desktop) leaves it to the processor. False where that cannot be told: the window is on
// another kind of display, or the server offers one of them.
bool openGlSurelyOnTheProcessor(SDL_Window* window);

// Whether the current OpenGL context is drawn by the processor: Mesa's rasterizers name
// themselves so.
bool contextRasterizesOnTheProcessor();

}  // namespace plat::detail
