/*
 * Applies a list row's preset, an optional wrestler count and the entrance option, then gives each
 * play slot s the roster's character s with control 0, opening sides for team rows.
 */
#include "computer_match.h"

#include "frontend/match_presets.h"
#include "frontend/team_setup.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/options.h"
#include "state/promos.h"
#include "state/slots.h"

void ChooseComputerMatch(int row, int wrestlers, bool entrances) {
    ApplyMatchPreset(kMatchList[row].preset);
    if (wrestlers > 0) no_wrestlers = wrestlers;
    optEntrances = entrances ? 1 : 0;
    promo = 0;
    ApplyMatchBounds();
    no_plays = no_wrestlers + no_refs;
    for (int s = 1; s <= no_plays; ++s) {
        pChar[s] = s;
        pControl[s] = 0;
    }
    if (teams > 0) {
        OpenSides();
        CountSides();
    }
}
