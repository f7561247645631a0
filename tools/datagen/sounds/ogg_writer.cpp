#include "sounds/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace sounds {
namespace {

int serialFor(const std::string& path) {
    unsigned h = 2166136261u;
    for (unsigned char c : path.substr(path.find_last_of('/') + 1)) h = (h ^ c) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

bool writePage(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) == static_cast<size_t>(page.body_len);
}

bool encode(const std::string& path, const Samples* const* channels, int channelCount, float quality) {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channelCount, kRate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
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

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) ok = ok && writePage(file.get(), page);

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
                    buffer[c][i] = std::clamp((*channels[c])[static_cast<size_t>(done + i)], -1.0f, 1.0f);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0);   // end of stream
            finished = true;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) ok = ok && writePage(file.get(), page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) ok = ok && writePage(file.get(), page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ok && std::fflush(file.get()) == 0;
}

}  // namespace

bool writeOgg(const std::string& path, const Samples& mono, float quality) {
    const Samples* channels[] = {&mono};
    return encode(path, channels, 1, quality);
}

bool writeOgg(const std::string& path, const Stereo& stereo, float quality) {
    if (stereo.left.size() != stereo.right.size()) return false;
    const Samples* channels[] = {&stereo.left, &stereo.right};
    return encode(path, channels, 2, quality);
}

}  // namespace sounds
