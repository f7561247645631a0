// The first title's words on career slots that data.dat holds as the game could not read
// them (storage/progress_file.h): which they are, that they are kept, and what the player
// may do about them.
#pragma once

#include <optional>
#include <string>

#include "frontend/folder_notice.h"

// The notice of the held slots, when there are any.
std::optional<FolderNoticeWords> HeldCareerSlotWords();

// Beside files that could not be read, which the notice names first, the headline counts
// the held slots too: " AND A CAREER", " AND 2 CAREERS", or "" for none. (The panel has no
// room for a fifth line below the title's menu.)
std::string HeldCareerSlotsBeside();
