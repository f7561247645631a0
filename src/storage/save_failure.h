// A save that did not land, kept until a screen has shown it to the player: the old files
// stand (or, where the folder is gone, nothing does), and the player must not believe
// that a wrestler or a result was kept.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

enum class SaveWhat {
    Wrestler,       // the editor's save of one wrestler
    NewWrestler,    // the editor's save of a wrestler the roster did not have yet
    MatchRecords,   // the end of a match: every participant's record and the progress
    Progress,       // data.dat alone: the career, the champions
    Settings,       // the options, the keys and buttons, the display mode
};

// What a save that landed nothing leaves at the file it stopped at: the old file; no file,
// where none stood there; or nothing at all, where the user folder is gone since the start
// (UserFolderGone), its files with it.
enum class SaveLeft { OldFile, NoFile, FolderGone };

struct SaveFailure {
    SaveWhat what;
    std::string path;   // the file that could not be written
    std::string why;    // in a few words a player understands: "The folder is read-only"
    SaveLeft left = SaveLeft::OldFile;   // found when it is noted
};

// The failed save that no screen has shown yet, if any.
const std::optional<SaveFailure>& UnshownSaveFailure();
// A screen showed it and was left.
void SaveFailureShown();

// The savers note each failure, and what it left (SaveLeft) is found then. One that comes
// while another waits to be shown is kept only when it is about more (a match's records
// over the progress that the tournament then fails to store): the player is told once, of
// the most that was lost.
void NoteSaveFailure(SaveFailure failure);

// What a save that landed nothing left at `path`, where it stopped, found now.
SaveLeft LeftAt(const std::string& path);
// Standard error's words for it, after the failure's own: of the old file, or of the old
// files of a set of `files` (whatever stands at the one that stopped it).
std::string LeftWords(const std::string& path, std::size_t files);

// Why a write failed, from the system's error number, in a player's words.
std::string WhyNotWritten(int error);
