#include "frontend/held_notice.h"

#include <algorithm>
#include <string>
#include <vector>

#include "state/progress.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"

namespace {

// Adds `name` where the list lacks it.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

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
    return (slots.size() == 1 ? "slot " : "slots ") + Listed(numbers);
}

// "A CAREER", "2 CAREERS".
std::string Careers(std::size_t held) { return held == 1 ? "A CAREER" : std::to_string(held) + " CAREERS"; }

FolderNoticeWords HeldSlotWords(const std::vector<int>& slots) {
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

// What a notice of held values lists: each by name, and what lets each go, as it follows
// "until": the screens where the player sets them again, named together, then the game's
// own steps.
struct HeldList {
    std::vector<std::string> names, places, steps;
    std::size_t kept = 0, cut = 0;
};

void Add(HeldList& list, const std::vector<HeldValueWords>& held) {
    for (const HeldValueWords& h : held) {
        list.names.push_back(h.what);
        if (h.cut) {
            ++list.cut;
            continue;
        }
        ++list.kept;
        if (!h.words.setIn.empty()) AddOnce(list.places, h.words.setIn);
        else AddOnce(list.steps, h.words.givenBy);
    }
}

// What lets the values go, after "until": "you set them again in the Options and Redefine
// Keyboard", "a Tag title match or a career reset crowns one".
std::string UntilWords(const HeldList& list) {
    const std::string them = list.kept == 1 ? "it" : "them";
    std::vector<std::string> clauses;
    if (!list.places.empty()) clauses.push_back("you set " + them + " again in " + Listed(list.places));
    clauses.insert(clauses.end(), list.steps.begin(), list.steps.end());
    if (list.cut > 0) clauses.push_back("the next save writes the values cut off");
    return Listed(clauses, ", ");
}

// The one wording of values that files hold and the game keeps as they stand: the file (or
// the folder, for more than one), each value and what the file holds there, and each
// screen or step that lets them go.
FolderNoticeWords HeldValuesWords(const std::string& headline, const std::string& files, const HeldList& list,
                                  const std::string& shown) {
    const bool oneFile = shown != appSupport;
    const std::string file = oneFile ? "the file" : "the files";
    const std::string part = oneFile ? "part of this file" : "part of " + files;
    const std::string kept = list.kept > 0 ? ", and keeps it as it stands:"
                             : oneFile     ? ", which is cut short:"
                                           : ", which are cut short:";
    std::vector<NoticeLine> lines{
        {"The game could not read " + part + kept, kWhite},
        {shown, kNoticePathGold},
        {"Not read: " + Listed(list.names) + ".", kWhite}};
    lines.push_back(
        {list.kept == 0 ? "The game plays on start values there, and its next save writes " + file + " whole."
                        : std::string(list.kept == 1 ? "It stands" : "They stand") + " until " + UntilWords(list) +
                              (list.steps.empty() && list.cut == 0 ? ", or mend " : ", or you mend ") + file +
                              " from a copy.",
         kHelpGrey});
    return {headline, lines};
}

// data.dat's roster count short of the wrestler files is no damage the player can mend from a
// copy: a data.dat restored from one is what brings it. What clears it is his save of a
// wrestler, which writes the count the files hold.
FolderNoticeWords ShortCountWords(const ShortRosterCount& count, const HeldList& besides) {
    std::vector<NoticeLine> lines{
        {"This file's roster count, " + std::to_string(count.held) +
             ", stops short of your wrestler files, as an older copy's would:",
         kWhite},
        {appSupport + kProgressFile, kNoticePathGold},
        {besides.names.empty() ? "The game plays all " + std::to_string(count.counted) +
                                     " wrestlers from their files, and this file keeps its count meanwhile."
                               : "Not read besides: " + Listed(besides.names) + ".",
         kWhite},
        {"Saving a wrestler in the editor writes the count the files hold" +
             (besides.names.empty() ? "." : "; the rest stands until " + UntilWords(besides) + "."),
         kHelpGrey}};
    return {"YOUR PROGRESS IS OLDER THAN YOUR WRESTLERS", lines};
}

}  // namespace

std::optional<FolderNoticeWords> HeldProgressWords() {
    const std::vector<int> slots = HeldSlots();
    const std::vector<HeldValueWords> values = HeldProgress();
    const std::optional<ShortRosterCount> shortCount = RosterCountShortOfTheFiles();
    if (values.empty() && !shortCount) {
        if (!slots.empty()) return HeldSlotWords(slots);
        return std::nullopt;
    }
    // Held slots beside them are named with them (the career menu shows them as they are).
    HeldList list;
    if (!slots.empty()) {
        list.names.push_back("career " + SlotNames(slots));
        list.kept += slots.size();
        list.steps.push_back(slots.size() == 1 ? "you start a new career in the slot or erase it"
                                               : "you start a new career in a slot or erase it");
    }
    Add(list, values);
    if (shortCount) return ShortCountWords(*shortCount, list);
    return HeldValuesWords("PART OF YOUR PROGRESS COULD NOT BE READ", "", list, appSupport + kProgressFile);
}

std::optional<FolderNoticeWords> HeldSettingsWords() {
    const std::vector<HeldValueWords> held = HeldSettings();
    if (held.empty()) return std::nullopt;
    std::vector<std::string> files;
    for (const HeldValueWords& h : held) AddOnce(files, h.file);
    HeldList list;
    Add(list, held);
    return HeldValuesWords("PART OF YOUR SETTINGS COULD NOT BE READ", "your settings files", list,
                           files.size() == 1 ? files.front() : appSupport);
}
