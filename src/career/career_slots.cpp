#include "career/career_slots.h"

#include "career/stage_table.h"
#include "shell/exit_screen.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/int_fields.h"

bool CareerFinalJustWon() {
    const bool won = finalStarted == 1 && game == 1 && playslot >= 1 && playslot <= kCareerSlots &&
                     stage[playslot] == 1 && player[playslot] > 0;
    finalStarted = 0;
    return won;
}

// A won final goes by way of the end credits, which complete the tournament; every
// other way here is the exit screen.
void ExitScreen() {
    if (CareerFinalJustWon()) {
        screen = kScreenCredits;
        return;
    }
    Ending();
}
