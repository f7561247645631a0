// The movie encoder over FFmpeg. Codecs are picked from fixed preference lists, the
// first one this FFmpeg can both encode and decode and the container accepts, so the
// same build always makes the same choice. Everything that could vary between runs
// is pinned down (bit-exact flags, one encoder thread, no time stamps in the file), so
// the same frames and sound give the same bytes, and the data folder is reproducible.
#include "movies/movie_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "platform/ffmpeg_util.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace plat {

namespace {

// Picture codecs in order of preference, each with the fixed quality it encodes at.
// H.264 keeps the game's flat art as clean as MPEG-4 Visual does in well under half
// the bytes; the "veryfast" preset has most of that gain at a fraction of the slower
// presets' time. The others are fallbacks for an FFmpeg built without x264 or a
// container that refuses it. x264's macroblock tree is off: it reads memory it never
// wrote, so the same pictures came out as different bytes depending on what the heap
// held before (the generator's output must not change from run to run).
struct PictureCodec {
    const char* name;
    const char* options;   // the encoder's own options, "key=value:key=value"
    int quantiser;         // 2 (best) .. 31; 0 for a codec whose options set the quality
};
const PictureCodec kVideoCodecs[] = {
    {"libx264", "preset=veryfast:crf=20:x264-params=mbtree=0", 0},
    {"mpeg4", "", 4},
    {"mpeg2video", "", 4},
    {"mjpeg", "", 4},
    {"libvpx", "", 4},
};
// Sound codecs in order of preference. PCM decodes to exactly what went in, has no
// encoder delay to trim and costs nothing to decode; AAC is for containers without PCM,
// and for a track asked to be compressed (FFmpeg's own encoder: every build has it, and
// the container's edit list trims its encoder delay).
// Zero bytes after a frame's last row, more than the scaler's widest read past it.
constexpr std::size_t kInputSlack = 256;

const char* const kAudioCodecs[] = {"pcm_s16le", "aac", "libopus", "libvorbis"};
const char* const kCompressedAudioCodecs[] = {"aac", "libopus", "libvorbis"};
// Bits per second of a compressed track: clean for the game's music and effects.
constexpr std::int64_t kCompressedBitRate = 160000;

// Seconds between key frames. A jump decodes forward from the key frame before it,
// which at the movies' size takes a few milliseconds a second of movie.
constexpr int kKeyFrameSeconds = 4;
constexpr int kVariableAudioFrame = 1024;   // samples per packet when the codec leaves it open

bool usable(const AVOutputFormat* format, const AVCodec* encoder) {
    return encoder && avcodec_find_decoder(encoder->id) &&
           avformat_query_codec(format, encoder->id, FF_COMPLIANCE_NORMAL) == 1;
}

const PictureCodec* choosePictureCodec(const AVOutputFormat* format, const AVCodec*& encoder) {
    for (const PictureCodec& codec : kVideoCodecs) {
        encoder = avcodec_find_encoder_by_name(codec.name);
        if (usable(format, encoder)) return &codec;
    }
    return nullptr;
}

const AVCodec* chooseSoundCodec(const AVOutputFormat* format, bool compressed) {
    for (const char* name : compressed ? std::span<const char* const>(kCompressedAudioCodecs)
                                       : std::span<const char* const>(kAudioCodecs)) {
        const AVCodec* encoder = avcodec_find_encoder_by_name(name);
        if (usable(format, encoder)) return encoder;
    }
    return nullptr;
}

template <typename T, typename Pred>
bool listHas(const T* list, T end, Pred pred) {
    if (!list) return false;
    for (; *list != end; ++list)
        if (pred(*list)) return true;
    return false;
}

}  // namespace

struct MovieWriter::Impl {
    MovieSettings settings;
    std::string path;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    std::int64_t nextVideoPts = 0;
    std::int64_t nextAudioPts = 0;
    int audioFrameSize = 0;
    std::vector<std::uint8_t> input;          // the frame being scaled, with slack after it
    std::vector<std::int16_t> soundInput;     // the samples being resampled, with slack after them
    std::vector<std::int16_t> pendingSound;   // interleaved, less than one audio frame
    bool headerWritten = false;
    bool failed = false;

    ~Impl() { release(); }

    void release() {
        sws_freeContext(scaler);
        scaler = nullptr;
        swr_free(&resampler);
        av_frame_free(&picture);
        av_frame_free(&sound);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
            format = nullptr;
        }
        videoStream = audioStream = nullptr;
    }

    bool openVideo(const AVCodec* codec, const PictureCodec& choice) {
        video = avcodec_alloc_context3(codec);
        if (!video) return false;
        video->width = settings.width;
        video->height = settings.height;
        video->time_base = AVRational{1, settings.framesPerSecond};
        video->framerate = AVRational{settings.framesPerSecond, 1};
        video->sample_aspect_ratio = AVRational{1, 1};
        video->gop_size = settings.framesPerSecond * kKeyFrameSeconds;
        video->max_b_frames = 0;
        video->thread_count = 1;
        video->flags |= AV_CODEC_FLAG_BITEXACT;
        if (choice.quantiser > 0) {
            video->flags |= AV_CODEC_FLAG_QSCALE;
            video->global_quality = FF_QP2LAMBDA * choice.quantiser;
        }
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        if (codec->pix_fmts &&
            !listHas(codec->pix_fmts, AV_PIX_FMT_NONE,
                     [](AVPixelFormat f) { return f == AV_PIX_FMT_YUV420P; }))
            video->pix_fmt = codec->pix_fmts[0];
        video->color_range = AVCOL_RANGE_MPEG;
        video->colorspace = AVCOL_SPC_SMPTE170M;
        video->color_primaries = AVCOL_PRI_SMPTE170M;
        video->color_trc = AVCOL_TRC_SMPTE170M;
        if (format->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        av_dict_parse_string(&options, choice.options, "=", ":", 0);
        const int opened = avcodec_open2(video, codec, &options);
        av_dict_free(&options);
        if (opened < 0) return false;

        videoStream = avformat_new_stream(format, nullptr);
        if (!videoStream) return false;
        videoStream->time_base = video->time_base;
        videoStream->avg_frame_rate = video->framerate;
        videoStream->sample_aspect_ratio = video->sample_aspect_ratio;
        if (avcodec_parameters_from_context(videoStream->codecpar, video) < 0) return false;

        picture = av_frame_alloc();
        if (!picture) return false;
        picture->format = video->pix_fmt;
        picture->width = video->width;
        picture->height = video->height;
        if (av_frame_get_buffer(picture, 0) < 0) return false;

        scaler = sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGB24, settings.width,
                                settings.height, video->pix_fmt,
                                SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr,
                                nullptr);
        if (!scaler) return false;
        const int* coefficients = sws_getCoefficients(SWS_CS_ITU601);
        sws_setColorspaceDetails(scaler, coefficients, 1, coefficients, 0, 0, 1 << 16, 1 << 16);
        return true;
    }

    bool openAudio(const AVCodec* codec) {
        audio = avcodec_alloc_context3(codec);
        if (!audio) return false;
        const int rate = settings.sampleRate;
        if (codec->supported_samplerates &&
            !listHas(codec->supported_samplerates, 0, [rate](int r) { return r == rate; }))
            return false;
        audio->sample_rate = rate;
        av_channel_layout_default(&audio->ch_layout, settings.channels);
        audio->sample_fmt = AV_SAMPLE_FMT_S16;
        if (codec->sample_fmts &&
            !listHas(codec->sample_fmts, AV_SAMPLE_FMT_NONE,
                     [](AVSampleFormat f) { return f == AV_SAMPLE_FMT_S16; }))
            audio->sample_fmt = codec->sample_fmts[0];
        audio->time_base = AVRational{1, rate};
        if (settings.compressedSound) audio->bit_rate = kCompressedBitRate;
        audio->thread_count = 1;
        audio->flags |= AV_CODEC_FLAG_BITEXACT;
        if (format->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(audio, codec, nullptr) < 0) return false;

        audioStream = avformat_new_stream(format, nullptr);
        if (!audioStream) return false;
        audioStream->time_base = audio->time_base;
        if (avcodec_parameters_from_context(audioStream->codecpar, audio) < 0) return false;

        audioFrameSize = audio->frame_size > 0 &&
                                 !(codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE)
                             ? audio->frame_size
                             : kVariableAudioFrame;
        sound = av_frame_alloc();
        if (!sound) return false;

        if (swr_alloc_set_opts2(&resampler, &audio->ch_layout, audio->sample_fmt, rate,
                                &audio->ch_layout, AV_SAMPLE_FMT_S16, rate, 0, nullptr) < 0)
            return false;
        return swr_init(resampler) >= 0;
    }

    // Sends one frame (or the flush, with null) and writes what the encoder gives back.
    bool encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
        if (avcodec_send_frame(codec, frame) < 0) return false;
        for (;;) {
            const int got = avcodec_receive_packet(codec, packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
            if (got < 0) return false;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) return false;
        }
    }

    // Encodes `frames` sample frames from the front of pendingSound.
    bool encodeSound(int frames) {
        av_frame_unref(sound);
        sound->format = audio->sample_fmt;
        sound->sample_rate = audio->sample_rate;
        sound->nb_samples = frames;
        if (av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout) < 0) return false;
        if (av_frame_get_buffer(sound, 0) < 0) return false;
        // The resampler reads past its input as the scaler does; it gets a zeroed tail too.
        soundInput.assign(std::size_t(frames) * settings.channels + kInputSlack, 0);
        std::copy_n(pendingSound.begin(), std::size_t(frames) * settings.channels, soundInput.begin());
        const std::uint8_t* in[1] = {reinterpret_cast<const std::uint8_t*>(soundInput.data())};
        if (swr_convert(resampler, sound->data, frames, in, frames) != frames) return false;
        sound->pts = nextAudioPts;
        nextAudioPts += frames;
        if (!encode(audio, audioStream, sound)) return false;
        pendingSound.erase(pendingSound.begin(), pendingSound.begin() + std::ptrdiff_t(frames) * settings.channels);
        return true;
    }
};

MovieWriter::MovieWriter() = default;

MovieWriter::~MovieWriter() {
    if (impl_) close();
}

bool MovieWriter::open(const std::string& path, const MovieSettings& settings) {
    if (impl_) close();
    ffmpeg::quietLogs();
    if (settings.width <= 0 || settings.height <= 0 || settings.width > 8192 ||
        settings.height > 8192 || settings.framesPerSecond <= 0 || settings.framesPerSecond > 240)
        return false;
    if (settings.sampleRate < 0 || (settings.sampleRate > 0 && (settings.channels < 1 || settings.channels > 8)))
        return false;

    auto impl = std::make_unique<Impl>();
    impl->settings = settings;
    impl->path = path;
    if (avformat_alloc_output_context2(&impl->format, nullptr, nullptr, path.c_str()) < 0 || !impl->format)
        return false;
    impl->format->flags |= AVFMT_FLAG_BITEXACT;

    const AVOutputFormat* container = impl->format->oformat;
    const AVCodec* videoCodec = nullptr;
    const PictureCodec* picture = choosePictureCodec(container, videoCodec);
    if (!picture || !impl->openVideo(videoCodec, *picture)) return false;
    if (settings.sampleRate > 0) {
        const AVCodec* audioCodec = chooseSoundCodec(container, settings.compressedSound);
        if (!audioCodec || !impl->openAudio(audioCodec)) return false;
    }
    impl->packet = av_packet_alloc();
    if (!impl->packet) return false;

    if (avio_open(&impl->format->pb, ffmpeg::fileUrl(path).c_str(), AVIO_FLAG_WRITE) < 0) return false;
    if (avformat_write_header(impl->format, nullptr) < 0) {
        impl->release();
        std::remove(path.c_str());
        return false;
    }
    impl->headerWritten = true;
    impl_ = std::move(impl);
    return true;
}

bool MovieWriter::addFrame(const std::uint8_t* rgb, int pitch) {
    if (!impl_ || impl_->failed) return false;
    Impl& m = *impl_;
    if (!rgb || pitch < m.settings.width * 3) {
        m.failed = true;
        return false;
    }
    if (av_frame_make_writable(m.picture) < 0) {
        m.failed = true;
        return false;
    }
    // The scaler's vector code reads a little past the end of the last row; handed the
    // caller's buffer, it would read whatever the heap holds there into the picture.
    const int rowBytes = m.settings.width * 3;
    m.input.assign(std::size_t(rowBytes) * m.settings.height + kInputSlack, 0);
    for (int y = 0; y < m.settings.height; ++y)
        std::memcpy(&m.input[std::size_t(y) * rowBytes], rgb + std::size_t(y) * pitch, rowBytes);
    const std::uint8_t* src[1] = {m.input.data()};
    const int srcStride[1] = {rowBytes};
    sws_scale(m.scaler, src, srcStride, 0, m.settings.height, m.picture->data, m.picture->linesize);
    m.picture->pts = m.nextVideoPts++;
    // FFmpeg's own encoders take a fixed quantiser from each picture, not from the
    // context: without this they encode at their finest and the setting does nothing.
    m.picture->quality = m.video->global_quality;
    if (!m.encode(m.video, m.videoStream, m.picture)) m.failed = true;
    return !m.failed;
}

bool MovieWriter::addSound(const std::int16_t* samples, int frames) {
    if (!impl_ || impl_->failed) return false;
    Impl& m = *impl_;
    if (!m.audio || frames < 0 || (frames > 0 && !samples)) {
        m.failed = true;
        return false;
    }
    const int channels = m.settings.channels;
    m.pendingSound.insert(m.pendingSound.end(), samples, samples + std::ptrdiff_t(frames) * channels);
    while (!m.failed && m.pendingSound.size() >= std::size_t(m.audioFrameSize) * channels)
        if (!m.encodeSound(m.audioFrameSize)) m.failed = true;
    return !m.failed;
}

bool MovieWriter::close() {
    if (!impl_) return false;
    Impl& m = *impl_;
    bool ok = !m.failed;
    if (ok && m.audio && !m.pendingSound.empty()) {
        const int left = int(m.pendingSound.size() / m.settings.channels);
        const bool smallLast = m.audio->codec->capabilities &
                               (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE);
        if (!smallLast) m.pendingSound.resize(std::size_t(m.audioFrameSize) * m.settings.channels, 0);
        ok = m.encodeSound(smallLast ? left : m.audioFrameSize);
    }
    if (ok) ok = m.encode(m.video, m.videoStream, nullptr);
    if (ok && m.audio) ok = m.encode(m.audio, m.audioStream, nullptr);
    if (ok) ok = av_write_trailer(m.format) == 0;
    if (m.format && m.format->pb) ok = avio_closep(&m.format->pb) == 0 && ok;
    const std::string path = m.path;
    impl_.reset();
    // A half-written movie would only fail later, in the player; leave nothing behind.
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace plat
