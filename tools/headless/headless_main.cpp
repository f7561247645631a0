// Runs the game without a window from an input script, for the tests and benchmarks:
//   kestrova_headless --script FILE [--shots DIR] [--seed N] [--data DIR] [--max-ticks N]
//                     [--checksums FILE] [--trace FILE] [--no-draw] [--desktop WxH]
//                     [--first-frame-time FILE]
// --checksums writes a line "tick checksum" after every tick of every match, so two
// runs can be compared tick by tick.
// --trace writes one CSV line per match tick per slot (tick,slot,anim,animtim,frame,x,y,
// health): the record to read when a match misbehaves.
// --no-draw draws only the frames the script's screenshots need, so a long match runs at
// simulation speed; the match is the same drawn or not.
// The user folder comes from XDG_DATA_HOME as in the game, so a test points it at a
// temporary folder. Exits with the game's own exit code.
// --first-frame-time writes the moment the first screen after start-up (the title) showed
// its first frame, in nanoseconds of the monotonic clock, which every process shares: the
// start-up benchmark times the start to that frame, not the exit after it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "match/match_loop.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "state/match_settings.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/state_checksum.h"

namespace {
std::FILE* g_checksums = nullptr;
std::FILE* g_trace = nullptr;
std::FILE* g_firstFrameTime = nullptr;

void writeChecksum() {
    std::fprintf(g_checksums, "%lld %016llx\n", static_cast<long long>(plat::tickCount()),
                 static_cast<unsigned long long>(StateChecksum()));
}

void writeTrace() {
    const long long tick = static_cast<long long>(plat::tickCount());
    for (int i = 1; i <= no_plays && i < kSlotEntries; ++i)
        std::fprintf(g_trace, "%lld,%d,%d,%d,%d,%.2f,%.2f,%d\n", tick, i, pAnim[i], pAnimTim[i], pFrame[i],
                     static_cast<double>(wX[i]), static_cast<double>(pY[i]), pHealth[i]);
}

void observeTick() {
    if (g_checksums) writeChecksum();
    if (g_trace) writeTrace();
}

void noteFirstFrame() {
    plat::headless::afterNextFrame([] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(g_firstFrameTime, "%lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(g_firstFrameTime);
    });
}

std::FILE* openForWriting(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return f;
}
}  // namespace

int main(int argc, char** argv) {
    plat::headless::Options options;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--no-draw") {
            options.drawOnlyForShots = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", flag.c_str());
            return 2;
        }
        const std::string value = argv[++i];
        if (flag == "--script") scriptPath = value;
        else if (flag == "--shots") options.shotFolder = value;
        else if (flag == "--seed") options.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (flag == "--data") plat::overrideDataFolder(value);
        else if (flag == "--max-ticks") options.maxTicks = std::strtoll(value.c_str(), nullptr, 10);
        else if (flag == "--desktop") {
            // The desktop that the desktop full screen (display mode 3) fills.
            if (std::sscanf(value.c_str(), "%dx%d", &options.desktopWidth, &options.desktopHeight) != 2 ||
                options.desktopWidth <= 0 || options.desktopHeight <= 0 || options.desktopWidth > 16384 ||
                options.desktopHeight > 16384) {
                std::fprintf(stderr, "--desktop wants WIDTHxHEIGHT, as 1920x1080\n");
                return 2;
            }
        }
        else if (flag == "--checksums") {
            if (!(g_checksums = openForWriting(value))) return 2;
        } else if (flag == "--trace") {
            if (!(g_trace = openForWriting(value))) return 2;
            std::fprintf(g_trace, "tick,slot,anim,animtim,frame,x,y,health\n");
        } else if (flag == "--first-frame-time") {
            if (!(g_firstFrameTime = openForWriting(value))) return 2;
            startupDoneObserver = noteFirstFrame;
        } else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (g_checksums || g_trace) matchTickObserver = observeTick;
    if (!scriptPath.empty()) {
        std::vector<std::uint8_t> bytes;
        if (!plat::readWholeFile(scriptPath, bytes)) {
            std::fprintf(stderr, "cannot read script %s\n", scriptPath.c_str());
            return 2;
        }
        options.script.assign(bytes.begin(), bytes.end());
    }
    std::string message;
    if (!plat::headless::checkScript(options.script, message)) {
        std::fprintf(stderr, "script: %s\n", message.c_str());
        return 2;
    }
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    int code = 0;
    try {
        code = RunGame();
    } catch (const plat::ProgramEnded& ended) {
        code = ended.code;
    }
    plat::shutdown();
    if (g_checksums) std::fclose(g_checksums);
    if (g_trace) std::fclose(g_trace);
    if (g_firstFrameTime) std::fclose(g_firstFrameTime);
    return code;
}
