// Placeholder until the FFmpeg encoder lands.
#include "platform/movie_writer.h"
namespace plat {
// Every member reports failure and holds nothing, so no call on this writer ever opens or writes a
// movie file.
struct MovieWriter::Impl {};
MovieWriter::MovieWriter() = default;
MovieWriter::~MovieWriter() = default;
bool MovieWriter::open(const std::string&, const MovieSettings&) { return false; }
bool MovieWriter::addFrame(const std::uint8_t*, int) { return false; }
bool MovieWriter::addSound(const std::int16_t*, int) { return false; }
bool MovieWriter::close() { return false; }
}  // namespace plat
