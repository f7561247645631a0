/*
 * Gathers the per-slot arrays from the three group lists into one list, then resets them all to
 * zero before setting this layer's match-wide start values.
 */
#include "state/slots.h"

namespace {

std::vector<SlotArray> listAll() {
    std::vector<SlotArray> all;
    ListFigureArrays(all);
    ListConditionArrays(all);
    ListControlArrays(all);
    return all;
}

}  // namespace

const std::vector<SlotArray>& AllSlotArrays() {
    // Built once on first call, so every later walk sees the same arrays in the same order.
    static const std::vector<SlotArray> all = listAll();
    return all;
}

void CreateSlotArrays() {
    for (const SlotArray& a : AllSlotArrays()) {
        for (int s = 0; s < kSlotEntries; ++s) {
            if (a.ints) a.ints[s] = 0;
            if (a.reals) a.reals[s] = 0.0f;
            if (a.texts) a.texts[s].clear();
        }
    }
    maxHealth = kFullHealth;
    cpuIntensity = 17;
    cpuAware = 50;
    no_atts = 9;
}
