/*
 * Prepares the game's global state for tests that stage a fight. ClearForAFight recreates the slot
 * and match arrays and fills the content tables. PlaceStandingWrestler then writes one slot's
 * values straight into those arrays, so it must come after the clear for the placed slot to
 * survive it.
 */
#include "fight_setup/standing_wrestler.h"

#include "state/attack_viability.h"
#include "state/items.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace fight_setup {

void ClearForAFight() {
    CreateSlotArrays();
    CreateMatchStateArrays();
    FillAttackViability();
    FillStyleTables();
    FillWeaponTables();
    FillItemTables();
    // A fight happens in a match: outside one (the editor's preview) nothing bleeds or breaks.
    playing = 1;
}

void PlaceStandingWrestler(int slot, float x, float y, int dir) {
    wX[slot] = x;
    pY[slot] = y;
    // The layer is the depth cut to a whole number: y 210.7 puts the slot on layer 210.
    pZ[slot] = static_cast<int>(y);
    pDir[slot] = dir;
    pAnim[slot] = 0;
    pAnimTim[slot] = 0;
    pReady[slot] = 1;
    pHealth[slot] = 200;
    pHP[slot] = 25;
    pHeat[slot] = 50;
    pBreathe[slot] = 150;
    pStandFrame[slot] = 20;
    pSellFrameA[slot] = 340;
    pSellFrameB[slot] = 341;
    pDeadFrame[slot] = 370;
    attStr[slot] = attEnd[slot] = attPop[slot] = 50;
    pPunchStyle[slot] = pKickStyle[slot] = pBigStyle[slot] = 1;
}

}  // namespace fight_setup
