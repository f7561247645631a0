#include "state/slot_control.h"

#include <algorithm>

#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/move_catalogue.h"
#include "state/roster.h"
#include "state/slots.h"

int cpuIntensity = 17;
int cpuAware = 50;
int no_atts = 9;

#define CONTROL_INTS(X)                                                                                  \
    X(cUp) X(cDown) X(cLeft) X(cRight) X(cPunch) X(cKick) X(cBig) X(cGrab) X(cPin) X(cPick) X(cBurn)     \
    X(cTaunt) X(cUpTim) X(cDownTim) X(cLeftTim) X(cRightTim) X(movSpec) X(movA) X(movAUp) X(movADown)    \
    X(movALeft) X(movARight) X(movB) X(movBUp) X(movBDown) X(movBLeft) X(movBRight) X(movC) X(movCUp)    \
    X(movCDown) X(movCLeft) X(movCRight) X(subAHead) X(subBHead) X(subCHead) X(subALegs) X(subBLegs)     \
    X(subCLegs) X(pStandStyle) X(pRunStyle) X(pSpecialStand) X(pSpecialRun) X(pBeltStyle) X(pPunchStyle) \
    X(pKickStyle) X(pBigStyle) X(pFlyStyle) X(pStompStyle) X(pCrushStyle) X(pSplashStyle) X(pTaunt1)     \
    X(pTaunt2) X(pTaunt3) X(pTaunt4) X(pTaunt5) X(pTauntX) X(pSellFrameA) X(pSellFrameB) X(pPinStyle)    \
    X(pWalkAtt) X(pFoc) X(pItemFoc) X(pWeapFoc) X(pSatisfied) X(pNowhere) X(pTauntAtt) X(pTaunter)       \
    X(lLeft) X(lRight) X(lTop) X(lBot) X(pClimbAim) X(pDetour) X(pChased) X(pNoNearer)    \
    X(pStayed) X(pGetFree) X(pWayTim) X(pStoodOut) X(pWaited) X(pSetOutTo) X(pNoNearerIn) X(pGoneOutFor) \
    X(pPushedIn) X(pLetBackFor) X(pBackInFor)

#define CONTROL_REALS(X) \
    X(wTX1) X(wTX2) X(pTY1) X(pTY2) X(pNearest) X(pStayX) X(pStayY) X(pWayX) X(pWayY) X(pWayIn)

CONTROL_INTS(KESTROVA_DEFINE_INT_SLOTS)
CONTROL_REALS(KESTROVA_DEFINE_REAL_SLOTS)

void ListControlArrays(std::vector<SlotArray>& out) {
    CONTROL_INTS(KESTROVA_LIST_INT_SLOTS)
    CONTROL_REALS(KESTROVA_LIST_REAL_SLOTS)
}

// README, Known limits: 'While the arena has its railing row, the side floors end at the
// row.' Behind the railing row lies a strip of either side floor that no walk leads into
// or out of: the railings' boxes close it in front, the backstage block and the side
// floor's edge by the ring at its ends, and the crossings into the ring begin in front of
// it. A man put there (let go in mid-lift, carried in a hold dragged along the floor,
// landed from a dive off a back post, or risen inside a railing's box and walked on
// through it) stayed there for good, out of every opponent's reach and every referee's.
// That strip is the crowd's: the floor ends at the barrier.
AreaLimits LimitsOf(ArenaArea area) {
    AreaLimits a = kAreaLimits[static_cast<int>(area)];
    const bool sideFloor = area == ArenaArea::FloorLeft || area == ArenaArea::FloorRight;
    if (sideFloor && optRailings == 1) a.top = kRailingRowDepth + kRailingBottom;
    return a;
}

void SetAreaLimits(int slot, ArenaArea area) {
    const AreaLimits a = LimitsOf(area);
    lLeft[slot] = a.left;
    lRight[slot] = a.right;
    lTop[slot] = a.top;
    lBot[slot] = a.bottom;
}

int DrawFirstFocus(int slot, int plays) {
    // The draw range [1, plays) holds another slot unless it is just {slot} or empty.
    const int top = plays - 1;
    if (top < 1 || (top == 1 && slot == 1)) {
        for (int v = 1; v <= plays; ++v)
            if (v != slot) return v;
        return 0;
    }
    int focus;
    do {
        focus = static_cast<int>(Rnd(1.0f, static_cast<float>(plays)));
    } while (focus == slot);
    return focus;
}

namespace {

struct MoveRow {
    int* moveIds;               // per-slot move id
    const int* rosterSlots;     // roster field holding a slot number
    int (*lookup)(int slot);    // the slot table it indexes
};

const MoveRow kMoveRows[] = {
    {movSpec, charMovSpec, SpecialMove},
    {movA, charMovA, NormMove},         {movAUp, charMovAUp, NormMove},     {movADown, charMovADown, NormMove},
    {movALeft, charMovALeft, NormMove}, {movARight, charMovARight, NormMove},
    {movB, charMovB, NormMove},         {movBUp, charMovBUp, NormMove},     {movBDown, charMovBDown, NormMove},
    {movBLeft, charMovBLeft, NormMove}, {movBRight, charMovBRight, NormMove},
    {movC, charMovC, NormMove},         {movCUp, charMovCUp, NormMove},     {movCDown, charMovCDown, NormMove},
    {movCLeft, charMovCLeft, NormMove}, {movCRight, charMovCRight, NormMove},
    {subAHead, charSubAHead, HeadMove}, {subBHead, charSubBHead, HeadMove}, {subCHead, charSubCHead, HeadMove},
    {subALegs, charSubALegs, LegsMove}, {subBLegs, charSubBLegs, LegsMove}, {subCLegs, charSubCLegs, LegsMove},
};

}  // namespace

void CopyMoveSet(int slot) {
    // A character number outside the roster reads entry 0, like every other lookup.
    const int c = InTable(charName, pChar[slot]) ? pChar[slot] : 0;
    for (const MoveRow& row : kMoveRows) row.moveIds[slot] = row.lookup(row.rosterSlots[c]);
}

void SetCpuLevel(int difficulty) {
    struct Level {
        int intensity, aware;
    };
    static constexpr Level kLevels[] = {{350, 40}, {120, 45}, {60, 50}, {17, 55}, {17, 55}};
    const Level& l = kLevels[std::clamp(difficulty, 0, 4)];
    cpuIntensity = l.intensity;
    cpuAware = l.aware;
}
