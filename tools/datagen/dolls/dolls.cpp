#include "dolls/dolls.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

#include "common/cairo_png.h"
#include "dolls/costume_catalogue.h"
#include "dolls/frame_table.h"
#include "dolls/strips.h"
#include "platform/files.h"

namespace dolls {
namespace {

std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Each job draws and writes one file, so the output does not depend on which thread runs
// which job or in what order.
struct Job {
    std::string path;
    std::function<cairo_surface_t*()> draw;
};

bool runJobs(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            cairo_surface_t* s = jobs[i].draw();
            if (!datagen::writePng(s, jobs[i].path)) ok = false;
            cairo_surface_destroy(s);
        }
    };
    const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    return ok;
}

}  // namespace

bool writeDolls(const std::string& data) {
    try {
        // Build the frame table first: it checks the tables' names before any drawing.
        frameTable();
        for (const char* sub : {"chars/heads", "chars/bodies", "chars/legs"}) {
            if (!plat::makeFolders(data + sub)) {
                std::fprintf(stderr, "cannot create %s%s\n", data.c_str(), sub);
                return false;
            }
        }
        std::vector<Job> jobs;
        // The biggest strips first, so the threads finish together.
        for (int n = 1; n <= kBodyCount; ++n)
            jobs.push_back({data + "chars/bodies/body" + twoDigits(n) + ".png", [n] { return drawBodyStrip(n); }});
        for (int n = 1; n <= kLegsCount; ++n)
            jobs.push_back({data + "chars/legs/legs" + twoDigits(n) + ".png", [n] { return drawLegsStrip(n); }});
        for (int n = 1; n <= kHeadCount; ++n)
            jobs.push_back({data + "chars/heads/head" + twoDigits(n) + ".png", [n] { return drawHeadStrip(n); }});
        jobs.push_back({data + "chars/heads/heads.png", [] { return drawThumbnails('h'); }});
        jobs.push_back({data + "chars/bodies/bodies.png", [] { return drawThumbnails('b'); }});
        jobs.push_back({data + "chars/legs/legs.png", [] { return drawThumbnails('l'); }});
        jobs.push_back({data + "chars/portraits.png", [] { return drawPortraits(); }});
        jobs.push_back({data + "chars/select.png", [] { return drawSelectCells(); }});
        if (!runJobs(jobs)) return false;
        return writeFrameTable(data + "frames.txt");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dolls: %s\n", e.what());
        return false;
    }
}

}  // namespace dolls
