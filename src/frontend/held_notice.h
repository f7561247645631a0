// The first title's words on what the player's files hold that the game could not use
// (storage/file_as_read.h): data.dat's career slots held whole, its roster count short of
// the wrestler files, and the values a file holds that the game keeps as they stand (a
// champion, a setting): which they are, that they are kept, and each screen or step that
// lets them go.
#pragma once

#include <optional>

#include "frontend/folder_notice.h"

// The notice of what data.dat holds that the game could not read, when there is any.
std::optional<FolderNoticeWords> HeldProgressWords();

// The notice of what the settings files hold that the game could not use, when there is any.
std::optional<FolderNoticeWords> HeldSettingsWords();
