/*
 * Runs the headless game on a test script with a fixed seed and collects what it produced: the
 * per-tick checksums, the log of played sounds, and measurements of the recorded sound file.
 * RecordMatch first rewrites the script with absolute ticks and no screenshots, writes it into a
 * temporary folder and builds the command line around it. After the run, the recording is streamed
 * through readWav piece by piece into a loudness meter and a true-peak meter, while the sample
 * peak and full-scale count are tallied. StartSample maps a game tick to the sample where that
 * tick begins in the recording.
 */
#include "recorded_match.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "platform/files.h"
#include "sounds/true_peak.h"
#include "support/kept_files.h"
#include "support/test_support.h"

namespace sound_check {
namespace {

constexpr int kTicksPerSecond = 60;
// WAVE format codes: 1 is integer PCM, 3 is IEEE float.
constexpr std::uint16_t kPcm = 1, kFloat = 3;
// Frames read per piece; the buffers hold this many frames times the channel count.
constexpr size_t kPieceFrames = 1 << 15;

// Little-endian: bytes 0x10, 0x01, 0, 0 give 0x110, or 272.
std::uint32_t read32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}
std::uint16_t read16(const unsigned char* b) { return std::uint16_t(b[0] | b[1] << 8); }

// The script with every command at its tick from the start and its screenshots left
// out: they cost a frame's drawing each and change nothing in the game.
std::string withoutShots(const std::string& script) {
    std::istringstream lines(script);
    std::string line, out;
    long tick = 0;
    // A relative time "+N" counts from the previous command, so "10 grab" then "+5 throw" becomes
    // "15 throw". Comment lines and lines with fewer than two words are dropped without moving the
    // tick.
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string when, command;
        if (!(words >> when >> command) || when[0] == '#') continue;
        tick = when[0] == '+' ? tick + std::stol(when.substr(1)) : std::stol(when);
        std::string rest;
        std::getline(words, rest);
        // The rest keeps its leading space, so command and arguments stay apart.
        if (command != "shot") out += std::to_string(tick) + " " + command + rest + "\n";
    }
    return out;
}

std::vector<PlayedSound> readPlayed(const std::string& path) {
    std::vector<PlayedSound> played;
    std::istringstream lines(testing_support::ReadText(path));
    std::string line;
    // Each later line is tick,name,value; lines without two commas are skipped.
    std::getline(lines, line);   // the header
    while (std::getline(lines, line)) {
        const size_t a = line.find(','), b = line.find(',', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        played.push_back({std::stol(line.substr(0, a)), line.substr(a + 1, b - a - 1), std::stod(line.substr(b + 1))});
    }
    return played;
}

}  // namespace

// Calls format for each "fmt " chunk and piece for each run of decoded frames. It returns true
// once the first data chunk has been read, and false if the header is wrong, the encoding is
// neither 16-bit PCM nor 32-bit float, or no data chunk follows a format.
bool readWav(const std::string& path, const std::function<void(int rate, int channels)>& format,
             const std::function<void(const float* frames, size_t count)>& piece) {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    unsigned char head[12], chunk[8], fmt[16];
    if (!file || std::fread(head, 1, 12, file.get()) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return false;
    std::uint16_t kind = 0, channels = 0, bits = 0;
    while (std::fread(chunk, 1, 8, file.get()) == 8) {
        const std::uint32_t size = read32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (std::fread(fmt, 1, 16, file.get()) != 16) return false;
            kind = read16(fmt);
            channels = read16(fmt + 2);
            bits = read16(fmt + 14);
            format(int(read32(fmt + 4)), channels);
            // Chunks are padded to even sizes: a 17-byte chunk skips 1 + 1 bytes.
            std::fseek(file.get(), long(size - 16 + (size & 1)), SEEK_CUR);
        } else if (std::memcmp(chunk, "data", 4) == 0 && channels > 0) {
            // Little-endian samples, as the machines the game runs on hold them.
            const bool isFloat = kind == kFloat && bits == 32, isShort = kind == kPcm && bits == 16;
            if (!isFloat && !isShort) return false;
            std::vector<float> frames(kPieceFrames * channels);
            std::vector<std::int16_t> shorts(isShort ? frames.size() : 0);
            for (;;) {
                // fread counts whole frames, so a trailing partial frame is not passed on.
                const size_t got = isFloat ? std::fread(frames.data(), sizeof(float) * channels, kPieceFrames, file.get())
                                           : std::fread(shorts.data(), sizeof(std::int16_t) * channels, kPieceFrames,
                                                        file.get());
                // Only runs for 16-bit input, where shorts is non-empty: -32768 maps to -1.0 and
                // 32767 to just under 1.0.
                for (size_t i = 0; i < shorts.size() && i < got * channels; ++i) frames[i] = float(shorts[i]) / 32768.0f;
                if (got > 0) piece(frames.data(), got);
                // A short read ends the data.
                if (got < kPieceFrames) return true;
            }
        } else {
            std::fseek(file.get(), long(size + (size & 1)), SEEK_CUR);
        }
    }
    return false;
}

MatchRecording RecordMatch(const std::string& script, unsigned seed, const std::vector<std::string>& heard) {
    const testing_support::TempFolder folder;
    const std::string wav = folder.path() + "sound.wav", log = folder.path() + "sounds.csv",
                      sums = folder.path() + "checksums.txt", plain = folder.path() + "script";
    const std::string text = withoutShots(testing_support::ReadText(script));
    MatchRecording out;
    // If the script cannot be written, the default recording comes back without running anything.
    if (!plat::writeFileAtomic(plain, reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) return out;
    // Setting XDG_DATA_HOME gives the run its own data home inside the temporary folder.
    std::string command = "XDG_DATA_HOME=" + folder.path() + "home " + testing_support::binFolder() +
                          "kestrova_headless --no-draw --script " + plain + " --seed " + std::to_string(seed) +
                          " --record-sound " + wav + " --sounds " + log + " --checksums " + sums;
    std::string names;
    for (const std::string& name : heard) names += (names.empty() ? "" : ",") + name;
    if (!names.empty()) command += " --heard " + names;
    // Standard error goes to a file in the folder, away from the test's output.
    out.exitCode = testing_support::runCommand(command + " 2>" + folder.path() + "stderr.txt");
    out.checksums = testing_support::ReadText(sums);
    out.played = readPlayed(log);
    std::optional<sounds::TruePeakMeter> peaks;
    int channelCount = 0;
    const bool read = readWav(
        wav,
        [&](int rate, int channels) {
            channelCount = channels;
            // The block length is rounded to whole frames: at 48000 Hz a 0.4-second block is 19200
            // frames.
            out.loudness.emplace(rate, channels, size_t(rate * kRecordingBlockSeconds + 0.5));
            peaks.emplace(channels);
        },
        [&](const float* frames, size_t count) {
            out.loudness->add(frames, count);
            peaks->add(frames, count);
            for (size_t i = 0; i < count * size_t(channelCount); ++i) {
                const float v = std::fabs(frames[i]);
                out.samplePeak = std::max(out.samplePeak, v);
                if (v >= 1.0f) ++out.fullScaleSamples;
            }
        });
    // A failed read leaves no loudness, even if the format chunk was seen.
    if (!read || !out.loudness) out.loudness.reset();
    if (peaks) {
        peaks->finish();
        out.truePeak = peaks->db();
    }
    return out;
}

// Integer arithmetic truncates: tick 90 at 48000 Hz starts at sample 72000.
long StartSample(long tick, int rate) { return tick * rate / kTicksPerSecond; }

}  // namespace sound_check
