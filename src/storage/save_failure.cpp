/*
 * Keeps at most one failed save waiting for a screen, choosing among several by how much each
 * lost, and turns the disk's state and system error numbers into words.
 */
#include "storage/save_failure.h"

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "storage/folders.h"

namespace {
std::optional<SaveFailure> g_unshown;

// Which failure says more: the match's records hold the progress and the wrestlers.
int Weight(SaveWhat what) {
    // A match's records weigh 3, a wrestler 2, the progress 1, the settings 0, so a settings
    // failure never displaces one already waiting.
    switch (what) {
    case SaveWhat::MatchRecords: return 3;
    case SaveWhat::Wrestler:
    case SaveWhat::NewWrestler: return 2;
    case SaveWhat::Progress: return 1;
    case SaveWhat::Settings: break;
    }
    return 0;
}
}  // namespace

const std::optional<SaveFailure>& UnshownSaveFailure() { return g_unshown; }

void SaveFailureShown() { g_unshown.reset(); }

void NoteSaveFailure(SaveFailure failure) {
    // What the save left is found now, at the failure, even when this failure is then dropped.
    failure.left = LeftAt(failure.path);
    // An equal weight keeps the first: of two wrestler failures, the earlier one is shown.
    if (g_unshown && Weight(g_unshown->what) >= Weight(failure.what)) return;
    g_unshown = std::move(failure);
}

SaveLeft LeftAt(const std::string& path) {
    if (UserFolderGone()) return SaveLeft::FolderGone;
    // Anything standing at the path, a folder or link included, counts as the old file.
    return plat::entryKind(path) == plat::EntryKind::None ? SaveLeft::NoFile : SaveLeft::OldFile;
}

std::string LeftWords(const std::string& path, std::size_t files) {
    const bool one = files == 1;
    switch (LeftAt(path)) {
    case SaveLeft::FolderGone:
        return one ? "the old file went with the folder" : "the old files went with the folder";
    case SaveLeft::NoFile:
        if (one) return "no file stood there, and none does now";
        break;
    case SaveLeft::OldFile: break;
    }
    return one ? "the old file is left as it was" : "the old files are left as they were";
}

std::string WhyNotWritten(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "The folder is read-only";
    case EROFS: return "The disk is read-only";
    case ENOSPC:
    case EDQUOT: return "The disk is full";
    case EISDIR: return "A folder stands where the file should be";
    case ENOENT:
    case ENOTDIR: return "The folder is no longer there";
    case EIO: return "The disk reported an error";
    case EEXIST: return "Something the game did not make stands where the save writes its new copy";
    default: break;
    }
    return std::string("The system said: ") + std::strerror(error);
}
