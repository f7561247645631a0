// The soak: many random all-computer matches in one process, each to its end or to a tick
// cap (twenty minutes, or the match's time limit where that is later, plus the entrances,
// unless --cap says), to catch hangs, crashes and matches that never end. Built with the
// sanitizers by `./dev soak`; `./dev test` runs a short version. `kestrova_soak --help`
// lists the options (the table below).
// Each match prints its seed first, so a fault can be replayed alone with --only.
// It watches every match for the stalls the referee's ledger watches for (stall_watch.h)
// and prints each on a line of its own, "  stall: ..."; a match in which a man walks on
// the spot for over a minute, or two men land no blow on each other for the ledger's long
// run, stood still, which no cap or share excuses.
// The summary gives, per match kind, how many ended by their own rules, how many hit the
// cap and how many stood still, and names the seeds of those; the exit code is 1 when
// any match stood still, or when fewer than the required share (95 % unless told) ended
// by their rules.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/startup.h"
#include "between_matches.h"
#include "frontend/match_presets.h"
#include "frontend/team_setup.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/app.h"
#include "platform/random.h"
#include "shell/command_line.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/state_checksum.h"
#include "state/weapons.h"
#include "stall_watch.h"
#include "storage/wrestler_file.h"

namespace {

constexpr int kMaxParticipants = 26;

struct Tally {
    int ended = 0, capped = 0, stoodStill = 0;
};

constexpr int kTicksPerMinute = 60 * 60;

// A stall that fails the soak: a match that stands still, not one slowed a while. A man
// walking on the spot for over a minute of walking ticks; a pair of men with no blow
// between them for the ledger's long run (the watch reports no shorter one).
constexpr int kOnTheSpotForLong = kTicksPerMinute;
bool standsStill(const Stall& s) {
    return (s.kind == StallKind::OnTheSpot && s.length > kOnTheSpotForLong) || s.kind == StallKind::NoBlows;
}

// What a capped match did with its falls, read off the slots' animations after each
// tick: how often someone pinned, how often a referee began a count or a check, the
// highest count heard and how many decisions were given.
struct FallLog {
    int pins = 0, counts = 0, checks = 0, decisions = 0, highestCount = 0;
    int tags = 0;   // legal men tagging out, in a tag match
    long long lastFallTick = 0;
    // Of the ticks since the bell, those on which no referee stood free to go to a fall
    // (every one of them down, held or in a move), and those since the last such tick.
    long long refereesOut = 0, refereesOutLately = 0;
    int lastAnim[kSlotEntries] = {};
};
FallLog g_falls;
std::FILE* g_trace = nullptr;
long long g_tick = 0;
int g_kind = -1;   // a list row to play alone, -1 for any

// The referee's side of every slot, one line per tick per slot, for a match replayed
// alone with --only: who goes for whom, who counts for whom, who pins whom; and how each
// gets free: the way he is on, his walking ticks on one spot, his free ticks of a chase
// without coming nearer and the man he chases.
void traceSlots() {
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s)
        std::fprintf(g_trace, "%lld,%d,%d,%d,%d,%.1f,%.1f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", g_tick, s,
                     pJob[s], pAnim[s], pAnimTim[s], static_cast<double>(wX[s]), static_cast<double>(pY[s]), pHealth[s],
                     pDT[s], pWalkAtt[s], pFoc[s], cPin[s], pCounting[s], pCounter[s], pPinning[s], pCount[s],
                     pMatchState[s], pInside[s], pBloody[s], pInjured[s], pGetFree[s], pStayed[s], pNoNearer[s],
                     pChased[s]);
}

// A referee who can walk to a fall: neither down nor in somebody's grapple or move.
bool refereeAbout(int s) {
    const int a = pAnim[s];
    return pJob[s] == kJobReferee && pDown[s] == 0 && a != kAnimFall && a != kAnimGetUp && a != kAnimLockedUp &&
           a != kAnimHeld && a != kAnimHeldByHead && a != kAnimHeldByLegs;
}

void logFalls() {
    bool anyRefereeAbout = false;
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s) {
        const int anim = pAnim[s];
        if (anim != g_falls.lastAnim[s]) {
            if (anim == kAnimPinning) ++g_falls.pins;
            if (anim == kAnimRefKneel && g_falls.lastAnim[s] != kAnimRefCount) ++g_falls.counts;
            if (anim == kAnimRefHoldCheck || anim == kAnimRefDownCheck) ++g_falls.checks;
            if (anim == kAnimRefDecision) {
                ++g_falls.decisions;
                g_falls.lastFallTick = g_tick;
            }
            if (anim == kAnimTagSlap) ++g_falls.tags;
        }
        g_falls.lastAnim[s] = anim;
        g_falls.highestCount = std::max(g_falls.highestCount, pCount[s]);
        anyRefereeAbout = anyRefereeAbout || refereeAbout(s);
    }
    if (matchstate == 1 && !anyRefereeAbout) {
        ++g_falls.refereesOut;
        ++g_falls.refereesOutLately;
    } else {
        g_falls.refereesOutLately = 0;
    }
    ++g_tick;
    StallWatchTick(static_cast<int>(g_tick));
    if (g_trace) traceSlots();
}

int wrestlersStillIn() {
    int in = 0;
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s) in += pJob[s] == kJobWrestler && TakingPart(s) ? 1 : 0;
    return in;
}

// How the match ended: by its rules, with a winner or without, or at the time limit.
void sayTheEnd() {
    if (matchstate != 2) return;
    const bool timeRanOut = timelim > 0 && rMins >= timelim;
    if (timeRanOut) std::printf("  the time limit, %s\n", winner > 0 ? "a winner on falls" : "nobody won");
    else std::printf("  a fall ended it, %s\n", winner > 0 ? "a winner" : "nobody won");
}

BetweenMatches g_carried;

int pick(int low, int high) { return Rand(low, high); }

// A match of one preset's kind with everything else drawn at random: how many take part,
// the arena, the props, the cage, the rules, the difficulty and who wrestles.
int chooseMatch() {
    const int drawn = pick(0, kMatchRows - 1);
    const MatchRow& row = kMatchList[g_kind >= 0 ? g_kind : drawn];
    ApplyMatchPreset(row.preset);
    const int participants = pick(2, kMaxParticipants);
    no_refs = pick(1, std::max(1, std::min(5, participants - 2)));
    no_wrestlers = std::max(2, participants - no_refs);
    if (teams > 0 && no_wrestlers % 2 == 1) --no_wrestlers;
    // A tag match is two sides of two to five, as the team set-up lets it leave.
    if (teams == kTagTeams) no_wrestlers = std::clamp(no_wrestlers, 4, 2 * kMaxTagSide);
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
    // The sides as the team set-up opens them: without this a team match kept whatever
    // sides the last one left.
    if (teams > 0) {
        OpenSides();
        CountSides();
    }
    return static_cast<int>(&row - kMatchList);
}

// Without --cap a match may run twenty minutes, or to its time limit where that lies later,
// since reaching the limit is a rule of its own; the entrances before the bell come on top
// (26 entrants take about 16,000 ticks).
constexpr int kDefaultCapMinutes = 20;
constexpr int kEntranceAllowance = 20000;
int defaultCap() { return std::max(kDefaultCapMinutes, timelim) * kTicksPerMinute + kEntranceAllowance; }

struct Outcome {
    bool ended = false, stoodStill = false;
};

// Every stall the watch found, a line each, those that make the match stand still marked.
bool sayTheStalls() {
    bool still = false;
    for (const Stall& s : Stalls()) {
        std::printf("  stall: %s%s\n", StallText(s).c_str(), standsStill(s) ? "; the match stood still" : "");
        still = still || standsStill(s);
    }
    return still;
}

Outcome playOne(std::uint64_t seed, int cap, std::map<int, Tally>& tally) {
    g_carried.restore();
    plat::seedRandom(seed);
    const int kind = chooseMatch();
    std::printf("seed %llu: %s, %d wrestlers, %d referees\n", static_cast<unsigned long long>(seed),
                kMatchList[kind].text, no_wrestlers, no_refs);
    std::fflush(stdout);
    if (cap <= 0) cap = defaultCap();
    SetUpMatch();
    g_falls = FallLog{};
    g_tick = 0;
    StallWatchStart();
    matchTickObserver = logFalls;
    int ticks = 0;
    while (matchstate < 2 && ticks < cap) {
        MatchFrame(false);
        ++ticks;
    }
    StallWatchEnd();
    const bool ended = matchstate == 2;
    // The same seed must give the same match wherever it comes in a run: the state's
    // checksum at the end tells a replay with --only whether it saw the same match.
    std::printf("  %d ticks, state %016llx\n", ticks, static_cast<unsigned long long>(StateChecksum()));
    (ended ? tally[kind].ended : tally[kind].capped) += 1;
    if (teams == kTagTeams) std::printf("  %d tags\n", g_falls.tags);
    sayTheEnd();
    matchTickObserver = nullptr;
    if (!ended) {
        std::printf("  hit the cap of %d ticks: %d pins, %d counts (highest %d), %d checks, %d decisions\n", cap,
                    g_falls.pins, g_falls.counts, g_falls.highestCount, g_falls.checks, g_falls.decisions);
        std::printf("  %d of %d wrestlers still in, the last fall %lld ticks before the cap; no referee about on %lld "
                    "ticks, the last %lld of them in a row\n",
                    wrestlersStillIn(), no_wrestlers, g_falls.lastFallTick > 0 ? g_tick - g_falls.lastFallTick : g_tick,
                    g_falls.refereesOut, g_falls.refereesOutLately);
    }
    const bool stoodStill = sayTheStalls();
    tally[kind].stoodStill += stoodStill ? 1 : 0;
    std::fflush(stdout);
    go = -1;
    LeaveMatch();
    return {ended, stoodStill};
}

// ---- the options' values ----------------------------------------------------------------
struct Run {
    long long matches = 1000, cap = 0, from = 0;   // cap 0: the default cap
    long long base = 1, only = 0;
    long long required = 95;
};
Run g_run;

constexpr CommandOption kOptions[] = {
    {"--matches", "N", "play N matches (1000)", [](const std::string& v) { return TakeWholeNumber(v, g_run.matches); }},
    {"--seed", "S", "the series' seed: match M plays seed S * 1000003 + M (1)",
     [](const std::string& v) { return TakeWholeNumber(v, g_run.base, INT64_MAX); }},
    {"--from", "M", "start at the M-th match of the series, so one long soak can be split between processes",
     [](const std::string& v) { return TakeWholeNumber(v, g_run.from); }},
    {"--cap", "TICKS", "end a match that has not ended after TICKS ticks",
     [](const std::string& v) { return TakeWholeNumber(v, g_run.cap); }},
    {"--only", "SEED", "play the one match of that seed, as printed before it",
     [](const std::string& v) { return TakeWholeNumber(v, g_run.only, INT64_MAX); }},
    {"--require", "PERCENT", "the share of matches that must end by their own rules (95)",
     [](const std::string& v) { return TakeWholeNumber(v, g_run.required, 100); }},
    {"--kind", "ROW", "play only the match set-up's list row ROW (0 is the first), as its tag match",
     [](const std::string& v) {
         long long row = 0;
         std::string why = TakeWholeNumber(v, row, kMatchRows - 1);
         if (why.empty()) g_kind = static_cast<int>(row);
         return why;
     }},
    {"--trace", "FILE", "write the referee's side of every slot, a line per tick and slot",
     [](const std::string& v) {
         g_trace = std::fopen(v.c_str(), "w");
         if (!g_trace) return "cannot write " + v;
         std::fprintf(g_trace, "tick,slot,job,anim,animtim,x,y,health,dt,walkatt,foc,cpin,counting,counter,pinning,"
                               "count,state,inside,bloody,injured,getfree,stayed,nonearer,chased\n");
         return std::string();
     }},
};

const CommandLine kLine{
    "kestrova_soak",
    "Plays random all-computer matches one after another in one process, each to its end or\n"
    "to a tick cap, to catch hangs, crashes and matches that never end or stand still. Each\n"
    "match prints its seed first, then every stall the referee's ledger would report, a line\n"
    "each starting \"  stall:\". A match stood still where a man walked on the spot for over\n"
    "a minute, or two men on their feet landed no blow on each other for three minutes of\n"
    "the ledger's clock (kestrova_falls --help: noblow). The summary counts, per kind, the\n"
    "matches that ended by their own rules, those that hit the cap and those that stood\n"
    "still, and names the seeds of these.\n",
    kOptions,
    "The cap is twenty minutes, or the match's time limit where that is later, plus the\n"
    "entrances. Exit code: 0 when the required share ended by their rules and no match stood\n"
    "still, 1 when fewer ended or any match stood still (whatever --require says), 2 for a\n"
    "command line it cannot read.\n",
    {},
    0,
    0,
    nullptr,
    false,
};

}  // namespace

int main(int argc, char** argv) {
    if (const auto exit = ReadCommandLine(kLine, argc, argv)) return *exit;
    const int matches = static_cast<int>(g_run.matches), cap = static_cast<int>(g_run.cap),
              from = static_cast<int>(g_run.from);
    const std::uint64_t base = static_cast<std::uint64_t>(g_run.base), only = static_cast<std::uint64_t>(g_run.only);
    const double required = static_cast<double>(g_run.required);
    StartUndrawn("kestrova-soak");
    g_carried.keep();

    std::map<int, Tally> tally;
    int ended = 0, played = 0;
    std::vector<std::uint64_t> stoodStill;
    const auto play = [&](std::uint64_t seed) {
        const Outcome o = playOne(seed, cap, tally);
        ++played;
        ended += o.ended ? 1 : 0;
        if (o.stoodStill) stoodStill.push_back(seed);
    };
    if (only != 0) {
        play(only);
    } else {
        for (int m = from; m < from + matches; ++m) play(base * 1000003ULL + static_cast<std::uint64_t>(m));
    }
    std::printf("\n%-14s %6s %6s %7s\n", "kind", "ended", "capped", "stalled");
    for (const auto& [kind, t] : tally)
        std::printf("%-14s %6d %6d %7d\n", kMatchList[kind].text, t.ended, t.capped, t.stoodStill);
    std::printf("%d of %d matches ended by their own rules\n", ended, played);
    std::printf("%zu of %d matches stood still", stoodStill.size(), played);
    for (std::size_t i = 0; i < stoodStill.size(); ++i)
        std::printf("%s%llu", i > 0 ? ", " : stoodStill.size() == 1 ? ": seed " : ": seeds ",
                    static_cast<unsigned long long>(stoodStill[i]));
    std::printf("\n");
    plat::shutdown();
    return played > 0 && stoodStill.empty() && 100.0 * ended >= required * played ? 0 : 1;
}
