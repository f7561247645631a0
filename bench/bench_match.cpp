// The match, headless: simulated ticks per second of a running match (after the bell) of
// 2 and of 26 participants, the time to draw one whole match frame of each, the time from
// starting the program to its first title-menu frame (median of several starts), the
// memory the game holds, headless and in a window: at the title, in a singles and in a
// 26-participant match and after each; and after 100 matches in one process (it should
// stay flat).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "frontend/title_menu.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/texture_page.h"
#include "shell/game.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/promos.h"
#include "state/slots.h"
#include "state/weapons.h"
#include "bench_game.h"
#include "support/bench_main.h"

namespace {

using bench_game::leaveMatch;
using bench_game::playToTheBell;
using bench_game::setUpMatch;
using bench_game::tempFolder;

const std::string kBin = std::string(KESTROVA_BIN_DIR) + "/";

// The user folder of the in-process game, removed when the benchmarks end.
std::string g_userFolder;
void removeUserFolder() {
    if (!g_userFolder.empty()) std::filesystem::remove_all(g_userFolder);
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) {
            std::istringstream fields(line.substr(key.size() + 1));
            double kb = 0;
            fields >> kb;
            return kb / 1024.0;
        }
    return 0;
}

// What the pictures hold: their textures, and pages that keep a copy of their pixels.
double pictureMiB() {
    return double(plat::detail::TexturePage::liveTextureBytes() + plat::detail::TexturePage::liveHeldBytes()) /
           (1024.0 * 1024.0);
}

// Starts a new peak for VmHWM.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The keyboard wrestler walks a square round the ring, a second each way, again and
// again, for as long as one match's set-up, wait for the bell and play take; then the
// keys rest. Longer would only make the benchmark measure its own script.
std::string walkingScript() {
    constexpr int kWalkingTicks = 60 * 60 * 12;
    std::string s = "1 press Return\n";   // skips the intro movie
    const char* const ways[] = {"Right", "Down", "Left", "Up"};
    for (int t = 60, w = 0; t < kWalkingTicks; t += 60, w = (w + 1) % 4)
        s += std::to_string(t) + " down " + ways[w] + "\n" + std::to_string(t + 59) + " up " + ways[w] + "\n";
    return s + "1000000000 end\n";
}

// The program as it starts, without the menus: start-up, then a match of its own.
void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    g_userFolder = tempFolder();
    std::atexit(removeUserFolder);
    ::setenv("XDG_DATA_HOME", g_userFolder.c_str(), 1);
    plat::headless::Options options;
    options.script = walkingScript();
    options.maxTicks = 1000000000;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    RunStartup();
}

// A separate process each time: start-up, the intro skipped at once, the first frame of
// the title menu, the end. The time is from launching the process to the moment that
// frame showed (the game reports it), and processor_ms the processor time of all its
// threads by then, which is what a machine of two cores waits for; what the process does
// after it (the next frames, shutting down, exiting) is in whole_run_ms. The user folder is made by the first
// start, as for a player; the timed starts find it there. The peak memory is the largest
// of the starts. It runs first: a child's peak counts the pages it shared with this
// process when it was forked, which after the matches would be the benchmark's own.
void BM_StartUpToTitleMenu(benchmark::State& state) {
    const std::string folder = tempFolder();
    const std::string script = folder + "title.script";
    const std::string shown = folder + "first-frame";
    std::ofstream(script) << "1 press Return\n3 end\n";
    const std::string command = "XDG_DATA_HOME=" + folder + "home " + kBin + "kestrova_headless --script " + script +
                                " --first-frame-time " + shown + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) state.SkipWithError("the game did not end cleanly");
    using Clock = std::chrono::steady_clock;
    double wholeRun = 0, processor = 0;
    for (auto _ : state) {
        std::filesystem::remove(shown);
        const Clock::time_point launched = Clock::now();
        if (std::system(command.c_str()) != 0) state.SkipWithError("the game did not end cleanly");
        const Clock::time_point ended = Clock::now();
        long long shownAt = 0, processorNs = 0;
        if (!(std::ifstream(shown) >> shownAt >> processorNs)) {
            state.SkipWithError("the title never showed");
            break;
        }
        const Clock::time_point firstFrame{std::chrono::nanoseconds(shownAt)};
        state.SetIterationTime(std::chrono::duration<double>(firstFrame - launched).count());
        wholeRun += std::chrono::duration<double, std::milli>(ended - launched).count();
        processor += double(processorNs) / 1e6;
    }
    rusage children{};
    ::getrusage(RUSAGE_CHILDREN, &children);
    state.counters["title_peak_MiB"] = double(children.ru_maxrss) / 1024.0;
    state.counters["whole_run_ms"] = wholeRun / double(state.iterations());
    state.counters["processor_ms"] = processor / double(state.iterations());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToTitleMenu)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// ---- the memory held, headless and in a window -------------------------------------------

// Title frames shown once start-up's pictures have all reached their textures.
constexpr int kTitleFrames = 60;
// Drawn match frames after the bell.
constexpr int kMatchFrames = 600;

// What a process of the game holds, step by step, in MiB: at the title once start-up's
// pictures have all reached their textures (the intro's movie libraries gone); and in a
// singles and then a 26-participant match, drawn frame by frame from set-up until some
// way past the bell: the peak, at the end, the pictures' share, and after it.
std::map<std::string, double> memoryHeld(bool window) {
    const std::string folder = tempFolder();
    const std::string figures = folder + "memory.txt";
    const bool ok = bench_game::inChild(folder + "home", [&] {
        plat::headless::configure(bench_game::runOptions("1 press Return\n1000000000 end\n", window));
        plat::init(plat::Backend::Headless);
        RunStartup();
        std::FILE* out = std::fopen(figures.c_str(), "w");
        TitleMenu title;
        title.open();
        title.draw();
        plat::flip();
        plat::finishLoadingPictures();
        for (int f = 0; f < kTitleFrames; ++f) {
            title.draw();
            plat::flip();
        }
        std::fprintf(out, "title_MiB %.3f\n", statusMiB("VmRSS"));
        for (const int participants : {2, 26}) {
            const std::string match = participants > 2 ? "royal_" : "singles_";
            resetPeakMemory();
            setUpMatch(participants);
            if (!playToTheBell()) std::_Exit(1);
            for (int f = 0; f < kMatchFrames; ++f) MatchFrame(true);
            std::fprintf(out, "%speak_MiB %.3f\n%sduring_MiB %.3f\n%spictures_MiB %.3f\n", match.c_str(),
                         statusMiB("VmHWM"), match.c_str(), statusMiB("VmRSS"), match.c_str(), pictureMiB());
            leaveMatch();
            std::fprintf(out, "%safter_MiB %.3f\n", match.c_str(), statusMiB("VmRSS"));
        }
        std::fclose(out);
        std::_Exit(0);
    });
    std::map<std::string, double> held;
    std::ifstream in(figures);
    std::string name;
    double mib = 0;
    while (in >> name >> mib) held[name] = mib;
    std::filesystem::remove_all(folder);
    if (!ok) held.clear();
    return held;
}

// Headless (0) and in a real window (1; `./dev bench` lends a virtual display where there
// is none), each in a process of its own. It runs before the benchmarks that start the
// game in this process, so that its children share none of that game's memory.
void BM_MemoryHeld(benchmark::State& state) {
    const bool window = state.range(0) == 1;
    if (window && !bench_game::haveDisplay()) {
        state.SkipWithError("no display to open a window on");
        return;
    }
    std::map<std::string, double> held;
    for (auto _ : state) held = memoryHeld(window);
    if (held.empty()) state.SkipWithError("the game did not end cleanly");
    for (const auto& [name, mib] : held) state.counters[name] = mib;
}
BENCHMARK(BM_MemoryHeld)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MatchTicks(benchmark::State& state) {
    startGame();
    setUpMatch(int(state.range(0)));
    if (!playToTheBell()) state.SkipWithError("the bell never rang");
    for (auto _ : state) MatchFrame(false);
    state.SetItemsProcessed(state.iterations());
    state.counters["participants"] = double(no_plays);
    leaveMatch();
}
BENCHMARK(BM_MatchTicks)->Arg(2)->Arg(26);

void BM_DrawMatchFrame(benchmark::State& state) {
    startGame();
    setUpMatch(int(state.range(0)));
    // Far enough in for entrants to be about the arena. The first frame makes every
    // picture ready to draw (a one-off cost of a few milliseconds a strip): time the
    // ones after it, once the rest of the loading is done.
    for (int t = 0; t < 1500; ++t) MatchFrame(false);
    DrawMatchFrame();
    plat::flip();
    plat::finishLoadingPictures();
    for (auto _ : state) {
        DrawMatchFrame();
        plat::flip();
    }
    leaveMatch();
}
BENCHMARK(BM_DrawMatchFrame)->Arg(2)->Arg(26)->Unit(benchmark::kMillisecond);

// A hundred short matches in one process, singles and 26-participant ones by turns: what
// the process holds after the first two and after all of them.
void BM_MemoryOverAHundredMatches(benchmark::State& state) {
    startGame();
    for (auto _ : state) {
        for (int m = 1; m <= 100; ++m) {
            setUpMatch(m % 2 == 1 ? 2 : 26);
            for (int t = 0; t < 30; ++t) MatchFrame(true);
            leaveMatch();
            if (m == 2) state.counters["after_2_MiB"] = statusMiB("VmRSS");
        }
        state.counters["after_100_MiB"] = statusMiB("VmRSS");
    }
}
BENCHMARK(BM_MemoryOverAHundredMatches)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

KESTROVA_BENCHMARK_MAIN()
