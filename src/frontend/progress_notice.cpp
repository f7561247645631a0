/*
 * Builds the first title's notice on progress that could not be read. HeldProgressWords collects
 * the held career slots and the held single values, then picks one of two wordings. When any value
 * is held, the value notice lists the slots and the values together. When only slots are held, the
 * slot notice speaks of them in the singular or the plural. When nothing is held, there is no
 * notice.
 */
#include "frontend/progress_notice.h"

#include <vector>

#include "state/progress.h"
#include "storage/folders.h"
#include "storage/progress_file.h"

namespace {

// Slot numbers 1 to kCareerSlots, in rising order, that CareerSlotHeld reports.
std::vector<int> HeldSlots() {
    std::vector<int> slots;
    for (int s = 1; s <= kCareerSlots; ++s)
        if (CareerSlotHeld(s)) slots.push_back(s);
    return slots;
}

// "slot 2", "slots 2 and 3", "slots 1, 2 and 3".
std::string SlotNames(const std::vector<int>& slots) {
    std::vector<std::string> numbers;
    for (const int s : slots) numbers.push_back(std::to_string(s));
    // Slots {2, 3} give "slots " followed by Listed({"2", "3"}).
    return (slots.size() == 1 ? "slot " : "slots ") + Listed(numbers);
}

// "A CAREER", "2 CAREERS".
std::string Careers(std::size_t held) { return held == 1 ? "A CAREER" : std::to_string(held) + " CAREERS"; }

FolderNoticeWords HeldSlotWords(const std::vector<int>& slots) {
    // One held slot picks the singular words throughout, such as "it" and "an empty slot"; two or
    // more pick the plural.
    const bool one = slots.size() == 1;
    return {Careers(slots.size()) + " COULD NOT BE READ",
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

// Held values, and any held slots beside them (which the career menu shows as they are).
FolderNoticeWords ValueNotice(const std::vector<int>& slots, const std::vector<HeldValueWords>& values) {
    std::vector<std::string> names;
    // The held slots come first, as one name such as "career slots 1 and 3", and each held value's
    // name follows.
    if (!slots.empty()) names.push_back("career " + SlotNames(slots));
    for (const HeldValueWords& v : values) names.emplace_back(v.what);
    const std::string named = Listed(names);
    return {"PART OF YOUR PROGRESS COULD NOT BE READ",
            {{"The game could not read part of this file, and keeps that part as it stands:", kWhite},
             {appSupport + kProgressFile, kNoticePathGold},
             {"Not read: " + named + ".", kWhite},
             {"It plays on without it until you set it anew: mend the file from a copy and start again.",
              kHelpGrey}}};
}

}  // namespace

std::optional<FolderNoticeWords> HeldProgressWords() {
    const std::vector<int> slots = HeldSlots();
    const std::vector<HeldValueWords> values = HeldProgressValues();
    // With values and slots both held, the value notice carries the slots too, so the slot-only
    // notice is never shown beside it.
    if (!values.empty()) return ValueNotice(slots, values);
    if (!slots.empty()) return HeldSlotWords(slots);
    return std::nullopt;
}
