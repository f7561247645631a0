#include "storage/progress_file.h"

#include <algorithm>
#include <climits>
#include <optional>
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

void NoteHoldsOnDisk();

void NoteProgressOnDisk() {
    g_onDisk.clear();
    for (const IntField& f : ProgressFields().subspan(1)) g_onDisk.push_back(*f.value);
    NoteHoldsOnDisk();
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
// are no wrestler files. Nor may it stop short of a wrestler file: the wrestlers past it
// would leave every grid, and the editor's next new wrestler would take the name of the
// first of them and be saved over him (a count restored from an older copy of data.dat,
// or one bit of 44 lost: 40, 36, 12).
std::string WhyCountUnusable(int count) {
    if (count < 0) return "below 0";
    if (count > kCharLimit) return "above " + std::to_string(kCharLimit) + ", the last entry";
    const int last = LastWrestlerFile();
    if (count == 0) return last == 0 ? "" : "an empty roster while wrestler files lie there";
    if (count < last) return "below the last wrestler file, " + WrestlerFileName(last);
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

// Whether the file ends inside its last value: what it holds of it is held (HeldValue).
bool CutInLastValue(const FieldFileResult& read) {
    return read.outcome == FieldFileRead::Short && read.fieldsRead + 1 == std::size(kProgress) && !read.cut.empty();
}

// Whether the last full read of the file found it cut short before its end (anywhere but
// inside its last value, which is held): the start values fill in, and the title says so.
bool g_cutShort = false;

// One line for the file, however much is wrong with it, and once however often it is read.
FieldFileResult ReadProgress(std::size_t use) {
    FieldFileResult read = ReadFieldFileUntold(ProgressPath(), kProgress, use);
    if (use == std::size(kProgress)) g_cutShort = read.outcome == FieldFileRead::Short && !CutInLastValue(read);
    // Its own line says what is held of it.
    if (CutInLastValue(read)) read.problem.clear();
    const std::string count = CheckRosterCount(read.fieldsRead >= 1);
    std::string said = read.problem;
    if (!count.empty())
        said = said.empty() ? (read.fieldsRead >= 1 ? count : "does not hold the roster count; " + count)
                            : said + "; " + count;
    if (!said.empty()) ReportFileDamage(ProgressPath(), said);
    return read;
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
// A slot the game can play counts its matches on from 0 where the file's count is below
// 0 (HoldUnplayedValues keeps the file's).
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

// The fields of data.dat that are held one by one (HeldValue): what the player is told each
// is, and what of the game's own gives it a value of its own (SetProgressValue).
struct ValueField {
    int* value;
    const char* what;      // HeldValueWords
    const char* givenBy;
};
const ValueField kValueFields[] = {
    {&champWorld, "the World champion", "a World title match, a lost round 37 or a career reset crowns one"},
    {&champInter, "the Hardcore champion", "a Hardcore title match or a career reset crowns one"},
    // README, Known limits: '`data.dat`'s Tag champions are kept as the file holds them.' The
    // game reads past them, and its rules wrote those in memory over the file's at every save.
    {&champTag1, "the first Tag champion", "a Tag title match or a career reset crowns one"},
    {&champTag2, "the second Tag champion", "a Tag title match or a career reset crowns one"},
    {&score[1], "the count of matches in career slot 1", "the slot's run starts again or it is erased"},
    {&score[2], "the count of matches in career slot 2", "the slot's run starts again or it is erased"},
    {&score[3], "the count of matches in career slot 3", "the slot's run starts again or it is erased"},
    {&completed, "whether the career is completed", "the final is won again or the career is reset"},
};

// Each value field's hold, in kValueFields' order.
struct HeldValue {
    bool held = false;   // the file's value stands for the field at every save
    bool told = false;   // it is outside the field's range, or cut: the player is told of it
    int stored = 0;      // as data.dat holds it (where the file ends inside it, the bytes it
                         // holds, the rest 0: every save keeps those bytes as the file has them)
};
HeldValue g_heldValues[std::size(kValueFields)];

const IntField& LayoutOf(const int* value) {
    for (const IntField& f : kProgress)
        if (f.value == value) return f;
    return kProgress[0];
}

std::size_t ValueFieldIndex(const int* value) {
    for (std::size_t i = 0; i < std::size(kValueFields); ++i)
        if (kValueFields[i].value == value) return i;
    return std::size(kValueFields);
}

// A slot's count of matches, where the slot is held whole, is the slot's.
bool InAHeldSlot(const int* value) {
    for (int s = 1; s <= kCareerSlots; ++s)
        if (value == &score[s] && heldCareerSlots[s].held) return true;
    return false;
}

// A little-endian value of the bytes a file holds of it, those it lacks 0.
int ValueOfBytes(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < bytes.size() && b < sizeof v; ++b) v |= std::uint32_t(bytes[b]) << (8 * b);
    return static_cast<int>(v);
}

// A file that ends inside its last value (the completed flag) holds part of it, which may
// be all that is left of a completed career: the bytes are held as they stand, told, and
// the game plays on the start value.
bool HoldCutValue(const ValueField& v, HeldValue& held, const FieldFileResult& read) {
    if (!CutInLastValue(read) || &LayoutOf(v.value) != &kProgress[std::size(kProgress) - 1]) return false;
    held = {true, true, ValueOfBytes(read.cut)};
    ReportFileDamage(ProgressPath(), "ends " + BytesCounted(read.cut.size()) + " into its last value, " + v.what +
                                          "; the game plays on " + std::to_string(*v.value) +
                                          ", and no save writes over those bytes until " + v.givenBy);
    return true;
}

// Where the game plays on a value other than the file's (read past, or out of its range and
// taken back into it), the file's value is held: told, unless the game only read past it.
void HoldUnplayedValues(const FieldFileResult& file) {
    const std::vector<std::int32_t>& read = file.values;
    for (std::size_t i = 0; i < std::size(kValueFields); ++i) {
        const ValueField& v = kValueFields[i];
        HeldValue& held = g_heldValues[i];
        held = {};
        if (HoldCutValue(v, held, file)) continue;
        const IntField& layout = LayoutOf(v.value);
        const std::size_t at = std::size_t(&layout - kProgress);
        if (at >= read.size() || read[at] == *v.value || InAHeldSlot(v.value)) continue;
        const int stored = read[at];
        held = {true, stored < layout.lo || stored > layout.hi, stored};
        if (!held.told) continue;
        const std::string why = stored < layout.lo ? "below " + std::to_string(layout.lo)
                                                   : "above " + std::to_string(layout.hi);
        ReportFileDamage(ProgressPath(), "holds " + std::to_string(stored) + " for " + v.what + ", " + why +
                                              "; the game plays on " + std::to_string(*v.value) +
                                              ", and no save writes over it until " + v.givenBy);
    }
}

// What a save writes for a field: a held slot's or a held value's as the file holds it.
int StoredValue(const int* field) {
    for (int s = 1; s <= kCareerSlots; ++s) {
        if (!CareerSlotHeld(s)) continue;
        for (const SlotField& f : kSlotFields)
            if (field == &f.values[s]) return heldCareerSlots[s].*f.held;
    }
    const std::size_t i = ValueFieldIndex(field);
    if (i < std::size(kValueFields) && g_heldValues[i].held) return g_heldValues[i].stored;
    return *field;
}

// The holds as data.dat stands, beside g_onDisk: a save that did not land leaves the file
// as it was, so whatever the game let go of since holds again.
struct Holds {
    HeldCareerSlot slots[kCareerSlots + 1];
    HeldValue values[std::size(kValueFields)];
};
Holds g_holdsOnDisk;

void NoteHoldsOnDisk() {
    std::copy(std::begin(heldCareerSlots), std::end(heldCareerSlots), g_holdsOnDisk.slots);
    std::copy(std::begin(g_heldValues), std::end(g_heldValues), g_holdsOnDisk.values);
}

void RestoreHoldsOnDisk() {
    std::copy(std::begin(g_holdsOnDisk.slots), std::end(g_holdsOnDisk.slots), heldCareerSlots);
    std::copy(std::begin(g_holdsOnDisk.values), std::end(g_holdsOnDisk.values), g_heldValues);
}

constexpr std::size_t kValueBytes = sizeof(std::int32_t);
constexpr std::size_t kProgressBytes = std::size(kProgress) * kValueBytes;

// data.dat as this copy holds it: memory's values, a held count's, slot's and value's as
// the file holds them. The roster count is the roster's when `playerSaves` (the player's
// own save of a wrestler, never short of a wrestler file that stands, another copy's new
// one too) or when the file's count was usable or missing; else the file's count stays,
// for only the player's save mends it.
std::vector<std::uint8_t> OwnImage(bool playerSaves) {
    const bool keep = !playerSaves && !storedRosterCount.usable && storedRosterCount.held;
    plat::OutFile out;
    out.writeInt(keep ? storedRosterCount.value : playerSaves ? std::max(no_chars, LastWrestlerFile()) : no_chars);
    for (const IntField& f : ProgressFields().subspan(1)) out.writeInt(StoredValue(f.value));
    return out.bytes();
}

// What this copy read of data.dat, or last saved there, as OwnImage had it then: a save
// carries only the fields that differ from it or that the game gave a value of its own,
// merged over what the file holds at the moment, so that a copy's stale view of the rest
// (another copy's career match, landed since) never lands over it. Empty before any read:
// every field is then the copy's own.
std::vector<std::uint8_t> g_asRead;
// The fields the game or the player gave a value of its own since (SetProgressValue, a slot
// let go): written even where it is the value read.
bool g_given[std::size(kProgress)];

void NoteAsRead() {
    g_asRead = OwnImage(false);
    std::fill(std::begin(g_given), std::end(g_given), false);
}

void Give(const int* field) {
    const IntField& layout = LayoutOf(field);
    if (layout.value == field) g_given[std::size_t(&layout - kProgress)] = true;
}

// The bytes a file holds of field i: four, fewer where it ends inside the field, none past
// its end.
std::vector<std::uint8_t> FieldBytes(const std::vector<std::uint8_t>& image, std::size_t i) {
    const std::size_t from = std::min(image.size(), i * kValueBytes), to = std::min(image.size(), from + kValueBytes);
    return {image.begin() + std::ptrdiff_t(from), image.begin() + std::ptrdiff_t(to)};
}

bool ChangedHere(std::size_t i, const std::vector<std::uint8_t>& own) {
    return g_asRead.empty() || g_given[i] || FieldBytes(own, i) != FieldBytes(g_asRead, i);
}

// The fields this copy changed, over the file as it stands now: a field the file holds
// whole keeps the file's bytes, as does its last value where the file ends inside it (a
// held value, as the file holds it); one it lacks (a file cut short, or none) takes this
// copy's.
std::vector<std::uint8_t> OverTheFile(const std::vector<std::uint8_t>& own, const std::vector<std::uint8_t>& file) {
    std::vector<std::uint8_t> merged;
    for (std::size_t i = 0; i < std::size(kProgress); ++i) {
        const std::vector<std::uint8_t> theirs = FieldBytes(file, i);
        const bool last = i + 1 == std::size(kProgress);
        const bool keep = !ChangedHere(i, own) && (theirs.size() == kValueBytes || (last && !theirs.empty()));
        const std::vector<std::uint8_t> bytes = keep ? theirs : FieldBytes(own, i);
        merged.insert(merged.end(), bytes.begin(), bytes.end());
    }
    return merged;
}
}  // namespace

StoredRosterCount storedRosterCount;
HeldCareerSlot heldCareerSlots[kCareerSlots + 1];

bool CareerSlotHeld(int s) { return s >= 1 && s <= kCareerSlots && heldCareerSlots[s].held && player[s] <= 0; }

void LetCareerSlotGo(int s) {
    if (s < 1 || s > kCareerSlots) return;
    heldCareerSlots[s] = {};
    g_heldValues[ValueFieldIndex(&score[s])] = {};
    for (const SlotField& f : kSlotFields) Give(&f.values[s]);
}

void SetProgressValue(int& field, int value) {
    field = value;
    const std::size_t i = ValueFieldIndex(&field);
    if (i < std::size(kValueFields)) g_heldValues[i] = {};
    Give(&field);
}

void ForgetHeldProgress() {
    std::fill(std::begin(heldCareerSlots), std::end(heldCareerSlots), HeldCareerSlot{});
    std::fill(std::begin(g_heldValues), std::end(g_heldValues), HeldValue{});
    NoteHoldsOnDisk();
    g_asRead.clear();
    std::fill(std::begin(g_given), std::end(g_given), false);
    g_cutShort = false;
}

std::vector<HeldValueWords> HeldProgressValues() {
    std::vector<HeldValueWords> held;
    if (!storedRosterCount.usable && storedRosterCount.held)
        held.push_back({"the roster count", "you save a wrestler in the editor"});
    for (std::size_t i = 0; i < std::size(kValueFields); ++i)
        if (g_heldValues[i].held && g_heldValues[i].told) held.push_back({kValueFields[i].what, kValueFields[i].givenBy});
    if (g_cutShort)
        held.push_back({"the values past where the file is cut off", "the next save writes their start values"});
    return held;
}

std::span<const IntField> ProgressFields() { return kProgress; }

std::optional<std::vector<std::uint8_t>> ProgressBytes(bool playerSaves) {
    // The player's save gives the count a value of his own.
    if (playerSaves) g_given[0] = true;
    const std::vector<std::uint8_t> own = OwnImage(playerSaves);
    std::vector<std::uint8_t> file;
    const plat::ReadOutcome read = plat::readRegularFile(ProgressPath(), kProgressBytes, file);
    if (read != plat::ReadOutcome::Read) file.clear();
    std::vector<std::uint8_t> merged = OverTheFile(own, file);
    bool changed = false;
    for (std::size_t i = 0; i < std::size(kProgress); ++i) changed = changed || ChangedHere(i, own);
    // Where nothing stands, or a file cut short, the values it lacks are this copy's to
    // write: nothing of the player's is there to keep. One the game could not read is left
    // to the saves that change it.
    const bool mends = (read == plat::ReadOutcome::Read || read == plat::ReadOutcome::Missing) && merged != file;
    if (changed || mends) return merged;
    return std::nullopt;
}

bool SaveProgress() {
    SaveSet set(appSupport, SaveWhat::Progress);
    if (auto bytes = ProgressBytes(false)) set.add(kProgressFile, std::move(*bytes));
    return ProgressSaved(set.land());
}

bool ProgressSaved(bool landed) {
    if (landed) {
        // A held slot the player gave a wrestler was written as his new career.
        for (int s = 1; s <= kCareerSlots; ++s)
            if (heldCareerSlots[s].held && player[s] > 0) LetCareerSlotGo(s);
        NoteProgressOnDisk();
        NoteAsRead();
    } else {
        if (!g_onDisk.empty()) {
            std::size_t i = 0;
            for (const IntField& f : ProgressFields().subspan(1)) *f.value = g_onDisk[i++];
            RestoreHoldsOnDisk();
        }
        // Memory is the file's again: nothing of the game's own word is left to write.
        std::fill(std::begin(g_given), std::end(g_given), false);
    }
    return landed;
}

void LoadProgress() {
    // A folder gone since the start: the run plays on what the game last read or saved.
    if (UserFolderGone()) {
        ProgressSaved(false);
        return;
    }
    const FieldFileResult read = ReadProgress(std::size(kProgress));
    HoldUnusableCareerSlots();
    HoldUnplayedValues(read);
    NoteProgressOnDisk();
    NoteAsRead();
}

void LoadRosterCount() {
    ReadProgress(1);
    // The count read afresh is the count read: another copy's new wrestler raised it, say.
    if (g_asRead.size() >= kValueBytes) {
        const std::vector<std::uint8_t> count = FieldBytes(OwnImage(false), 0);
        std::copy(count.begin(), count.end(), g_asRead.begin());
    }
}
