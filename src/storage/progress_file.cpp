#include "storage/progress_file.h"

#include <climits>
#include <string>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/save_set.h"
#include "storage/wrestler_file.h"

namespace {

// Character numbers from the file index the roster arrays: one outside the roster's
// range falls back to the start value rather than to a neighbouring wrestler. A career
// slot's four values are read as they stand and checked together: a slot with any of them
// unusable is held as the file holds it rather than played as some other career.
const IntField kProgress[] = {
    {&no_chars, 0, 0, kCharLimit, OutOfRange::Later},
    {&champWorld, 2, 0, kCharLimit, OutOfRange::Start},
    {&champInter, 3, 0, kCharLimit, OutOfRange::Start},
    {&champTag1, 4, 0, kCharLimit, OutOfRange::Start, true},
    {&champTag2, 5, 0, kCharLimit, OutOfRange::Start, true},
    {&stage[1], 0, 0, kCareerRounds, OutOfRange::Later},
    {&stage[2], 0, 0, kCareerRounds, OutOfRange::Later},
    {&stage[3], 0, 0, kCareerRounds, OutOfRange::Later},
    {&route[1], 0, 0, 1, OutOfRange::Later},
    {&route[2], 0, 0, 1, OutOfRange::Later},
    {&route[3], 0, 0, 1, OutOfRange::Later},
    {&player[1], 0, 0, kCharLimit, OutOfRange::Later},
    {&player[2], 0, 0, kCharLimit, OutOfRange::Later},
    {&player[3], 0, 0, kCharLimit, OutOfRange::Later},
    {&score[1], 0, 0, INT_MAX, OutOfRange::Later},
    {&score[2], 0, 0, INT_MAX, OutOfRange::Later},
    {&score[3], 0, 0, INT_MAX, OutOfRange::Later},
    {&completed, 0, 0, 1, OutOfRange::Clamp},
};

std::string ProgressPath() { return appSupport + kProgressFile; }

// The career and the champions as data.dat holds them (as the game reads it): taken at
// each load and each save that lands, and put back into memory after a save that did not,
// so that no screen shows a round, a title or an empty slot that the file does not hold.
std::vector<int> g_onDisk;

void NoteProgressOnDisk() {
    g_onDisk.clear();
    for (const IntField& f : ProgressFields().subspan(1)) g_onDisk.push_back(*f.value);
}

bool IsFile(const std::string& path) { return plat::fileType(path) == plat::FileType::File; }

// Whatever stands at a wrestler file's name in the user folder is the player's: a link
// into a folder not there yet, a damaged file. The roster reaches it (its entry plays on
// the template's values), so that a save meanwhile cannot count the roster short of it.
bool PlayersWrestler(int n) { return plat::entryKind(appSupport + WrestlerFileName(n)) != plat::EntryKind::None; }

// The highest entry with a wrestler file in the user folder, 0 for none.
int LastWrestlerFile() {
    for (int n = kCharLimit; n >= 1; --n)
        if (PlayersWrestler(n)) return n;
    return 0;
}

// Why the roster cannot take a count, or "" when it can: the count must be an entry the
// editor can make, and one that a wrestler file stands for (the player's own, or the
// template's in place of a lost one); 0, the roster without wrestlers, only where there
// are no wrestler files.
std::string WhyCountUnusable(int count) {
    if (count < 0) return "below 0";
    if (count > kCharLimit) return "above " + std::to_string(kCharLimit) + ", the last entry";
    if (count == 0) return LastWrestlerFile() == 0 ? "" : "an empty roster while wrestler files lie there";
    if (PlayersWrestler(count) || IsFile(appResource + WrestlerFileName(count))) return "";
    return "past the last wrestler file";
}

// A count the roster cannot take would hide it or pad it with wrestlers that have no
// file, and a data.dat without one would leave it at 0 and empty every grid: the wrestler
// files still say how far the roster reaches, so the count is taken from the highest one
// there. A gap in the numbers takes the template's entry, as any missing wrestler file
// does. The file is not touched: what it holds stays until the player saves. Returns what
// the file's report says of the count, empty when it stands.
std::string CheckRosterCount(bool held) {
    const std::string why = held ? WhyCountUnusable(no_chars) : "missing";
    if (why.empty()) {
        storedRosterCount = {};
        return {};
    }
    storedRosterCount = {false, held, held ? no_chars : 0};
    no_chars = LastWrestlerFile();
    const std::string counted = "the roster counts " + std::to_string(no_chars) + " from the wrestler files";
    return held ? "holds the roster count " + std::to_string(storedRosterCount.value) + ", " + why + "; " + counted +
                      ", and the file keeps its count until you save a wrestler"
                : counted;
}

// One line for the file, however much is wrong with it, and once however often it is read.
void ReadProgress(std::size_t use) {
    const FieldFileResult read = ReadFieldFileUntold(ProgressPath(), kProgress, use);
    const std::string count = CheckRosterCount(read.fieldsRead >= 1);
    std::string said = read.problem;
    if (!count.empty())
        said = said.empty() ? (read.fieldsRead >= 1 ? count : "does not hold the roster count; " + count)
                            : said + "; " + count;
    if (!said.empty()) ReportFileDamage(ProgressPath(), said);
}

// A career slot's values as the file holds them, and where each stands in a held slot.
struct SlotField {
    int* values;   // the career array, indexed by slot
    int HeldCareerSlot::*held;
};
const SlotField kSlotFields[] = {
    {player, &HeldCareerSlot::wrestler},
    {stage, &HeldCareerSlot::round},
    {route, &HeldCareerSlot::route},
    {score, &HeldCareerSlot::score},
};

// What the game cannot use in slot s, or "" when it can play it. Round 0 is what a reset
// leaves (the browser starts a new run from it), route 0 a lost round; the score only
// counts the run's matches, and one below 0 reads as 0.
std::string WhyCareerSlotUnusable(int s) {
    std::string why;
    const auto add = [&](const std::string& part) { why += (why.empty() ? "" : ", ") + part; };
    const int c = player[s];
    if (c < 0) add("wrestler " + std::to_string(c) + " is below 0");
    if (c > no_chars) add("wrestler " + std::to_string(c) + " is past the roster's last, " + std::to_string(no_chars));
    if (stage[s] < 0 || stage[s] > kCareerRounds)
        add("round " + std::to_string(stage[s]) + " is outside 0 to " + std::to_string(kCareerRounds));
    if (route[s] != 0 && route[s] != 1) add("route " + std::to_string(route[s]) + " is neither 0 (lost) nor 1 (won)");
    return why;
}

// A slot the game cannot use is held: memory's slot is empty, and the file's values stand
// for it at every save until the player writes over it (HeldCareerSlot). A roster count
// past the wrestler files can hold a slot too: the roster no longer reaches its wrestler.
void HoldUnusableCareerSlots() {
    for (int s = 1; s <= kCareerSlots; ++s) {
        HeldCareerSlot& held = heldCareerSlots[s];
        held = {};
        const std::string why = WhyCareerSlotUnusable(s);
        if (why.empty()) {
            score[s] = HoldInRange(score[s], 0, 0, INT_MAX, OutOfRange::Clamp);
            continue;
        }
        held.held = true;
        for (const SlotField& f : kSlotFields) held.*f.held = f.values[s];
        ReportFileDamage(ProgressPath(), "career slot " + std::to_string(s) + " holds wrestler " +
                                              std::to_string(held.wrestler) + ", round " + std::to_string(held.round) +
                                              ", route " + std::to_string(held.route) + " and score " +
                                              std::to_string(held.score) + ": " + why +
                                              "; it plays as an empty slot, and no save writes over it until you "
                                              "start a new career in it or erase it");
        EmptyCareerSlot(s);
    }
}

// What a save writes for a field: a held slot's value as the file holds it.
int StoredValue(const int* field) {
    for (int s = 1; s <= kCareerSlots; ++s) {
        if (!CareerSlotHeld(s)) continue;
        for (const SlotField& f : kSlotFields)
            if (field == &f.values[s]) return heldCareerSlots[s].*f.held;
    }
    return *field;
}
}  // namespace

StoredRosterCount storedRosterCount;
HeldCareerSlot heldCareerSlots[kCareerSlots + 1];

bool CareerSlotHeld(int s) { return s >= 1 && s <= kCareerSlots && heldCareerSlots[s].held && player[s] <= 0; }

void LetCareerSlotGo(int s) {
    if (s >= 1 && s <= kCareerSlots) heldCareerSlots[s] = {};
}

std::span<const IntField> ProgressFields() { return kProgress; }

std::vector<std::uint8_t> ProgressBytes(bool playerSaves) {
    const bool keep = !playerSaves && !storedRosterCount.usable && storedRosterCount.held;
    plat::OutFile out;
    out.writeInt(keep ? storedRosterCount.value : no_chars);
    for (const IntField& f : ProgressFields().subspan(1)) out.writeInt(StoredValue(f.value));
    return out.bytes();
}

bool SaveProgress() { return ProgressSaved(SaveUserFile(ProgressPath(), ProgressBytes(false), SaveWhat::Progress)); }

bool ProgressSaved(bool landed) {
    if (landed) {
        // A held slot the player gave a wrestler was written as his new career.
        for (int s = 1; s <= kCareerSlots; ++s)
            if (heldCareerSlots[s].held && player[s] > 0) LetCareerSlotGo(s);
        NoteProgressOnDisk();
    } else if (!g_onDisk.empty()) {
        std::size_t i = 0;
        for (const IntField& f : ProgressFields().subspan(1)) *f.value = g_onDisk[i++];
    }
    return landed;
}

void LoadProgress() {
    ReadProgress(std::size(kProgress));
    HoldUnusableCareerSlots();
    NoteProgressOnDisk();
}

void LoadRosterCount() { ReadProgress(1); }
