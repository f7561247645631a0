// Every benchmark program's main: Google Benchmark's options (its --help lists them),
// --version, and one line and exit 2 for an argument it does not know, before anything
// is measured.
#pragma once

// Reads the arguments, runs `beforeRunning` (when given) and then the benchmarks; returns
// the program's exit code.
int RunBenchmarks(int argc, char** argv, void (*beforeRunning)() = nullptr);

// The main of a program that needs nothing more.
#define KESTROVA_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
