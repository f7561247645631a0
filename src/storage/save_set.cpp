#include "storage/save_set.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/files.h"
#include "storage/file_reports.h"
#include "storage/folders.h"

namespace {

// The journal is text: this line, then one line per file, "name temporary", then "end".
// The last line shows a journal read whole.
constexpr const char* kJournalHead = "Kestrova save set";
constexpr const char* kJournalEnd = "end";
// The largest journal a set can write: every roster entry and the four settings files,
// with room to spare. A larger file is not one of ours.
constexpr std::size_t kJournalMaxBytes = 16384;
constexpr std::size_t kSaveNameMax = 64;

// A name the journal may give: a plain ".dat" file of the user folder, never a path. The
// journal is outside the game's hands, so nothing it says may reach beyond the folder.
bool IsSaveName(const std::string& name) {
    const std::string ending = ".dat";
    return name.size() > ending.size() && name.size() <= kSaveNameMax && name.front() != '.' &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
           });
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

struct JournalEntry {
    std::string name, temp;   // both within the folder
};

std::vector<std::uint8_t> JournalBytes(const std::vector<JournalEntry>& entries) {
    std::string text = std::string(kJournalHead) + "\n";
    for (const JournalEntry& e : entries) text += e.name + " " + e.temp + "\n";
    text += std::string(kJournalEnd) + "\n";
    return {text.begin(), text.end()};
}

// False for anything but a whole journal of safe names.
bool ParseJournal(const std::vector<std::uint8_t>& bytes, std::vector<JournalEntry>& entries) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!std::getline(in, line) || line != kJournalHead) return false;
    while (std::getline(in, line)) {
        if (line == kJournalEnd) return in.peek() == std::char_traits<char>::eof();
        const auto gap = line.find(' ');
        if (gap == std::string::npos) return false;
        JournalEntry e{line.substr(0, gap), line.substr(gap + 1)};
        if (!IsSaveName(e.name) || !plat::isUnfinishedWriteOf(e.temp, e.name)) return false;
        entries.push_back(std::move(e));
    }
    return false;
}

// Whether the plain file at `path` holds exactly `bytes`.
bool HoldsBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> now;
    return plat::readRegularFile(path, bytes.size(), now) == plat::ReadOutcome::Read && now == bytes;
}

void RemoveAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) plat::removeFile(path);
}

// Why a write of `path` failed, for standard error: the system's words, and where
// something stood in the way, where that is: at its temporary's name, or at a name of a
// copy's own (its journal) that only a new file may take.
std::string SystemWords(int error, const std::string& path) {
    const std::string words = std::strerror(error);
    if (error != EEXIST) return words;
    const std::string temp = plat::unfinishedPath(path);
    const std::string at = plat::entryKind(temp) != plat::EntryKind::None ? temp : path;
    const std::string link = plat::entryKind(at) == plat::EntryKind::Link ? " (" + LinkAndMaker(at) + ")" : "";
    return words + " at " + NameOf(at) + link + ", which this save did not make";
}

// Where a folder at the journal's name goes: beside it, under the first free name.
constexpr int kAsideNames = 100;

// Makes a journal's name free for a journal: a folder there (the player's, or anyone's)
// is moved aside whole, a link, a pipe or a device is removed. A plain file is left, for
// the journal is written over it, or is one to finish. False when the name cannot be made
// free.
bool FreeJournalName(const std::string& journal) {
    const plat::EntryKind kind = plat::entryKind(journal);
    if (kind == plat::EntryKind::None || kind == plat::EntryKind::PlainFile) return true;
    if (kind != plat::EntryKind::Folder) {
        const std::string what = kind == plat::EntryKind::Link ? LinkAndMaker(journal) : "a pipe or a device";
        if (!plat::removeFile(journal)) return false;
        ReportFileProblem(journal, "was " + what + ", not the game's save journal; removed");
        return true;
    }
    for (int n = 1; n <= kAsideNames; ++n) {
        const std::string aside = journal + ".set-aside" + (n > 1 ? "-" + std::to_string(n) : "");
        if (plat::entryKind(aside) != plat::EntryKind::None) continue;
        if (!plat::renameFile(journal, aside)) return false;
        ReportFileProblem(journal, "is a folder, not the game's save journal; moved aside to " + aside +
                                       " with everything in it, so that saves can land");
        return true;
    }
    return false;
}

// What a save finds at one of its files' names.
enum class Standing { Free, Same, Refused };

struct Found {
    Standing standing;
    std::string line;   // for standard error, when refused
    std::string why;    // for the player's screen, when refused
};

// A save replaces only a plain file that the game could read, or puts one where nothing
// stands. What it could not read (at the start or now) holds what the game never saw;
// a link leads to a file the player keeps somewhere else on purpose, and is neither cut
// off by a file in its place nor written through; a FIFO or a device is no file of the
// game's. Each of them is left exactly as it is. A file that holds the very bytes already
// needs no writing.
//
// A file the save makes new (a new wrestler's) replaces nothing at all: what stands at its
// name was never read as his, and is another's (a wrestler another copy made meanwhile).
Found Examine(const std::string& path, const std::vector<std::uint8_t>& bytes, bool onlyNew) {
    constexpr const char* kNothingWritten = "; it is left as it is, and nothing of this save was written";
    if (IsHeldUnread(path))
        return {Standing::Refused, "could not be read when the game started" + std::string(kNothingWritten),
                "It could not be read when the game started, so it was left as it is"};
    const plat::EntryKind kind = plat::entryKind(path);
    if (onlyNew && kind != plat::EntryKind::None)
        return {Standing::Refused, "stands where this save would make a new file (made since the game read the "
                                   "roster: by another copy of the game, say)" + std::string(kNothingWritten),
                "A file made since the game read the roster stands there, so it was left as it is"};
    // rename cannot put a file where a folder stands: found now, before anything is
    // written, the set is not split.
    if (kind == plat::EntryKind::Folder)
        return {Standing::Refused, "is a folder, not a file; nothing of this save was written", WhyNotWritten(EISDIR)};
    std::vector<std::uint8_t> now;
    const plat::ReadOutcome read = plat::readRegularFile(path, bytes.size(), now);
    if (read == plat::ReadOutcome::Read && now == bytes) return {Standing::Same, {}, {}};
    if (kind == plat::EntryKind::Link)
        return {Standing::Refused, "is " + LinkAndMaker(path) + ", which no save replaces or writes through" +
                                       kNothingWritten,
                "It is a link, which the game never replaces nor writes through, so it was left as it is"};
    if (kind == plat::EntryKind::Other)
        return {Standing::Refused, "is a FIFO or a device, not a file" + std::string(kNothingWritten),
                "Something that is not a file stands there, so it was left as it is"};
    if (kind == plat::EntryKind::PlainFile && FoundUnreadable(read) && read != plat::ReadOutcome::TooLarge)
        return {Standing::Refused, "cannot be read" + std::string(kNothingWritten),
                "It cannot be read, so it was left as it is"};
    return {Standing::Free, {}, {}};
}

// The journal this copy of the game writes: the folder's one where it holds the folder's
// lock, so that no other copy saves there; without the lock, one of its own, or a second
// copy's journal, written over the first's, would leave the first's set with none.
std::string OwnJournal(const std::string& folder) {
    return folder + (userFolderLock == plat::FolderLock::Taken ? kSaveJournal : plat::copysOwnName(kSaveJournal));
}

// Lands a set's journal: the folder's one over a file that stands there (under the lock,
// this copy's own, of a set it could not put in place), a copy's own only where nothing
// stands at its name: a journal there is an earlier run's, of a process of the same
// number, and its set is for the next start to finish. It is the game's own, open to the
// player alone as the lock file is: another user who could write it, through a handle he
// opened on its temporary, could name a set of his choosing to the next start.
bool LandJournal(const std::string& journal, const std::vector<std::uint8_t>& bytes) {
    return plat::writePrivateFileAtomic(journal, bytes.data(), bytes.size(),
                                        NameOf(journal) == kSaveJournal ? plat::WriteOver::WhateverFileStands
                                                                        : plat::WriteOver::Nothing);
}

// Whether a name of the folder is a set's journal: the folder's one (as every build
// before wrote it), or a copy's own.
bool IsJournalName(const std::string& name) {
    return name == kSaveJournal || plat::isCopysOwnName(name, kSaveJournal);
}

// A journal, read whole; nothing where it cannot be read or is not one of the game's.
std::optional<std::vector<JournalEntry>> ReadJournal(const std::string& journal, plat::ReadOutcome& outcome) {
    std::vector<std::uint8_t> bytes;
    outcome = plat::readRegularFile(journal, kJournalMaxBytes, bytes);
    std::vector<JournalEntry> entries;
    if (outcome != plat::ReadOutcome::Read || !ParseJournal(bytes, entries)) return std::nullopt;
    return entries;
}

// How a set's files went at a start's finish.
struct Finished {
    int landed = 0;    // put in place now
    int refused = 0;   // left as they were: something not the game's stands at the temporary's name
    int gone = 0;      // no new file at the temporary's name: it landed before the stop, or was
                       // removed since (an older build clears the temporaries it does not know),
                       // which the disk cannot tell apart
};

// Puts each new file still at its temporary's name in its file's place. Only a plain file
// can be landed: a link or anything else at a temporary's name is not the game's write.
Finished LandEntries(const std::string& folder, const std::vector<JournalEntry>& entries) {
    Finished f;
    for (const JournalEntry& e : entries) {
        const std::string temp = folder + e.temp;
        const plat::EntryKind tempKind = plat::entryKind(temp);
        if (tempKind == plat::EntryKind::None) {
            ++f.gone;
            continue;
        }
        if (tempKind == plat::EntryKind::Folder) {
            ReportFileProblem(temp, "is a folder, not a file a save wrote; it is left alone, and so is " + e.name);
            ++f.refused;
        } else if (tempKind != plat::EntryKind::PlainFile) {
            const std::string what = tempKind == plat::EntryKind::Link ? LinkAndMaker(temp) : "a pipe or a device";
            const bool removed = plat::removeFile(temp);
            ReportFileProblem(temp, "is " + what + ", not a file a save wrote; " +
                                        (removed ? "it was removed, and " : "") + e.name + " is left as it was");
            ++f.refused;
        } else if (plat::renameFile(temp, folder + e.name)) {
            ++f.landed;
        } else {
            ReportFileProblem(folder + e.name, "could not be put in place; the old file is left as it was");
            ++f.refused;
        }
    }
    return f;
}

// What the start says of a set it finished: only what the disk shows. A new file that is
// no longer at its temporary's name may have landed before the stop, or been removed since,
// leaving its old file in place; either way the file stands as the disk holds it.
void TellFinished(const std::string& journal, const Finished& f, std::size_t files) {
    const std::string of = " of " + std::to_string(files) + " files";
    const std::string gone = std::to_string(f.gone) + " no longer beside their files (landed before the stop, or "
                                                      "removed since, each file standing as it is)";
    const std::string what =
        f.refused ? std::to_string(f.landed) + of + " put in place now, " + gone + ", the others left as they were"
        : f.landed ? "it was finished: " + std::to_string(f.landed) + of + " put in place now" +
                         (f.gone ? ", " + gone : "")
                   : "none of its " + std::to_string(files) + " new files was left beside its file to put in place: "
                     "each file stands as it is, new where it landed before the stop, old where its new file was "
                     "removed since; its journal is removed";
    ReportFileProblem(journal, "a save was cut off while its files were landing; " + what);
}

// The start's finish of one journal's set (FinishLandingSet).
int FinishJournal(const std::string& folder, const std::string& journal, plat::FolderLock lock) {
    if (plat::entryKind(journal) != plat::EntryKind::PlainFile) {
        // Not one the game wrote: nothing of it is landed.
        FreeJournalName(journal);
        return 0;
    }
    plat::ReadOutcome outcome = plat::ReadOutcome::Read;
    const auto entries = ReadJournal(journal, outcome);
    if (!entries) {
        ReportFileProblem(journal, (outcome == plat::ReadOutcome::Read ? std::string("cannot be read")
                                                                       : WhyUnread(journal, outcome, kJournalMaxBytes)) +
                                       "; the save it names is dropped and the old files stand");
        plat::removeFile(journal);
        plat::flushFolder(folder);
        return 0;
    }
    // The copy that wrote the journal may be landing its set this moment: while a temporary
    // it names is one that copy may still want, the set is its own.
    if (std::any_of(entries->begin(), entries->end(), [&](const JournalEntry& e) {
            const std::string temp = folder + e.temp;
            return plat::entryKind(temp) != plat::EntryKind::None && AnotherCopyMayBeWriting(temp, lock);
        }))
        return 0;
    const Finished f = LandEntries(folder, *entries);
    plat::flushFolder(folder);
    plat::removeFile(journal);
    plat::flushFolder(folder);
    TellFinished(journal, f, entries->size());
    return f.landed;
}

}  // namespace

bool AnotherCopyMayBeWriting(const std::string& path, plat::FolderLock lock) {
    return lock != plat::FolderLock::Taken && !plat::isAbandonedWrite(path);
}

void SaveSet::add(const std::string& name, std::vector<std::uint8_t> bytes) {
    for (File& file : files_) {
        if (file.name == name) {
            file.bytes = std::move(bytes);
            return;
        }
    }
    files_.push_back({name, std::move(bytes)});
}

void SaveSet::addNew(const std::string& name, std::vector<std::uint8_t> bytes) {
    add(name, std::move(bytes));
    for (File& file : files_)
        if (file.name == name) file.onlyNew = true;
}

bool SaveSet::fail(const std::string& path, const std::string& line, const std::string& why) {
    ReportFileProblem(path, line);
    NoteSaveFailure({what_, path, why});
    return false;
}

bool SaveSet::land() {
    if (!UserFolderKept()) return false;
    TellIfUserFolderMoved();
    // Every file is looked at before anything is written: one left alone leaves the whole
    // set unwritten, never split. What a file holds already is not written again: a
    // folder that takes no writes loses nothing by it (the tournament stores the progress
    // each time it opens), and a link that leads to the very bytes stays.
    std::vector<File> changed;
    for (File& file : files_) {
        const Found found = Examine(folder_ + file.name, file.bytes, file.onlyNew);
        if (found.standing == Standing::Refused) return fail(folder_ + file.name, found.line, found.why);
        if (found.standing == Standing::Free) changed.push_back(std::move(file));
    }
    // A new file takes its name first: should one have come to stand there since the look
    // above, the set stops before any file of it is replaced.
    std::stable_partition(changed.begin(), changed.end(), [](const File& file) { return file.onlyNew; });
    files_ = std::move(changed);
    return files_.size() <= 1 ? landOne() : landSet();
}

bool SaveSet::landOne() {
    if (files_.empty()) return true;
    const File& file = files_[0];
    const std::string path = folder_ + file.name;
    if ((file.onlyNew ? plat::writeNewFileAtomic : plat::writeFileAtomic)(path, file.bytes.data(), file.bytes.size()))
        return true;
    const int error = errno;
    return fail(path, "could not be written (" + SystemWords(error, path) + "); " + LeftWords(path, 1),
                WhyNotWritten(error));
}

bool SaveSet::landSet() {
    const std::string journal = OwnJournal(folder_);
    if (!FreeJournalName(journal)) {
        return fail(journal,
                    "stands where the save's journal goes and cannot be moved aside; nothing of this save was written",
                    "Something named " + NameOf(journal) + " is in the way");
    }
    std::vector<std::string> temps;
    const std::vector<std::uint8_t> written = writeNewFiles(journal, temps);
    if (written.empty()) return false;
    const bool whole = putInPlace(temps, journal);
    plat::flushFolder(folder_);
    // Only this set's own journal goes: where another start finished the set, another
    // set's may stand there by now.
    if (whole && HoldsBytes(journal, written)) {
        plat::removeFile(journal);
        plat::flushFolder(folder_);
    }
    return whole;
}

std::vector<std::uint8_t> SaveSet::writeNewFiles(const std::string& journal, std::vector<std::string>& temps) {
    std::vector<JournalEntry> entries;
    // The file that could not be written, when one could not: the player is shown the one
    // to look at.
    std::string failed;
    int error = 0;
    for (const File& file : files_) {
        const std::string temp = plat::unfinishedPath(folder_ + file.name);
        entries.push_back({file.name, NameOf(temp)});
        // What stands at a temporary's name already is not ours, and stays.
        if (!plat::writeNewFileUnflushed(temp, folder_ + file.name, file.bytes.data(), file.bytes.size())) {
            error = errno;
            failed = folder_ + file.name;
            break;
        }
        temps.push_back(temp);
    }
    const std::vector<std::uint8_t> bytes = JournalBytes(entries);
    // The journal lands only over new files that are whole on disk: from then on the set
    // is as good as landed, whatever stops the game.
    if (failed.empty() && !plat::flushFiles(temps)) {
        error = EIO;
        failed = folder_ + files_[0].name;
    }
    if (failed.empty() && !LandJournal(journal, bytes)) {
        error = errno;
        failed = journal;
    }
    if (failed.empty()) return bytes;
    RemoveAll(temps);
    fail(failed,
         "could not be written (" + SystemWords(error, failed) + "), so none of this save's " +
             std::to_string(files_.size()) + " files was; " + LeftWords(failed, files_.size()),
         WhyNotWritten(error));
    return {};
}

bool SaveSet::dropSet(std::size_t at, const std::vector<std::string>& temps, const std::string& journal) {
    // The new files come first: those before this one were made where nothing stood, and
    // go again; nothing of the set has replaced anything, and nothing does.
    for (std::size_t j = 0; j < at; ++j)
        if (HoldsBytes(folder_ + files_[j].name, files_[j].bytes)) plat::removeFile(folder_ + files_[j].name);
    RemoveAll({temps.begin() + std::ptrdiff_t(at), temps.end()});
    plat::flushFolder(folder_);
    plat::removeFile(journal);
    return fail(folder_ + files_[at].name,
                "was made by another while this save was landing (by another copy of the game, say); it is left "
                "as it is, and nothing of this save was kept",
                "A file made since the game read the roster stands there, so it was left as it is");
}

bool SaveSet::putInPlace(const std::vector<std::string>& temps, const std::string& journal) {
    bool whole = true;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const File& file = files_[i];
        const std::string path = folder_ + file.name;
        if ((file.onlyNew ? plat::renameFileWhereNothingStands : plat::renameFile)(temps[i], path)) continue;
        const int error = errno;
        // Without the lock, another start may have finished this very set from its journal:
        // the new file is in place, and the save landed.
        if (HoldsBytes(path, file.bytes)) {
            plat::removeFile(temps[i]);
            continue;
        }
        if (file.onlyNew && error == EEXIST) return dropSet(i, temps, journal);
        ReportFileProblem(path, "could not be put in place (" + std::string(std::strerror(error)) +
                                    "); the next start tries again");
        if (whole) NoteSaveFailure({what_, path, WhyNotWritten(error)});
        whole = false;
    }
    return whole;
}

int FinishLandingSet(const std::string& folder, plat::FolderLock lock) {
    int landed = 0;
    for (const std::string& name : plat::listFolder(folder))
        if (IsJournalName(name)) landed += FinishJournal(folder, folder + name, lock);
    return landed;
}

std::vector<std::string> TemporariesOfStandingSets(const std::string& folder) {
    std::vector<std::string> temps;
    for (const std::string& name : plat::listFolder(folder)) {
        plat::ReadOutcome outcome = plat::ReadOutcome::Read;
        const auto entries = IsJournalName(name) ? ReadJournal(folder + name, outcome) : std::nullopt;
        if (entries)
            for (const JournalEntry& e : *entries) temps.push_back(e.temp);
    }
    return temps;
}
