/*
 * Counts, per match, the stretches a man lies outside the ring and how many a referee checked
 * down. Tick opens, marks and closes each slot's stretch, and End closes any still open and
 * returns the tallies.
 */
#include "knocked_out_outside.h"

#include "match/ai/computer_referee.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

struct Stretch {
    bool open = false, lookedAt = false;
};
// Indexed by slot; entry 0 stays unused, as every loop starts at 1.
Stretch g_stretch[kSlotEntries];
KnockedOutOutside g_match;

// Tallies a stretch once and resets it, so closing one already closed adds nothing.
void close(Stretch& s) {
    if (!s.open) return;
    ++g_match.stretches;
    if (s.lookedAt) ++g_match.lookedAt;
    s = Stretch{};
}

bool checkedDown(int v) {
    for (int r = 1; r <= no_plays && r < kSlotEntries; ++r)
        if (pJob[r] == kJobReferee && pCounting[r] == v && pAnim[r] == kAnimRefDownCheck) return true;
    return false;
}

}  // namespace

void KnockedOutOutsideStart() {
    for (Stretch& s : g_stretch) s = Stretch{};
    g_match = KnockedOutOutside{};
}

void KnockedOutOutsideTick() {
    for (int v = 1; v <= no_plays && v < kSlotEntries; ++v) {
        Stretch& s = g_stretch[v];
        // Closing comes first, so a stretch ending this tick is tallied before another can open.
        if (s.open && (matchstate != 1 || pDown[v] == 0 || pInside[v] == 1)) close(s);
        if (!s.open && matchstate == 1 && pInside[v] == 0 && KnockOutToLookAt(v)) s.open = true;
        if (s.open && checkedDown(v)) s.lookedAt = true;
    }
}

KnockedOutOutside KnockedOutOutsideEnd() {
    for (Stretch& s : g_stretch) close(s);
    return g_match;
}
