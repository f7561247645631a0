#include "storage/save_failure.h"

#include <cerrno>
#include <cstring>

namespace {
std::optional<SaveFailure> g_unshown;

// Which failure says more: the match's records hold the progress and the wrestlers.
int Weight(SaveWhat what) {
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
    if (g_unshown && Weight(g_unshown->what) >= Weight(failure.what)) return;
    g_unshown = std::move(failure);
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
