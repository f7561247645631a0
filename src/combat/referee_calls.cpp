/*
 * Answers who stands on which side and who may fight whom, and runs the on-the-spot
 * disqualification. DQ relies on the watch marks that WatchMarks last set, points the watching
 * referee at his decision animation, and takes its winner from FouledSide. ComeIn opens every play
 * slot's chaos timer at once.
 */
#include "combat/referee_calls.h"

#include <cmath>

#include "combat/crowd_reactions.h"
#include "platform/audio.h"
#include "state/anim_numbers.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_control.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/teams.h"

bool FallCountsAt(int v) { return rules == 0 || pInside[v] == 1; }
bool SameSide(int a, int b) { return pTeam[a] == pTeam[b] && pTeam[a] > 0; }
bool IsLegalMan(int s) { return tmLegal[Lookup(pTeam, s)] == s; }
bool OpponentNotOut(int s, int v) {
    return v > 0 && v < kSlotEntries && v != s && pJob[v] == kJobWrestler && pMatchState[v] != kSlotOut &&
           !SameSide(s, v);
}
bool OpponentOf(int s, int v) { return OpponentNotOut(s, v) && TakingPart(v); }
bool InTheFight(int s) { return pJob[s] == kJobWrestler && TakingPart(s) && (teams != kTagTeams || IsLegalMan(s)); }
bool MayFightNow(int a, int b) { return InTheFight(a) && InTheFight(b) && OpponentOf(a, b); }

int FouledSide(int offender, int victim) {
    if (pJob[victim] == kJobWrestler) return victim;
    if (OpponentOf(offender, pFoc[offender])) return pFoc[offender];
    int nearest = 0;
    float best = 0;
    // Sums x and depth gaps: offsets of 30 and 10 give 40. A tie keeps the lower slot, as only a
    // strictly smaller distance replaces it.
    for (int v = 1; v <= no_plays && v < kSlotEntries; ++v) {
        if (!OpponentOf(offender, v)) continue;
        const float d = std::fabs(wX[v] - wX[offender]) + std::fabs(pY[v] - pY[offender]);
        if (nearest == 0 || d < best) nearest = v, best = d;
    }
    return nearest;
}

void DQ(int offender, int victim) {
    // The crowd cheers the offender even when no referee sees the blow; the checks below only
    // decide whether a decision follows.
    if (dqs != 1 || pInside[offender] != 1) return;
    Pop(offender, kCrowdCheer, Popularity(offender));
    const int r = pWatcher[offender];
    if (pInside[victim] != 1 || pWatched[offender] != 1 || r <= 0 || pInside[r] != 1 || matchstate != 1) return;
    pAnim[r] = kAnimRefDecision;
    // Starting one tick before kDecisionScores makes the fall score on the next step of the
    // animation.
    pAnimTim[r] = kDecisionScores - 1;
    pReady[r] = 0;
    pRefsMan[r] = FouledSide(offender, victim);
    pRefsV[r] = offender;
    plat::playSound(sDQ);
}

void WatchMarks(int r) {
    // Each call wipes every slot's marks, so only the referee passed last keeps any.
    for (int v = 1; v <= no_plays; ++v) {
        pWatched[v] = 0;
        pWatcher[v] = 0;
    }
    if (pDown[r] != 0 || pInside[r] != 1) return;
    for (int v = 1; v <= no_plays; ++v) {
        // Facing 0 counts slots at larger x as in front; any other facing counts those at smaller
        // x.
        const bool inFront = pDir[r] == 0 ? wX[r] < wX[v] : wX[r] > wX[v];
        if (v == r || !inFront) continue;
        pWatched[v] = 1;
        pWatcher[v] = r;
    }
}

void ComeIn(int ticks) {
    for (int v = 1; v <= no_plays; ++v) pChaosTim[v] = ticks;
}
