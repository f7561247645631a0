/*
 * Test helpers that put match slots and items into known states by writing the game's global
 * arrays directly, and measure them. Spots print as whole pixels. Slots can be made to stand free,
 * hold a small walking box, wait on an apron position or drop their weapon. Items are laid intact
 * and uncarried, and four tables can pen a spot. Predicates read a slot's anim and layer, and
 * WalkTicks estimates the length of a walk from the slot's own step size.
 */
#include "match/scene_kit.h"

#include <cmath>
#include <cstdlib>

#include "anim/apron_positions.h"
#include "match/ai/computer_attacks.h"
#include "match/match_fixture.h"
#include "match/walk_step.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/weapons.h"

// The cast cuts toward zero, so (-3.7, 250.9) prints as "(-3, 250)".
std::string Said(const Spot& s) {
    return "(" + std::to_string(static_cast<int>(s.x)) + ", " + std::to_string(static_cast<int>(s.depth)) + ")";
}

std::string SaidOf(int s) { return Said({wX[s], pY[s]}); }

// The weapon's carrier link is cleared while pHolding still names it. Zeroing no_weaps then drops
// every weapon from the count, not just this slot's.
void Disarm(int s) {
    if (pHolding[s] > 0) weapCarrier[pHolding[s]] = 0;
    pHolding[s] = pCarrying[s] = 0;
    no_weaps = 0;
}

// The current facing is kept. The move anchor in pInitX and pInitY is set to the same spot.
void StandAt(int s, const Spot& at) {
    StandReady(s, at.x, at.depth, pDir[s]);
    pInitX[s] = at.x;
    pInitY[s] = at.depth;
}

// The box reaches 5 pixels each way, making it 10 wide and 10 deep around the spot.
void HoldAround(int s, const Spot& at, int attitude) {
    pWalkAtt[s] = attitude;
    wTX1[s] = at.x - 5;
    wTX2[s] = at.x + 5;
    pTY1[s] = at.depth - 5;
    pTY2[s] = at.depth + 5;
}

// Sets position, layer, facing and the apron wait anim from the position's data. It marks the slot
// as not ready and not down, and records it as the position's holder.
void WaitOnTheApron(int s, const ApronPosition& p) {
    wX[s] = p.waitX;
    pY[s] = p.waitY;
    pZ[s] = p.waitLayer;
    pDir[s] = p.waitFacing;
    pAnim[s] = p.firstAnim + kApronWait;
    pAnimTim[s] = 0;
    pReady[s] = 0;
    pDown[s] = 0;
    ApronHolder(p) = s;
}

// If the team has no position numbered 1, the first position in the list is returned.
const ApronPosition& FirstApron(int team) {
    for (const ApronPosition& p : ApronPositions())
        if (p.team == team && p.position == 1) return p;
    return ApronPositions().front();
}

// The layer is the depth cut to a whole number, as a lying item's is.
void LayItem(int v, int kind, const Spot& at) {
    iType[v] = kind;
    iState[v] = iFrame[v] = iCarrier[v] = iDir[v] = 0;
    iX[v] = at.x;
    iY[v] = at.depth;
    iZ[v] = static_cast<int>(at.depth);
}

// Uses the next four item slots after no_items, so no_items must count the items already laid.
// Each table is offset by its own half-width or depth extent, leaving gaps of 15 across and 4 in
// depth around the spot.
void PenWithTables(const Spot& at) {
    constexpr int kWoodenTable = 1;
    // The room left him round the spot, less than a step's to and fro.
    constexpr float kRoomAcross = 15, kRoomDeep = 4;
    const float half = static_cast<float>(iWidth[kWoodenTable]);
    const float top = static_cast<float>(iTop[kWoodenTable]), bottom = static_cast<float>(iBottom[kWoodenTable]);
    LayItem(++no_items, kWoodenTable, {at.x, at.depth - kRoomDeep - bottom});
    LayItem(++no_items, kWoodenTable, {at.x, at.depth + kRoomDeep + top});
    LayItem(++no_items, kWoodenTable, {at.x - kRoomAcross - half, at.depth});
    LayItem(++no_items, kWoodenTable, {at.x + kRoomAcross + half, at.depth});
}

// The range test relies on every anim number from kAnimPunch to kAnimChairShot being an attack.
bool Attacks(int s) {
    const int a = pAnim[s];
    return (a >= kAnimPunch && a <= kAnimChairShot) || a == kAnimGrab || a == kAnimReachDown || a == kAnimPinning;
}

// Both tests are strict: x apart by less than cpuAware and layers apart by less than kLayerReach.
bool InReach(int a, int b) {
    return std::fabs(wX[a] - wX[b]) < static_cast<float>(cpuAware) && std::abs(pZ[a] - pZ[b]) < kLayerReach;
}

// The time across and the time in depth are added, then rounded up once. For example, 30 across at
// a step of 3 and 8 deep at a step of 2 gives 10 + 4 = 14 ticks.
int WalkTicks(int s, const Spot& from, const Spot& to) {
    const WalkStep step = WalkStepOf(s);
    return static_cast<int>(std::ceil(std::fabs(to.x - from.x) / step.x + std::fabs(to.depth - from.depth) / step.depth));
}
