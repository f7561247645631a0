/*
 * Runs the headless game binary as a child process for one match script and seed, with every
 * output under a temp folder, and returns its exit code and per-tick checksum text. The other
 * helpers find scripts in the fixtures folder, build their kept-checksum paths and read the seed
 * from a script's "# seed N" line. TraceAround pulls the trace rows near a tick where the
 * checksums differ.
 */
#include "match/scripted_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "support/kept_files.h"

namespace {
// The path is fixed at build time from KESTROVA_TEST_SOURCE_DIR, so scripts are found wherever the
// tests run from.
const std::string kMatchScripts = std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/matches/";
constexpr const char* kScriptEnding = ".script";
}  // namespace

namespace {
constexpr long long kLongestScript = 200000;   // ticks: 55 minutes
}  // namespace

ScriptedRun PlayScript(const testing_support::TempFolder& folder, const std::string& script, unsigned seed,
                       Drawing drawing, bool trace) {
    ScriptedRun run;
    run.folder = folder.path();
    // The shots folder is created before the run; the checksums file is written by the child.
    const std::string shots = run.folder + "shots/", sums = run.folder + "checksums.txt";
    plat::makeFolders(shots);
    // XDG_DATA_HOME is pointed at a folder inside this run's folder, so each run's data home is
    // its own.
    std::string command = "XDG_DATA_HOME=" + run.folder + "home " + testing_support::binFolder() +
                          "kestrova_headless --script " + script + " --shots " + shots + " --seed " +
                          std::to_string(seed) + " --checksums " + sums;
    // A script ends the run on its own last command; the runner's tick limit, ten minutes
    // unless told, would cut a match script that waits out a long match (the battle royal
    // to its end) before it did.
    command += " --max-ticks " + std::to_string(kLongestScript);
    if (drawing == Drawing::OnlyShots) command += " --no-draw";
    if (trace) command += " --trace " + run.folder + "trace.csv";
    // stderr is sent to a file so that failing tests can show it.
    run.exitCode = testing_support::runCommand(command + " 2>" + run.folder + "stderr.txt");
    // Read whatever the exit code, so a failed run still yields the checksums it reached.
    run.checksums = testing_support::ReadText(sums);
    return run;
}

// Collects the rows for tick-1 and tick and stops at the first row past tick, which assumes the
// rows are in ascending tick order. atoll reads the leading tick number of each CSV row.
std::string TraceAround(const ScriptedRun& run, long long tick) {
    std::istringstream trace(testing_support::ReadText(run.folder + "trace.csv"));
    std::string header, line, lines;
    if (!std::getline(trace, header)) return "(the run kept no trace)";
    while (std::getline(trace, line)) {
        const long long at = std::atoll(line.c_str());
        if (at == tick - 1 || at == tick) lines += "  " + line + "\n";
        if (at > tick) break;
    }
    return "the new run's trace on ticks " + std::to_string(tick - 1) + " and " + std::to_string(tick) + " (" +
           header + "):\n" + lines;
}

std::vector<std::string> MatchScriptNames() {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code, a missing folder gives an empty list instead of throwing. Sorting keeps
    // test names in a stable order.
    for (const auto& entry : std::filesystem::directory_iterator(kMatchScripts, ec))
        if (entry.path().extension() == kScriptEnding) names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string MatchScript(const std::string& name) { return kMatchScripts + name + kScriptEnding; }
std::string KeptChecksums(const std::string& name) { return kMatchScripts + name + ".checksums"; }

// Returns the number from the first line whose first two words are "#" and "seed". It returns 0
// when no such line exists, and the scripted test treats 0 as naming no seed.
unsigned KeptSeed(const std::string& name) {
    std::istringstream script(testing_support::ReadText(MatchScript(name)));
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string hash, seed;
        unsigned n = 0;
        if (words >> hash >> seed >> n && hash == "#" && seed == "seed") return n;
    }
    return 0;
}
