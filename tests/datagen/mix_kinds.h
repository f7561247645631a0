// The data folder's sounds by their kind in the mix: what the game's catalogue loads, and
// the match music, which a match chooses at its set-up.
#pragma once

#include <string>
#include <vector>

#include "state/sound_mix.h"

namespace sound_check {

// The files of one kind, within the data folder ("sfx/hit1.ogg"); the silent entrance
// theme is no sound to measure and is left out.
std::vector<std::string> SoundsOfKind(SoundKind kind);

}  // namespace sound_check
