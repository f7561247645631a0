// Encodes a movie file from RGB frames and PCM sound. The data generator makes the
// game's movies with it, and the tests make small movies to play back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace plat {

struct MovieSettings {
    int width = 960;
    int height = 640;
    int framesPerSecond = 24;
    int sampleRate = 44100;   // 0: no sound track
    int channels = 2;
    // The sound track compressed (AAC, or the next lossy codec this FFmpeg has) instead
    // of plain PCM: a tenth of the bytes, for a track long enough to matter.
    bool compressedSound = false;
};

class MovieWriter {
public:
    MovieWriter();
    ~MovieWriter();
    MovieWriter(const MovieWriter&) = delete;
    MovieWriter& operator=(const MovieWriter&) = delete;

    // The container follows the file name (.mov for the game's movies).
    bool open(const std::string& path, const MovieSettings& settings);
    // One frame of width x height 24-bit RGB, rows pitch bytes apart.
    bool addFrame(const std::uint8_t* rgb, int pitch);
    // Interleaved signed 16-bit sound; any amount, at any time between frames.
    bool addSound(const std::int16_t* samples, int frames);
    // Flushes and closes the file; false when anything failed along the way.
    bool close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
