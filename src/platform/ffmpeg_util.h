// Small pieces the movie writer and the movie decoder share. Internal to src/platform/.
// Inline, so the game (which loads FFmpeg only when it plays a movie) never links to
// what only the writer calls.
#pragma once

#include <string>

extern "C" {
#include <libavutil/log.h>
}

namespace plat::ffmpeg {

// FFmpeg logs to standard error by default; keep it to real errors, and keep corrupt
// test files from flooding the output.
inline void quietLogs() {
    static const bool done = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)done;
}

// A path as an FFmpeg URL that can only ever name a local file: a name such as
// "a:b.mov" would otherwise be taken for a protocol.
inline std::string fileUrl(const std::string& path) { return "file:" + path; }

}  // namespace plat::ffmpeg
