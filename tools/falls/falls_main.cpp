// The referee's ledger: all-computer matches of one kind, seed by seed, with what the
// referee made of every pin and hold. It answers the questions a match's falls raise:
// the score, how many pins a referee counted, which pins lay uncounted until something
// else broke them, whether a hold was decided more than once, and whether a pinner
// started his pin still tied to a referee who was not counting him. It also tells where
// a match stalled (stall_watch.h): a man or referee walking on the spot, two men in
// reach who do not fight, a slot crossing the ropes to and fro, two men who land no blow
// on each other for long wherever they stand, a man whose facing flips tick after tick;
// and how many blows the men land a minute.
// `kestrova_falls --help` lists the options (the table below).
// A match plays its list row's own settings, as the set-up screens leave them, with
// everybody on the computer, no entrances and the first wrestlers and referees of the
// roster.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/startup.h"
#include "between_matches.h"
#include "combat/referee_calls.h"
#include "frontend/match_presets.h"
#include "frontend/team_setup.h"
#include "match/ai/getting_free.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/app.h"
#include "platform/random.h"
#include "shell/command_line.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "knocked_out_outside.h"
#include "player_outside.h"
#include "stall_watch.h"

namespace {

// A pin that a referee left alone this long, with a referee on his feet to come, was not
// missed for want of time: a referee crosses the whole arena in less.
constexpr int kLongUncounted = 600;
// The default --kind row, the one the help text calls Iron Man.
constexpr int kIronManRow = 7;
// 60 ticks a second. Every tick count is turned into minutes with this, and the default cap is
// built from it.
constexpr int kTicksPerMinute = 3600;
// Without --cap a match is given up, as capped, after 22 minutes of play, or two minutes
// past its time limit where that is later (--help says so).
constexpr int kCapMinutes = 20, kCapPastTheLimit = 2;
// With a player outside, a run without a blow on him is given up this long after he
// stepped out (or after the bell, where he never got out).
constexpr int kOutCap = 20000;
// Coming back, the summary counts the runs in the ring again within this many ticks of his
// turning back (and within a minute).
constexpr int kBackSoon = 1200;

// Filled by the kOptions handlers while the command line is read. A negative rules or difficulty
// and a zero wrestlers, refs or cap mean the row's own value, and setUp only overrides what was
// set.
struct Options {
    int kind = kIronManRow, rules = -1, wrestlers = 0, refs = 0, difficulty = -1, cap = 0;
    bool verbose = false;
    std::FILE* trace = nullptr;
    std::vector<std::uint64_t> seeds;
    std::vector<int> chars;   // the roster characters of slots 1, 2, ... (the slot's own number past them)
    bool playerOut = false;
    PlayerOutPlan out;
};
// A global, because the option handlers are captureless lambdas in a constexpr table and have
// nowhere else to write.
Options g_options;

// One per pinner slot. It is open while pinner is nonzero. countable is fixed when the pin starts;
// counted turns true once a referee kneels or counts for that pinner.
struct PinEpisode {
    int pinner = 0, pinned = 0, start = 0;
    bool countable = false, counted = false;
};
// Keyed by the holder's slot. decisions counts the scoring decisions credited while the hold on
// the same victim lasts, and decidedAt keeps the tick of each.
struct HoldEpisode {
    int victim = 0, start = 0, decisions = 0;
    std::vector<int> decidedAt;
};

// Everything tallied for one match.
struct Ledger {
    // The ticks observed so far. observe adds one each tick; playOneOut sets it directly to its
    // own tick count.
    int tick = 0;
    // pins counts only countable pins, when they start. counted and uncounted are added only when
    // a countable pin closes, so once playOne has closed every open pin, pins equals counted plus
    // uncounted.
    int pins = 0, notCountable = 0, counted = 0, uncounted = 0, longUncounted = 0, staleLinks = 0, longestUncounted = 0;
    int holdDecisions = 0, holdsDecidedTwice = 0, extraHoldFalls = 0, pinFalls = 0, otherFalls = 0;
    PinEpisode pin[kSlotEntries];
    HoldEpisode hold[kSlotEntries];
    // The fall total seen at the previous tick; a rise above it means a fall was scored this tick.
    int lastFalls = 0;
    bool refereeFree = false;
};
// Reset to a fresh Ledger at the start of every playOne.
Ledger g_ledger;
std::uint64_t g_seed = 0;
// Keeps the state the program started with (main calls keep). Each match calls restore first, so a
// seed plays the same match wherever it falls in a series.
BetweenMatches g_carried;

// Sums falls against over slots 1..no_plays. The kSlotEntries bound keeps the index inside the
// arrays whatever no_plays holds.
int totalFalls() {
    int sum = 0;
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s) sum += pFallsAgainst[s];
    return sum;
}

// Sorts a closing pin into not countable, counted or uncounted. An uncounted one also updates the
// longest, and counts as long at kLongUncounted ticks or more: opened at tick 1000 and closed at
// 1700, it lasted 700 and is long. Resetting the episode leaves pinner at 0, which marks the slot
// free for a new pin.
void closePin(int p) {
    PinEpisode& e = g_ledger.pin[p];
    const int lasted = g_ledger.tick - e.start;
    if (!e.countable) {
        ++g_ledger.notCountable;
    } else if (e.counted) {
        ++g_ledger.counted;
    } else {
        ++g_ledger.uncounted;
        g_ledger.longestUncounted = std::max(g_ledger.longestUncounted, lasted);
        if (lasted >= kLongUncounted) {
            ++g_ledger.longUncounted;
            if (g_options.verbose)
                std::printf("  seed %llu: pin by %d on %d uncounted, ticks %d-%d (%d ticks) at (%.0f, %.0f)\n",
                            static_cast<unsigned long long>(g_seed), p, e.pinned, e.start, g_ledger.tick, lasted,
                            static_cast<double>(wX[e.pinned]), static_cast<double>(pY[e.pinned]));
        }
    }
    e = PinEpisode{};
}

// A hold decided three times adds 1 to holdsDecidedTwice and 2 to extraHoldFalls, since only the
// first decision was due.
void closeHold(int h) {
    HoldEpisode& e = g_ledger.hold[h];
    if (e.decisions > 1) {
        ++g_ledger.holdsDecidedTwice;
        g_ledger.extraHoldFalls += e.decisions - 1;
        if (g_options.verbose) {
            std::printf("  seed %llu: hold by %d on %d from tick %d decided %d times:", static_cast<unsigned long long>(g_seed), h,
                        e.victim, e.start, e.decisions);
            for (int t : e.decidedAt) std::printf(" %d", t);
            std::printf("\n");
        }
    }
    e = HoldEpisode{};
}

// With each slot's getting free: the way he is on, his walking ticks on one spot, his free
// ticks of a chase without coming nearer and the man he chases; and the way he faces.
void traceSlots() {
    // The columns follow the header line that --trace writes when it opens the file, so the two
    // must change together.
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s)
        std::fprintf(g_options.trace, "%llu,%d,%d,%d,%d,%d,%.1f,%.1f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
                     static_cast<unsigned long long>(g_seed), g_ledger.tick, s, pJob[s], pAnim[s], pAnimTim[s],
                     static_cast<double>(wX[s]), static_cast<double>(pY[s]), pHealth[s], pDT[s], pWalkAtt[s], pFoc[s],
                     cPin[s], pCounting[s], pCounter[s], pPinning[s], pSubmitting[s], pTapping[s], pCount[s], pInside[s],
                     pNowhere[s], pGetFree[s], pStayed[s], pNoNearer[s], pChased[s], pDir[s]);
}

// ---- the ways taken to get free --------------------------------------------------------------

constexpr int kWaysTaken = static_cast<int>(WayTaken::Roam) + 1;
// This match's count of each way taken, indexed by WayTaken. playOne zeroes it before play and
// adds it into the totals afterwards.
int g_ways[kWaysTaken];

const char* wayText(WayTaken way) {
    switch (way) {
    case WayTaken::TargetGivenUp: return "gives his target up and roams a while";
    case WayTaken::Route: return "takes a route over the free floor";
    case WayTaken::Slip: return "slips through the boxes round him";
    case WayTaken::AnotherMan: return "gives the chase up for another man";
    case WayTaken::Roam: return "gives it up and roams";
    }
    return "";
}

// What ran out, the stay or the chase, and the watches' counts when it did.
void heardWay(const WayNote& n) {
    // Counted whether or not verbose is set; only the printout needs --verbose.
    ++g_ways[static_cast<int>(n.way)];
    if (!g_options.verbose) return;
    // Holds "nobody" or "slot N"; snprintf truncates rather than overruns.
    char chased[32] = "nobody";
    if (n.chased != 0) std::snprintf(chased, sizeof chased, "slot %d", n.chased);
    // tick + 1 names the tick under way, since observe adds one to the ledger's tick only as the
    // tick is observed.
    std::printf("  seed %llu: tick %d, %s %d at (%.0f, %.0f) %s", static_cast<unsigned long long>(g_seed),
                g_ledger.tick + 1, pJob[n.slot] == kJobReferee ? "referee" : "slot", n.slot, static_cast<double>(n.x),
                static_cast<double>(n.depth), wayText(n.way));
    std::printf(": %s, %d walking ticks on one spot, %d ticks no nearer, chasing %s\n",
                n.stayed ? "the stay ran out" : "the chase ran out", n.stayedTicks, n.noNearer, chased);
    if (n.way == WayTaken::AnotherMan) std::printf("    now going for slot %d\n", pFoc[n.slot]);
}

// A pin that a referee may count: both men take part, where a fall counts, on two sides,
// and in a tag match both are their teams' legal men. Eliminated men go on brawling and
// pinning each other, which nobody counts.
bool forAReferee(int p, int v) {
    // pins and teams are the match settings as globals. With pins other than 1 no pin qualifies,
    // so every pin goes to notCountable.
    return pins == 1 && TakingPart(p) && TakingPart(v) && FallCountsAt(v) && !SameSide(p, v) &&
           (teams != kTagTeams || (IsLegalMan(p) && IsLegalMan(v)));
}

// After every tick: pins and holds that began or ended, counts that began, falls scored.
void observe() {
    Ledger& l = g_ledger;
    // The tick is counted first, so a pin opened now has start equal to this tick number.
    ++l.tick;
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s) {
        PinEpisode& pe = l.pin[s];
        const bool pinning = pAnim[s] == kAnimPinning && pPinning[s] > 0;
        // A pin closes when the slot stops pinning or pins someone else. Because closePin clears
        // the episode, a switch of victim opens the new pin in the same pass.
        if (pe.pinner != 0 && (!pinning || pPinning[s] != pe.pinned)) closePin(s);
        if (pinning && pe.pinner == 0) {
            pe.pinner = s;
            pe.pinned = pPinning[s];
            pe.start = l.tick;
            pe.countable = forAReferee(s, pe.pinned);
            if (!pe.countable) continue;
            ++l.pins;
            // A stale link: the pinner names a referee in pCounter who is counting somebody other
            // than him.
            const int r = pCounter[s];
            if (r > 0 && pCounting[r] != s) ++l.staleLinks;
        }
        HoldEpisode& he = l.hold[s];
        if (he.victim != 0 && pSubmitting[s] != he.victim) closeHold(s);
        if (pSubmitting[s] > 0 && he.victim == 0) {
            he.victim = pSubmitting[s];
            he.start = l.tick;
        }
    }
    // A referee marks a pin counted only while he kneels or counts, and only if the man he counts
    // still has an open pin as its pinner.
    for (int r = 1; r <= no_plays && r < kSlotEntries; ++r) {
        if (pJob[r] != kJobReferee) continue;
        const int c = pCounting[r];
        if (c > 0 && (pAnim[r] == kAnimRefKneel || pAnim[r] == kAnimRefCount) && l.pin[c].pinner == c)
            l.pin[c].counted = true;
    }
    const int falls = totalFalls();
    if (falls > l.lastFalls) {
        // The decision that scored: credited to a holder still holding, or to a pinner.
        for (int r = 1; r <= no_plays && r < kSlotEntries; ++r) {
            if (pAnim[r] != kAnimRefDecision || pAnimTim[r] != kDecisionScores) continue;
            const int man = pRefsMan[r];
            // Credited to a hold only if the decided man still holds the same victim the referee
            // names. Any other man goes to pinFalls, and no man at all to otherFalls.
            if (man > 0 && l.hold[man].victim != 0 && l.hold[man].victim == pRefsV[r]) {
                ++l.holdDecisions;
                ++l.hold[man].decisions;
                l.hold[man].decidedAt.push_back(l.tick);
            } else if (man > 0) {
                ++l.pinFalls;
            } else {
                ++l.otherFalls;
            }
        }
        l.lastFalls = falls;
    }
    // The stall and knocked-out watches run after the ledger and share its tick number.
    StallWatchTick(l.tick);
    KnockedOutOutsideTick();
    if (g_options.trace) traceSlots();
}

// The row's preset goes in first, then the overrides, so an option beats the row. The overrides
// come before ApplyMatchBounds, and no_plays is summed only afterwards, from whatever counts it
// leaves.
void setUp() {
    ApplyMatchPreset(kMatchList[g_options.kind].preset);
    if (g_options.rules >= 0) rules = g_options.rules;
    if (g_options.wrestlers > 0) no_wrestlers = g_options.wrestlers;
    if (g_options.refs > 0) no_refs = g_options.refs;
    if (g_options.difficulty >= 0) optDifficulty = g_options.difficulty;
    optEntrances = 0;
    promo = 0;
    ApplyMatchBounds();
    no_plays = no_wrestlers + no_refs;
    for (int s = 1; s <= no_plays; ++s) {
        // Slot s plays chars[s-1] where one was given, else character s: --chars 1,2,14 over four
        // slots gives 1, 2, 14, 4.
        pChar[s] = s <= static_cast<int>(g_options.chars.size()) ? g_options.chars[s - 1] : s;
        pControl[s] = 0;
    }
    // Sides are opened and counted only for team matches, after the slot counts are final.
    if (teams > 0) {
        OpenSides();
        CountSides();
    }
}

// The sums over every seed played, which main prints after the last match.
struct Totals {
    int matches = 0, ended = 0, pins = 0, notCountable = 0, counted = 0, uncounted = 0, longUncounted = 0, staleLinks = 0;
    int holdDecisions = 0, holdsDecidedTwice = 0, extraHoldFalls = 0, falls = 0;
    int onTheSpot = 0, notFighting = 0, crossings = 0, noBlows = 0, stalled = 0, refereesOnTheSpot = 0, refereesCrossing = 0;
    int behind = 0, behindMatches = 0, behindTicks = 0, longestBehind = 0;
    KnockedOutOutside knockedOut;
    int flickers = 0, flickerMatches = 0;
    int ways[kWaysTaken] = {};
    long long blows = 0, ticks = 0;
    int longestWithoutABlow = 0;
};

void printStalls() {
    for (const Stall& s : Stalls())
        std::printf("  seed %llu: %s\n", static_cast<unsigned long long>(g_seed), StallText(s).c_str());
}

void playOne(std::uint64_t seed, Totals& totals) {
    // Order matters: restore the carried state, seed the random numbers, set up, then start the
    // match. Only after that are the ledger, the watches and the observers reset and hooked, for
    // this match alone.
    g_seed = seed;
    g_carried.restore();
    plat::seedRandom(seed);
    setUp();
    SetUpMatch();
    g_ledger = Ledger{};
    StallWatchStart();
    KnockedOutOutsideStart();
    matchTickObserver = observe;
    std::fill(std::begin(g_ways), std::end(g_ways), 0);
    wayObserver = heardWay;
    // Without --cap: a time limit of 0 gives (20 + 2) * 3600 = 79,200 ticks; a limit of 30 gives
    // 32 * 3600 = 115,200.
    const int cap = g_options.cap > 0 ? g_options.cap : (std::max(kCapMinutes, timelim) + kCapPastTheLimit) * kTicksPerMinute;
    int ticks = 0;
    // matchstate 2 is an ended match; the loop also stops at the cap, and the row then shows
    // capped.
    while (matchstate < 2 && ticks < cap) {
        MatchFrame(false);
        ++ticks;
    }
    // Pins and holds still open at the end are closed here, so they reach the counts. All slot
    // entries are swept, not just no_plays.
    for (int s = 1; s < kSlotEntries; ++s) {
        if (g_ledger.pin[s].pinner != 0) closePin(s);
        if (g_ledger.hold[s].victim != 0) closeHold(s);
    }
    StallWatchEnd();
    const KnockedOutOutside knockedOut = KnockedOutOutsideEnd();
    matchTickObserver = nullptr;
    wayObserver = nullptr;
    const Ledger& l = g_ledger;
    std::string score;
    // Each wrestler's falls for, joined by dashes, e.g. "2-1" for two wrestlers.
    for (int s = 1; s <= no_wrestlers; ++s) score += (s > 1 ? "-" : "") + std::to_string(pFallsFor[s]);
    const int onTheSpot = StallsOf(StallKind::OnTheSpot), notFighting = StallsOf(StallKind::NotFighting),
              crossings = StallsOf(StallKind::Crossings), noBlows = StallsOf(StallKind::NoBlows),
              behind = StallsOf(StallKind::BehindTheBarrier), flickers = StallsOf(StallKind::Flicker);
    const double minutes = static_cast<double>(ticks) / kTicksPerMinute;
    // The columns follow the header printed in main. bl/min is 0 for a match of no ticks, and
    // apart is the longest run without a blow in minutes.
    std::printf("%6llu %7s %6d %5.1f %5d %5d %5d %8d %5d %6d %6d %8d %5d %5d %5d %6d %6d %5d %6.1f %5.1f %6s\n",
                static_cast<unsigned long long>(seed), score.c_str(), totalFalls(), minutes, l.pins, l.counted, l.uncounted,
                l.longUncounted, l.staleLinks, l.holdDecisions, l.holdsDecidedTwice, l.longestUncounted, onTheSpot, notFighting,
                crossings, noBlows, behind, flickers, minutes > 0 ? BlowsLanded() / minutes : 0.0,
                static_cast<double>(LongestWithoutABlow()) / kTicksPerMinute, matchstate == 2 ? "ended" : "capped");
    if (g_options.verbose) printStalls();
    std::fflush(stdout);
    ++totals.matches;
    totals.ended += matchstate == 2 ? 1 : 0;
    totals.pins += l.pins;
    totals.notCountable += l.notCountable;
    totals.counted += l.counted;
    totals.uncounted += l.uncounted;
    totals.longUncounted += l.longUncounted;
    totals.staleLinks += l.staleLinks;
    totals.holdDecisions += l.holdDecisions;
    totals.holdsDecidedTwice += l.holdsDecidedTwice;
    totals.extraHoldFalls += l.extraHoldFalls;
    totals.falls += totalFalls();
    totals.onTheSpot += onTheSpot;
    totals.notFighting += notFighting;
    totals.crossings += crossings;
    totals.noBlows += noBlows;
    totals.blows += BlowsLanded();
    totals.ticks += ticks;
    totals.longestWithoutABlow = std::max(totals.longestWithoutABlow, LongestWithoutABlow());
    // The second StallsOf argument picks referees only, so these are the referees' share of the
    // stalls counted above.
    totals.refereesOnTheSpot += StallsOf(StallKind::OnTheSpot, true);
    totals.refereesCrossing += StallsOf(StallKind::Crossings, true);
    totals.stalled += Stalls().empty() ? 0 : 1;
    totals.behind += behind;
    totals.behindMatches += behind > 0 ? 1 : 0;
    totals.flickers += flickers;
    totals.flickerMatches += flickers > 0 ? 1 : 0;
    // Only the barrier stalls add their lengths; the others are counted by kind above.
    for (const Stall& st : Stalls()) {
        if (st.kind != StallKind::BehindTheBarrier) continue;
        totals.behindTicks += st.length;
        totals.longestBehind = std::max(totals.longestBehind, st.length);
    }
    for (int w = 0; w < kWaysTaken; ++w) totals.ways[w] += g_ways[w];
    totals.knockedOut.stretches += knockedOut.stretches;
    totals.knockedOut.lookedAt += knockedOut.lookedAt;
    go = -1;
    LeaveMatch();
}

// Each vector keeps one entry per run that had the value, so medians and within counts are over
// those runs only.
struct OutTotals {
    std::vector<int> struck, crossings, backIn;
    // Pressing in where it takes him nowhere: the ticks from his first press to the first
    // blow on him or his standing in the ring, whichever came first. Keeping at it: from
    // the watch's start to the first blow, or (tapping or creeping) his first standing in
    // the ring, whichever came first; and the longest stretch of each run unfought.
    std::vector<int> answered, unfought;
    int runs = 0, neverOut = 0, turnedBack = 0, rose = 0;
    long long blows = 0, watched = 0;
};

// A match with the player's man outside, to the first blow on him or the cap.
void playOneOut(std::uint64_t seed, OutTotals& totals) {
    // Unlike playOne, the player's slot is picked and his plan started before SetUpMatch, once
    // setUp has fixed the slots.
    g_seed = seed;
    g_carried.restore();
    plat::seedRandom(seed);
    setUp();
    const int player = PlayersSlot(g_options.out);
    PlayerOutStart(g_options.out, player);
    SetUpMatch();
    const int cap = g_options.cap > 0 ? g_options.cap : kOutCap;
    // The cap counts from the bell until he steps out, then from there.
    int tick = 0, bell = 0;
    // The cap's starting point: the plan's own start where it has one, else the tick he stepped
    // out, else the bell. Bell at 300, out at 900, cap 20,000: play stops at tick 20,900.
    const auto from = [&bell] {
        if (PlayerOutFrom() > 0) return PlayerOutFrom();
        return PlayerOutSoFar().steppedOut > 0 ? PlayerOutSoFar().steppedOut : bell;
    };
    // Until the bell rings, bell is 0 and the cap is not tested.
    while (matchstate < 2 && !PlayerOutDone() && (bell == 0 || tick - from() < cap)) {
        MatchFrame(false);
        PlayerOutTick(++tick);
        // Kept in step so that the trace and the way notes show this run's tick.
        g_ledger.tick = tick;
        if (g_options.trace) traceSlots();
        if (bell == 0 && matchstate == 1) bell = tick;
    }
    const PlayerOutRun run = PlayerOutEnd();
    const auto orNone = [](int n) { return n > 0 ? std::to_string(n) : std::string("-"); };
    const bool rises = g_options.out.stay == OutStay::Rises;
    if (KeepsAtIt(g_options.out)) {
        std::printf("%6llu %6d %6d %8s %6d %9d %6s %6s\n", static_cast<unsigned long long>(seed), player, from(),
                    orNone(run.struck).c_str(), run.blows, run.unfought, orNone(run.inTheRing).c_str(),
                    matchstate == 2 ? "ended" : "");
    } else {
        std::printf("%6llu %6d %6d %8s %9d %6s", static_cast<unsigned long long>(seed), player, run.steppedOut,
                    orNone(run.struck).c_str(), run.crossings, orNone(run.backIn).c_str());
        if (rises) std::printf(" %6s", orNone(run.rose).c_str());
        std::printf(" %6s\n", matchstate == 2 ? "ended" : "");
    }
    std::fflush(stdout);
    ++totals.runs;
    if (PlayerOutFrom() == 0) ++totals.neverOut;
    if (KeepsAtIt(g_options.out) && PlayerOutFrom() > 0) {
        // For dipping and perching, standing in the ring does not end the watch, so only the first
        // blow answers him.
        const bool inCounts = g_options.out.stay != OutStay::Dips && g_options.out.stay != OutStay::Perches;
        const int in = inCounts ? run.inTheRing : 0;
        // The earlier of the blow and the standing in the ring where both happened, else whichever
        // did: struck 500 and in 300 give 300; struck 0 and in 700 give 700.
        const int answer = run.struck > 0 && in > 0 ? std::min(run.struck, in) : std::max(run.struck, in);
        if (answer > 0) totals.answered.push_back(answer);
        totals.unfought.push_back(run.unfought);
        totals.blows += run.blows;
        totals.watched += tick - PlayerOutFrom();
    }
    if (run.struck > 0) totals.struck.push_back(run.struck);
    totals.crossings.push_back(run.crossings);
    if (run.turnedBack > 0) ++totals.turnedBack;
    if (run.backIn > 0) totals.backIn.push_back(run.backIn);
    if (run.rose > 0) ++totals.rose;
    if (run.turnedBack > 0 && PressesWhereItTakesHimNowhere(g_options.out)) {
        // Shifts struck by steppedOut minus turnedBack, giving ticks from his first press: out
        // 400, struck 1000, turned back 900 give 500. A run with no blow gives 0.
        const int blow = run.struck > 0 ? run.steppedOut + run.struck - run.turnedBack : 0;
        const int answer = blow > 0 && run.backIn > 0 ? std::min(blow, run.backIn) : std::max(blow, run.backIn);
        if (answer > 0) totals.answered.push_back(answer);
    }
    go = -1;
    LeaveMatch();
}

// For an even count it takes the upper of the two middle values: {3, 5, 8, 9} gives 8. The vector
// must not be empty; atTheMedian and the crossings printout check first.
int median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// How many of the ticks are no more than so many, and the most of them.
std::ptrdiff_t within(const std::vector<int>& ticks, int most) {
    return std::count_if(ticks.begin(), ticks.end(), [most](int b) { return b <= most; });
}
// 0 for no ticks, so the summaries can print it without a check.
int worstOf(const std::vector<int>& ticks) { return ticks.empty() ? 0 : *std::max_element(ticks.begin(), ticks.end()); }

// The median and the worst of the ticks told by `told` (its two %d, in that order), or,
// where there were none, `none`: a median of nothing is none.
std::string atTheMedian(const std::vector<int>& ticks, const char* told, const char* none) {
    if (ticks.empty()) return none;
    // told must take exactly two ints; a longer text is cut at the buffer's end.
    char text[160];
    std::snprintf(text, sizeof text, told, median(ticks), worstOf(ticks));
    return text;
}

// Keeping at it: how soon each run answered him, how long he went unfought at a stretch,
// and the blows on him a minute.
void printKeepingAtIt(const OutTotals& t) {
    const bool perches = g_options.out.stay == OutStay::Perches;
    const bool inCounts = !perches && g_options.out.stay != OutStay::Dips;
    const double minutes = static_cast<double>(t.watched) / kTicksPerMinute;
    // The answered counts within kBackSoon and within a minute are out of the runs that were
    // answered at all. The unfought count is the runs whose longest unfought stretch passed a
    // minute.
    std::printf("\n%d runs (%d never %s): %s in %zu, %td within %d ticks and %td within %d (%s); the longest "
                "stretch unfought: %s, %td runs unfought for more than %d ticks at a stretch; blows on him: %lld, "
                "%.1f a minute\n",
                t.runs, t.neverOut, perches ? "sat on the post" : "got out",
                inCounts ? "struck or in the ring" : "struck",
                t.answered.size(), within(t.answered, kBackSoon), kBackSoon, within(t.answered, kTicksPerMinute),
                kTicksPerMinute,
                atTheMedian(t.answered, "the first after %d ticks at the median, %d at worst", "none").c_str(),
                atTheMedian(t.unfought, "%d ticks at the median, %d at worst", "none").c_str(),
                static_cast<std::ptrdiff_t>(t.unfought.size()) - within(t.unfought, kTicksPerMinute), kTicksPerMinute,
                t.blows, minutes > 0 ? static_cast<double>(t.blows) / minutes : 0.0);
}

void playOut() {
    const bool rises = g_options.out.stay == OutStay::Rises;
    // The header must match the row that playOneOut prints for the same plan.
    if (KeepsAtIt(g_options.out))
        std::printf("%6s %6s %6s %8s %6s %9s %6s\n", "seed", "player", "from", "first", "blows", "unfought", "in");
    else
        std::printf("%6s %6s %6s %8s %9s %6s%s\n", "seed", "player", "out", "struck", "crossings", "back",
                    rises ? "   rose" : "");
    OutTotals t;
    for (std::uint64_t seed : g_options.seeds) playOneOut(seed, t);
    // Keeping at it has its own summary, and the lines below are skipped.
    if (KeepsAtIt(g_options.out)) return printKeepingAtIt(t);
    std::printf("\n%d runs (%d never got out): struck in %zu within %d ticks of %s, %td within %d and %td within %d, "
                "%s; rope crossings of the men who may fight him till then: %d at the median, %d at most\n",
                t.runs, t.neverOut, t.struck.size(), g_options.cap > 0 ? g_options.cap : kOutCap,
                rises ? "rising" : "stepping out", within(t.struck, kBackSoon), kBackSoon, within(t.struck, kTicksPerMinute),
                kTicksPerMinute,
                atTheMedian(t.struck, "the first blow after %d ticks at the median, %d at worst",
                            "no blow landed on him")
                    .c_str(),
                t.crossings.empty() ? 0 : median(t.crossings), worstOf(t.crossings));
    if (rises) std::printf("rising: %d rose outside after a knock-down\n", t.rose);
    // Only plans that press in where it gets him nowhere fill answered through the turned-back
    // path, so this line is printed only for them.
    if (PressesWhereItTakesHimNowhere(g_options.out))
        std::printf("pressing in: %d pressed in, %zu of them struck or in the ring again, %td within %d ticks and %td "
                    "within %d; %s\n",
                    t.turnedBack, t.answered.size(), within(t.answered, kBackSoon), kBackSoon,
                    within(t.answered, kTicksPerMinute), kTicksPerMinute,
                    atTheMedian(t.answered, "%d ticks from his first press at the median, %d at worst",
                                "none of them")
                        .c_str());
    if (g_options.out.stay != OutStay::ComesBack) return;
    std::printf("coming back: %d turned back, %zu of them stood in the ring again, %td within %d ticks and %td within %d; "
                "%s\n",
                t.turnedBack, t.backIn.size(), within(t.backIn, kBackSoon), kBackSoon, within(t.backIn, kTicksPerMinute),
                kTicksPerMinute,
                atTheMedian(t.backIn, "%d ticks from turning back at the median, %d at worst", "none of them").c_str());
}

// "101-112,201-203" appends 15 seeds. Seeds are appended, so a repeated option adds to the list,
// and duplicates are kept.
bool readSeeds(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t comma = text.find(',', at);
        const std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const std::size_t dash = part.find('-');
        char* end = nullptr;
        const unsigned long long first = std::strtoull(part.c_str(), &end, 10);
        const unsigned long long last = dash == std::string::npos ? first : std::strtoull(part.c_str() + dash + 1, &end, 10);
        // A seed of 0 is refused, and a part strtoull cannot read also comes out 0. A range may
        // not run backwards or span more than 100,001 seeds.
        if (first == 0 || last < first || last - first > 100000) return false;
        for (unsigned long long s = first; s <= last; ++s) g_options.seeds.push_back(s);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return !g_options.seeds.empty();
}

bool readChars(const std::string& text) {
    std::size_t at = 0;
    // The <= lets a trailing comma produce an empty last part, which is then refused, as "1,,2"
    // is.
    while (at <= text.size()) {
        const std::size_t comma = text.find(',', at);
        const std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        char* end = nullptr;
        const long c = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end != '\0' || c < 1 || c > kCharLimit) return false;
        g_options.chars.push_back(static_cast<int>(c));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return !g_options.chars.empty();
}

// A number option's value within [lowest, highest], into an int of the options.
std::string takeIn(const std::string& value, int& into, long long lowest, long long highest) {
    long long n = 0;
    std::string why = TakeWholeNumber(value, n, highest);
    if (why.empty() && n < lowest) why = "wants a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    if (why.empty()) into = static_cast<int>(n);
    return why;
}

// Each handler returns an empty string to accept its value, or the reason to refuse it.
constexpr CommandOption kOptions[] = {
    {"--kind", "ROW", "the match set-up's list row to play (0 is the first; 7, Iron Man)",
     [](const std::string& v) { return takeIn(v, g_options.kind, 0, kMatchRows - 1); }},
    {"--seeds", "A-B,C", "the seeds to play, as ranges and single seeds apart by commas (101-112,201-203)",
     [](const std::string& v) { return readSeeds(v) ? std::string() : "wants seeds from 1 up, as 101-112,201-203"; }},
    {"--rules", "N", "the rules: 0 falls anywhere, 1 falls in the ring, 2 weapons illegal too (the row's own)",
     [](const std::string& v) { return takeIn(v, g_options.rules, 0, 2); }},
    {"--wrestlers", "N", "how many wrestlers (the row's own)",
     [](const std::string& v) { return takeIn(v, g_options.wrestlers, 2, kSlotEntries - 1); }},
    {"--refs", "N", "how many referees (the row's own)",
     [](const std::string& v) { return takeIn(v, g_options.refs, 1, kSlotEntries - 1); }},
    {"--difficulty", "N", "the computer's difficulty, 0 to 4 (as the options stand)",
     [](const std::string& v) { return takeIn(v, g_options.difficulty, 0, 4); }},
    {"--chars", "A,B,...", "the roster characters of slots 1, 2, ... in order, wrestlers then referees (slot n: n)",
     [](const std::string& v) { return readChars(v) ? std::string() : "wants roster characters from 1 up, as 1,2,14"; }},
    {"--cap", "TICKS", "end a match that has not ended after TICKS ticks (without it, 79200: below)",
     [](const std::string& v) { return takeIn(v, g_options.cap, 1, INT32_MAX); }},
    {"--player-out", "SIDE",
     "a player on wrestler 1 (tag: a team's legal man) walks out over the left, right or front ropes and stands "
     "past the floor's edge (left-wall...: presses on to the wall; left-landing...: lets go as the crossing takes "
     "him out and stands where it leaves him; left-railing, right-railing: past the edge walks up the side floor "
     "until a step up gets him nowhere, at the railing row, and stands there; left-toggle...: on to the wall, or "
     "down the front floor, but makes for the ring whenever a man who may fight him is within 120 px; "
     "left-dither...: stands where he lands, then by turns makes for the ring 20 ticks, stands 20, walks away 20 "
     "and stands 20); each match ends at the first blow on him (left-rises...: stands where he lands, every key "
     "let go, and the blow counted is the first after he rises outside from a knock-down, from his rise, shown as "
     "rose; left-back...: stands where he lands for 10 seconds, then makes for the ring whenever he is on his "
     "feet outside; each match ends as he stands in the ring, the ticks from his turning back shown as back; "
     "left-corner, right-corner: walks out over the front ropes and along the front floor to its left or right "
     "corner, 240 px from the middle, where the apron runs on past the ropes' ends, and holds Up whenever he is "
     "on his feet outside; left-edge, right-edge: stands past that side floor's edge, then holds the arrow in and "
     "Up whenever he is on his feet outside; each of these ends at the first blow on him or as he stands in the "
     "ring, the ticks from his first press shown as back where he got in; left-tap, right-tap, front-tap: stands "
     "where he lands, then presses the arrows in 2 ticks in every 25 whenever he is on his feet outside (-mash: 4 "
     "on and 4 off); left-creep, right-creep: walks out over the front ropes and along the front floor to the wall "
     "at its left or right end, then taps as -tap does; left-dip...: stands where he lands for 2 seconds, then "
     "makes for the ring and, once he stands in it, goes straight out again, over and over; left-perch, "
     "right-perch: from inside the ring walks into that back corner and up its post, and lets go; each of these "
     "plays on to the cap, the match's end, or his elimination or tag out, and shows the ticks from his stepping "
     "out (perching, from his first sitting on the post) to the first blow on him as first, the blows, the "
     "longest stretch without one as unfought, and the ticks till he first stood in the ring as in)",
     [](const std::string& v) {
         // Whether the plan was read decides which of the two modes main runs.
         g_options.playerOut = ReadPlayerOut(v, g_options.out);
         return g_options.playerOut ? std::string()
                                    : "wants left, right or front, each alone, with -wall, with -landing, with -back, "
                                      "with -toggle, with -dither, with -rises, with -tap, with -mash or with -dip; "
                                      "or left-railing, right-railing, left-edge, right-edge, left-perch, "
                                      "right-perch, left-corner, right-corner, left-creep, right-creep";
     }},
    {"--player-team", "N", "with --player-out in a tag match, the team whose legal man the player plays (1 unless told)",
     [](const std::string& v) { return takeIn(v, g_options.out.team, 1, 2); }},
    {"--verbose", "", "print every uncounted pin, every hold decided twice, every stall and every way taken to get free, with its ticks",
     [](const std::string&) {
         g_options.verbose = true;
         return std::string();
     }},
    {"--trace", "FILE", "write every slot's tick of the matches played, his way to get free with it",
     [](const std::string& v) {
         // The header written here must match the columns of traceSlots.
         g_options.trace = std::fopen(v.c_str(), "w");
         if (!g_options.trace) return "cannot write " + v;
         std::fprintf(g_options.trace, "seed,tick,slot,job,anim,animtim,x,y,health,dt,walkatt,foc,cpin,counting,counter,"
                                       "pinning,submitting,tapping,count,inside,nowhere,getfree,stayed,nonearer,chased,dir\n");
         return std::string();
     }},
};

const CommandLine kLine{
    "kestrova_falls",
    "The referee's ledger: plays all-computer matches of one kind seed by seed and tells what\n"
    "the referees made of the falls: the score, the pins counted and left uncounted, the pins\n"
    "begun tied to a referee not counting them, and any hold decided more than once; and the\n"
    "stalls: a man or referee walking on the spot (spot), two men in reach who neither fight\n"
    "nor face each other (pair), a slot crossing the ropes again and again (cross), two men\n"
    "on their feet who land no blow on each other for long, wherever they stand (noblow;\n"
    "the run's clock runs slower the more men each may fight, apart: the longest run of\n"
    "the match in minutes of that clock), a man on his feet behind the crowd barrier\n"
    "(crowd), a man on his feet whose facing flips tick after tick for a second (flick); and\n"
    "the blows landed a minute (bl/min). Its last lines count the ways the computer's men\n"
    "took to get free where they got nowhere, and the men knocked out outside the ring and\n"
    "how many of them a referee looked at.\n",
    kOptions,
    "Each match starts from what the program started with, so a seed plays the same match\n"
    "alone or in a series. Without --cap a match that has not ended after 22 minutes of play\n"
    "(79,200 ticks), or two minutes past its time limit where that is later, is given up\n"
    "and shown as capped; with --player-out, a run in which no blow lands on the player's\n"
    "man (coming back, in which he never stands in the ring again) is given up 20,000 ticks\n"
    "after he stepped out (rising, after he rose; or after the bell, where he never got out);\n"
    "one who keeps at something (tapping, creeping, dipping, perching) plays on that long\n"
    "after he stepped out (perching, after he first sat on the post), or to the match's end,\n"
    "or to his elimination or tag out.\n"
    "Exit code: 0 once every seed is played, 2 for a command line it cannot read.\n",
    {},
    0,
    0,
    nullptr,
    false,
};

}  // namespace

int main(int argc, char** argv) {
    // ReadCommandLine gives an exit code when the run must stop, as for help or a bad option.
    if (const auto exit = ReadCommandLine(kLine, argc, argv)) return *exit;
    // The default seed list applies only when --seeds was not given.
    if (g_options.seeds.empty()) readSeeds("101-112,201-203");
    StartUndrawn("kestrova-falls");
    // Taken after start-up, so each match restores the state the program started with.
    g_carried.keep();

    std::printf("%s\n", kMatchList[g_options.kind].text);
    if (g_options.playerOut) {
        playOut();
        plat::shutdown();
        return 0;
    }
    std::printf("%6s %7s %6s %5s %5s %5s %5s %8s %5s %6s %6s %8s %5s %5s %5s %6s %6s %5s %6s %5s\n", "seed", "score", "falls",
                "mins", "pins", "cntd", "uncnt", "uncnt600", "stale", "holdfl", "twice", "longest", "spot", "pair", "cross",
                "noblow", "crowd", "flick", "bl/min", "apart");
    Totals t;
    for (std::uint64_t seed : g_options.seeds) playOne(seed, t);
    // The share counted is of the countable pins only: 45 counted of 60 is 75.0 %.
    const double share = t.pins > 0 ? 100.0 * t.counted / t.pins : 0.0;
    std::printf("\n%d matches (%d ended): %d falls; %d pins for a referee (and %d he may not count), %d counted (%.1f %%), "
                "%d never counted (%d of them for %d ticks or more), %d begun tied to a referee not counting them; %d falls "
                "from holds, %d holds decided more than once (%d falls too many)\n",
                t.matches, t.ended, t.falls, t.pins, t.notCountable, t.counted, share, t.uncounted, t.longUncounted,
                kLongUncounted,
                t.staleLinks, t.holdDecisions, t.holdsDecidedTwice, t.extraHoldFalls);
    std::printf("stalls of %d ticks or more: %d walking on the spot (%d of them referees), %d pairs in reach not "
                "fighting, %d runs of %d or more crossings (%d of them referees'); %d matches with a stall, %d at the cap\n",
                kStallTicks, t.onTheSpot, t.refereesOnTheSpot, t.notFighting, t.crossings, kCrossingsInARow,
                t.refereesCrossing, t.stalled, t.matches - t.ended);
    std::printf("facings flipping tick after tick for %d ticks or more: %d runs in %d matches\n", kFlickerTicks, t.flickers,
                t.flickerMatches);
    const double minutes = static_cast<double>(t.ticks) / kTicksPerMinute;
    std::printf("blows: %lld in %.0f minutes, %.1f a minute; %d pairs of men on their feet with no blow between them "
                "for %d ticks or more of the run's clock; the longest such run %d (%.1f minutes)\n",
                t.blows, minutes, minutes > 0 ? static_cast<double>(t.blows) / minutes : 0.0, t.noBlows, kNoBlowTicks,
                t.longestWithoutABlow, static_cast<double>(t.longestWithoutABlow) / kTicksPerMinute);
    std::printf("behind the crowd barrier: %d times in %d matches, %d ticks on their feet in all, the longest %d\n", t.behind,
                t.behindMatches, t.behindTicks, t.longestBehind);
    // The ways are printed in WayTaken order, from their sums over every match.
    std::printf("ways taken to get free: %d targets given up a while, %d routes, %d slips, %d chases given up for another "
                "man, %d given up to roam\n",
                t.ways[static_cast<int>(WayTaken::TargetGivenUp)], t.ways[static_cast<int>(WayTaken::Route)],
                t.ways[static_cast<int>(WayTaken::Slip)],
                t.ways[static_cast<int>(WayTaken::AnotherMan)], t.ways[static_cast<int>(WayTaken::Roam)]);
    std::printf("knocked out outside the ring: %d times, looked at by a referee in %d\n", t.knockedOut.stretches,
                t.knockedOut.lookedAt);
    if (g_options.trace) std::fclose(g_options.trace);
    plat::shutdown();
    return 0;
}
