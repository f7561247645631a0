// The notice on the first title screen when the user folder cannot be used: the player
// learns, once, that the game plays on the original roster and keeps nothing.
#pragma once

// Set once the title menu that showed the notice has been left: it is not shown again.
extern bool folderNoticeGiven;

// Whether the title menu opening now shows the notice.
bool FolderNoticeDue();

// The panel over the foot of the title screen.
void DrawFolderNotice();
