#include "common/cairo_png.h"

#include <cstdio>

#include "platform/files.h"

namespace datagen {

bool writePng(cairo_surface_t* surface, const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos && !plat::makeFolders(path.substr(0, slash))) {
        std::fprintf(stderr, "cannot create the folder of %s\n", path.c_str());
        return false;
    }
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace datagen
