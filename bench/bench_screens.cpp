// Every screen's frame: the processor time of one frame (its ticks, its drawing and the
// showing of it) on each menu screen and in a match of 2 and of 26 participants, drawn
// headless (SDL's software renderer) and in a real window (`./dev bench` lends a virtual
// display where there is none). The match's frames are split into the game's logic, the
// drawing and the driver (showing the frame: in a window, where the graphics driver does
// the drawing it was handed). And the whole program run undrawn (--no-draw) from the
// title through an all-computer singles to its result and back, timed as a command from
// outside; and a 26-participant battle royal from start-up to its end, both as multiples
// of real time.
//
// The game runs in child processes, one per run, so that each starts as a player's does;
// each frame's time is the whole process's processor time (in a window the graphics
// driver draws on threads of its own). The first frames after each screen opens load its
// pictures and are left out.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "bench_game.h"
#include "app/program.h"
#include "app/startup.h"
#include "frontend/match_presets.h"
#include "match/draw/camera.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/screen_numbers.h"
#include "support/bench_main.h"

namespace {

const std::string kBin = std::string(KESTROVA_BIN_DIR) + "/";
const std::string kScripts = std::string(KESTROVA_BENCH_SOURCE_DIR) + "/";
// The tour of the screens is the frame-memory test's too.
const std::string kFixtures = std::string(KESTROVA_BENCH_SOURCE_DIR) + "/../tests/fixtures/";

// The frames after a screen opens that are left out: its pictures are still loading.
constexpr int kSettlingFrames = 40;
// Drawn match frames timed after the bell.
constexpr int kMatchFrames = 600;
// What a frame may cost: every screen's frame, and the 26-participant match's (an eighth
// of a 60 Hz frame).
constexpr double kScreenBudgetMs = 2.0;
constexpr double kCrowdBudgetMs = 1000.0 / 60.0 / 8.0;
constexpr double kTicksPerSecond = 60.0;

struct ScreenName {
    int screen;
    const char* name;
};
constexpr ScreenName kScreenNames[] = {
    {kScreenTitles, "title"},          {kScreenMatchSetup, "match_list"},  {kScreenArenaSetup, "arena_setup"},
    {kScreenWrestlers, "wrestler_page"}, {kScreenReferees, "referee_page"}, {kScreenTeams, "team_page"},
    {kScreenEditorGrid, "editor_grid"}, {kScreenProfile, "profile"},       {kScreenStyle, "style_page"},
    {kScreenOptions, "options"},       {kScreenRedefineKeys, "redefinition"}, {kScreenCareerMenu, "career_menu"},
    {kScreenTournament, "tournament_browser"}, {kScreenEnding, "exit_screen"},
};

double processMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

double secondsOf(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// ---- the menu screens --------------------------------------------------------------------

// Each shown frame's screen and processor time, written by the child as "screen ms".
std::FILE* g_frames = nullptr;
double g_frameStart = 0;

void noteFrame() {
    const double now = processMs();
    std::fprintf(g_frames, "%d %.6f\n", screen, now - g_frameStart);
    g_frameStart = now;
    plat::headless::afterNextFrame(noteFrame);
}

// Per screen, the settled frames' times, from one tour of the menus.
std::map<int, std::vector<double>> tourTheScreens(bool window) {
    const std::string folder = bench_game::tempFolder();
    const std::string frames = folder + "frames.txt";
    const bool ok = bench_game::inChild(folder + "home", [&] {
        g_frames = std::fopen(frames.c_str(), "w");
        plat::headless::configure(bench_game::runOptions(readText(kFixtures + "screen_tour.script"), window));
        plat::init(plat::Backend::Headless);
        plat::headless::afterNextFrame(noteFrame);
        try {
            RunGame();
        } catch (const plat::ProgramEnded&) {
        }
        std::fclose(g_frames);
    });
    std::map<int, std::vector<double>> settled;
    std::istringstream in(readText(frames));
    int previous = -1, run = 0, shown = 0;
    double ms = 0;
    while (in >> shown >> ms) {
        run = shown == previous ? run + 1 : 0;
        previous = shown;
        if (run >= kSettlingFrames) settled[shown].push_back(ms);
    }
    std::filesystem::remove_all(folder);
    if (!ok) settled.clear();
    return settled;
}

// ---- the match ---------------------------------------------------------------------------------

struct MatchFrameCost {
    double logic, drawing, driver;
};

// Drawn frames of a fighting match, each split into its ticks, its drawing and showing it.
std::vector<MatchFrameCost> fightAMatch(int participants, bool window) {
    const std::string folder = bench_game::tempFolder();
    const std::string costs = folder + "costs.txt";
    const bool ok = bench_game::inChild(folder + "home", [&] {
        plat::headless::configure(bench_game::runOptions("1 press Return\n1000000000 end\n", window));
        plat::init(plat::Backend::Headless);
        RunStartup();
        bench_game::setUpMatch(participants);
        if (!bench_game::playToTheBell()) std::_Exit(1);
        DrawMatchFrame();
        plat::flip();
        plat::finishLoadingPictures();
        std::FILE* out = std::fopen(costs.c_str(), "w");
        for (int f = 0; f < kMatchFrames; ++f) {
            if (matchstate == 2) {
                bench_game::leaveMatch();
                bench_game::setUpMatch(participants);
                bench_game::playToTheBell();
            }
            const double start = processMs();
            const int ticks = gamespeed();
            for (int t = 0; t < ticks; ++t) MatchTick();
            const double ticked = processMs();
            MoveCamera(ticks);
            DrawMatchFrame();
            const double drawn = processMs();
            plat::flip();
            const double shown = processMs();
            std::fprintf(out, "%.6f %.6f %.6f\n", ticked - start, drawn - ticked, shown - drawn);
        }
        std::fclose(out);
        std::_Exit(0);
    });
    std::vector<MatchFrameCost> frames;
    std::istringstream in(readText(costs));
    MatchFrameCost c{};
    while (in >> c.logic >> c.drawing >> c.driver) frames.push_back(c);
    std::filesystem::remove_all(folder);
    if (!ok) frames.clear();
    return frames;
}

// ---- reporting -----------------------------------------------------------------------------------

double mean(const std::vector<double>& v) { return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); }

// One benchmark per sample set: each iteration is one recorded frame, timed by hand.
void report(const std::string& name, std::vector<double> ms, double budget,
            std::map<std::string, double> counters = {}) {
    benchmark::RegisterBenchmark(name.c_str(), [ms, budget, counters](benchmark::State& state) {
        if (ms.empty()) {
            state.SkipWithError("no frames were recorded");
            return;
        }
        std::size_t i = 0;
        for (auto _ : state) state.SetIterationTime(ms[i++ % ms.size()] / 1e3);
        state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
        state.counters["budget_ms"] = budget;
        state.counters["within_budget"] = mean(ms) < budget ? 1 : 0;
        for (const auto& [key, value] : counters) state.counters[key] = value;
    })
        ->UseManualTime()
        ->Iterations(std::int64_t(std::max<std::size_t>(ms.size(), 1)))
        ->Unit(benchmark::kMillisecond);
}

void reportScreens(bool window) {
    const std::string where = window ? "window" : "headless";
    const std::map<int, std::vector<double>> settled = tourTheScreens(window);
    for (const ScreenName& s : kScreenNames) {
        const auto found = settled.find(s.screen);
        report("BM_ScreenFrame/" + where + "/" + s.name, found == settled.end() ? std::vector<double>{} : found->second,
               kScreenBudgetMs);
    }
    for (int participants : {2, 26}) {
        const std::vector<MatchFrameCost> frames = fightAMatch(participants, window);
        std::vector<double> whole, logic, drawing, driver;
        for (const MatchFrameCost& f : frames) {
            whole.push_back(f.logic + f.drawing + f.driver);
            logic.push_back(f.logic);
            drawing.push_back(f.drawing);
            driver.push_back(f.driver);
        }
        report("BM_MatchFrame/" + where + "/" + std::to_string(participants), whole,
               participants > 2 ? kCrowdBudgetMs : kScreenBudgetMs,
               {{"logic_ms", mean(logic)}, {"drawing_ms", mean(drawing)}, {"driver_ms", mean(driver)}});
    }
}

// ---- whole runs, undrawn ---------------------------------------------------------------------------

// The headless runner as a command, from launch to exit, against the ticks its script runs.
void BM_UndrawnSinglesFromTheTitle(benchmark::State& state) {
    const std::string folder = bench_game::tempFolder();
    const std::string script = kScripts + "computer_singles.script";
    const std::string command = "XDG_DATA_HOME=" + folder + "home " + kBin + "kestrova_headless --no-draw --script " +
                                script + " >/dev/null 2>&1";
    // The last command's tick (absolute, or "+N" after the one before): the run's length.
    std::istringstream lines(readText(script));
    double ticks = 0;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') ticks = (line[0] == '+' ? ticks : 0) + std::strtod(line.c_str(), nullptr);
    double seconds = 0;
    // The processor time of the runs alone, not of the children that ran before them.
    rusage before{};
    ::getrusage(RUSAGE_CHILDREN, &before);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) state.SkipWithError("the run did not end cleanly");
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        seconds += s;
    }
    rusage children{};
    ::getrusage(RUSAGE_CHILDREN, &children);
    state.counters["ticks"] = ticks;
    state.counters["times_real_time"] = ticks / kTicksPerSecond / (seconds / double(state.iterations()));
    const double processor = secondsOf(children.ru_utime) + secondsOf(children.ru_stime) -
                             secondsOf(before.ru_utime) - secondsOf(before.ru_stime);
    state.counters["processor_s"] = processor / double(state.iterations());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_UndrawnSinglesFromTheTitle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A process that starts the game and plays a 26-participant battle royal to its end,
// undrawn, timed from its fork to its exit.
void BM_UndrawnBattleRoyal(benchmark::State& state) {
    constexpr int kBattleRoyal = 9;   // the match list's "Battle Royal" preset
    const std::string folder = bench_game::tempFolder();
    const std::string ticksFile = folder + "ticks.txt";
    double seconds = 0, ticks = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = bench_game::inChild(folder + "home", [&] {
            plat::headless::Options options = bench_game::runOptions("1 press Return\n1000000000 end\n", false);
            options.drawOnlyForShots = true;
            plat::headless::configure(options);
            plat::init(plat::Backend::Headless);
            RunStartup();
            ApplyMatchPreset(kBattleRoyal);
            bench_game::setUpMatch(26, kMatchPresets[kBattleRoyal].matchtype);
            const std::int64_t first = plat::tickCount();
            while (matchstate != 2 && plat::tickCount() - first < 60 * 60 * 60) MatchFrame(false);
            std::ofstream(ticksFile) << plat::tickCount();
            std::_Exit(matchstate == 2 ? 0 : 1);
        });
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok) state.SkipWithError("the battle royal did not end");
        state.SetIterationTime(s);
        seconds += s;
        std::ifstream(ticksFile) >> ticks;
    }
    state.counters["ticks"] = ticks;
    state.counters["times_real_time"] = ticks / kTicksPerSecond / (seconds / double(state.iterations()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_UndrawnBattleRoyal)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, [] {
        reportScreens(false);
        if (bench_game::haveDisplay()) reportScreens(true);
    });
}
