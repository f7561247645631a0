#include "pictures/pictures.h"

#include <cstdio>

#include "common/cairo_png.h"
#include "pictures/catalogue.h"

namespace pictures {

bool makePictures(const std::string& dataFolder) {
    bool ok = true;
    for (const Picture& picture : allPictures()) {
        cairo_surface_t* surface = renderPicture(picture);
        ok = datagen::writePng(surface, dataFolder + picture.file) && ok;
        cairo_surface_destroy(surface);
    }
    return ok;
}

}  // namespace pictures
