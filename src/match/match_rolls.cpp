/*
 * Integer dice over Rnd: truncation, one-in-n chances, and a slot draw that gives up when no slot
 * qualifies.
 */
#include "match/match_rolls.h"

#include "match/match_settings.h"
#include "platform/random.h"

int TruncRnd(float a, float b) { return static_cast<int>(Rnd(a, b)); }

bool OneIn(int n) { return n <= 1 || TruncRnd(0.0f, static_cast<float>(n)) == 0; }

int DrawSlotWhere(int keep, const std::function<bool(int)>& eligible) {
    const int top = no_plays - 1;   // the draw covers 1..no_plays - 1
    bool any = false;
    // Slots 1..no_plays - 1 are checked first, so the do-while below runs only when it can end.
    for (int v = 1; v <= top && !any; ++v) any = eligible(v);
    if (!any) return keep;
    int v;
    do {
        v = TruncRnd(1.0f, static_cast<float>(no_plays));
    } while (!eligible(v));
    return v;
}
