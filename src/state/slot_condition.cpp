/*
 * Defines the condition, attribute and link arrays declared in slot_condition.h, and registers
 * each of them through ListConditionArrays.
 */
#include "state/slot_condition.h"

#include "state/slots.h"

int maxHealth = kFullHealth;

// This one list both defines the int arrays and lists them, so a field added here gets both at
// once.
#define CONDITION_INTS(X)                                                                             \
    X(pHealth) X(pHP) X(pDT) X(pDown) X(pDazed) X(pDazeTim) X(pInjured) X(pBloody) X(pHeat) X(pSpecial) \
    X(pSpecialTim) X(pTapping) X(pWrenchTim) X(attPop) X(attEnd) X(attStr) X(attSkl) X(attAgl)          \
    X(attTheme) X(attPitch) X(attWeapon) X(pGrappling) X(pGrappler) X(pSubmitting)           \
    X(pHurting) X(pPinning) X(pPinner) X(pCounting) X(pCounter) X(pCount) X(pCountSpeed) X(pRefsMan)    \
    X(pRefsV) X(pWatched) X(pWatcher) X(pFallsFor) X(pFallsAgainst)

// chTheme is an audio channel handle. Unlike the ints above, it is listed through the unchecked
// macro.
#define CONDITION_HANDLES(X) X(chTheme)

CONDITION_INTS(KESTROVA_DEFINE_INT_SLOTS)
CONDITION_HANDLES(KESTROVA_DEFINE_INT_SLOTS)

void ListConditionArrays(std::vector<SlotArray>& out) {
    // Appends an entry to out for each array in the two lists above.
    CONDITION_INTS(KESTROVA_LIST_INT_SLOTS)
    CONDITION_HANDLES(KESTROVA_LIST_UNCHECKED_INT_SLOTS)
}
