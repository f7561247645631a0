/*
 * Turns the career slot's current round into global match settings and filled play slots. GetStage
 * copies the round's stage-table row into the match settings, then seats the career wrestler, the
 * opponents and a referee, and sets the teams on team rounds. It calls DrawCareerReferee when the
 * row draws its referee or its fixed referee already wrestles; that draw reads the wrestler slots
 * GetStage has just filled. The expert override of the computer level runs last.
 */
#include "career/stage_setup.h"

#include <vector>

#include "career/career_state.h"
#include "career/stage_table.h"
#include "match/match_settings.h"
#include "platform/random.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/promos.h"
#include "state/roster.h"
#include "state/slot_figure.h"
#include "state/weapons.h"

namespace {
// The top of the 0..4 computer level, forced whenever expert is on.
constexpr int kExpertDifficulty = 4;
constexpr int kPlayerControl = 3;   // keyboard and gamepad together
// Rounds whose four slots split into teams of two: slots 1 and 2 against slots 3 and 4.
constexpr int kTeamRounds[] = {12, 36};

// The character the match set-up will put in a slot that names c.
int AsTheMatchFoldsIt(int c, int round) {
    const int folded = WrapCharacter(c);
    // Character 0 exists only for the final, so before the final round a slot that folds to 0
    // counts as character 1.
    return folded == 0 && round < kFinalRound ? 1 : folded;
}

bool IsTeamRound(int round) {
    for (int r : kTeamRounds)
        if (r == round) return true;
    return false;
}
}  // namespace

int DrawCareerReferee(int wrestlers, int round) {
    std::vector<int> free;
    // Character 0 is never drawn, and the loop stops at no_chars or at the roster's end. With
    // no_chars 3 and wrestlers folding to 1 and 3, only 2 is free, so 2 is returned.
    for (int c = 1; c <= no_chars && c < kRosterSize; ++c) {
        bool wrestles = false;
        for (int k = 1; k <= wrestlers; ++k) wrestles = wrestles || AsTheMatchFoldsIt(pChar[k], round) == c;
        if (!wrestles) free.push_back(c);
    }
    if (free.empty()) return no_chars > 0 ? Rand(1, no_chars) : 1;
    return free[Rand(0, int(free.size()) - 1)];
}

int GetStage() {
    const int round = stage[playslot];
    if (round >= 1 && round <= kCareerRounds) {
        const CareerRound& r = kCareerStages[round];
        promo = 0;
        destiny = 0;
        optDifficulty = r.cpu;
        no_wrestlers = r.wrestlers;
        no_refs = 1;
        matchtype = r.matchtype;
        rules = r.rules;
        teams = r.teams;
        blasttim = 0;
        gastim = 0;
        pins = r.pins;
        subs = r.subs;
        kos = r.kos;
        injs = r.injs;
        bleeds = r.bleeds;
        optChamps = r.champs;
        timelim = r.timelim;
        no_items = r.items;
        no_weaps = r.weaps;
        no_plays = no_wrestlers + no_refs;
        pChar[1] = player[playslot];
        for (int k = 2; k <= no_wrestlers; ++k) {
            pChar[k] = r.opponents[k - 2];
            // The career wrestler never meets his own double.
            if (round < kFinalRound && pChar[k] == pChar[1]) pChar[k] = kSubstituteOpponent;
        }
        const int referee = no_wrestlers + 1;
        pChar[referee] = r.referee;
        // A fixed referee who is the career wrestler himself would wrestle and count at
        // once: he gives way to a drawn one.
        bool refereeWrestles = false;
        for (int k = 1; k <= no_wrestlers; ++k) refereeWrestles = refereeWrestles || pChar[k] == r.referee;
        if (r.referee == kDrawnReferee || refereeWrestles) pChar[referee] = DrawCareerReferee(no_wrestlers, round);
        for (int i = 1; i <= no_plays; ++i) pControl[i] = 0;
        pControl[1] = kPlayerControl;
        if (IsTeamRound(round)) {
            pTeam[1] = pTeam[2] = 1;
            pTeam[3] = pTeam[4] = 2;
        }
    }
    // Runs after the table's level, so expert replaces it for any round, even one outside the
    // table.
    if (expert == 1) optDifficulty = kExpertDifficulty;
    return 0;
}
