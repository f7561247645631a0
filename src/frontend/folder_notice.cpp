#include "frontend/folder_notice.h"

#include "frontend/notice_panel.h"
#include "storage/folders.h"

bool folderNoticeGiven = false;

bool FolderNoticeDue() { return !UserFolderUsable() && !folderNoticeGiven; }

void DrawFolderNotice() {
    const NoticeLine lines[] = {
        {"The game cannot keep your files in its folder:", kWhite},
        {unusableUserFolder, kNoticePathGold},
        {"You are playing the original roster, and no change you make is kept.", kHelpGrey},
    };
    DrawNoticePanel("NOTHING WILL BE SAVED", lines);
}
