#include "storage/save_set.h"

#include <algorithm>
#include <sstream>

#include "platform/files.h"
#include "storage/folders.h"
#include "storage/int_fields.h"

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

void RemoveAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) plat::removeFile(path);
}

}  // namespace

void SaveSet::add(const std::string& name, std::vector<std::uint8_t> bytes) {
    for (auto& file : files_) {
        if (file.first == name) {
            file.second = std::move(bytes);
            return;
        }
    }
    files_.emplace_back(name, std::move(bytes));
}

bool SaveSet::land() {
    if (!UserFolderUsable()) return false;
    // rename cannot put a file where a folder stands: found now, before anything is
    // written, the set is not split.
    for (const auto& file : files_) {
        if (plat::fileType(folder_ + file.first) != plat::FileType::Folder) continue;
        ReportFileProblem(folder_ + file.first, "is a folder, not a file; nothing of this save was written");
        return false;
    }
    if (files_.size() <= 1) return files_.empty() || SaveUserFile(folder_ + files_[0].first, files_[0].second);

    std::vector<JournalEntry> entries;
    std::vector<std::string> temps;
    bool written = true;
    for (const auto& [name, bytes] : files_) {
        temps.push_back(plat::unfinishedPath(folder_ + name));
        entries.push_back({name, NameOf(temps.back())});
        if (!(written = plat::writeFileUnflushed(temps.back(), bytes.data(), bytes.size()))) break;
    }
    const std::vector<std::uint8_t> journal = JournalBytes(entries);
    // The journal lands only over new files that are whole on disk: from then on the set
    // is as good as landed, whatever stops the game.
    if (!written || !plat::flushFiles(temps) ||
        !plat::writeFileAtomic(folder_ + kSaveJournal, journal.data(), journal.size())) {
        RemoveAll(temps);
        ReportFileProblem(folder_ + files_[0].first, "could not be written, nor the " + std::to_string(files_.size() - 1) +
                                                         " other files saved with it; the old files are left as they were");
        return false;
    }
    bool whole = true;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (plat::renameFile(temps[i], folder_ + files_[i].first)) continue;
        ReportFileProblem(folder_ + files_[i].first, "could not be put in place; the next start tries again");
        whole = false;
    }
    plat::flushFolder(folder_);
    if (whole) {
        plat::removeFile(folder_ + kSaveJournal);
        plat::flushFolder(folder_);
    }
    return whole;
}

bool SaveUserFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (!UserFolderUsable()) return false;
    if (plat::writeFileAtomic(path, bytes.data(), bytes.size())) return true;
    ReportFileProblem(path, "could not be written; the old file is left as it was");
    return false;
}

int FinishLandingSet(const std::string& folder) {
    const std::string journal = folder + kSaveJournal;
    std::vector<std::uint8_t> bytes;
    const plat::ReadOutcome outcome = plat::readRegularFile(journal, kJournalMaxBytes, bytes);
    if (outcome == plat::ReadOutcome::Missing) return 0;
    std::vector<JournalEntry> entries;
    if (outcome != plat::ReadOutcome::Read || !ParseJournal(bytes, entries)) {
        ReportFileProblem(journal, (outcome == plat::ReadOutcome::Read ? std::string("cannot be read")
                                                                       : WhyUnread(outcome, kJournalMaxBytes)) +
                                       "; the save it names is dropped and the old files stand");
        plat::removeFile(journal);
        plat::flushFolder(folder);
        return 0;
    }
    int landed = 0;
    for (const JournalEntry& e : entries) {
        // A temporary already gone was renamed before the stop.
        if (plat::fileType(folder + e.temp) != plat::FileType::File) continue;
        if (plat::renameFile(folder + e.temp, folder + e.name))
            ++landed;
        else
            ReportFileProblem(folder + e.name, "could not be put in place; the old file is left as it was");
    }
    plat::flushFolder(folder);
    plat::removeFile(journal);
    plat::flushFolder(folder);
    ReportFileProblem(journal, "a save was cut off while its files were landing; it was finished (" +
                                   std::to_string(landed) + " of " + std::to_string(entries.size()) +
                                   " files put in place now)");
    return landed;
}
