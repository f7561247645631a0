// The head-up display is not built yet; its pass already runs the timed arena events
// and the match-over panel where the display will put them.
#include "match/head_up_display.h"

#include "match/match_over_panel.h"
#include "match/timed_events.h"

void HeadUpDisplay() {
    TimedArenaEvents();
    MatchOverPanel();
}
