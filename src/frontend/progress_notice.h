// The first title's words on what data.dat holds that the game could not read
// (storage/progress_file.h): career slots held whole, and single values (a champion, the
// completed flag, a count of matches): which they are, that they are kept, and what the
// player may do about them.
#pragma once

#include <optional>
#include <string>

#include "frontend/folder_notice.h"

// The notice of what data.dat holds that the game could not read, when there is any.
std::optional<FolderNoticeWords> HeldProgressWords();
