// Renders a movie's frames on every core and hands them, in order, to the game's movie
// encoder together with the soundtrack.
#pragma once

#include <functional>
#include <string>

#include "movies/painter.h"
#include "sounds/signal.h"

namespace movies {

struct MovieScript {
    double seconds = 0;
    // Draws the whole frame at a time in seconds. It must depend on nothing but the
    // time, since frames are drawn out of order on several threads.
    std::function<void(Painter&, double)> draw;
    // 44100 Hz stereo, as long as the movie; empty for a movie without sound.
    sounds::Stereo soundtrack;
    bool compressedSound = false;   // AAC in the file rather than PCM
};

bool writeMovie(const std::string& path, const MovieScript& script);

}  // namespace movies
