/*
 * Builds a synthetic movie's frames and sound from a Shape and writes them through the platform's
 * movie writer. The same functions let a test predict what a decoded frame or sample should be,
 * and colourIndex maps a decoded colour back to a table entry.
 */
#include "support/movie_fixture.h"

#include <cstdlib>

namespace movie_fixture {

const std::vector<Rgb> kColours = {
    {220, 30, 30}, {30, 200, 40}, {40, 50, 220}, {230, 210, 30},
    {30, 200, 210}, {210, 40, 200}, {120, 120, 120}, {240, 130, 20},
};

std::vector<std::uint8_t> framePixels(const Shape& shape, int index) {
    // The table wraps: with its 8 colours, frame 9 uses entry 1.
    const Rgb colour = kColours[std::size_t(index) % kColours.size()];
    std::vector<std::uint8_t> rgb(std::size_t(shape.width) * shape.height * 3);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            // The white block uses integer halves: at 64 by 48 it covers x below 32 and y below
            // 24.
            const bool block = x < shape.width / 2 && y < shape.height / 2;
            std::uint8_t* p = &rgb[(std::size_t(y) * shape.width + x) * 3];
            for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(block ? 255 : colour[c]);
        }
    }
    return rgb;
}

std::int16_t soundSample(std::int64_t n, int channel) {
    // For n from 0 the value stays within -15000 to 14999, so it fits in 16 bits; n = 0 gives
    // -15000 on channel 0 and -14000 on channel 1.
    return std::int16_t((n * 7 + channel * 1000) % 30000 - 15000);
}

std::vector<std::int16_t> frameSound(const Shape& shape, int index) {
    const std::int64_t first = std::int64_t(index) * shape.sampleRate / shape.framesPerSecond;
    // Frame index covers sample frames first up to last; integer division spreads the remainder so
    // consecutive frames cover each sample once: at 1000 Hz and 3 fps the frames hold 333, 333 and
    // 334.
    const std::int64_t last = std::int64_t(index + 1) * shape.sampleRate / shape.framesPerSecond;
    std::vector<std::int16_t> samples;
    for (std::int64_t n = first; n < last; ++n)
        for (int c = 0; c < shape.channels; ++c) samples.push_back(soundSample(n, c));
    return samples;
}

bool writeMovie(const std::string& path, const Shape& shape) {
    plat::MovieWriter writer;
    plat::MovieSettings settings;
    settings.width = shape.width;
    settings.height = shape.height;
    settings.framesPerSecond = shape.framesPerSecond;
    settings.sampleRate = shape.sampleRate;
    settings.channels = shape.channels;
    settings.compressedSound = shape.compressedSound;
    if (!writer.open(path, settings)) return false;
    for (int i = 0; i < shape.frames; ++i) {
        const auto rgb = framePixels(shape, i);
        if (!writer.addFrame(rgb.data(), shape.width * 3)) return false;
        // A sample rate of 0 writes pictures only.
        if (shape.sampleRate > 0) {
            const auto sound = frameSound(shape, i);
            // The writer is given sample frames, not samples: the vector's size divided by the
            // channels.
            if (!writer.addSound(sound.data(), int(sound.size()) / shape.channels)) return false;
        }
    }
    return writer.close();
}

Rgb pixelAt(const std::uint8_t* rgb, int pitch, int x, int y) {
    const std::uint8_t* p = rgb + std::size_t(y) * std::size_t(pitch) + std::size_t(x) * 3;
    return {p[0], p[1], p[2]};
}

bool near(const Rgb& a, const Rgb& b, int tolerance) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > tolerance) return false;
    return true;
}

int colourIndex(const Rgb& colour) {
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (near(colour, kColours[i])) return int(i);
    return -1;
}

}  // namespace movie_fixture
