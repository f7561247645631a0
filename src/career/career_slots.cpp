#include "career/career_slots.h"

#include "career/career_state.h"
#include "career/stage_table.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/int_fields.h"

void EmptyCareerSlot(int s) {
    player[s] = 0;
    stage[s] = 1;
    route[s] = 1;
    score[s] = 0;
}

void EmptyUnusableCareerSlots(const std::string& file) {
    for (int s = 1; s <= kCareerSlots; ++s) {
        // Round 0 is what a reset leaves: the browser starts a new run from it.
        const bool usable = player[s] >= 0 && player[s] <= no_chars && player[s] < kRosterSize &&
                            stage[s] >= 0 && stage[s] <= kCareerRounds && (route[s] == 0 || route[s] == 1);
        if (usable) continue;
        ReportFileProblem(file, "career slot " + std::to_string(s) + " holds wrestler " + std::to_string(player[s]) +
                                    ", round " + std::to_string(stage[s]) + ", route " + std::to_string(route[s]) +
                                    ", which the game cannot use; it opens empty");
        EmptyCareerSlot(s);
    }
}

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
