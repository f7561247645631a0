#include "storage/wrestler_file.h"

#include <algorithm>

#include "platform/app.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/save_set.h"

namespace {
// Whether something stood at each entry's file name when the roster last read it: the file
// that a save of the entry may replace, for it is that wrestler's own. An entry read from
// no file (a new wrestler, one past the roster, one whose file was missing) makes its file
// new, and replaces nothing: what stands there by then is another wrestler's.
bool g_readFromFile[kRosterSize];

// The rules stop the game here; the player is told which file of which folder to mend.
void StopForMissingHead(int n, int which) {
    plat::fatal("Error: Wrestler #" + std::to_string(n) + " is missing head value " + std::to_string(which) +
                ".\nFile: " + WrestlerFileName(n) + "\nFolder: " + plat::escapedText(appSupport));
}

// A replacement for an entry whose own file cannot be used: the template's entry of the
// same number, or, for a wrestler the player made himself, a new wrestler's values (the
// roster shows "New Wrestler"). Stores it, and returns what the player is told of it:
// what the wrestler plays as, and whether a save may write his file.
std::string StandIn(int n, bool held) {
    RosterEntry entry = NewWrestlerEntry();
    const bool fromTemplate = ReadTemplateEntry(n, entry);
    StoreEntry(n, entry);
    const std::string plays = fromTemplate ? (held ? "plays on" : "takes") + std::string(" the template's entry")
                                           : "plays as a new wrestler (\"" + entry.name +
                                                 "\": the template has no wrestler " + std::to_string(n) + ")";
    return "this wrestler " + plays + (held ? ", and no save writes over it" : " until it is saved");
}

// What a file without a readable name holds: an empty file or one cut short before the
// name is no damaged length; the rest is.
std::string WhyNoName(std::size_t bytes) {
    if (bytes == 0) return "is empty";
    if (bytes < sizeof(std::int32_t)) return "holds only " + BytesCounted(bytes) + ", cut short before its name";
    return "has no readable name (its name's length may be damaged)";
}

void LoadEntry(int n) {
    const std::string path = appSupport + WrestlerFileName(n);
    plat::InFile in(path, kRecordMaxBytes);
    g_readFromFile[n] = in.outcome() != plat::ReadOutcome::Missing;
    if (!in.isOpen()) {
        const bool held = FoundUnreadable(in.outcome());
        if (held) HoldUnreadFile(path, HeldWhyOf(in.outcome()));
        ReportFileDamage(path, WhyUnread(path, in.outcome(), kRecordMaxBytes) + "; " + StandIn(n, held));
        return;
    }
    RosterEntry entry = NewWrestlerEntry();
    const RecordReadResult read = ReadRecord(in, entry);
    if (IsDamagedRecord(read.outcome)) {
        // Held as it stands: where the name's length is damaged, mending that one byte brings
        // the whole wrestler back.
        HoldUnreadFile(path, HeldWhy::Damaged);
        ReportFileDamage(path, (read.outcome == RecordRead::Corrupt
                                    ? WhyNoName(in.size())
                                    : "holds " + BytesCounted(in.remaining()) +
                                          " past the end of its record (its name's length may be damaged)") +
                                   "; " + StandIn(n, true));
        return;
    }
    if (read.fieldsRead >= 1 && entry.fields[0] == 0) StopForMissingHead(n, 1);
    if (read.fieldsRead >= 4 && entry.fields[3] == 0) StopForMissingHead(n, 2);
    if (read.outcome == RecordRead::Truncated)
        ReportFileDamage(path, "is cut short; its missing values take a new wrestler's values");
    HoldRecordInRange(entry);
    StoreEntry(n, entry);
}

// Each entry as its file held it when the game last read or saved it, and the roster's count
// then (none before the first read): a run whose folder is gone since the start plays on
// them.
RosterEntry g_onDisk[kRosterSize];
int g_countOnDisk = -1;

void NoteOnDisk(int n) { g_onDisk[n] = FetchEntry(n); }

// An entry back as its file holds it, after a save that did not land; where the folder is
// gone, as the game last read or saved it.
void PutBack(int n) {
    if (UserFolderGone()) {
        StoreEntry(n, g_onDisk[n]);
        return;
    }
    LoadEntry(n);
    NoteOnDisk(n);
}

std::vector<std::uint8_t> EntryBytes(int n) {
    plat::OutFile out;
    WriteRecord(out, FetchEntry(n));
    return out.bytes();
}

// Entry n's file in a save's set: replacing the file it was read from, or made new.
void AddEntry(SaveSet& set, int n) {
    if (g_readFromFile[n]) set.add(WrestlerFileName(n), EntryBytes(n));
    else set.addNew(WrestlerFileName(n), EntryBytes(n));
}
}  // namespace

std::string WrestlerFileName(int n) { return "wrestler" + std::to_string(n) + ".dat"; }

bool ReadTemplateEntry(int n, RosterEntry& entry) {
    plat::InFile in(appResource + WrestlerFileName(n), kRecordMaxBytes);
    if (!in.isOpen()) return false;
    RosterEntry candidate = NewWrestlerEntry();
    const RecordReadResult read = ReadRecord(in, candidate);
    if (IsDamagedRecord(read.outcome) || read.fieldsRead < 4 || candidate.fields[0] == 0 ||
        candidate.fields[3] == 0)
        return false;
    HoldRecordInRange(candidate);
    entry = candidate;
    return true;
}

void Load() {
    if (UserFolderGone() && g_countOnDisk >= 0) {
        no_chars = g_countOnDisk;
        for (loader = 0; loader <= no_chars; ++loader) StoreEntry(loader, g_onDisk[loader]);
        return;
    }
    LoadRosterCount();
    const int last = no_chars;
    std::fill(std::begin(g_readFromFile), std::end(g_readFromFile), false);
    for (loader = 0; loader <= last; ++loader) {
        LoadEntry(loader);
        NoteOnDisk(loader);
    }
    g_countOnDisk = no_chars;
}

bool Save() {
    if (saver < 0 || saver > charlimit) {
        ReportFileProblem(appSupport + WrestlerFileName(saver), "is not a roster entry; nothing was saved");
        return false;
    }
    const int count = no_chars;
    const bool adds = saver == no_chars + 1;
    const bool withCount = adds || !storedRosterCount.usable;
    SaveSet set(appSupport, adds ? SaveWhat::NewWrestler : SaveWhat::Wrestler);
    AddEntry(set, saver);
    if (adds) ++no_chars;
    if (withCount)
        if (auto bytes = ProgressBytes(true)) set.add(kProgressFile, std::move(*bytes));
    const bool landed = set.land();
    if (landed && withCount) storedRosterCount = {};
    if (withCount) ProgressSaved(landed);
    if (!landed) {
        no_chars = count;
        return false;
    }
    g_readFromFile[saver] = true;
    NoteOnDisk(saver);
    g_countOnDisk = no_chars;
    return true;
}

bool SaveMatchRecords(std::span<const int> entries) {
    SaveSet set(appSupport, SaveWhat::MatchRecords);
    for (const int n : entries) {
        if (n >= 0 && n <= charlimit) AddEntry(set, n);
    }
    if (auto bytes = ProgressBytes(false)) set.add(kProgressFile, std::move(*bytes));
    const bool landed = set.land();
    // Not saved, the match leaves no trace: each record in memory is its file's again.
    for (const int n : entries) {
        if (n < 0 || n > charlimit) continue;
        if (!landed) {
            PutBack(n);
            continue;
        }
        g_readFromFile[n] = true;
        NoteOnDisk(n);
    }
    return ProgressSaved(landed);
}
