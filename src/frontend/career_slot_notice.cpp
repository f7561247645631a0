/*
 * Builds the title's notice about career slots that CareerSlotHeld reports as held, scanning slots
 * 1 to kCareerSlots on every call. HeldCareerSlotWords gives the whole notice: a headline, the
 * slot list, the progress file's path, and advice in singular or plural wording.
 * HeldCareerSlotsBeside gives only a headline suffix for use next to other notices.
 */
#include "frontend/career_slot_notice.h"

#include <vector>

#include "state/progress.h"
#include "storage/folders.h"
#include "storage/progress_file.h"

namespace {

std::vector<int> HeldSlots() {
    std::vector<int> slots;
    for (int s = 1; s <= kCareerSlots; ++s)
        if (CareerSlotHeld(s)) slots.push_back(s);
    return slots;
}

// "slot 2", "slots 2 and 3", "slots 1, 2 and 3".
std::string SlotNames(const std::vector<int>& slots) {
    // For {2} this gives "slot 2"; for {1, 2, 3}, "slots 1, 2 and 3". An empty list gives "slots
    // ", but HeldCareerSlotWords returns before calling it then.
    std::string names = slots.size() == 1 ? "slot " : "slots ";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) names += i + 1 == slots.size() ? " and " : ", ";
        names += std::to_string(slots[i]);
    }
    return names;
}

// "A CAREER", "2 CAREERS".
std::string Careers(std::size_t held) { return held == 1 ? "A CAREER" : std::to_string(held) + " CAREERS"; }

}  // namespace

std::optional<FolderNoticeWords> HeldCareerSlotWords() {
    const std::vector<int> slots = HeldSlots();
    // With no held slots there is no notice.
    if (slots.empty()) return std::nullopt;
    const bool one = slots.size() == 1;
    return FolderNoticeWords{
        Careers(slots.size()) + " COULD NOT BE READ",
        {{"The game could not read career " + SlotNames(slots) + " of this file, and will not write over " +
              (one ? "it:" : "them:"),
          kWhite},
         {appSupport + kProgressFile, kNoticePathGold},
         {one ? "It plays as an empty slot. Mend the file from a copy and start the game again,"
              : "They play as empty slots. Mend the file from a copy and start the game again,",
          kWhite},
         {one ? "or start a new career in the slot, which replaces what it holds."
              : "or start a new career in a slot, which replaces what it holds.",
          kHelpGrey}}};
}

std::string HeldCareerSlotsBeside() {
    const std::size_t held = HeldSlots().size();
    // "" lets callers append the suffix without checking first.
    if (held == 0) return "";
    return " AND " + Careers(held);
}
