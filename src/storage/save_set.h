// Files of the user folder that land as one set: a match's records (every participant's
// wrestler file and data.dat), or a new wrestler with the roster count that names it.
//
// Each file is written to a temporary beside it, and all of them are flushed to disk; a
// journal naming them is then landed (written, flushed, renamed into place, the folder
// flushed). Only then are the temporaries renamed over their files, the folder flushed
// and the journal removed. A kill at any moment leaves either no journal, and the old
// files whole, or a journal whose new files are all whole on disk: the next start
// finishes landing them (FinishLandingSet). Either way the set is all old or all new.
//
// The journal is the folder's one where this copy of the game holds the folder's lock.
// Without the lock (a filesystem that takes none), other copies may be saving into the
// folder at the same moment, and each writes a journal of its own: written over by a
// second copy's, the first's set would have none should the first be stopped before its
// files took their names.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "storage/save_failure.h"

// The journal's name in the user folder, as a copy that holds the folder's lock (and every
// build before the copies' own journals) writes it; a copy without the lock writes its own,
// this name, '-' and its process's number (plat::copysOwnName).
constexpr const char* kSaveJournal = "saves.journal";

class SaveSet {
public:
    SaveSet(std::string folder, SaveWhat what) : folder_(std::move(folder)), what_(what) {}   // ends with '/'

    // Adds a file of the folder by name; a name added again replaces what it held.
    void add(const std::string& name, std::vector<std::uint8_t> bytes);
    // Adds a file that this set makes new: whatever stands at its name (a new wrestler's,
    // made by another copy since the roster was read) is no file of this save's to replace,
    // and refuses the whole set, as a link there does.
    void addNew(const std::string& name, std::vector<std::uint8_t> bytes);

    // Lands every file, or none where a folder stands in one's place; a file that holds
    // its bytes already is left as it is. What fails is
    // reported on standard error and noted for the player's screen (NoteSaveFailure) by
    // the file that stopped it (the journal, where that could not be written), and the
    // old files stand; returns false. While this copy of the game does not keep the user
    // folder (UserFolderKept), writes nothing and says nothing (the start said so). A
    // folder standing at the journal's name is moved aside first, so that it cannot stop
    // every save. A file whose temporary is gone when its turn to take its name comes, and
    // that holds the new bytes, landed all the same: on a folder that takes no locks,
    // another start may have finished the set from its journal.
    bool land();

private:
    bool landOne();
    bool landSet();
    // The set's new files written beside their files and flushed, and the journal naming
    // them landed; its bytes, or none where anything failed (said, and nothing left).
    std::vector<std::uint8_t> writeNewFiles(const std::string& journal, std::vector<std::string>& temps);
    // The new files renamed into place; false where one could not be (said).
    bool putInPlace(const std::vector<std::string>& temps, const std::string& journal);
    // A file the set makes new found its name taken at `at`, as it was to be renamed there:
    // the set is taken back whole, its journal too (said).
    bool dropSet(std::size_t at, const std::vector<std::string>& temps, const std::string& journal);
    bool fail(const std::string& path, const std::string& line, const std::string& why);

    struct File {
        std::string name;
        std::vector<std::uint8_t> bytes;
        bool onlyNew = false;   // addNew's
    };
    std::string folder_;
    SaveWhat what_;
    std::vector<File> files_;
};

// The start's finish of every set whose journal landed but whose files had not all, the
// folder's journal's and each copy's own: each new file still in its temporary is renamed
// into place, the folder flushed and the journal removed. Only a plain file can be
// landed: a link or anything else at a temporary's name is not the game's write, and is
// removed rather than put over a file. A journal the game cannot read is removed with its
// set (the old files stand), and a folder at a journal's name is moved aside. Says on
// standard error what it did. Returns how many files it landed. A set whose temporaries
// another copy may still be writing (AnotherCopyMayBeWriting) is that copy's own, landing
// now: it and its journal are left to it, and nothing is said.
int FinishLandingSet(const std::string& folder, plat::FolderLock lock);

// Whether another copy of the game may still be writing the temporary at `path`, so that
// a start must leave it: never under the folder's lock (`lock` Taken), which keeps every
// other copy out; without it, until the process that made it has ended and nothing has
// written it for a while (plat::isAbandonedWrite).
bool AnotherCopyMayBeWriting(const std::string& path, plat::FolderLock lock);

// The temporaries that the journals standing in the folder name: a set left to the copy
// still landing it, whose temporaries go with it.
std::vector<std::string> TemporariesOfStandingSets(const std::string& folder);
