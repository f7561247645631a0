// Files of the user folder that land as one set: a match's records (every participant's
// wrestler file and data.dat), or a new wrestler with the roster count that names it.
//
// Each file is written to a temporary beside it, and all of them are flushed to disk; a
// journal naming them is then landed (written, flushed, renamed into place, the folder
// flushed). Only then are the temporaries renamed over their files, the folder flushed
// and the journal removed. A kill at any moment leaves either no journal, and the old
// files whole, or a journal whose new files are all whole on disk: the next start
// finishes landing them (FinishLandingSet). Either way the set is all old or all new.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The journal's name in the user folder.
constexpr const char* kSaveJournal = "saves.journal";

class SaveSet {
public:
    explicit SaveSet(std::string folder) : folder_(std::move(folder)) {}   // ends with '/'

    // Adds a file of the folder by name; a name added again replaces what it held.
    void add(const std::string& name, std::vector<std::uint8_t> bytes);

    // Lands every file, or none where a folder stands in one's place. Reports on standard
    // error what fails and returns false; while the user folder cannot be used, writes
    // nothing and says nothing (the start said so).
    bool land();

private:
    std::string folder_;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files_;
};

// One file of the user folder replaced atomically, the folder flushed after its rename.
// Nothing is written while the user folder cannot be used. A failure is reported on
// standard error.
bool SaveUserFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The start's finish of a set whose journal landed but whose files had not all: each new
// file still in its temporary is renamed into place, the folder flushed and the journal
// removed. A journal the game cannot read is removed with its set: the old files stand.
// Says on standard error what it did. Returns how many files it landed.
int FinishLandingSet(const std::string& folder);
