// The rules step is not built yet: no match ends by a fall, an elimination or the time
// limit. ComeIn is.
#include "match/match_end_rules.h"

#include "match/match_settings.h"
#include "state/match_state.h"

void MatchEndRules(int) {}

void ComeIn(int ticks) {
    for (int v = 1; v <= no_plays; ++v) pChaosTim[v] = ticks;
}
