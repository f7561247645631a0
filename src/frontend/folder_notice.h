// The notice on the first title screen when the start found that saves will not land: the
// user folder cannot be used (another user's among others), another copy of the game holds
// it (or the game cannot tell who does), or a file in it could not be read; or that they
// land where others may change them. The player learns, once and before playing, what is
// not kept and what to do.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/notice_panel.h"

// Set once the title menu that showed the notice has been left: it is not shown again.
extern bool folderNoticeGiven;

// What the notice says, if the start found anything to tell: the folder that cannot be
// used, or else another copy holding it, or a lock whose holder the game cannot tell
// (nothing is saved in any of these, so that is all there is to tell), or else the first
// file that could not be read, with what mends it, or else what data.dat holds as the game
// could not read it (career slots, a champion, the completed flag, a count of matches), or
// else a folder open to others.
struct FolderNoticeWords {
    std::string headline;
    std::vector<NoticeLine> lines;
};
std::optional<FolderNoticeWords> FolderNotice();

// Whether the title menu opening now shows the notice.
bool FolderNoticeDue();

// The panel over the foot of the title screen.
void DrawFolderNotice();
