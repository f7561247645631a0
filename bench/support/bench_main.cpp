/*
 * Answers --version itself, lets Google Benchmark take its own options, and rejects any argument
 * left over with kCommandLineExit before the hook and the benchmarks run.
 */
#include "support/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "shell/command_line.h"

int RunBenchmarks(int argc, char** argv, void (*beforeRunning)()) {
    std::string program = argc > 0 ? argv[0] : "bench";
    // With no '/', npos + 1 wraps to 0 and the whole name stays; "out/bench_x" becomes "bench_x".
    program = program.substr(program.find_last_of('/') + 1);
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::printf("%s %s\n", program.c_str(), std::string(GameVersion()).c_str());
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);   // takes its own options; --help prints them and exits
    // Initialize removes the options it recognised, so anything still in argv[1] is unknown.
    if (argc > 1) {
        std::fprintf(stderr, "%s: unknown option '%s'\nTry '%s --help' for the options.\n", program.c_str(), argv[1],
                     program.c_str());
        return kCommandLineExit;
    }
    if (beforeRunning) beforeRunning();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
