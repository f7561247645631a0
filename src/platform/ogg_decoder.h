// Ogg Vorbis files decoded from memory.
#pragma once

#include <cstdint>
#include <memory>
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

// An Ogg Vorbis file read a little at a time from memory, for sounds too long to hold
// decoded. The file's bytes are shared with every other play of the same sound.
class OggStream {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    // Not open when the bytes are not a mono or stereo Ogg Vorbis file.
    explicit OggStream(Bytes file);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    bool open() const { return open_; }
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    // Up to maxFrames interleaved frames into out; fewer only at the end of the file (or a
    // fault in it), 0 once there is nothing left.
    int read(std::int16_t* out, int maxFrames);
    // Back to the first frame; false when the file cannot seek.
    bool rewind();

private:
    struct State;
    std::unique_ptr<State> state_;
    bool open_ = false;
    int rate_ = 0, channels_ = 0;
};

}  // namespace plat::detail
