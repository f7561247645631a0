#include "match/match_end_rules.h"

#include <algorithm>

#include "anim/referee_decisions.h"
#include "combat/referee_calls.h"
#include "combat/crowd_reactions.h"
#include "match/pad_presence.h"
#include "platform/audio.h"
#include "state/anim_numbers.h"
#include "state/career_state.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/teams.h"
#include "storage/progress_file.h"

namespace {


// The wrestler with strictly the most falls; 0 when the top count is shared.
int mostFallsWrestler() {
    int best = 0, top = -1;
    bool shared = false;
    for (int v = 1; v <= no_plays; ++v) {
        if (pJob[v] != kJobWrestler) continue;
        if (pFallsFor[v] > top) {
            top = pFallsFor[v];
            best = v;
            shared = false;
        } else if (pFallsFor[v] == top) {
            shared = true;
        }
    }
    return shared ? 0 : best;
}

int lowestMemberOf(int team) {
    for (int v = 1; v <= no_plays; ++v)
        if (pJob[v] == kJobWrestler && pTeam[v] == team) return v;
    return 0;
}

// A fall a referee has called and not yet given: his hand down for the third time, or a
// decision (a tap-out, a stoppage, a disqualification) on its way to the bell.
bool fallCalled() {
    for (int r = 1; r <= no_plays && r < kSlotEntries; ++r) {
        if (pAnim[r] == kAnimRefCount && pCount[r] >= kCountsForFall) return true;
        if (pAnim[r] == kAnimRefDecision && pAnimTim[r] < kDecisionScores) return true;
    }
    return false;
}

void slotRules(int i);

void timeLimit() {
    if (timelim <= 0 || rMins < timelim) return;
    // A three that lands before the time runs out counts, as the crowd saw it: the bell
    // that gives the fall comes 46 ticks after the hand, and ended by the time limit in
    // between, the match threw away the fall it had just watched. The time's bell waits
    // for the fall's, and every rule then hears of the falls given before it.
    if (fallCalled()) return;
    rMins = timelim;
    rSecs = 0;
    for (int v = 1; v <= no_plays && matchstate == 1; ++v) slotRules(v);
    if (matchstate != 1) return;
    winner = 0;
    matchstate = 2;
    plat::playSound(sBell);
    plat::playSound(sCrowd[kCrowdShock]);
    for (int v = 1; v <= no_plays; ++v) pMatchState[v] = 1;
    if (matchtype == kTypeTwoFalls || matchtype == kTypeMostFalls) {
        if (teams == 0) {
            WinMatch(mostFallsWrestler());
        } else if (tmFallsFor[1] > tmFallsFor[2]) {
            WinMatch(lowestMemberOf(1));
        } else if (tmFallsFor[2] > tmFallsFor[1]) {
            WinMatch(lowestMemberOf(2));
        } else {
            WinMatch(0);
        }
    }
    if (matchtype == kTypeLastFall) WinMatch(leader);
}

void singlesRules(int i) {
    const bool wrestler = pJob[i] == kJobWrestler;
    if (matchtype == kTypeFirstFall && pFallsFor[i] >= 1 && wrestler) WinMatch(i);
    if (matchtype == kTypeTwoFalls && pFallsFor[i] >= 2 && wrestler) WinMatch(i);
    if (matchtype == kTypeElimination) {
        if (pFallsAgainst[i] > 0 && wrestler) pMatchState[i] = 2;
        guysleft = 0;
        int last = 0;
        for (int v = 1; v <= no_plays; ++v)
            if (pJob[v] == kJobWrestler && TakingPart(v)) {
                ++guysleft;
                last = v;
            }
        if (guysleft == 1) WinMatch(last);
    }
    if (matchtype == kTypeMostFalls) leader = mostFallsWrestler();
}

void teamRules(int i) {
    const bool wrestler = pJob[i] == kJobWrestler;
    const int team = pTeam[i];
    if (matchtype == kTypeFirstFall && tmFallsFor[team] >= 1 && wrestler) WinMatch(i);
    if (matchtype == kTypeTwoFalls && tmFallsFor[team] >= 2 && wrestler) WinMatch(i);
    if (matchtype != kTypeElimination) return;
    if (pFallsAgainst[i] > 0 && wrestler) {
        if (teams == kTagTeams && pMatchState[i] < 2) {
            pMatchState[i] = 2;
            LegalMan(team);
            SwapControls(i, tmLegal[team]);
        }
        pMatchState[i] = 2;
    }
    guysleft1 = guy1 = guysleft2 = guy2 = 0;
    for (int v = 1; v <= no_plays; ++v) {
        if (pJob[v] != kJobWrestler || !TakingPart(v)) continue;
        if (pTeam[v] == 1) {
            ++guysleft1;
            guy1 = v;
        } else if (pTeam[v] == 2) {
            ++guysleft2;
            guy2 = v;
        }
    }
    if (guysleft1 == 0) WinMatch(guy2);
    if (guysleft2 == 0) WinMatch(guy1);
}

// The other member of the winner's team, for the second tag belt.
int tagPartnerOf(int cyc) {
    if (teams == 0 || !InTable(tmGuys, pTeam[cyc]) || tmGuys[pTeam[cyc]] <= 1) return 0;
    for (int v = 1; v <= no_plays; ++v)
        if (v != cyc && pJob[v] == kJobWrestler && pTeam[v] == pTeam[cyc]) return v;
    return 0;
}

void slotRules(int i) {
    if (teams == 0) singlesRules(i);
    else teamRules(i);
}

}  // namespace

void MatchEndRules(int i) {
    timeLimit();
    slotRules(i);
}

void WinMatch(int cyc) {
    winner = cyc;
    matchstate = 2;
    // Nobody's theme is the silent track: nothing to play, and no channel left behind
    // that leaving the match would not stop.
    if (cyc > 0) chTheme[cyc] = plat::playSound(sTheme[std::clamp(attTheme[cyc], 0, no_themes)]);
    Pop(cyc, kCrowdCheer, Popularity(cyc));
    vTCrowd = std::min(vCrowdMax, Popularity(cyc));
    for (int v = 1; v <= no_plays; ++v) {
        pMatchState[v] = 1;
        pWalkAtt[v] = 0;
    }
    if (game == 1 && Lookup(stage, playslot) == kFinalRound) Pop(0, kCrowdFinal, 1.0f);
    if (cyc <= 0) return;
    if (champLine == kChampWorld) SetProgressValue(champWorld, pChar[cyc]);
    if (champLine == kChampHardcore) SetProgressValue(champInter, pChar[cyc]);
    // A won tag-title match crowns the winner and his partner.
    if (champLine == kChampTag) {
        SetProgressValue(champTag1, pChar[cyc]);
        if (const int partner = tagPartnerOf(cyc)) SetProgressValue(champTag2, pChar[partner]);
    }
}

void LegalMan(int team) {
    for (int v = 1; v <= no_plays; ++v)
        if (pJob[v] == kJobWrestler && pMatchState[v] < 2 && pTeam[v] == team) tmLegal[team] = v;
}

void SwapControls(int from, int to) {
    if (optTagControl != 0 || pControl[to] != 0) return;
    MoveParkedPad(from, to);
    pControl[to] = pControl[from];
    pControl[from] = 0;
    if (camfoc == from) camfoc = to;
}
