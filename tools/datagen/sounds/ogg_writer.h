// Writes float samples (-1 .. 1) as an Ogg Vorbis file. The bytes depend only on the
// samples: the stream's serial number comes from the file name, not from a clock.
#pragma once

#include <string>

#include "sounds/signal.h"

namespace sounds {

// quality: libvorbis' VBR quality, -0.1 (smallest) .. 1.0.
bool writeOgg(const std::string& path, const Samples& mono, float quality);
bool writeOgg(const std::string& path, const Stereo& stereo, float quality);

}  // namespace sounds
