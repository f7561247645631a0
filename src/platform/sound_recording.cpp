#include "platform/sound_recording.h"

#include <AL/alext.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/app.h"
#include "platform/streamed_sound.h"

namespace plat::detail {
namespace {

// The canonical WAV header of 32-bit float PCM: RIFF, fmt and data, 44 bytes, with the
// two sizes written when the recording is finished.
constexpr std::uint16_t kFloatFormat = 3;
constexpr int kBytesPerSample = 4;
constexpr long kRiffSizeAt = 4, kDataSizeAt = 40;

struct Recording {
    ALCdevice* device = nullptr;
    std::FILE* file = nullptr;
    std::uint32_t dataBytes = 0;
    double owed = 0;   // frames due but not yet mixed: a tick is seldom a whole number of them
    std::vector<float> block;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};
Recording g_rec;

void put16(std::FILE* f, std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

void writeHeader(std::FILE* f) {
    std::fwrite("RIFF", 1, 4, f);
    put32(f, 0);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, kFloatFormat);
    put16(f, kRecordingChannels);
    put32(f, kRecordingRate);
    put32(f, kRecordingRate * kRecordingChannels * kBytesPerSample);
    put16(f, kRecordingChannels * kBytesPerSample);
    put16(f, 8 * kBytesPerSample);
    std::fwrite("data", 1, 4, f);
    put32(f, 0);
}

}  // namespace

ALCdevice* startSoundRecording(const std::string& path) {
    finishSoundRecording();
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    g_rec.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !g_rec.render || !(g_rec.device = open(nullptr))) {
        std::fprintf(stderr, "the sound cannot be recorded: OpenAL Soft has no loopback device\n");
        return nullptr;
    }
    g_rec.file = std::fopen(path.c_str(), "wb");
    if (!g_rec.file) {
        std::fprintf(stderr, "cannot write %s\n", escapedText(path).c_str());
        alcCloseDevice(g_rec.device);
        g_rec.device = nullptr;
        return nullptr;
    }
    writeHeader(g_rec.file);
    return g_rec.device;
}

const int* recordingAttributes() {
    static const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, kRecordingRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    return attributes;
}

void recordTick(int hz) {
    if (!g_rec.file || hz <= 0) return;
    g_rec.owed += double(kRecordingRate) / hz;
    const int frames = static_cast<int>(g_rec.owed);
    g_rec.owed -= frames;
    if (frames <= 0) return;
    // The music's feeder keeps a second queued in real time; here a second of sound can
    // pass in a few milliseconds, so it is fed before every tick is mixed.
    feedStreamedPlaysNow();
    g_rec.block.resize(std::size_t(frames) * kRecordingChannels);
    g_rec.render(g_rec.device, g_rec.block.data(), frames);
    g_rec.dataBytes += static_cast<std::uint32_t>(g_rec.block.size() * sizeof(float));
    std::fwrite(g_rec.block.data(), sizeof(float), g_rec.block.size(), g_rec.file);
}

void finishSoundRecording() {
    if (g_rec.file) {
        std::fseek(g_rec.file, kRiffSizeAt, SEEK_SET);
        put32(g_rec.file, g_rec.dataBytes + 36);
        std::fseek(g_rec.file, kDataSizeAt, SEEK_SET);
        put32(g_rec.file, g_rec.dataBytes);
        std::fclose(g_rec.file);
    }
    if (g_rec.device) alcCloseDevice(g_rec.device);
    g_rec = Recording{};
}

}  // namespace plat::detail
