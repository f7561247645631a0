#include "storage/wrestler_file.h"

#include <algorithm>
#include <memory>

#include "platform/app.h"
#include "state/roster.h"
#include "storage/file_as_read.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/length_string.h"
#include "storage/progress_file.h"
#include "storage/save_set.h"

namespace {
// Entry n's file as this copy read it, or last saved it: the name, then the record's
// integers, a field each. A record cut short has its name whole or none of it.
class WrestlerAsRead : public FileAsRead {
public:
    explicit WrestlerAsRead(int n) : FileAsRead(WrestlerFileName(n), 1 + kRecordFields), n_(n) {}

protected:
    std::vector<std::uint8_t> Played() const override {
        plat::OutFile out;
        WriteRecord(out, FetchEntry(n_));
        return out.bytes();
    }
    void Play(const std::vector<std::uint8_t>& played) override {
        plat::InFile in(played);
        RosterEntry entry = NewWrestlerEntry();
        ReadRecord(in, entry);
        StoreEntry(n_, entry);
    }
    std::pair<std::size_t, std::size_t> FieldAt(const std::vector<std::uint8_t>& image, std::size_t i) const override {
        plat::InFile in(image);
        std::string name;
        // No readable name: nothing of the record can be placed.
        if (!ReadString(in, name)) return {image.size(), image.size() + 1};
        const std::size_t nameEnd = image.size() - in.remaining();
        if (i == 0) return {0, nameEnd};
        const std::size_t from = nameEnd + (i - 1) * sizeof(std::int32_t);
        return {from, from + sizeof(std::int32_t)};
    }
    std::size_t MaxBytes() const override { return kRecordMaxBytes; }

private:
    int n_;
};

std::unique_ptr<WrestlerAsRead> g_entries[kRosterSize];

WrestlerAsRead& EntryFile(int n) {
    if (!g_entries[n]) g_entries[n] = std::make_unique<WrestlerAsRead>(n);
    return *g_entries[n];
}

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

// Reads entry n's file into the roster. A file that stood there, whatever it holds, is the
// file a save of the entry may replace, for it is that wrestler's own; an entry read from no
// file (a new wrestler, one whose file was missing) makes its file new, and replaces
// nothing: what stands there by then is another wrestler's.
void LoadEntry(int n) {
    WrestlerAsRead& file = EntryFile(n);
    const std::string path = file.path();
    plat::InFile in(path, kRecordMaxBytes);
    const bool stood = in.outcome() != plat::ReadOutcome::Missing;
    file.BeginRead();
    if (!in.isOpen()) {
        const bool held = FoundUnreadable(in.outcome());
        if (held) HoldUnreadFile(path, HeldWhyOf(in.outcome()));
        ReportFileDamage(path, WhyUnread(path, in.outcome(), kRecordMaxBytes) + "; " + StandIn(n, held));
        file.Read(stood);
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
        file.Read(stood);
        return;
    }
    if (read.fieldsRead >= 1 && entry.fields[0] == 0) StopForMissingHead(n, 1);
    if (read.fieldsRead >= 4 && entry.fields[3] == 0) StopForMissingHead(n, 2);
    if (read.outcome == RecordRead::Truncated)
        ReportFileDamage(path, "is cut short; its missing values take a new wrestler's values");
    const RosterEntry asTheFileHoldsIt = entry;
    HoldRecordInRange(entry);
    StoreEntry(n, entry);
    file.Read(stood);
    // A value out of its range plays, and is saved, as the game holds it to its range: a
    // wrestler's file holds nothing the game keeps as it stands.
    for (int k = 0; k < read.fieldsRead; ++k)
        if (entry.fields[std::size_t(k)] != asTheFileHoldsIt.fields[std::size_t(k)]) file.Give(1 + std::size_t(k));
}

// Entry n's file in a save's set, whatever the save changed of it, for the set's rules go
// by each of its files (one the game could not read refuses the set): replacing the file it
// was read from, or made new.
void AddEntry(SaveSet& set, int n) {
    WrestlerAsRead& file = EntryFile(n);
    if (file.Stood()) set.add(file.name(), file.Merged());
    else set.addNew(file.name(), file.Merged());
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
    // Where the folder is gone since the start, the roster is as the game last read or saved it.
    const bool read = LoadRosterCount();
    const int last = no_chars;
    for (loader = 0; loader <= last; ++loader)
        if (!EntryFile(loader).Gone()) LoadEntry(loader);
    if (!read) return;
    // An entry past the roster was read from no file: a save of it makes its file new.
    for (int n = last + 1; n < kRosterSize; ++n)
        if (g_entries[n]) g_entries[n]->Forget();
}

bool Save() {
    if (saver < 0 || saver > charlimit) {
        ReportFileProblem(appSupport + WrestlerFileName(saver), "is not a roster entry; nothing was saved");
        return false;
    }
    const int count = no_chars;
    const bool adds = saver == no_chars + 1;
    const bool withCount = adds || RosterCountFromFiles();
    WrestlerAsRead& file = EntryFile(saver);
    // The editor's save is the player's word on the whole wrestler, as its pages show him.
    for (std::size_t i = 0; i < file.fieldCount(); ++i) file.Give(i);
    SaveSet set(appSupport, adds ? SaveWhat::NewWrestler : SaveWhat::Wrestler);
    AddEntry(set, saver);
    if (adds) ++no_chars;
    if (withCount)
        if (auto bytes = ProgressBytes(true)) set.add(kProgressFile, std::move(*bytes));
    const bool landed = set.land();
    if (withCount) ProgressSaved(landed);
    if (!landed) {
        no_chars = count;
        return false;
    }
    file.Landed();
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
        if (landed) EntryFile(n).Landed();
        else EntryFile(n).PutBack();
    }
    return ProgressSaved(landed);
}
