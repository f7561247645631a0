#include "stall_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "combat/harm.h"
#include "combat/referee_calls.h"
#include "match/ai/computer_attacks.h"
#include "match/ai/getting_free.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

// A slot's run on his own: on the spot, counting his walking ticks; or flickering,
// counting his turns.
struct SpotRun {
    bool open = false;
    int start = 0, last = 0, counted = 0;
    float x = 0, depth = 0;
};
struct PairRun {
    bool open = false;
    int start = 0, last = 0, apart = 0;   // apart: ticks not face to face
    float x = 0, depth = 0;
};
struct BlowlessRun {
    bool open = false;
    int start = 0, last = 0, standing = 0;   // standing: ticks both on their feet
    double owed = 0;                         // of those, the pair's shares (g_opponentsOf)
    float aX = 0, aDepth = 0, bX = 0, bDepth = 0;
};
struct BarrierRun {
    bool open = false;
    int start = 0, last = 0, ticks = 0;
    float x = 0, depth = 0, deepest = 0;
};
struct CrossingRun {
    int count = 0, start = 0, last = 0;
    bool crossing = false;   // in a crossing now
    float x = 0, depth = 0;
};

SpotRun g_spot[kSlotEntries];
PairRun g_pair[kSlotEntries][kSlotEntries];
CrossingRun g_cross[kSlotEntries];
BarrierRun g_barrier[kSlotEntries];
SpotRun g_flicker[kSlotEntries];
int g_facedBefore[kSlotEntries];   // his facing the tick before, or kNoFacing off his feet
BlowlessRun g_blowless[kSlotEntries][kSlotEntries];
std::vector<Stall> g_stalls;
int g_blows = 0, g_longestBlowless = 0;
void (*g_harmBefore)(const HarmNote&) = nullptr;

bool onFoot(int s) { return pAnim[s] == kAnimStanding || pAnim[s] == kAnimWalking; }
bool crossingRopes(int s) { return pAnim[s] >= kAnimFrontIn && pAnim[s] <= kAnimLeftOut; }
bool watched(int s) { return pJob[s] == kJobWrestler || pJob[s] == kJobReferee; }

// A run of his own closed, reported where it counted enough.
void closeRun(SpotRun& r, StallKind kind, int s, int enough) {
    if (r.open && r.counted >= enough)
        g_stalls.push_back({kind, s, pJob[s] == kJobReferee, 0, r.start, r.last, r.counted, r.x, r.depth});
    r = SpotRun{};
}

void closeSpot(int s) { closeRun(g_spot[s], StallKind::OnTheSpot, s, kStallTicks); }

void watchSpot(int s, int tick) {
    SpotRun& r = g_spot[s];
    // The game's own stay on one spot: a few steps' tread is no walk.
    const bool stays = r.open && onFoot(s) && std::fabs(wX[s] - r.x) <= kStayReach &&
                       std::fabs(pY[s] - r.depth) <= kStayReach;
    if (!stays) {
        closeSpot(s);
        if (!onFoot(s)) return;
        r = SpotRun{true, tick, tick, 0, wX[s], pY[s]};
    }
    r.last = tick;
    if (pAnim[s] == kAnimWalking) ++r.counted;
}

bool inReach(int a, int b) {
    const float aware = static_cast<float>(cpuAware);
    return std::fabs(wX[a] - wX[b]) < aware && std::abs(pZ[a] - pZ[b]) < kLayerReach;
}

// Every pair not in a run is closed again on every tick, so a closed run costs nothing.
void closePair(int a, int b) {
    PairRun& r = g_pair[a][b];
    if (!r.open) return;
    const int lasted = r.last - r.start + 1;
    if (lasted >= kStallTicks)
        g_stalls.push_back({StallKind::NotFighting, a, false, b, r.start, r.last, lasted, r.x, r.depth, r.apart});
    r = PairRun{};
}

// Two men of different sides in each other's reach, both on their feet and neither
// striking, grappling or taunting: they are not fighting. Two dazed men cannot, and wait
// for their heads to clear.
void watchPair(int a, int b, int tick) {
    PairRun& r = g_pair[a][b];
    const bool idle = onFoot(a) && onFoot(b) && pDown[a] == 0 && pDown[b] == 0 && inReach(a, b) &&
                      (pDazed[a] == 0 || pDazed[b] == 0) && MayFightNow(a, b);
    if (!idle) {
        closePair(a, b);
        return;
    }
    if (!r.open) r = PairRun{true, tick, tick, 0, wX[a], pY[a]};
    r.last = tick;
    if (!Faces(a, b) || !Faces(b, a)) ++r.apart;
}

// How many men each slot may fight this tick, counted once a tick for all the pairs.
int g_opponentsOf[kSlotEntries];

// In a tag match every man fights while he has time to act out of turn (both legal men
// outside, the partners in to break up a pin or a hold): the game lets the partners strike
// and be struck then, and a legal man's attention is shared with the other side's
// partner too. Counted as the legal men's alone, a tag match whose two legal men each
// brawled with a partner on the front floor for three and a half minutes, both partners
// in for as long as both legal men were out, ran up the legal men's clock a whole tick a
// tick, and stood still in the soak, the four of them landing blows all the while.
bool fightsNow(int s) {
    return InTheFight(s) || (teams == kTagTeams && pJob[s] == kJobWrestler && TakingPart(s) && pChaosTim[s] > 0);
}

void countOpponents() {
    bool fights[kSlotEntries] = {};
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s) fights[s] = fightsNow(s);
    for (int a = 1; a <= no_plays && a < kSlotEntries; ++a) {
        g_opponentsOf[a] = 0;
        if (!fights[a]) continue;
        for (int v = 1; v <= no_plays && v < kSlotEntries; ++v)
            g_opponentsOf[a] += v != a && fights[v] && OpponentOf(a, v) ? 1 : 0;
    }
}

void closeBlowless(int a, int b) {
    BlowlessRun& r = g_blowless[a][b];
    if (!r.open) return;
    if (r.owed >= kNoBlowTicks)
        g_stalls.push_back({StallKind::NoBlows, a, false, b, r.start, r.last, r.standing, r.aX, r.aDepth, 0, r.bX,
                            r.bDepth});
    r = BlowlessRun{};
}

// Two opponents, from the first tick both are in the match or from the last blow one
// landed on the other: the ticks in which neither lies on the mat, whatever their layers
// and whatever either does with a third man, and their shares of the run's clock.
void watchBlowless(int a, int b, int tick) {
    BlowlessRun& r = g_blowless[a][b];
    if (!MayFightNow(a, b)) {
        closeBlowless(a, b);
        return;
    }
    if (!r.open) r = BlowlessRun{true, tick, tick};
    if (pDown[a] != 0 || pDown[b] != 0) return;
    ++r.standing;
    r.owed += 1.0 / std::max(g_opponentsOf[a], g_opponentsOf[b]);
    r.last = tick;
    r.aX = wX[a], r.aDepth = pY[a], r.bX = wX[b], r.bDepth = pY[b];
    g_longestBlowless = std::max(g_longestBlowless, static_cast<int>(r.owed));
}

// A blow one wrestler landed on another ends their run.
void heardHarm(const HarmNote& note) {
    if (g_harmBefore) g_harmBefore(note);
    const int a = std::min(note.attacker, note.victim), b = std::max(note.attacker, note.victim);
    if (a <= 0 || a == b || b >= kSlotEntries || pJob[a] != kJobWrestler || pJob[b] != kJobWrestler) return;
    ++g_blows;
    closeBlowless(a, b);
}

void closeCrossings(int s) {
    CrossingRun& r = g_cross[s];
    if (r.count >= kCrossingsInARow)
        g_stalls.push_back({StallKind::Crossings, s, pJob[s] == kJobReferee, 0, r.start, r.last, r.count, r.x, r.depth});
    r = CrossingRun{};
}

// Crossings follow one another while the slot does nothing but stand and walk between.
void watchCrossings(int s, int tick) {
    CrossingRun& r = g_cross[s];
    if (crossingRopes(s)) {
        if (!r.crossing) {
            if (r.count == 0) r.start = tick;
            ++r.count;
            r.x = wX[s];
            r.depth = pY[s];
        }
        r.crossing = true;
        r.last = tick;
        return;
    }
    r.crossing = false;
    if (r.count > 0 && !onFoot(s)) closeCrossings(s);
}

// ---- the crowd barrier ----------------------------------------------------------------------

// On a side floor, behind the front edge of the railing row: the crowd's strip, where the
// floor ends while the arena has its row (LimitsOf).
bool behindTheBarrier(int s) {
    if (optRailings != 1 || !onFoot(s) || std::fabs(wX[s]) < static_cast<float>(kSideFloorEdge)) return false;
    return pY[s] < static_cast<float>(LimitsOf(ArenaArea::FloorLeft).top);
}

void closeBarrier(int s) {
    BarrierRun& r = g_barrier[s];
    if (r.open) {
        Stall stall{StallKind::BehindTheBarrier, s, pJob[s] == kJobReferee, 0, r.start, r.last, r.ticks, r.x, r.depth};
        stall.deepest = r.deepest;
        g_stalls.push_back(stall);
    }
    r = BarrierRun{};
}

void watchBarrier(int s, int tick) {
    BarrierRun& r = g_barrier[s];
    if (!behindTheBarrier(s)) {
        closeBarrier(s);
        return;
    }
    if (!r.open) r = BarrierRun{true, tick, tick, 0, wX[s], pY[s], pY[s]};
    r.last = tick;
    ++r.ticks;
    r.deepest = std::min(r.deepest, pY[s]);
}

// ---- the flicker ---------------------------------------------------------------------------

constexpr int kNoFacing = -1;

void closeFlicker(int s) { closeRun(g_flicker[s], StallKind::Flicker, s, kFlickerTicks); }

// A turn on his feet on every tick, the tick before as well.
void watchFlicker(int s, int tick) {
    SpotRun& r = g_flicker[s];
    const int before = g_facedBefore[s];
    g_facedBefore[s] = onFoot(s) ? pDir[s] : kNoFacing;
    if (before == kNoFacing || g_facedBefore[s] == kNoFacing || pDir[s] == before) {
        closeFlicker(s);
        return;
    }
    if (!r.open) r = SpotRun{true, tick, tick, 0, wX[s], pY[s]};
    r.last = tick;
    ++r.counted;
}

}  // namespace

void StallWatchStart() {
    for (int s = 0; s < kSlotEntries; ++s) {
        g_spot[s] = SpotRun{};
        g_cross[s] = CrossingRun{};
        g_barrier[s] = BarrierRun{};
        g_flicker[s] = SpotRun{};
        g_facedBefore[s] = kNoFacing;
        for (int t = 0; t < kSlotEntries; ++t) g_pair[s][t] = PairRun{}, g_blowless[s][t] = BlowlessRun{};
    }
    g_stalls.clear();
    g_blows = g_longestBlowless = 0;
    if (harmObserver != heardHarm) g_harmBefore = harmObserver;
    harmObserver = heardHarm;
}

void StallWatchTick(int tick) {
    const int plays = no_plays < kSlotEntries ? no_plays : kSlotEntries - 1;
    countOpponents();
    for (int s = 1; s <= plays; ++s) {
        if (!watched(s)) continue;
        watchSpot(s, tick);
        watchCrossings(s, tick);
        watchBarrier(s, tick);
        watchFlicker(s, tick);
        for (int t = s + 1; t <= plays; ++t) {
            watchPair(s, t, tick);
            watchBlowless(s, t, tick);
        }
    }
}

void StallWatchEnd() {
    for (int s = 1; s < kSlotEntries; ++s) {
        closeSpot(s);
        closeCrossings(s);
        closeBarrier(s);
        closeFlicker(s);
        for (int t = s + 1; t < kSlotEntries; ++t) {
            closePair(s, t);
            closeBlowless(s, t);
        }
    }
    harmObserver = g_harmBefore;
    g_harmBefore = nullptr;
}

const std::vector<Stall>& Stalls() { return g_stalls; }

int StallsOf(StallKind kind, bool referees) {
    int n = 0;
    for (const Stall& s : g_stalls) n += s.kind == kind && (!referees || s.referee) ? 1 : 0;
    return n;
}

int BlowsLanded() { return g_blows; }
int LongestWithoutABlow() { return g_longestBlowless; }

const char* StallName(StallKind kind) {
    switch (kind) {
    case StallKind::OnTheSpot: return "walking on the spot";
    case StallKind::NotFighting: return "in reach, not fighting";
    case StallKind::Crossings: return "crossings in a row";
    case StallKind::NoBlows: return "no blows between two men on their feet";
    case StallKind::BehindTheBarrier: return "behind the crowd barrier";
    case StallKind::Flicker: return "facing flipping tick after tick";
    }
    return "";
}

std::string StallText(const Stall& s) {
    char who[32], where[48] = "", length[96] = "", line[256];
    if (s.kind == StallKind::NotFighting || s.kind == StallKind::NoBlows)
        std::snprintf(who, sizeof who, "slot %d and %d", s.slot, s.other);
    else
        std::snprintf(who, sizeof who, "%s %d", s.referee ? "referee" : "slot", s.slot);
    // A run without a blow tells where the two last stood, the others where they began.
    if (s.kind != StallKind::NoBlows)
        std::snprintf(where, sizeof where, " at (%.0f, %.0f)", static_cast<double>(s.x), static_cast<double>(s.depth));
    switch (s.kind) {
    case StallKind::OnTheSpot: std::snprintf(length, sizeof length, "%d ticks walking", s.length); break;
    case StallKind::NotFighting:
        std::snprintf(length, sizeof length, "%d ticks, %d of them not face to face", s.length, s.apart);
        break;
    case StallKind::Crossings: std::snprintf(length, sizeof length, "%d crossings", s.length); break;
    case StallKind::NoBlows:
        std::snprintf(length, sizeof length, "%d ticks both on their feet, last at (%.0f, %.0f) and (%.0f, %.0f)", s.length,
                      static_cast<double>(s.x), static_cast<double>(s.depth), static_cast<double>(s.otherX),
                      static_cast<double>(s.otherDepth));
        break;
    case StallKind::BehindTheBarrier:
        std::snprintf(length, sizeof length, "%d ticks on his feet, the furthest back at depth %.1f", s.length,
                      static_cast<double>(s.deepest));
        break;
    case StallKind::Flicker: std::snprintf(length, sizeof length, "%d turns in a row", s.length); break;
    }
    std::snprintf(line, sizeof line, "%s, %s, ticks %d-%d%s: %s", StallName(s.kind), who, s.start, s.end, where, length);
    return line;
}
