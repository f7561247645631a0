// Runs the game without a window from an input script, for the tests and benchmarks:
//   kestrova_headless --script FILE [--shots DIR] [--seed N] [--data DIR] [--max-ticks N]
//                     [--checksums FILE] [--desktop WxH]
// --checksums writes a line "tick checksum" after every tick of every match, so two
// runs can be compared tick by tick.
// The user folder comes from XDG_DATA_HOME as in the game, so a test points it at a
// temporary folder. Exits with the game's own exit code.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app.h"
#include "platform/files.h"
#include "match/match_loop.h"
#include "platform/headless.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/state_checksum.h"

namespace {
std::FILE* g_checksums = nullptr;

void writeChecksum() {
    std::fprintf(g_checksums, "%lld %016llx\n", static_cast<long long>(plat::tickCount()),
                 static_cast<unsigned long long>(StateChecksum()));
}
}  // namespace

int main(int argc, char** argv) {
    plat::headless::Options options;
    std::string scriptPath;
    if (argc % 2 == 0) {
        std::fprintf(stderr, "%s needs a value\n", argv[argc - 1]);
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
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
            g_checksums = std::fopen(value.c_str(), "w");
            if (!g_checksums) {
                std::fprintf(stderr, "cannot write %s\n", value.c_str());
                return 2;
            }
            matchTickObserver = writeChecksum;
        }
        else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            return 2;
        }
    }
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
    return code;
}
