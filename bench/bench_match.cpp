// The match, headless: simulated ticks per second of a match of 2 and of 26
// participants (entrances, standing, walking, a keyboard wrestler steered by a script),
// the same after the bell with everyone striking whoever stands nearest, the time to
// draw one whole match frame of each, and the time from starting the program to its
// first title-menu frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "anim/anim_numbers.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_settings.h"
#include "match/match_setup.h"
#include "match/match_state.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/promos.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

const std::string kBin = std::string(KESTROVA_BIN_DIR) + "/";

std::string tempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-bench-XXXXXX").string();
    return std::string(::mkdtemp(pattern.data())) + "/";
}

// The keyboard wrestler walks a square round the ring, a second each way, again and
// again; the script outlasts any run.
std::string walkingScript() {
    std::string s = "1 press Return\n";   // skips the intro movie
    const char* const ways[] = {"Right", "Down", "Left", "Up"};
    for (int t = 60, w = 0; t < 2000000; t += 60, w = (w + 1) % 4)
        s += std::to_string(t) + " down " + ways[w] + "\n" + std::to_string(t + 59) + " up " + ways[w] + "\n";
    return s + "1000000000 end\n";
}

// The program as it starts, without the menus: start-up, then a match of its own.
void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    ::setenv("XDG_DATA_HOME", tempFolder().c_str(), 1);
    plat::headless::Options options;
    options.script = walkingScript();
    options.maxTicks = 1000000000;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    RunStartup();
}

// 2: one on one without a referee; 26: twenty wrestlers, five referees and a promo
// speaker, with items and weapons about the arena.
void setUpMatch(int participants) {
    const bool royal = participants > 2;
    no_wrestlers = royal ? 20 : 2;
    no_refs = royal ? 5 : 0;
    no_plays = no_wrestlers + no_refs;
    promo = royal ? 5 : 0;   // its speaker is appended
    no_items = royal ? 10 : 0;
    no_weaps = royal ? 10 : 0;
    optEntrances = 1;
    matchtype = 1;
    teams = 0;
    for (int s = 1; s <= no_plays; ++s) {
        pChar[s] = s;
        pControl[s] = s == 1 ? 1 : 0;
    }
    SetUpMatch();
}

void leaveMatch() {
    go = -1;
    LeaveMatch();
}

void BM_MatchTicks(benchmark::State& state) {
    startGame();
    setUpMatch(int(state.range(0)));
    for (auto _ : state) MatchFrame(false);
    state.SetItemsProcessed(state.iterations());
    state.counters["participants"] = double(no_plays);
    leaveMatch();
}
BENCHMARK(BM_MatchTicks)->Arg(2)->Arg(26);

// Every wrestler goes for the nearest other wrestler on his feet, and once level with him
// punches and kicks by turns; a wrestler with nobody standing walks nowhere. Referees
// stand by.
void strikeNearest(int i) {
    if (pJob[i] != 0 || pReady[i] != 1) return;
    int nearest = 0;
    float best = 1e9f;
    for (int v = 1; v <= no_plays; ++v) {
        if (v == i || pJob[v] != 0 || pDown[v] == 1) continue;
        const float d = std::fabs(wX[v] - wX[i]) + std::fabs(pY[v] - pY[i]);
        if (d < best) best = d, nearest = v;
    }
    if (nearest == 0) return;
    const float dx = wX[nearest] - wX[i], dy = pY[nearest] - pY[i];
    if (std::fabs(dy) > 4.0f) (dy < 0 ? cUp : cDown)[i] = 1;
    else if (std::fabs(dx) > 35.0f) (dx < 0 ? cLeft : cRight)[i] = 1;
    else if (pDir[i] != (dx < 0 ? 1 : 0)) (dx < 0 ? cLeft : cRight)[i] = 1;
    else ((pAnimTim[i] + i) % 2 == 0 ? cPunch : cKick)[i] = 1;
}

// 2: one on one; 26: twenty-one wrestlers and five referees. No entrances and no story,
// so the bell rings within seconds; the timing starts once it has.
void BM_FightTicks(benchmark::State& state) {
    startGame();
    promo = 0;
    optEntrances = 0;
    no_wrestlers = state.range(0) > 2 ? 21 : 2;
    no_refs = state.range(0) > 2 ? 5 : 0;
    no_plays = no_wrestlers + no_refs;
    no_items = no_weaps = 0;
    matchtype = 1;
    teams = 0;
    for (int s = 1; s <= no_plays; ++s) {
        pChar[s] = s;
        pControl[s] = 0;
    }
    SetUpMatch();
    controlFiller = strikeNearest;
    while (matchstate == 0) MatchFrame(false);
    // Evidence that the fight is fought: how many are mid-strike or selling on an average
    // tick (a look at the arrays, cheap beside the tick itself).
    long long busy = 0;
    for (auto _ : state) {
        MatchFrame(false);
        for (int s = 1; s <= no_plays; ++s) busy += pAnim[s] >= kAnimPunch && pAnim[s] <= kAnimRiseAfterHold ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["participants"] = double(no_plays);
    state.counters["fighting_per_tick"] = double(busy) / double(state.iterations());
    controlFiller = nullptr;
    leaveMatch();
}
BENCHMARK(BM_FightTicks)->Arg(2)->Arg(26);

void BM_DrawMatchFrame(benchmark::State& state) {
    startGame();
    setUpMatch(int(state.range(0)));
    // Far enough in for entrants to be about the arena. The first frame makes every
    // picture ready to draw (a one-off cost of a few milliseconds a strip): time the
    // ones after it.
    for (int t = 0; t < 1500; ++t) MatchFrame(false);
    DrawMatchFrame();
    plat::flip();
    for (auto _ : state) {
        DrawMatchFrame();
        plat::flip();
    }
    leaveMatch();
}
BENCHMARK(BM_DrawMatchFrame)->Arg(2)->Arg(26)->Unit(benchmark::kMillisecond);

// A separate process each time: start-up, the intro skipped at once, the first frame of
// the title menu, the end.
void BM_StartUpToTitleMenu(benchmark::State& state) {
    const std::string folder = tempFolder();
    const std::string script = folder + "title.script";
    std::ofstream(script) << "1 press Return\n3 end\n";
    const std::string command =
        "XDG_DATA_HOME=" + folder + "home " + kBin + "kestrova_headless --script " + script + " >/dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("the game did not end cleanly");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToTitleMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
