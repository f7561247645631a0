// The match-over panel is not built yet (and no match ends until the match-end rules
// are).
#include "match/match_over_panel.h"

void MatchOverPanel() {}
