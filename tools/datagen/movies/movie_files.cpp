#include "movies/movie_files.h"

#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace movies {

bool writeGameMovies(const std::string& dataFolder) {
    struct Job {
        const char* file;
        std::function<MovieScript()> make;
    };
    const Job jobs[] = {{"intro.mov", introMovie}, {"tutorial.mov", tutorialMovie}, {"end.mov", creditsMovie}};
    // Each movie's encoder runs on one thread; running the three side by side keeps
    // every core drawing frames for one of them.
    bool ok[3] = {false, false, false};
    std::vector<std::thread> threads;
    for (int k = 0; k < 3; ++k)
        threads.emplace_back([&, k] { ok[k] = writeMovie(dataFolder + jobs[k].file, jobs[k].make()); });
    for (auto& t : threads) t.join();
    for (int k = 0; k < 3; ++k)
        if (!ok[k]) std::fprintf(stderr, "cannot write %s%s\n", dataFolder.c_str(), jobs[k].file);
    return ok[0] && ok[1] && ok[2];
}

}  // namespace movies
