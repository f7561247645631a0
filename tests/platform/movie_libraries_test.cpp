// The movie libraries leave the process once a movie is over: this program does not link
// FFmpeg itself (the game neither), so what /proc/self/maps shows of it is what the
// decoder loaded.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/movie_decoder.h"

namespace {

const char* const kFfmpegLibraries[] = {"libavutil.so", "libswresample.so", "libswscale.so", "libavcodec.so",
                                        "libavformat.so"};

// Which of FFmpeg's libraries are mapped into this process, one a line.
std::string mappedFfmpeg() {
    std::ifstream in("/proc/self/maps");
    const std::string maps{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string mapped;
    for (const char* library : kFfmpegLibraries)
        if (maps.find(library) != std::string::npos) mapped += std::string(library) + "\n";
    return mapped;
}

const char* const kAllMapped = "libavutil.so\nlibswresample.so\nlibswscale.so\nlibavcodec.so\nlibavformat.so\n";

// A build with AddressSanitizer keeps the libraries once loaded: its leak check would take
// what an unloaded library still held for lost.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLetGoUnmaps = false;
#else
constexpr bool kLetGoUnmaps = true;
#endif

}  // namespace

TEST(MovieLibraries, AreUnmappedOnceLetGoAndLoadAgainForTheNextMovie) {
    ASSERT_EQ(mappedFfmpeg(), "") << "linked into the test program";
    const std::string intro = std::string(KESTROVA_TEST_DATA_DIR) + "/intro.mov";
    for (int movie = 1; movie <= 2; ++movie) {
        SCOPED_TRACE("movie " + std::to_string(movie));
        {
            plat::MovieDecoder decoder;
            ASSERT_TRUE(decoder.open(intro));
            ASSERT_TRUE(decoder.nextFrame());
            EXPECT_EQ(mappedFfmpeg(), kAllMapped);
        }
        plat::releaseMovieLibraries();
        EXPECT_EQ(mappedFfmpeg(), kLetGoUnmaps ? "" : kAllMapped);
    }
}
