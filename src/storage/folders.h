// Where the game's folders are, and the user folder's upkeep at start-up: the first-run
// copy and the clearing of saves that never finished.
#pragma once

#include <string>

#include "platform/files.h"
#include "state/data_folder.h"

extern std::string appName;       // the folder that holds the program
extern std::string appSupport;    // the user folder, ends with '/'
extern std::string appResource;   // the template user folder, ends with '/'
// The user folder's path when it cannot be used (a file, a device or a link that leads
// nowhere in its place, a folder closed to the user), empty while it is in use. In its
// place appSupport then names the template: the game plays on the template's roster and
// saves nothing.
extern std::string unusableUserFolder;
// Why the user folder cannot be used, as standard error said it after its path ("cannot be
// opened or made (Permission denied)"), for the title's notice; empty where it is another
// user's (foreignUserFolder tells that) or is used.
extern std::string unusableUserFolderWhy;
inline bool UserFolderUsable() { return unusableUserFolder.empty(); }
// Where the user folder cannot be used because it is another user's, or, for root, lies in
// a folder of another user's (under his home, say): that folder and whose it is. Nothing is
// made or changed there: root's rights would let it, and what root made would be closed to
// the user whose home it is. A link of another user's at the user folder's name is his
// too, wherever it leads. Empty folder otherwise.
struct ForeignFolder {
    std::string folder;   // ends with '/'
    std::string owner;    // his login name
    bool link = false;    // a link of his stands at the folder's name, or on the way to it
    std::string through;  // that link, where it is on the way rather than at the name
    bool yoursToRemove = false;   // the link stands in a folder of the player's own
};
extern ForeignFolder foreignUserFolder;
// The user folder is the player's own, but others may add, replace and remove files in it
// (by its mode, or a group with other members): it is used, and the start tells him.
extern bool userFolderOpenToOthers;
// The folder that holds the user folder, where users besides the player may rename what it
// holds (plat::othersMayRenameIn): one could move his folder aside before a later start and
// put another folder of his in its place, which that start would take for his. The start
// tells him. Empty folder otherwise.
struct RenamableParent {
    std::string folder;   // ends with '/'
    std::string owner;    // where it is another user's (not root's), who may rename in it
};
extern RenamableParent userFolderParentOpen;
// The user folder's lock file: the player's own, closed to everyone else.
constexpr const char* kUserFolderLock = "kestrova.lock";
// What the start found of the user folder's lock (Taken before any start). Taken, or
// Unsupported on a filesystem that takes no locks, lets this copy keep the folder.
// HeldElsewhere: another copy of the game holds it, which started first and still runs.
// HeldUnknown or NotLockable: who holds it, or whether anyone does, cannot be told. Saves
// of another copy may then be under way at any moment, so this copy reads the folder and
// writes nothing into it: no save, no file put back, nothing of the other's cleared.
extern plat::FolderLock userFolderLock;
// Whether saves land in the user folder in this run: it can be used, and this copy of the
// game keeps it. When not, the start told the player, and each save writes nothing and
// says nothing.
inline bool UserFolderKept() {
    return UserFolderUsable() &&
           (userFolderLock == plat::FolderLock::Taken || userFolderLock == plat::FolderLock::Unsupported);
}

// Sets appName, appData, appSupport and appResource from the platform's folders: the
// data folder and its template beside the executable, the user folder under
// $XDG_DATA_HOME (never the working folder).
void FormFolderPaths();

enum class UserFolderState {
    Copied,       // there was nothing at the path, or a folder without any of the template's
                  // files: the template was copied whole
    Repaired,     // the folder held the player's files and lacked some of the template's:
                  // those were copied in, each said on standard error
    Complete,     // the folder existed and held every template file
    NotAFolder,   // a file or a device stands at the path: nothing can be copied or saved there
    Unreadable,   // no folder there can be opened: a link that leads nowhere or round in a
                  // loop, a folder closed to the user, a place where none can be made
    CopyFailed,   // the copy could not be finished (no template, disk full, no rights)
    AnotherUsers, // the folder is another user's, or root's start would make it in one (see
                  // foreignUserFolder): nothing was made, copied or locked there
    HeldByAnotherCopy,   // another copy of the game holds the folder: nothing was copied
                         // into it
    HeldUnclear,         // the folder's lock is held, or cannot be taken, and the game cannot
                         // tell by whom: nothing was copied into it
};

// Makes sure the user folder holds the template's files: copies the template when nothing
// exists at `support` (whole, through a temporary folder, so that a copy cut off by a
// crash is never taken for the user folder; file by file where that cannot be done) or
// when the folder there holds none of its files, and copies into a folder of the
// player's any template file of which nothing at all stands there, saying so on standard
// error. What stands at a name (a file, a link, even one that leads nowhere) is never
// replaced. data.dat is not copied into a folder of the player's: the template's roster
// count and career would hide the player's own wrestlers, which the roster is counted
// from instead until the game next writes it. Problems are reported on standard error.
//
// The folder must be the player's own: one of another user's is not used, and root makes
// nothing in a folder of another user's (foreignUserFolder). One of his that others may
// write into is used, and said (userFolderOpenToOthers).
//
// One copy of the game at a time keeps the folder: once the folder stands, the start takes
// the lock on its lock file (plat::lockFolder, userFolderLock), held until the program
// ends, and copies nothing into it where another copy holds it or where it cannot tell. A
// lock from an earlier call is let go first, as at a new start. A folder on a filesystem
// that takes no locks, or where no lock file can be made, is kept without a lock (said on
// standard error).
UserFolderState PrepareUserFolder(const std::string& support, const std::string& resource);

// The start's step for the user folder at appSupport: PrepareUserFolder, then, where this
// copy keeps the folder, KeepUserFolder; where another copy holds it or the game cannot
// tell, nothing more; where it cannot be used, the game turns to the template
// (unusableUserFolder). Says on standard error what it found.
UserFolderState OpenUserFolder();

// Where the user folder's path no longer leads to the folder the start held, says once on
// standard error what became of it: moved elsewhere (the game's files stay in it, and where
// that is now), or gone (removed, or moved to another disk); and whether something else was
// put at its name, which gets nothing of the game's. Saves ask it before they write.
void TellIfUserFolderMoved();

// Whether the folder the start held is gone (removed, or moved to another disk) since: its
// files' readers then play on what the game read from it, and each save fails. Says so
// once on standard error (TellIfUserFolderMoved).
bool UserFolderGone();

// What a start that keeps the folder finishes or clears of earlier runs: FinishLandingSet,
// then ClearUnfinishedSaves, as its lock allows.
void KeepUserFolder(const std::string& support, plat::FolderLock lock);

// Removes the temporary files that a save cut off before its rename left in `support`
// (the saved file itself is then the old one, whole), and whatever else stands at a
// temporary's name in a save's way (a link, a pipe, another user's file). Each is named on
// standard error as what it was.
// Under the folder's lock (Taken) every one is cut off: no other copy of the game may save
// there. Without it, only those that no copy can still be writing (AnotherCopyMayBeWriting)
// go. Those that a standing journal names stay with their set (FinishLandingSet left it to
// the copy landing it). Returns how many were removed.
int ClearUnfinishedSaves(const std::string& support, plat::FolderLock lock);
