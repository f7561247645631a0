// The soak: many random all-computer matches in one process, each to its end or to a tick
// cap, to catch hangs, crashes and matches that never end. Built with the sanitizers by
// `./dev soak`; `./dev test` runs a short version.
//   kestrova_soak [--matches N] [--seed S] [--cap TICKS] [--only SEED] [--require PERCENT]
// Each match prints its seed first, so a fault can be replayed alone with --only.
// The summary gives, per match kind, how many ended by their own rules and how many hit
// the cap; the exit code is 1 when fewer than the required share (95 % unless told) ended
// by their rules.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "frontend/match_presets.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_setup.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kMaxParticipants = 26;

struct Tally {
    int ended = 0, capped = 0;
};

std::string scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-soak-XXXXXX").string();
    return std::string(::mkdtemp(pattern.data())) + "/";
}

int pick(int low, int high) { return Rand(low, high); }

// A match of one preset's kind with everything else drawn at random: how many take part,
// the arena, the props, the cage, the rules, the difficulty and who wrestles.
int chooseMatch() {
    const MatchRow& row = kMatchList[pick(0, kMatchRows - 1)];
    ApplyMatchPreset(row.preset);
    const int participants = pick(2, kMaxParticipants);
    no_refs = pick(1, std::max(1, std::min(5, participants - 2)));
    no_wrestlers = std::max(2, participants - no_refs);
    if (teams > 0 && no_wrestlers % 2 == 1) --no_wrestlers;
    rules = pick(0, 2);
    optCage = pick(0, 1);
    optDifficulty = pick(0, 4);
    optRing = pick(0, 5);
    optEntrances = pick(0, 1);
    optManagers = pick(0, 1);
    no_items = pick(0, 20);
    no_weaps = pick(0, 20);
    promo = 0;
    // The set-up screens' own range rules, then the slots they fill (as the wrestler
    // selection does once the rules have had their say).
    ApplyMatchBounds();
    no_plays = no_wrestlers + no_refs;
    for (int s = 1; s <= no_plays; ++s) {
        pChar[s] = pick(1, std::max(1, no_chars));
        pControl[s] = 0;
    }
    return static_cast<int>(&row - kMatchList);
}

bool playOne(std::uint64_t seed, int cap, std::map<int, Tally>& tally) {
    plat::seedRandom(seed);
    const int kind = chooseMatch();
    std::printf("seed %llu: %s, %d wrestlers, %d referees\n", static_cast<unsigned long long>(seed),
                kMatchList[kind].text, no_wrestlers, no_refs);
    std::fflush(stdout);
    SetUpMatch();
    int ticks = 0;
    while (matchstate < 2 && ticks < cap) {
        MatchFrame(false);
        ++ticks;
    }
    const bool ended = matchstate == 2;
    (ended ? tally[kind].ended : tally[kind].capped) += 1;
    if (!ended) std::printf("  hit the cap of %d ticks\n", cap);
    go = -1;
    LeaveMatch();
    return ended;
}

}  // namespace

int main(int argc, char** argv) {
    int matches = 1000, cap = 20 * 60 * 60;
    std::uint64_t base = 1, only = 0;
    double required = 95;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const long long value = std::strtoll(argv[i + 1], nullptr, 10);
        if (flag == "--matches") matches = static_cast<int>(value);
        else if (flag == "--seed") base = static_cast<std::uint64_t>(value);
        else if (flag == "--cap") cap = static_cast<int>(value);
        else if (flag == "--only") only = static_cast<std::uint64_t>(value);
        else if (flag == "--require") required = static_cast<double>(value);
        else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    ::setenv("XDG_DATA_HOME", scratchFolder().c_str(), 1);
    plat::headless::Options options;
    options.script = "1 press Return\n2000000000 end\n";   // past the intro; never runs out
    options.maxTicks = INT64_MAX;
    options.drawOnlyForShots = true;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    RunStartup();

    std::map<int, Tally> tally;
    int ended = 0, played = 0;
    if (only != 0) {
        played = 1;
        ended = playOne(only, cap, tally) ? 1 : 0;
    } else {
        for (int m = 0; m < matches; ++m, ++played) ended += playOne(base * 1000003ULL + m, cap, tally) ? 1 : 0;
    }
    std::printf("\n%-14s %6s %6s\n", "kind", "ended", "capped");
    for (const auto& [kind, t] : tally) std::printf("%-14s %6d %6d\n", kMatchList[kind].text, t.ended, t.capped);
    std::printf("%d of %d matches ended by their own rules\n", ended, played);
    plat::shutdown();
    return played > 0 && 100.0 * ended >= required * played ? 0 : 1;
}
