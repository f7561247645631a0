#include "frontend/folder_notice.h"

#include "storage/folders.h"

bool folderNoticeGiven = false;

namespace {

FolderNoticeWords UnusableFolderWords() {
    return {"NOTHING WILL BE SAVED",
            {{"The game cannot keep your files in its folder:", kWhite},
             {unusableUserFolder, kNoticePathGold},
             {"You are playing the original roster, and no change you make is kept.", kHelpGrey}}};
}

FolderNoticeWords AnotherCopyWords() {
    return {"NOTHING WILL BE SAVED",
            {{"Another copy of the game, started before this one, is using your folder:", kWhite},
             {appSupport, kNoticePathGold},
             {"This copy plays your roster, but no change you make in it is kept.", kWhite},
             {"Close it and play in the other, or close both and start the game again.", kHelpGrey}}};
}

}  // namespace

std::optional<FolderNoticeWords> FolderNotice() {
    if (!UserFolderUsable()) return UnusableFolderWords();
    if (anotherCopyHoldsUserFolder) return AnotherCopyWords();
    return std::nullopt;
}

bool FolderNoticeDue() { return !folderNoticeGiven && FolderNotice().has_value(); }

void DrawFolderNotice() {
    if (const auto words = FolderNotice()) DrawNoticePanel(words->headline, words->lines);
}
