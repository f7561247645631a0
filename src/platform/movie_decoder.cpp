// The movie decoder over FFmpeg. The picture and the sound are read through two
// separate demuxers on the same file, so neither has to hold the other's packets while
// the player asks for them at different paces, and a jump moves both independently.
#include "platform/movie_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display.h"
#include "platform/ffmpeg_library.h"
#include "platform/ffmpeg_util.h"
#include "platform/movie_header.h"

namespace plat {

namespace {

int g_liveDecoders = 0;

constexpr int kMaxSide = 8192;
// A step this short is decoded forward instead of going back to a key frame.
constexpr double kShortStep = 1.0;
// Times closer than this count as equal (frame times are rounded to the file's units).
constexpr double kTimeSlack = 1e-4;
// Decode errors in a row after which a track counts as ended.
constexpr int kMaxDecodeErrors = 256;
// How long a wait for the libraries goes without looking at the window.
constexpr auto kLibraryPoll = std::chrono::milliseconds(10);

// Containers that hold one movie in one file. Playlists and the like are refused, so a
// movie file can never make the decoder open some other file.
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,ogg,mpeg,mpegts";

// One track of the file, with a demuxer of its own.
struct TrackReader {
    const ffmpeg::Calls* av = nullptr;   // set by open(); the decoder holds the libraries
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVStream* stream = nullptr;
    bool draining = false;   // the demuxer is done; the decoder is giving back what it holds
    bool ended = false;
    int errors = 0;

    ~TrackReader() { close(); }

    // Whether every stream's header gives its codec, picture size, frame rate or sound
    // layout, and the file its length: all the decoder and the clock read before the first
    // frame (the pixel and sample formats are read from each decoded frame). Ours do, and
    // probing them by decoding their first frames anyway cost a tenth of start-up; a file
    // that leaves something out is probed as before.
    static bool described(const AVFormatContext* f) {
        if (f->duration == AV_NOPTS_VALUE || f->duration <= 0) return false;
        for (unsigned i = 0; i < f->nb_streams; ++i) {
            const AVCodecParameters* p = f->streams[i]->codecpar;
            if (p->codec_id == AV_CODEC_ID_NONE) return false;
            const AVRational rate = f->streams[i]->avg_frame_rate;
            if (p->codec_type == AVMEDIA_TYPE_VIDEO &&
                (p->width <= 0 || p->height <= 0 || rate.num <= 0 || rate.den <= 0))
                return false;
            if (p->codec_type == AVMEDIA_TYPE_AUDIO && (p->sample_rate <= 0 || p->ch_layout.nb_channels <= 0))
                return false;
        }
        return true;
    }

    bool open(const ffmpeg::Calls& calls, const std::string& path, AVMediaType type) {
        av = &calls;
        AVDictionary* options = nullptr;
        av->av_dict_set(&options, "protocol_whitelist", "file", 0);
        av->av_dict_set(&options, "format_whitelist", kContainers, 0);
        const int opened = av->avformat_open_input(&format, ffmpeg::fileUrl(path).c_str(), nullptr, &options);
        av->av_dict_free(&options);
        if (opened < 0) {
            format = nullptr;
            return false;
        }
        if (!described(format) && av->avformat_find_stream_info(format, nullptr) < 0) return false;
        const AVCodec* decoder = nullptr;
        const int index = av->av_find_best_stream(format, type, -1, -1, &decoder, 0);
        if (index < 0 || !decoder) return false;
        stream = format->streams[index];
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (int(i) != index) format->streams[i]->discard = AVDISCARD_ALL;
        codec = av->avcodec_alloc_context3(decoder);
        if (!codec) return false;
        if (av->avcodec_parameters_to_context(codec, stream->codecpar) < 0) return false;
        codec->thread_count = 1;
        codec->pkt_timebase = stream->time_base;
        if (av->avcodec_open2(codec, decoder, nullptr) < 0) return false;
        packet = av->av_packet_alloc();
        return packet != nullptr;
    }

    void close() {
        if (!av) return;
        av->av_packet_free(&packet);
        av->avcodec_free_context(&codec);
        if (format) av->avformat_close_input(&format);
        stream = nullptr;
        draining = ended = false;
    }

    // The next decoded frame of this track; false at its end. Damaged packets are
    // passed over, so a bad stretch costs frames, not the rest of the movie.
    bool receive(AVFrame* frame) {
        while (!ended) {
            const int got = av->avcodec_receive_frame(codec, frame);
            if (got >= 0) {
                errors = 0;
                return true;
            }
            if (got == AVERROR_EOF || (got != AVERROR(EAGAIN) && draining)) {
                ended = true;
                break;
            }
            if (got != AVERROR(EAGAIN)) {
                // A damaged frame: go on with the next, but not for ever.
                if (++errors > kMaxDecodeErrors) ended = true;
                continue;
            }
            if (draining) {
                ended = true;
                break;
            }
            if (av->av_read_frame(format, packet) < 0) {
                draining = true;
                av->avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream->index) av->avcodec_send_packet(codec, packet);
            av->av_packet_unref(packet);
        }
        return false;
    }

    double seconds(std::int64_t timestamp) const { return double(timestamp) * av_q2d(stream->time_base); }

    // Moves the demuxer to the last key point at or before `at` (absolute seconds).
    bool seek(double at) {
        const std::int64_t target = std::llround(at / av_q2d(stream->time_base));
        int result = av->av_seek_frame(format, stream->index, target, AVSEEK_FLAG_BACKWARD);
        if (result < 0) result = av->avformat_seek_file(format, stream->index, INT64_MIN, target, target, 0);
        av->avcodec_flush_buffers(codec);
        draining = ended = false;
        errors = 0;
        return result >= 0;
    }
};

double streamStart(const AVStream* stream) {
    return stream->start_time == AV_NOPTS_VALUE ? 0.0 : double(stream->start_time) * av_q2d(stream->time_base);
}

}  // namespace

struct MovieDecoder::Impl {
    // First, so it goes last: everything below is freed by the libraries it holds.
    std::shared_ptr<const ffmpeg::Calls> libraries;
    // The file of a movie opened from its header alone, until something is decoded.
    std::string undecodedPath;
    bool undecodedJumped = false;
    double undecodedAt = 0;   // where its last jump went
    const ffmpeg::Calls* av = nullptr;
    TrackReader picture;
    TrackReader sound;
    bool hasSound = false;
    int width = 0, height = 0;
    double origin = 0;      // absolute time of the movie's time 0
    double duration = 0;
    double frameDuration = 0.04;

    AVFrame* current = nullptr;
    AVFrame* ahead = nullptr;
    bool haveCurrent = false, haveAhead = false;
    double currentTime = 0, aheadTime = 0;
    double lastTime = -1;          // time of the last picture decoded, for frames without one
    bool converted = false;        // rgb holds the current picture
    std::vector<std::uint8_t> rgb;   // the current picture, width*3 per row
    int rgbWidth = 0, rgbHeight = 0;
    SwsContext* scaler = nullptr;

    AVFrame* soundFrame = nullptr;
    SwrContext* resampler = nullptr;
    int resamplerFormat = -1, resamplerRate = 0;
    AVChannelLayout resamplerLayout{};
    int outRate = 0, outChannels = 0;
    double soundFrom = 0;   // sound before this time (after a jump) is dropped

    bool open(const std::string& path);

    ~Impl() {
        if (!av) return;
        av->sws_freeContext(scaler);
        av->swr_free(&resampler);
        av->av_channel_layout_uninit(&resamplerLayout);
        av->av_frame_free(&current);
        av->av_frame_free(&ahead);
        av->av_frame_free(&soundFrame);
    }

    double frameSeconds(const AVFrame* frame) {
        const std::int64_t ts = frame->best_effort_timestamp;
        const double t = ts == AV_NOPTS_VALUE ? lastTime + frameDuration : picture.seconds(ts) - origin;
        lastTime = t;
        return t;
    }

    bool decodeAhead() {
        if (haveAhead) return true;
        if (!picture.receive(ahead)) {
            // A file that states no length ends where its picture does.
            if (duration <= 0 && haveCurrent) duration = currentTime + frameDuration;
            return false;
        }
        aheadTime = frameSeconds(ahead);
        haveAhead = true;
        return true;
    }

    bool step() {
        if (!decodeAhead()) return false;
        std::swap(current, ahead);
        av->av_frame_unref(ahead);
        haveAhead = false;
        haveCurrent = true;
        currentTime = aheadTime;
        converted = false;
        return true;
    }

    bool convert() {
        if (converted) return true;
        if (!haveCurrent) return false;
        const int w = current->width, h = current->height;
        if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
        scaler = av->sws_getCachedContext(scaler, w, h, AVPixelFormat(current->format), w, h, AV_PIX_FMT_RGB24,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        const bool fullRange = current->color_range == AVCOL_RANGE_JPEG ||
                               current->format == AV_PIX_FMT_YUVJ420P || current->format == AV_PIX_FMT_YUVJ422P ||
                               current->format == AV_PIX_FMT_YUVJ444P;
        const int space = current->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601;
        const int* coefficients = av->sws_getCoefficients(space);
        av->sws_setColorspaceDetails(scaler, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 1 << 16, 1 << 16);
        rgb.resize(std::size_t(w) * h * 3);
        rgbWidth = w;
        rgbHeight = h;
        std::uint8_t* dst[4] = {rgb.data(), nullptr, nullptr, nullptr};
        const int dstStride[4] = {w * 3, 0, 0, 0};
        if (av->sws_scale(scaler, current->data, current->linesize, 0, h, dst, dstStride) != h) return false;
        converted = true;
        return true;
    }

    bool setUpResampler(AVFrame* frame) {
        if (resampler && frame->format == resamplerFormat && frame->sample_rate == resamplerRate &&
            av->av_channel_layout_compare(&frame->ch_layout, &resamplerLayout) == 0)
            return true;
        av->swr_free(&resampler);
        av->av_channel_layout_uninit(&resamplerLayout);
        AVChannelLayout out{};
        av->av_channel_layout_default(&out, outChannels);
        const int made = av->swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, outRate, &frame->ch_layout,
                                             AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
        av->av_channel_layout_uninit(&out);
        if (made < 0 || av->swr_init(resampler) < 0) {
            av->swr_free(&resampler);
            return false;
        }
        resamplerFormat = frame->format;
        resamplerRate = frame->sample_rate;
        return av->av_channel_layout_copy(&resamplerLayout, &frame->ch_layout) >= 0;
    }
};

MovieDecoder::MovieDecoder() = default;

MovieDecoder::~MovieDecoder() { close(); }

bool MovieDecoder::Impl::open(const std::string& path) {
    // The libraries load on a thread of their own, the first time for some seconds on a
    // busy machine, while the window goes on answering (and showing its last frame).
    ffmpeg::startLoadingLibraries();
    while (ffmpeg::stillLoadingAfter(kLibraryPoll)) keepWindowAlive();
    libraries = ffmpeg::holdLibraries();
    if (!libraries) return false;
    av = libraries.get();
    if (!picture.open(*av, path, AVMEDIA_TYPE_VIDEO)) return false;
    const AVStream* video = picture.stream;
    width = picture.codec->width;
    height = picture.codec->height;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;

    origin = streamStart(video);
    AVRational rate = video->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) rate = video->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) frameDuration = av_q2d(av_inv_q(rate));

    const AVFormatContext* format = picture.format;
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
        const double start = format->start_time == AV_NOPTS_VALUE ? 0.0 : double(format->start_time) / AV_TIME_BASE;
        duration = start + double(format->duration) / AV_TIME_BASE - origin;
    } else if (video->duration != AV_NOPTS_VALUE && video->duration > 0) {
        duration = streamStart(video) + picture.seconds(video->duration) - origin;
    }

    current = av->av_frame_alloc();
    ahead = av->av_frame_alloc();
    soundFrame = av->av_frame_alloc();
    if (!current || !ahead || !soundFrame) return false;

    // A movie whose sound cannot be read still plays, silent.
    if (sound.open(*av, path, AVMEDIA_TYPE_AUDIO) && sound.codec->sample_rate > 0 &&
        sound.codec->ch_layout.nb_channels > 0) {
        hasSound = true;
        outRate = sound.codec->sample_rate;
        outChannels = std::min(sound.codec->ch_layout.nb_channels, 2);
    } else {
        sound.close();
    }
    return true;
}

bool MovieDecoder::open(const std::string& path) {
    close();
    if (path.empty()) return false;
    auto m = std::make_unique<Impl>();
    // A movie none of whose pictures is shown yet plays from its header alone: a run
    // that draws nothing then never loads the libraries.
    MovieFacts facts;
    if (!frameWanted() && readMovieFacts(path, facts) && facts.width <= kMaxSide && facts.height <= kMaxSide) {
        m->undecodedPath = path;
        m->width = facts.width;
        m->height = facts.height;
        m->duration = facts.duration;
        m->frameDuration = facts.frameDuration;
        m->hasSound = facts.sampleRate > 0;
        m->outRate = facts.sampleRate;
        m->outChannels = facts.channels;
    } else if (!m->open(path)) {
        return false;
    }
    impl_ = std::move(m);
    ++g_liveDecoders;
    return true;
}

bool MovieDecoder::undecoded() const { return impl_ && !impl_->undecodedPath.empty(); }

bool MovieDecoder::decode() {
    if (!undecoded()) return impl_ != nullptr;
    const Impl& was = *impl_;
    auto m = std::make_unique<Impl>();
    if (!m->open(was.undecodedPath)) return false;
    const bool jumped = was.undecodedJumped;
    const double at = was.undecodedAt;
    impl_ = std::move(m);
    if (jumped) seek(at);
    return true;
}

void MovieDecoder::close() {
    if (!impl_) return;
    impl_.reset();
    --g_liveDecoders;
}

bool MovieDecoder::isOpen() const { return impl_ != nullptr; }
int MovieDecoder::width() const { return impl_ ? impl_->width : 0; }
int MovieDecoder::height() const { return impl_ ? impl_->height : 0; }
double MovieDecoder::duration() const { return impl_ ? impl_->duration : 0.0; }
double MovieDecoder::frameDuration() const { return impl_ ? impl_->frameDuration : 0.0; }
int MovieDecoder::sampleRate() const { return impl_ && impl_->hasSound ? impl_->outRate : 0; }
int MovieDecoder::channels() const { return impl_ && impl_->hasSound ? impl_->outChannels : 0; }

bool MovieDecoder::nextFrame() { return decode() && impl_->step(); }

bool MovieDecoder::peekNextTime(double& seconds) {
    if (!decode() || !impl_->decodeAhead()) return false;
    seconds = impl_->aheadTime;
    return true;
}

bool MovieDecoder::hasFrame() const { return impl_ && impl_->haveCurrent; }
double MovieDecoder::frameTime() const { return impl_ ? impl_->currentTime : 0.0; }
bool MovieDecoder::pictureEnded() const { return impl_ && impl_->picture.ended && !impl_->haveAhead; }

bool MovieDecoder::copyFrame(std::uint8_t* rgb, int bufWidth, int bufHeight, int pitch) {
    if (!rgb || bufWidth <= 0 || bufHeight <= 0 || pitch < bufWidth * 3 || !decode()) return false;
    Impl& m = *impl_;
    if (!m.convert()) return false;
    const int rows = std::min(bufHeight, m.rgbHeight);
    const std::size_t bytes = std::size_t(std::min(bufWidth, m.rgbWidth)) * 3;
    for (int y = 0; y < rows; ++y)
        std::memcpy(rgb + std::size_t(y) * pitch, m.rgb.data() + std::size_t(y) * m.rgbWidth * 3, bytes);
    return true;
}

bool MovieDecoder::readSound(std::vector<std::int16_t>& samples, double& startSeconds) {
    if (!impl_ || !impl_->hasSound || !decode()) return false;
    Impl& m = *impl_;
    const ffmpeg::Calls* av = m.av;
    while (m.sound.receive(m.soundFrame)) {
        AVFrame* frame = m.soundFrame;
        const std::int64_t ts = frame->best_effort_timestamp;
        double start = ts == AV_NOPTS_VALUE ? m.soundFrom : m.sound.seconds(ts) - m.origin;
        if (!m.setUpResampler(frame)) {
            av->av_frame_unref(frame);
            continue;
        }
        const int room = av->swr_get_out_samples(m.resampler, frame->nb_samples);
        if (room <= 0) {
            av->av_frame_unref(frame);
            continue;
        }
        std::vector<std::int16_t> piece(std::size_t(room) * m.outChannels);
        std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(piece.data())};
        const int made = av->swr_convert(m.resampler, out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                     frame->nb_samples);
        av->av_frame_unref(frame);
        if (made <= 0) continue;
        // After a jump the demuxer lands on a packet at or before the target: drop
        // what comes before it, so the sound starts where the picture does.
        int skip = 0;
        if (start < m.soundFrom - kTimeSlack) {
            skip = int(std::min<double>(made, std::floor((m.soundFrom - start) * m.outRate + 0.5)));
            start += double(skip) / m.outRate;
        }
        if (skip >= made) continue;
        samples.insert(samples.end(), piece.begin() + std::ptrdiff_t(skip) * m.outChannels,
                       piece.begin() + std::ptrdiff_t(made) * m.outChannels);
        startSeconds = start;
        return true;
    }
    return false;
}

bool MovieDecoder::seek(double seconds) {
    if (!impl_) return false;
    Impl& m = *impl_;
    if (seconds < 0) seconds = 0;
    if (undecoded()) {
        m.undecodedJumped = true;
        m.undecodedAt = seconds;
        return m.duration <= 0 || seconds < m.duration - kTimeSlack;
    }
    const ffmpeg::Calls* av = m.av;
    if (m.duration > 0 && seconds >= m.duration - kTimeSlack) {
        // Nothing left to show or play: no decoding at all.
        av->av_frame_unref(m.ahead);
        m.haveAhead = false;
        m.picture.ended = true;
        m.sound.ended = true;
        return false;
    }

    if (m.hasSound) {
        m.sound.seek(seconds + m.origin);
        m.soundFrom = seconds;
        if (m.resampler) av->swr_init(m.resampler);
    }

    const bool shortStepForward = m.haveCurrent && !m.picture.ended && seconds >= m.currentTime - kTimeSlack &&
                                  seconds - m.currentTime < kShortStep;
    if (!shortStepForward) {
        av->av_frame_unref(m.ahead);
        m.haveAhead = false;
        if (!m.picture.seek(seconds + m.origin)) return false;
        m.haveCurrent = false;
        m.lastTime = seconds - m.frameDuration;
        if (!m.step()) return false;
    }
    double next = 0;
    while (peekNextTime(next) && next <= seconds + kTimeSlack) m.step();
    return m.haveCurrent;
}

int liveMovieDecoderCount() { return g_liveDecoders; }
void startLoadingMovieLibraries() {
    if (frameWanted()) ffmpeg::startLoadingLibraries();
}

void releaseMovieLibraries() { ffmpeg::releaseLibraries(); }

bool movieLibrariesLoaded() { return ffmpeg::librariesLoaded(); }

}  // namespace plat
