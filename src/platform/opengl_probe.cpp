#include "platform/opengl_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <string>

namespace plat::detail {
namespace {

// The extensions through which an X server lets OpenGL draw on a graphics card.
constexpr const char* kCardExtensions[] = {"DRI3", "DRI2", "NV-GLX"};

}  // namespace

bool openGlSurelyOnTheProcessor(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return false;
    // SDL's own connection to the server, through the X library SDL has loaded (none is
    // loaded here: without it, nothing is known).
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!xlib) return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
    bool card = !query;
    for (const char* extension : kCardExtensions) {
        int opcode = 0, event = 0, error = 0;
        if (query && query(info.info.x11.display, extension, &opcode, &event, &error)) card = true;
    }
    dlclose(xlib);
    return !card;
#else
    (void)window;
    return false;
#endif
}

bool contextRasterizesOnTheProcessor() {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string renderer(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (renderer.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace plat::detail
