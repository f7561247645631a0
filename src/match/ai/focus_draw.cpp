/*
 * Draws a random slot that passes a test, first checking slots 1 to no_plays - 1 so the retry loop
 * only starts when one can pass.
 */
#include "match/ai/focus_draw.h"

#include "platform/random.h"
#include "state/match_settings.h"

int DrawSlotWhere(int keep, const std::function<bool(int)>& eligible) {
    const int top = no_plays - 1;   // the draw covers 1..no_plays - 1
    bool any = false;
    for (int v = 1; v <= top && !any; ++v) any = eligible(v);
    if (!any) return keep;
    int v;
    do {
        v = TruncRnd(1.0f, static_cast<float>(no_plays));
    } while (!eligible(v));
    return v;
}
