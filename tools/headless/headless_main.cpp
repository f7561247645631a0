// Runs the game without a window from an input script, for the tests and benchmarks:
//   kestrova_headless --script FILE [--shots DIR] [--seed N] [--data DIR] [--max-ticks N]
// The user folder comes from XDG_DATA_HOME as in the game, so a test points it at a
// temporary folder. Exits with the game's own exit code.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/game.h"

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
    return code;
}
