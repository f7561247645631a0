// The command lines of every program as a user meets them, and what the headless
// runner promises about its script and its trace, with real processes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/png_codec.h"
#include "shell/command_line.h"
#include "support/test_support.h"

namespace {
std::string ReadText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    plat::readWholeFile(path, bytes);
    return std::string(bytes.begin(), bytes.end());
}

bool WriteText(const std::string& path, const std::string& text) {
    return plat::writeFileAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

struct Said {
    int exit;
    std::string out, err;
};

// Runs a program of the build with the arguments in `home`, without a display, the user
// folder in `home` too.
Said RunProgram(const std::string& home, const std::string& program, const std::string& arguments) {
    const std::string command = "cd " + home + " && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + home + " " +
                                testing_support::binFolder() + program + " " + arguments + " >" + home + "out.txt 2>" +
                                home + "err.txt";
    Said said{testing_support::runCommand(command), {}, {}};
    said.out = ReadText(home + "out.txt");
    said.err = ReadText(home + "err.txt");
    return said;
}

// The lines of the worked example in docs/headless-runner.md.
std::string DocumentedExample() {
    const std::string doc = ReadText(std::string(KESTROVA_TEST_SOURCE_DIR) + "/../docs/headless-runner.md");
    const std::string fence = "```script\n";
    const auto start = doc.find(fence);
    if (start == std::string::npos) return {};
    const auto end = doc.find("```", start + fence.size());
    return doc.substr(start + fence.size(), end - start - fence.size());
}
}  // namespace

// Every program the build makes. The benchmarks' usage is Google Benchmark's own.
std::vector<std::string> BuiltPrograms() {
    std::vector<std::string> programs = {"kestrova", "kestrova_headless", "kestrova_soak", "kestrova_datagen",
                                         "kestrova_sheets", "kestrova_falls", "kestrova_watch"};
    const std::string benches = KESTROVA_BENCH_PROGRAMS;
    for (std::size_t at = 0; at < benches.size();) {
        const std::size_t end = std::min(benches.find(' ', at), benches.size());
        if (end > at) programs.push_back(benches.substr(at, end - at));
        at = end + 1;
    }
    return programs;
}

TEST(ProgramCommandLines, EveryProgramExplainsItselfAndRefusesWhatItDoesNotKnow) {
    for (const std::string& program : BuiltPrograms()) {
        SCOPED_TRACE(program);
        testing_support::TempFolder home;
        const bool bench = program.starts_with("bench_");
        const bool game = program == "kestrova" || program == "kestrova_headless";
        // No display: --help and --version must not try to open a window.
        const Said help = RunProgram(home.path(), program, "--help");
        EXPECT_EQ(help.exit, 0) << help.err;
        EXPECT_EQ(help.err, "");
        const std::string usage = bench ? "benchmark [--benchmark_list_tests" : "Usage: " + program + " [OPTION]...";
        EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
        if (!bench) {
            for (const char* part : {"\n  --help ", "\n  --version "})
                EXPECT_NE(help.out.find(part), std::string::npos) << part << " in\n" << help.out;
            // Where the player's files are and how to play is the game's to say.
            for (const std::string& part : {"\n  user folder  " + home.path() + "Kestrova/\n",
                                            "\n  data folder  " + testing_support::binFolder() + "data/\n",
                                            std::string("\nControls: ")})
                EXPECT_EQ(help.out.find(part) != std::string::npos, game) << part << " in\n" << help.out;
        }

        const Said version = RunProgram(home.path(), program, "--version");
        EXPECT_EQ(version.exit, 0);
        EXPECT_EQ(version.out, program + " " + std::string(GameVersion()) + "\n");

        // Nothing runs: no output, no folder named after the option, no user folder.
        const Said unknown = RunProgram(home.path(), program, "--frob");
        EXPECT_EQ(unknown.exit, 2);
        EXPECT_EQ(unknown.err, program + ": unknown option '--frob'\nTry '" + program + " --help' for the options.\n");
        EXPECT_EQ(unknown.out, "");
        std::vector<std::string> left = plat::listFolder(home.path());
        std::erase_if(left, [](const std::string& name) { return name == "out.txt" || name == "err.txt"; });
        EXPECT_EQ(left, std::vector<std::string>{}) << "a command line alone made files";
    }
}

TEST(ProgramCommandLines, AMissingValueOrOperandIsRefusedBeforeAnythingRuns) {
    struct Case {
        const char* program;
        const char* arguments;
        const char* error;   // the first line on standard error
    };
    constexpr const char* kPlayerOutWants =
        "kestrova_falls: --player-out wants left, right or front, each alone, with -wall, with -landing, with -back, "
        "with -toggle, with -dither, with -rises, with -tap, with -mash or with -dip; or left-railing, right-railing, "
        "left-edge, right-edge, left-perch, right-perch, left-corner, right-corner, left-creep, right-creep";
    const Case cases[] = {
        {"kestrova_headless", "--help --seed", "kestrova_headless: --seed needs a value (N)"},
        {"kestrova_soak", "--help --matches", "kestrova_soak: --matches needs a value (N)"},
        // The soak once read its options in pairs: a lone one started a thousand matches.
        {"kestrova_soak", "--matches", "kestrova_soak: --matches needs a value (N)"},
        {"kestrova_soak", "--kind 12", "kestrova_soak: --kind wants a whole number from 0 to 11"},
        {"kestrova_soak", "--require 101", "kestrova_soak: --require wants a whole number from 0 to 100"},
        {"kestrova_falls", "--seeds 0-3", "kestrova_falls: --seeds wants seeds from 1 up, as 101-112,201-203"},
        {"kestrova_falls", "--wrestlers 1", "kestrova_falls: --wrestlers wants a whole number from 2 to 30"},
        {"kestrova_falls", "--player-out up", kPlayerOutWants},
        // The corners are the front floor's left and right, the edges the side floors', the
        // posts a player perches on the back ones.
        {"kestrova_falls", "--player-out front-perch", kPlayerOutWants},
        {"kestrova_falls", "--player-out front-corner", kPlayerOutWants},
        {"kestrova_datagen", "", "kestrova_datagen: expects one of OUTPUT_FOLDER, --preview FOLDER and --frames FILE"},
        {"kestrova_datagen", "out --frames frames.txt",
         "kestrova_datagen: expects one of OUTPUT_FOLDER, --preview FOLDER and --frames FILE"},
        {"kestrova_datagen", "one two", "kestrova_datagen: unexpected argument 'two'"},
        {"kestrova_sheets", "data", "kestrova_sheets: expects DATA_FOLDER SHEET_FOLDER [MOVE]..."},
        {"kestrova_sheets", "data sheets 136 slam", "kestrova_sheets: 'slam' is not a move number, as 136"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
        testing_support::TempFolder home;
        const Said said = RunProgram(home.path(), c.program, c.arguments);
        EXPECT_EQ(said.exit, 2);
        EXPECT_EQ(said.err.substr(0, said.err.find('\n')), c.error);
        EXPECT_EQ(said.out, "");
        std::vector<std::string> left = plat::listFolder(home.path());
        std::erase_if(left, [](const std::string& name) { return name == "out.txt" || name == "err.txt"; });
        EXPECT_EQ(left, std::vector<std::string>{}) << "a refused command line made files";
    }
    // A list of sounds to hear with an empty name in it.
    testing_support::TempFolder home;
    for (const char* names : {"sfx/hit1.ogg,,sfx/fall.ogg", "sfx/hit1.ogg,", ","}) {
        const Said heard = RunProgram(home.path(), "kestrova_headless", std::string("--heard ") + names);
        EXPECT_EQ(heard.exit, 2) << names;
        EXPECT_NE(heard.err.find("--heard"), std::string::npos) << names << ": " << heard.err;
    }
    EXPECT_TRUE(plat::listFolder(home.path() + "Kestrova/").empty()) << "a command line alone made the user folder";
}

TEST(ProgramCommandLines, TheRunnersUsageGivesTheScriptCommandsAndWhenAScreenTakesKeys) {
    testing_support::TempFolder home;
    const Said help = RunProgram(home.path(), "kestrova_headless", "--help");
    for (const char* part : {"\n  <tick> press <key> ", "\n  <tick> shot <name> ", "\n  <tick> end ", "PageDown",
                             "from a screen's 21st tick", "\n  --no-draw ", "\n  --trace FILE ", "\n  --harm FILE ",
                             "\n  --record-sound FILE ", "\n  --sounds FILE ",
                             "docs/headless-runner.md"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part << " in\n" << help.out;
}

// A screenshot's pixels from its middle down: the match's crowd above waves by the
// drawing's own random numbers, which move only in the frames that are drawn.
std::vector<std::uint8_t> BelowTheCrowd(const std::string& path) {
    plat::RgbaPixels pixels;
    bool alpha = false;
    if (!plat::readPng(path, pixels, alpha)) return {};
    const std::size_t rowBytes = std::size_t(pixels.width) * 4;
    const std::uint8_t* from = pixels.bytes.data() + rowBytes * std::size_t(pixels.height / 2);
    const std::uint8_t* end = pixels.bytes.data() + rowBytes * std::size_t(pixels.height);
    return std::vector<std::uint8_t>(from, end);
}

// The example that the documentation walks through runs as it says: it reaches the
// wrestler page and the match and takes both screenshots, and undrawn the screenshots
// show what a drawn run shows.
TEST(HeadlessRunnerDocs, TheWorkedExampleRuns) {
    testing_support::TempFolder home;
    const std::string example = DocumentedExample();
    ASSERT_NE(example.find("end"), std::string::npos) << "no ```script block in docs/headless-runner.md";
    ASSERT_TRUE(WriteText(home.path() + "example.script", example));
    for (const char* mode : {"drawn", "undrawn"}) {
        const std::string shots = home.path() + mode + "/";
        ASSERT_TRUE(plat::makeFolders(shots));
        const Said run = RunProgram(home.path(), "kestrova_headless",
                                    std::string(mode == std::string("undrawn") ? "--no-draw " : "") + "--script " +
                                        home.path() + "example.script --shots " + shots + " --trace " + shots +
                                        "trace.csv");
        EXPECT_EQ(run.exit, 0) << mode << ": " << run.err;
        EXPECT_GT(ReadText(shots + "trace.csv").size(), 1000u) << mode << ": the example never reached its match";
    }
    for (const char* shot : {"wrestlers.png", "match.png"}) {
        const std::vector<std::uint8_t> drawn = BelowTheCrowd(home.path() + "drawn/" + shot);
        EXPECT_FALSE(drawn.empty()) << shot;
        EXPECT_EQ(BelowTheCrowd(home.path() + "undrawn/" + shot), drawn)
            << shot << " differs between a drawn and an undrawn run";
    }
}

// An undrawn run leaves the intro's pictures unconverted until a frame is drawn: its
// screenshots, early in the movie and after the picture has moved on, on ticks that bring
// a new picture and ticks that do not (the movie has fewer pictures a second than the
// game has ticks), show the pictures a drawn run shows on those ticks.
TEST(HeadlessRunner, AnUndrawnRunsShotsOfTheIntroShowItsPicturesOfThoseTicks) {
    testing_support::TempFolder home;
    ASSERT_TRUE(WriteText(home.path() + "intro.script", "8 shot early\n+1 shot early2\n+30 shot later\n+1 shot later2\n+2 end\n"));
    for (const char* mode : {"drawn", "undrawn"}) {
        const std::string shots = home.path() + mode + "/";
        ASSERT_TRUE(plat::makeFolders(shots));
        const Said run = RunProgram(home.path(), "kestrova_headless",
                                    std::string(mode == std::string("undrawn") ? "--no-draw " : "") + "--script " +
                                        home.path() + "intro.script --shots " + shots);
        EXPECT_EQ(run.exit, 0) << mode << ": " << run.err;
    }
    for (const char* shot : {"early.png", "early2.png", "later.png", "later2.png"}) {
        plat::RgbaPixels drawn, undrawn;
        bool alpha = false;
        ASSERT_TRUE(plat::readPng(home.path() + "drawn/" + shot, drawn, alpha)) << shot;
        ASSERT_TRUE(plat::readPng(home.path() + "undrawn/" + shot, undrawn, alpha)) << shot;
        EXPECT_TRUE(drawn.bytes == undrawn.bytes) << shot << " differs between a drawn and an undrawn run";
    }
}

// A run killed in the middle of a match keeps its trace up to the tick it had reached.
TEST(HeadlessRunner, ATraceKeepsEveryFinishedTickWhenTheRunIsKilled) {
    testing_support::TempFolder home;
    // The worked example into a match, then a marker screenshot and a long wait.
    std::string script = DocumentedExample();
    script = script.substr(0, script.find("+120 shot match"));
    constexpr int kMarkerAfter = 200;
    script += "+" + std::to_string(kMarkerAfter) + " shot marker\n+100000 end\n";
    ASSERT_TRUE(WriteText(home.path() + "long.script", script));
    const std::string trace = home.path() + "trace.csv";
    const std::string bin = testing_support::binFolder() + "kestrova_headless";
    const std::string userFolder = "XDG_DATA_HOME=" + home.path();
    const std::string scriptPath = home.path() + "long.script";
    const std::string shots = home.path();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::putenv(const_cast<char*>(userFolder.c_str()));
        const char* args[] = {bin.c_str(), "--script", scriptPath.c_str(), "--shots", shots.c_str(), "--trace",
                              trace.c_str(), "--max-ticks", "200000", nullptr};
        ::execv(bin.c_str(), const_cast<char* const*>(args));
        ::_exit(127);
    }
    // The marker is written after the frame of its tick, and the run goes on drawing
    // every frame, a few ticks per poll at most.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (plat::fileType(home.path() + "marker.png") != plat::FileType::File &&
           std::chrono::steady_clock::now() < giveUp && ::waitpid(child, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself before it was killed";
    ASSERT_EQ(plat::fileType(home.path() + "marker.png"), plat::FileType::File);

    const std::string text = ReadText(trace);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << "a line was cut short";
    // The marker's tick is the match's tick when the script asked for it: find it as the
    // traced tick the script names, counted from the tick of the command before.
    std::int64_t markerTick = 0;
    std::int64_t tick = 0;
    for (std::size_t at = 0; at < script.size();) {
        const auto eol = script.find('\n', at);
        const std::string line = script.substr(at, eol - at);
        at = eol + 1;
        if (line.empty() || line[0] == '#') continue;
        tick = line[0] == '+' ? tick + std::stoll(line.substr(1)) : std::stoll(line);
        if (line.find("shot marker") != std::string::npos) markerTick = tick;
    }
    const auto lastLine = text.rfind('\n', text.size() - 2);
    ASSERT_NE(lastLine, std::string::npos);
    EXPECT_GE(std::stoll(text.substr(lastLine + 1)), markerTick) << "the trace lost ticks the run had finished";
}
