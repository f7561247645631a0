// What a QuickTime or MP4 movie's header says about it, read without the movie libraries:
// enough for a run that shows none of its pictures to play it against the clock, so that
// such a run never loads the libraries. Internal to src/platform/.
#pragma once

#include <string>

namespace plat {

struct MovieFacts {
    int width = 0, height = 0;   // the picture track's stored size
    double duration = 0;         // seconds, as the file states it
    double frameDuration = 0;    // seconds between pictures
    int sampleRate = 0;          // 0 with no sound track
    int channels = 0;            // the sound as handed out: at most two
};

// True when the header states every fact plainly: one picture track with a constant
// frame rate and no reordered pictures, edits that only trim a track's start, a length,
// and sample tables that stay inside the file. A file that leaves any of it to be found
// by decoding gives false, and is opened with the libraries.
bool readMovieFacts(const std::string& path, MovieFacts& facts);

}  // namespace plat
