// Small movies made on the spot for the player's tests: each frame is a flat colour
// from a table with a white block in its top-left quarter, so a test can tell frames
// apart, check their colours and see that the picture is the right way up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "movies/movie_writer.h"

namespace movie_fixture {

using Rgb = std::array<int, 3>;

// Distinct, saturated colours that survive YUV 4:2:0 well; frame i uses entry i % size.
extern const std::vector<Rgb> kColours;

struct Shape {
    int width = 64;
    int height = 48;
    int framesPerSecond = 10;
    int frames = 10;
    int sampleRate = 0;   // 0: no sound
    int channels = 2;
    bool compressedSound = false;
};

// The picture of frame `index`, width*3 bytes per row.
std::vector<std::uint8_t> framePixels(const Shape& shape, int index);
// The sound that goes with frame `index`: a ramp that encodes the frame and sample
// number, so a test can find where in the movie a stretch of sound comes from.
std::vector<std::int16_t> frameSound(const Shape& shape, int index);
// Sample value at sample frame n, channel c (what frameSound writes).
std::int16_t soundSample(std::int64_t n, int channel);

// Writes the movie; false when the writer failed.
bool writeMovie(const std::string& path, const Shape& shape);

// The colour at (x, y) of a decoded RGB buffer.
Rgb pixelAt(const std::uint8_t* rgb, int pitch, int x, int y);
// True when two colours agree within the codec's tolerance.
bool near(const Rgb& a, const Rgb& b, int tolerance = 16);
// Which frame's colour this is, or -1.
int colourIndex(const Rgb& colour);

}  // namespace movie_fixture
