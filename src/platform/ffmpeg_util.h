// Small pieces the movie writer and the movie decoder share. Internal to src/platform/.
#pragma once

#include <string>

namespace plat::ffmpeg {

// FFmpeg logs to standard error by default; keep it to real errors, and keep corrupt
// test files from flooding the output.
void quietLogs();

// A path as an FFmpeg URL that can only ever name a local file: a name such as
// "a:b.mov" would otherwise be taken for a protocol.
std::string fileUrl(const std::string& path);

}  // namespace plat::ffmpeg
