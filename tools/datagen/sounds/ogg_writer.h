// Writes float samples (-1 .. 1) as an Ogg Vorbis file. The bytes depend only on the
// samples: the stream's serial number comes from the file name, not from a clock. A sound
// whose decoded true peak would pass the ceiling is written that much quieter: no
// generated sound clips in the player's converter, nor leaves the mix no headroom.
#pragma once

#include <string>

#include "sounds/signal.h"

namespace sounds {

constexpr double kTruePeakCeilingDb = -1.0;   // dBTP

// quality: libvorbis' VBR quality, -0.1 (smallest) .. 1.0.
bool writeOgg(const std::string& path, const Samples& mono, float quality);
bool writeOgg(const std::string& path, const Stereo& stereo, float quality);

}  // namespace sounds
