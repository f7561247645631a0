// All-computer matches, headless and undrawn: simulated ticks per second of a match of 2,
// 4 and 26 participants from the bell on, and the slowest single tick seen. Real time runs
// 60 ticks a second, so the rate divided by 60 is how much faster than real time a match
// simulates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "app/startup.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "shell/game.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/promos.h"
#include "state/slots.h"
#include "state/weapons.h"
#include "support/bench_main.h"

namespace {

bool g_started = false;

void startGame() {
    if (g_started) return;
    g_started = true;
    StartUndrawn("kestrova-bench");
}

// Everyone computer-driven, no entrances, so the bell rings at once: 2 and 4 are
// wrestlers with one referee counted among them; 26 is twenty wrestlers and six referees
// with props about the arena.
void setUpMatch(int participants) {
    no_refs = participants >= 26 ? 6 : participants > 2 ? 1 : 0;
    no_wrestlers = participants - no_refs;
    no_plays = participants;
    promo = 0;
    no_items = participants >= 26 ? 10 : 0;
    no_weaps = participants >= 26 ? 10 : 0;
    optEntrances = 0;
    matchtype = 1;
    rules = 0;
    teams = 0;
    for (int s = 1; s <= no_plays; ++s) {
        pChar[s] = s;
        pControl[s] = 0;
    }
    SetUpMatch();
    while (matchstate == 0) MatchFrame(false);
}

void BM_ComputerMatchTicks(benchmark::State& state) {
    startGame();
    setUpMatch(static_cast<int>(state.range(0)));
    double worst = 0;
    for (auto _ : state) {
        // A match that ends is set up again, so every tick timed is a fighting tick.
        if (matchstate == 2) {
            state.PauseTiming();
            go = -1;
            LeaveMatch();
            setUpMatch(static_cast<int>(state.range(0)));
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        MatchFrame(false);
        worst = std::max(worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["worst_tick_us"] = worst;
    go = -1;
    LeaveMatch();
}
BENCHMARK(BM_ComputerMatchTicks)->Arg(2)->Arg(4)->Arg(26);

}  // namespace

KESTROVA_BENCHMARK_MAIN()
