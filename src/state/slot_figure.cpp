#include "state/slot_figure.h"

#include "state/slots.h"

#define FIGURE_INTS(X)                                                                                \
    X(pChar) X(pJob) X(pControl) X(pHeel) X(pFriend) X(pEnemy) X(pManager) X(pManaging) X(pInterfereTim) X(pInterfereSec) X(pZ) X(pDir) \
    X(pFallDir) X(pInside) X(pInitZ) X(pInitDir) X(pGround) X(pFriction) X(pTBFriction) X(gfxHead)    \
    X(gfxBody) X(gfxLegs) X(pTalkHead) X(pAnim) X(pAnimTim) X(pLoopTim) X(pFrame) X(pReady)            \
    X(pOldFrame) X(pStatue) X(pBreathe) X(pTBreathe) X(pStandFrame) X(pRunFrame) X(pCrouchFrame)      \
    X(pDeadFrame) X(pTauntFrame) X(pTauntSpeed) X(pPinFrame) X(pPinnedFrame) X(pKickoutFrame)

#define FIGURE_REALS(X)                                                                  \
    X(wX) X(pY) X(pOldX) X(pOldY) X(pInitX) X(pInitY) X(pSpeed) X(pDefSpeed)
// The parts a frame composes to: the frame table's art values over the figure's frame,
// position, layer, facing and face, which the checksum already holds. Leaving them out
// lets a frame be redrawn (a waist moved, a layer swapped) without changing any match.
#define FIGURE_COMPOSED_INTS(X) X(pHeadF) X(pHeadZ) X(pBodyF) X(pBodyZ) X(pLegsF) X(pLegsZ)
#define FIGURE_COMPOSED_REALS(X) X(pHeadY) X(pBodyY) X(pLegsY)
// Screen x: world x plus the camera's cam, which only the drawing moves.
#define FIGURE_SCREEN_XS(X) X(pX) X(pHeadX) X(pBodyX) X(pLegsX)

#define FIGURE_TEXTS(X) X(pName)

#define FIGURE_HANDLES(X) X(pHead) X(pBody) X(pLegs)
#define FIGURE_DRAWN_TEXTS(X) X(pTag)

FIGURE_INTS(KESTROVA_DEFINE_INT_SLOTS)
FIGURE_REALS(KESTROVA_DEFINE_REAL_SLOTS)
FIGURE_COMPOSED_INTS(KESTROVA_DEFINE_INT_SLOTS)
FIGURE_COMPOSED_REALS(KESTROVA_DEFINE_REAL_SLOTS)
FIGURE_SCREEN_XS(KESTROVA_DEFINE_REAL_SLOTS)
FIGURE_TEXTS(KESTROVA_DEFINE_TEXT_SLOTS)
FIGURE_HANDLES(KESTROVA_DEFINE_INT_SLOTS)
FIGURE_DRAWN_TEXTS(KESTROVA_DEFINE_TEXT_SLOTS)

void ListFigureArrays(std::vector<SlotArray>& out) {
    FIGURE_INTS(KESTROVA_LIST_INT_SLOTS)
    FIGURE_REALS(KESTROVA_LIST_REAL_SLOTS)
    FIGURE_COMPOSED_INTS(KESTROVA_LIST_UNCHECKED_INT_SLOTS)
    FIGURE_COMPOSED_REALS(KESTROVA_LIST_UNCHECKED_REAL_SLOTS)
    FIGURE_SCREEN_XS(KESTROVA_LIST_UNCHECKED_REAL_SLOTS)
    FIGURE_TEXTS(KESTROVA_LIST_TEXT_SLOTS)
    FIGURE_HANDLES(KESTROVA_LIST_UNCHECKED_INT_SLOTS)
    FIGURE_DRAWN_TEXTS(KESTROVA_LIST_UNCHECKED_TEXT_SLOTS)
}
