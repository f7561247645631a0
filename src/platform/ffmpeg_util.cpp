/*
 * Lowers FFmpeg's logging to fatal errors once per process, and turns a local path into an FFmpeg
 * file: URL.
 */
#include "platform/ffmpeg_util.h"

extern "C" {
#include <libavutil/log.h>
}

namespace plat::ffmpeg {

void quietLogs() {
    // A function-local static's initializer runs once, even when threads race, so later calls
    // leave the level as it is.
    static const bool done = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)done;
}

std::string fileUrl(const std::string& path) { return "file:" + path; }

}  // namespace plat::ffmpeg
