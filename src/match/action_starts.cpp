// Action starts. The gates and walking are built; the eight action starts (strikes,
// pins, pick-ups, grabs, burning, taunts) and the referees' checks are not built yet.
#include "match/action_starts.h"

#include "match/climbing.h"
#include "match/match_settings.h"
#include "match/match_state.h"
#include "match/referee_counts.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/promos.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

void clearActions(int i) { cPunch[i] = cKick[i] = cBig[i] = cPin[i] = cGrab[i] = cPick[i] = cBurn[i] = 0; }

void gates(int i) {
    if (teams == 2 && pChaosTim[i] == 0 && tmLegal[pTeam[i]] != i) clearActions(i);
    if (promo > 0 && promotim > 0 && pOutTim[i] == 0) {
        cPunch[i] = cKick[i] = cBig[i] = cPin[i] = cGrab[i] = cBurn[i] = 0;
        if (pControl[i] == 0) cUp[i] = cDown[i] = cLeft[i] = cRight[i] = 0;
    }
    if (matchstate == 0) cPunch[i] = cKick[i] = cBig[i] = cPin[i] = cGrab[i] = 0;
    pAnim[i] = 0;
    if (pDazed[i] == 1) {
        clearActions(i);
        cTaunt[i] = 0;
    }
    if (optBrawl == 1) cGrab[i] = 0;
}

void walkStep(int i) {
    pAnim[i] = 1;
    pTauntAtt[i] = 0;
    pTaunter[i] = 0;
}

// Both of a pair held cancel each other; a diagonal takes both steps in full.
void walk(int i) {
    if (cUp[i] == 1 && cDown[i] == 0) {
        pY[i] -= pSpeed[i] / 2.0f;
        walkStep(i);
    }
    if (cDown[i] == 1 && cUp[i] == 0) {
        pY[i] += pSpeed[i] / 2.0f;
        walkStep(i);
    }
    if (cLeft[i] == 1 && cRight[i] == 0) {
        wX[i] -= pSpeed[i];
        pDir[i] = 1;
        walkStep(i);
    }
    if (cRight[i] == 1 && cLeft[i] == 0) {
        wX[i] += pSpeed[i];
        pDir[i] = 0;
        walkStep(i);
    }
}

}  // namespace

void ActionStarts(int i) {
    gates(i);
    walk(i);
    if (cPin[i] == 1 && pJob[i] == 1) RefereeChecks(i);
    Climbing(i);
}
