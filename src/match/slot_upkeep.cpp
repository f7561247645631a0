#include "match/slot_upkeep.h"

#include <algorithm>

#include "anim/apron_positions.h"
#include "combat/crowd_reactions.h"
#include "match/match_loop.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"

namespace {


// A slot perched on a corner post or waiting on the apron may hold one frame for ever.
bool waiting(int anim) {
    const ApronPosition* p = ApronPositionOf(anim);
    return anim == kAnimPerch || (p != nullptr && anim == p->firstAnim + kApronWait);
}

void freezeGuard(int i) {
    if (pFrame[i] == pOldFrame[i] && !waiting(pAnim[i])) {
        pStatue[i] += 2;
    } else {
        pStatue[i] = 0;
        pOldFrame[i] = pFrame[i];
    }
    if (pStatue[i] > kFreezeLimit) {
        pAnim[i] = kAnimStanding;
        pReady[i] = 1;
    }
}

void countDown(int& counter) { counter = std::max(0, counter - 1); }

void counters(int i) {
    countDown(pFriction[i]);
    countDown(pTBFriction[i]);
    countDown(pNowhere[i]);
    countDown(pChaosTim[i]);
    if (matchstate != 1 || pJob[i] == kJobInterferer) pChaosTim[i] = 500;
}

// A wrestler's out-timer runs only while he is inside the ring; a manager's also
// outside once the bell has rung.
void outTimer(int i) {
    if (pInside[i] == 1 && pJob[i] != kJobInterferer) --pOutTim[i];
    if (pJob[i] == kJobInterferer && pOut[i] == 1) {
        if (pInside[i] == 1) --pOutTim[i];
        else pOutTim[i] = static_cast<int>(static_cast<float>(pOutTim[i]) - Rnd(0.0f, 1.0f));
    }
    if (pJob[i] == kJobManager && pInside[i] == 0 && matchstate > 0) --pOutTim[i];
    if (pOutTim[i] < 0) pOutTim[i] = 0;
}

void comeOut(int i) {
    pAnim[i] = kAnimEntrance;
    pAnimTim[i] = 0;
    pDir[i] = 0;
    pY[i] = 201.0f;
    pOut[i] = 1;
}

}  // namespace

void SlotUpkeep(int i) {
    pOldX[i] = wX[i];
    pOldY[i] = pY[i];
    freezeGuard(i);
    counters(i);

    const int outBefore = pOutTim[i];
    outTimer(i);
    if (pJob[i] == kJobWrestler && pOutTim[i] == kThemeStopOutTime && plat::channelPlaying(chTheme[i]))
        plat::stopChannel(chTheme[i]);
    // The turn passes on when the timer reaches 1, once: a wrestler who steps out of the
    // ring at that moment keeps his timer at 1, and must not pass the turn on again in
    // every tick and so skip the wrestlers still waiting (the bell would never ring).
    if (pJob[i] == kJobWrestler && pOutTim[i] == 1 && outBefore != 1) --entranceTurn;

    if (pOut[i] == 0) {
        pReady[i] = 0;
        wX[i] = kBackstageX;
        pY[i] = kBackstageDepth;
        pZ[i] = kBackstageDepth;
    }
    if (pJob[i] != kJobInterferer && pEnterPos[i] == entranceTurn && pOut[i] == 0 && matchtim == 0) {
        if (pJob[i] == kJobWrestler) {
            chTheme[i] = plat::playSound(Lookup(sTheme, attTheme[i]));
            Pop(i, 2, static_cast<float>(attPop[i]) / 100.0f);
        }
        comeOut(i);
    }
    if (pJob[i] == kJobInterferer && rMins == pInterfereTim[i] && rSecs == pInterfereSec[i] && pOut[i] == 0 &&
        matchtim == 0) {
        Pop(i, 2, static_cast<float>(attPop[i]) / 100.0f);
        comeOut(i);
        pHeat[i] = 90;
    }
    if (pJob[i] == kJobInterferer && pOutTim[i] == 0) pJob[i] = kJobManager;
    if (pJob[i] == kJobManager && matchstate == 1) pMatchState[i] = 2;
}
