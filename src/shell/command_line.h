// The command lines of every program the build makes: the game, its headless runner, the
// soak, the data generator and the contact sheets. One table of options drives both the
// reading of the arguments and the usage text, so an option cannot be read without being
// described, nor described without being read. --help and --version are every program's;
// a program's table holds the rest.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct CommandOption {
    std::string_view name;    // as typed: "--seed"
    std::string_view value;   // the value's name in the usage ("N"); empty for a switch
    std::string_view help;    // its one line in the usage
    // Takes the value (empty for a switch); returns what is wrong with it, or "".
    std::string (*take)(const std::string& value);
};

struct CommandLine {
    std::string_view program;   // "kestrova_headless"
    std::string_view summary;   // what the program does: the usage's opening lines
    std::span<const CommandOption> options;
    std::string details;        // more usage, between the options and the folders
    // The arguments that are not options, as the usage names them after [OPTION]...
    // ("OUTPUT_FOLDER"), how few and how many there may be (-1: any number), and what
    // takes each in turn, as an option's `take` does.
    std::string_view operands = {};
    int fewestOperands = 0, mostOperands = 0;
    std::string (*takeOperand)(const std::string& value) = nullptr;
    // The game's programs end their usage with where the user and data folders are and
    // where the controls are explained; the developers' tools do not.
    bool aboutTheGame = true;
};

// The exit code of a command line that could not be read.
constexpr int kCommandLineExit = 2;

// Reads the arguments. --help prints the usage to `out` and --version the version; an
// unknown option, a missing or a refused value prints one line and a hint to `err`.
// Returns the exit code when the program should stop there, nothing when it should run.
// No value is taken (no `take` called) unless every argument reads and neither --help
// nor --version is among them; then they are taken in the order given.
std::optional<int> ReadCommandLine(const CommandLine& line, int argc, const char* const* argv,
                                   std::FILE* out = stdout, std::FILE* err = stderr);

// Prints why the command line cannot be run, in one line, and the hint to `err`;
// returns the exit code for it. For what a program finds wrong once the line has read.
int RefuseCommandLine(const CommandLine& line, const std::string& why, std::FILE* err = stderr);

std::string UsageText(const CommandLine& line);

// An option's value as a whole number from 0 to `highest`, for a `take`: what is wrong
// with it, or "" once it is in `into`.
std::string TakeWholeNumber(const std::string& value, long long& into, long long highest = INT32_MAX);
std::string_view GameVersion();
