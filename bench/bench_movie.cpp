// The movie layer's cost per shown frame at the game's movie size: what the intro, the
// tutorial and the credits spend on each pass, and what the data generator spends on
// each frame it encodes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/movie_decoder.h"
#include "movies/movie_writer.h"
#include "support/bench_main.h"

namespace {

constexpr int kWidth = 960, kHeight = 640, kFps = 24, kFrames = 48;

// A busy picture (every pixel changes from frame to frame): harder than the game's art.
std::vector<std::uint8_t> picture(int frame) {
    std::vector<std::uint8_t> rgb(std::size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &rgb[(std::size_t(y) * kWidth + x) * 3];
            p[0] = std::uint8_t(x + frame * 4);
            p[1] = std::uint8_t(y * 2);
            p[2] = ((x / 40 + y / 40) & 1) ? 200 : 30;
        }
    return rgb;
}

std::string moviePath() {
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        const std::string p = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrova-bench-movie.mov";
        plat::MovieWriter writer;
        writer.open(p, {kWidth, kHeight, kFps, 44100, 2});
        const std::vector<std::int16_t> sound(44100 / kFps * 2, 0);
        for (int f = 0; f < kFrames; ++f) {
            writer.addFrame(picture(f).data(), kWidth * 3);
            writer.addSound(sound.data(), int(sound.size()) / 2);
        }
        writer.close();
        return p;
    }();
    return path;
}

void BM_EncodeFrame(benchmark::State& state) {
    const std::vector<std::uint8_t> frames[2] = {picture(0), picture(1)};
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrova-bench-encode.mov";
    plat::MovieWriter writer;
    writer.open(path, {kWidth, kHeight, kFps, 0, 2});
    int i = 0;
    for (auto _ : state) writer.addFrame(frames[i++ & 1].data(), kWidth * 3);
    writer.close();
    std::remove(path.c_str());
}
BENCHMARK(BM_EncodeFrame)->Unit(benchmark::kMillisecond);

// Decoding the next picture and copying it into a 960 by 640 picture buffer.
void BM_DecodeAndCopyFrame(benchmark::State& state) {
    plat::MovieDecoder decoder;
    if (!decoder.open(moviePath())) {
        state.SkipWithError("no movie");
        return;
    }
    const int pitch = kWidth * 3;
    std::vector<std::uint8_t> buffer(std::size_t(pitch) * kHeight);
    for (auto _ : state) {
        if (!decoder.nextFrame()) {
            state.PauseTiming();
            decoder.seek(0);
            state.ResumeTiming();
        }
        decoder.copyFrame(buffer.data(), kWidth, kHeight, pitch);
    }
}
BENCHMARK(BM_DecodeAndCopyFrame)->Unit(benchmark::kMillisecond);

// A jump into the middle of the movie: back to a key frame and forward from there.
void BM_Seek(benchmark::State& state) {
    plat::MovieDecoder decoder;
    if (!decoder.open(moviePath())) {
        state.SkipWithError("no movie");
        return;
    }
    bool far = false;
    for (auto _ : state) {
        decoder.seek(far ? 1.9 : 0.4);
        far = !far;
    }
}
BENCHMARK(BM_Seek)->Unit(benchmark::kMillisecond);

}  // namespace

KESTROVA_BENCHMARK_MAIN()
