/*
 * Decodes Ogg Vorbis sound held whole in memory, feeding libvorbisfile through callbacks that
 * read, seek and tell over a byte vector. decodeOgg opens the bytes once, reports rate, channels
 * and length, and on request decodes everything to interleaved signed 16-bit little-endian
 * samples. OggStream keeps the bytes, the reader pointing into them and the decoder state in one
 * heap block, so the reader stays valid while the stream lives. Only one or two channels at a
 * positive rate are accepted.
 */
#include "platform/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

namespace plat::detail {
namespace {

struct MemoryReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t pos = 0;
};

size_t readMem(void* ptr, size_t size, size_t count, void* source) {
    auto* m = static_cast<MemoryReader*>(source);
    const std::size_t left = m->bytes->size() - m->pos;
    // Counts whole items only and guards size 0: with size 4 and 10 bytes left, two items (8
    // bytes) are copied and 2 is returned.
    const std::size_t n = size == 0 ? 0 : std::min(left / size, count);
    std::memcpy(ptr, m->bytes->data() + m->pos, n * size);
    m->pos += n * size;
    return n;
}

int seekMem(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemoryReader*>(source);
    long long base = 0;
    if (whence == SEEK_CUR) base = static_cast<long long>(m->pos);
    if (whence == SEEK_END) base = static_cast<long long>(m->bytes->size());
    const long long target = base + offset;
    // A target exactly at the end is allowed, as with a file; one before the start or past the end
    // gives -1.
    if (target < 0 || target > static_cast<long long>(m->bytes->size())) return -1;
    m->pos = static_cast<std::size_t>(target);
    return 0;
}

long tellMem(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

}  // namespace

bool decodeOgg(const std::vector<std::uint8_t>& file, bool wantSamples, DecodedSound& out) {
    MemoryReader reader{&file, 0};
    OggVorbis_File vf;
    // No close callback, since the bytes belong to the caller.
    const ov_callbacks callbacks{readMem, seekMem, nullptr, tellMem};
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) return false;
    const vorbis_info* info = ov_info(&vf, -1);
    bool ok = info && info->channels > 0 && info->channels <= 2 && info->rate > 0;
    if (ok) {
        out.sampleRate = int(info->rate);
        out.channels = info->channels;
        out.seconds = ov_time_total(&vf, -1);
        if (out.seconds < 0) out.seconds = 0;
        out.samples.clear();
    }
    if (ok && wantSamples) {
        char buffer[16384];
        int section = 0;
        for (;;) {
            const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
            // A hole is a gap in the data and decoding goes on past it; any other negative result
            // fails the whole decode.
            if (got == OV_HOLE) continue;
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0) break;
            const std::size_t old = out.samples.size();
            out.samples.resize(old + std::size_t(got) / 2);
            std::memcpy(out.samples.data() + old, buffer, std::size_t(got) / 2 * 2);
        }
        // The length is recomputed from what was decoded: 88200 samples of stereo at 44100 give
        // one second.
        if (ok) out.seconds = double(out.samples.size()) / out.channels / out.sampleRate;
    }
    ov_clear(&vf);
    return ok;
}

struct OggStream::State {
    Bytes bytes;
    MemoryReader reader;
    OggVorbis_File vf{};
};

OggStream::OggStream(Bytes file) : state_(std::make_unique<State>()) {
    if (!file) return;
    state_->bytes = std::move(file);
    state_->reader = MemoryReader{state_->bytes.get(), 0};
    const ov_callbacks callbacks{readMem, seekMem, nullptr, tellMem};
    if (ov_open_callbacks(&state_->reader, &state_->vf, nullptr, 0, callbacks) != 0) return;
    const vorbis_info* info = ov_info(&state_->vf, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        ov_clear(&state_->vf);
        return;
    }
    rate_ = int(info->rate);
    channels_ = info->channels;
    open_ = true;
}

OggStream::~OggStream() {
    if (open_) ov_clear(&state_->vf);
}

int OggStream::read(std::int16_t* out, int maxFrames) {
    if (!open_) return 0;
    const int frameBytes = channels_ * 2;
    int bytes = 0;
    const int want = maxFrames * frameBytes;
    while (bytes < want) {
        int section = 0;
        const long got = ov_read(&state_->vf, reinterpret_cast<char*>(out) + bytes, want - bytes, 0, 2, 1, &section);
        if (got == OV_HOLE) continue;
        // Stops at the end of the sound or on an error; a short read still returns whole frames
        // only.
        if (got <= 0) break;
        bytes += int(got);
    }
    return bytes / frameBytes;
}

bool OggStream::rewind() { return open_ && ov_pcm_seek(&state_->vf, 0) == 0; }

}  // namespace plat::detail
