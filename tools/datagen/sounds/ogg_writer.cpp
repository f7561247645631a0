#include "sounds/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/ogg_decoder.h"
#include "sounds/true_peak.h"

namespace sounds {
namespace {

int serialFor(const std::string& path) {
    unsigned h = 2166136261u;
    for (unsigned char c : path.substr(path.find_last_of('/') + 1)) h = (h ^ c) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

using Bytes = std::vector<std::uint8_t>;

void writePage(Bytes& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Writes the pages of every packet the encoder has finished.
void writeFinishedPackets(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, Bytes& file) {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&stream, &page) != 0) writePage(file, page);
        }
    }
}

// Hands the encoder the channels at `gain` a chunk at a time, then the end of the stream.
void encodeSamples(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
                   const Samples* const* channels, int channelCount, float gain, Bytes& file) {
    const long total = static_cast<long>(channels[0]->size());
    constexpr long kChunk = 4096;
    long done = 0;
    bool finished = false;
    while (!finished) {
        const long n = std::min(kChunk, total - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (int c = 0; c < channelCount; ++c)
                for (long i = 0; i < n; ++i)
                    buffer[c][i] = std::clamp(gain * (*channels[c])[static_cast<size_t>(done + i)], -1.0f, 1.0f);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0);   // end of stream
            finished = true;
        }
        writeFinishedPackets(dsp, block, stream, file);
    }
}

// The file's bytes for the channels at `gain`; empty when the encoder refuses.
Bytes encode(const std::string& path, const Samples* const* channels, int channelCount, float quality, float gain) {
    Bytes file;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channelCount, kRate, quality) != 0) {
        vorbis_info_clear(&info);
        return file;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "kestrova_datagen");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serialFor(path));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) writePage(file, page);
    encodeSamples(dsp, block, stream, channels, channelCount, gain, file);
    while (ogg_stream_flush(&stream, &page) != 0) writePage(file, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

// The true peak of the file as the game decodes it: the encoder's small errors add up
// to peaks the samples it was given did not have.
double decodedTruePeak(const Bytes& file) {
    plat::detail::DecodedSound decoded;
    if (!plat::detail::decodeOgg(file, true, decoded) || decoded.channels <= 0) return 0;
    std::vector<float> frames(decoded.samples.size());
    for (size_t i = 0; i < frames.size(); ++i) frames[i] = float(decoded.samples[i]) / 32768.0f;
    TruePeakMeter meter(decoded.channels);
    meter.add(frames.data(), frames.size() / size_t(decoded.channels));
    meter.finish();
    return meter.db();
}

// Encodes the channels, and again a little quieter while the decoded sound's true peak
// is over the ceiling: a sound within it is written as it was made.
bool encodeWithin(const std::string& path, const Samples* const* channels, int channelCount, float quality) {
    constexpr int kTries = 4;
    constexpr double kUnderCeilingDb = 0.1;   // what a second try aims under the ceiling
    float gain = 1.0f;
    Bytes file;
    double peak = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        file = encode(path, channels, channelCount, quality, gain);
        if (file.empty()) return false;
        peak = decodedTruePeak(file);
        if (peak <= kTruePeakCeilingDb) break;
        gain *= static_cast<float>(std::pow(10.0, (kTruePeakCeilingDb - kUnderCeilingDb - peak) / 20));
    }
    if (peak > kTruePeakCeilingDb) {
        std::fprintf(stderr, "%s peaks at %.2f dBTP, over the ceiling of %.1f\n", path.c_str(), peak, kTruePeakCeilingDb);
        return false;
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace

bool writeOgg(const std::string& path, const Samples& mono, float quality) {
    const Samples* channels[] = {&mono};
    return encodeWithin(path, channels, 1, quality);
}

bool writeOgg(const std::string& path, const Stereo& stereo, float quality) {
    if (stereo.left.size() != stereo.right.size()) return false;
    const Samples* channels[] = {&stereo.left, &stereo.right};
    return encodeWithin(path, channels, 2, quality);
}

}  // namespace sounds
