// FFmpeg's decoding calls, from libraries loaded when a movie is opened and let go once the
// movie is over. Debian's codec libraries pull in some 130 others (every encoder, network
// and crypto library they were built with): linked into the game, they would be mapped,
// relocated and held from start to end for a movie or two.
// Internal to src/platform/.
#pragma once

#include <chrono>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// Every FFmpeg function the decoder calls (inline ones from the headers need no entry).
#define KESTROVA_FFMPEG_CALLS(X)                                                                  \
    X(av_channel_layout_compare) X(av_channel_layout_copy) X(av_channel_layout_default)           \
    X(av_channel_layout_uninit) X(av_dict_free) X(av_dict_set) X(av_find_best_stream)             \
    X(av_frame_alloc) X(av_frame_free) X(av_frame_unref) X(av_log_set_level) X(av_packet_alloc)   \
    X(av_packet_free) X(av_packet_unref) X(av_read_frame) X(av_seek_frame)                        \
    X(avcodec_alloc_context3) X(avcodec_flush_buffers) X(avcodec_free_context) X(avcodec_open2)   \
    X(avcodec_parameters_to_context) X(avcodec_receive_frame) X(avcodec_send_packet)              \
    X(avformat_close_input) X(avformat_find_stream_info) X(avformat_open_input)                   \
    X(avformat_seek_file) X(swr_alloc_set_opts2) X(swr_convert) X(swr_free)                       \
    X(swr_get_out_samples) X(swr_init) X(sws_freeContext) X(sws_getCachedContext)                 \
    X(sws_getCoefficients) X(sws_scale) X(sws_setColorspaceDetails)

namespace plat::ffmpeg {

struct Calls {
#define KESTROVA_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
    KESTROVA_FFMPEG_CALLS(KESTROVA_FFMPEG_MEMBER)
#undef KESTROVA_FFMPEG_MEMBER
};

// The calls, loading the libraries if no one holds them; null when they cannot be loaded
// (not installed, or of another major version than the game was built for). A failed load
// is tried again at the next open. They stay loaded while anyone holds what this returns,
// and until releaseLibraries().
std::shared_ptr<const Calls> holdLibraries();
// Unloads the libraries once no one holds them any more (at once, when no one does). An
// early load still running is waited for first.
void releaseLibraries();
// Starts loading the libraries on a thread of their own, unless they are loaded or being
// loaded; holdLibraries() then waits for that load instead of starting its own. The
// thread is joined before the process exits.
void startLoadingLibraries();
// Whether that thread is loading them still after waiting for it at most `most`: the
// wait ends the moment the load does.
bool stillLoadingAfter(std::chrono::milliseconds most);
// Whether the libraries are loaded by the game now (a check for tests).
bool librariesLoaded();

}  // namespace plat::ffmpeg
