/*
 * Renders every catalogued picture into a surface and writes each one as a PNG under the data
 * folder, spreading the work over parallelFor; it returns false if any write failed, after
 * attempting all of them.
 */
#include "pictures/pictures.h"

#include <atomic>
#include <vector>

#include "common/cairo_png.h"
#include "common/parallel_for.h"
#include "pictures/catalogue.h"

namespace pictures {

bool makePictures(const std::string& dataFolder) {
    const std::vector<Picture> pictures = allPictures();
    // Atomic because parallelFor's body may run on several threads at once; a failed write only
    // clears the flag and never stops the remaining pictures.
    std::atomic<bool> ok{true};
    datagen::parallelFor(int(pictures.size()), [&](int i) {
        const Picture& picture = pictures[std::size_t(i)];
        cairo_surface_t* surface = renderPicture(picture);
        if (!datagen::writePng(surface, dataFolder + picture.file)) ok = false;
        cairo_surface_destroy(surface);
    });
    return ok;
}

}  // namespace pictures
