#include "dolls/dolls.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include "common/cairo_png.h"
#include "common/parallel_for.h"
#include "dolls/cells.h"
#include "dolls/costume_catalogue.h"
#include "dolls/frame_table.h"
#include "dolls/strips.h"
#include "state/image_catalogue.h"

namespace dolls {
namespace {

// Each job draws and writes one file, so the output does not depend on which thread runs
// which job or in what order.
struct Job {
    std::string path;
    std::function<cairo_surface_t*()> draw;
};

bool runJobs(const std::vector<Job>& jobs) {
    std::atomic<bool> ok{true};
    datagen::parallelFor(int(jobs.size()), [&](int i) {
        cairo_surface_t* s = jobs[std::size_t(i)].draw();
        if (!datagen::writePng(s, jobs[std::size_t(i)].path)) ok = false;
        cairo_surface_destroy(s);
    });
    return ok;
}

}  // namespace

bool writeDolls(const std::string& data) {
    try {
        // Build the frame table first: it checks the tables' names before any drawing.
        frameTable();
        // A pose too big for its cell would be drawn with a fist, a belt or a chair cut
        // off: fail here, so that the pose is mended rather than shipped.
        const std::vector<std::string> over = overflowingCells();
        for (const std::string& line : over) std::fprintf(stderr, "dolls: cell drawn beyond its edges: %s\n", line.c_str());
        if (!over.empty()) return false;
        std::vector<Job> jobs;
        // The biggest strips first, so the threads finish together.
        for (int n = 1; n <= kBodyCount; ++n)
            jobs.push_back({data + dirBody(n), [n] { return drawBodyStrip(n); }});
        for (int n = 1; n <= kLegsCount; ++n)
            jobs.push_back({data + dirlegs(n), [n] { return drawLegsStrip(n); }});
        for (int n = 1; n <= kHeadCount; ++n)
            jobs.push_back({data + dirHead(n), [n] { return drawHeadStrip(n); }});
        jobs.push_back({data + "chars/heads/heads.png", drawHeadThumbnails});
        jobs.push_back({data + "chars/bodies/bodies.png", drawBodyThumbnails});
        jobs.push_back({data + "chars/legs/legs.png", drawLegsThumbnails});
        jobs.push_back({data + "chars/portraits.png", drawPortraits});
        jobs.push_back({data + "chars/select.png", drawSelectCells});
        if (!runJobs(jobs)) return false;
        return writeFrameTable(data + "frames.txt");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dolls: %s\n", e.what());
        return false;
    }
}

}  // namespace dolls
