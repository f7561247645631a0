// Where the game's folders are, and the user folder's upkeep at start-up: the first-run
// copy and the clearing of saves that never finished.
#pragma once

#include <string>

#include "state/data_folder.h"

extern std::string appName;       // the folder that holds the program
extern std::string appSupport;    // the user folder, ends with '/'
extern std::string appResource;   // the template user folder, ends with '/'

// Sets appName, appData, appSupport and appResource from the platform's folders: the
// data folder and its template beside the executable, the user folder under
// $XDG_DATA_HOME (never the working folder).
void FormFolderPaths();

enum class UserFolderState {
    Copied,       // there was nothing at the path: the template was copied whole
    Repaired,     // the folder existed and lacked some template files: those were copied in
    Complete,     // the folder existed and held every template file
    NotAFolder,   // a file stands at the path: nothing can be copied or saved there
    CopyFailed,   // the copy could not be finished (no template, disk full, no rights)
};

// Makes sure the user folder holds every file of the template: copies the template when
// nothing exists at `support` (whole, through a temporary folder, so that a copy cut off
// by a crash is never taken for the user folder; file by file where that cannot be done),
// and copies in any template file missing from an existing folder. Never overwrites a
// file. Problems are reported on standard error.
UserFolderState PrepareUserFolder(const std::string& support, const std::string& resource);

// The start's step for the user folder at appSupport: PrepareUserFolder, then
// FinishLandingSet and ClearUnfinishedSaves.
UserFolderState OpenUserFolder();

// Removes the temporary files that a save cut off before its rename left in `support`
// (the saved file itself is then the old one, whole). Each is named on standard error.
// Returns how many were removed.
int ClearUnfinishedSaves(const std::string& support);
