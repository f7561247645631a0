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
// slot's wrestler, round and route are read as they stand and checked together: a slot
// with any of them unusable opens empty rather than as some other career.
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
    {&score[1], 0, 0, INT_MAX, OutOfRange::Clamp},
    {&score[2], 0, 0, INT_MAX, OutOfRange::Clamp},
    {&score[3], 0, 0, INT_MAX, OutOfRange::Clamp},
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

// A slot whose stored wrestler, round or route the game cannot use (a wrestler beyond
// the roster, a round outside 0..48, a route other than 0 or 1) opens as an empty slot
// and says so. Memory only: the file keeps what it holds until the next save. Round 0 is
// what a reset leaves: the browser starts a new run from it.
void emptyUnusableCareerSlots() {
    for (int s = 1; s <= kCareerSlots; ++s) {
        const bool usable = player[s] >= 0 && player[s] <= no_chars && player[s] < kRosterSize && stage[s] >= 0 &&
                            stage[s] <= kCareerRounds && (route[s] == 0 || route[s] == 1);
        if (usable) continue;
        ReportFileDamage(ProgressPath(), "career slot " + std::to_string(s) + " holds wrestler " +
                                              std::to_string(player[s]) + ", round " + std::to_string(stage[s]) +
                                              ", route " + std::to_string(route[s]) +
                                              ", which the game cannot use; it opens empty");
        EmptyCareerSlot(s);
    }
}
}  // namespace

StoredRosterCount storedRosterCount;

std::span<const IntField> ProgressFields() { return kProgress; }

std::vector<std::uint8_t> ProgressBytes(bool playerSaves) {
    const bool keep = !playerSaves && !storedRosterCount.usable && storedRosterCount.held;
    plat::OutFile out;
    out.writeInt(keep ? storedRosterCount.value : no_chars);
    WriteFields(out, ProgressFields().subspan(1));
    return out.bytes();
}

bool SaveProgress() { return ProgressSaved(SaveUserFile(ProgressPath(), ProgressBytes(false), SaveWhat::Progress)); }

bool ProgressSaved(bool landed) {
    if (landed) {
        NoteProgressOnDisk();
    } else if (!g_onDisk.empty()) {
        std::size_t i = 0;
        for (const IntField& f : ProgressFields().subspan(1)) *f.value = g_onDisk[i++];
    }
    return landed;
}

void LoadProgress() {
    ReadProgress(std::size(kProgress));
    emptyUnusableCareerSlots();
    NoteProgressOnDisk();
}

void LoadRosterCount() { ReadProgress(1); }
