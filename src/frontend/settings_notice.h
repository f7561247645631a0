// The first title's words on what the settings files hold that the game could not use
// (storage/settings_files.h): which settings they are, that the game keeps what the files
// hold there, and where the player sets them again.
#pragma once

#include <optional>

#include "frontend/folder_notice.h"

// The notice of what the settings files hold that the game could not use, when there is any.
std::optional<FolderNoticeWords> HeldSettingsWords();
