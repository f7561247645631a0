// Ogg Vorbis files decoded from memory.
#pragma once

#include <cstdint>
#include <vector>

namespace plat::detail {

struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0;
    std::vector<std::int16_t> samples;   // interleaved; empty when only the length was asked
};

// wantSamples false reads only the header and the length (the silent sink needs no more).
bool decodeOgg(const std::vector<std::uint8_t>& file, bool wantSamples, DecodedSound& out);

}  // namespace plat::detail
