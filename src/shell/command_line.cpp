/*
 * Reads a program's arguments and writes its usage from one table: the shared --help and --version
 * first, then the program's own options. ReadCommandLine works in two stages: a scan sorts each
 * argument into an option with its value or an operand and refuses what fits neither; then --help,
 * --version, the operand count, each option's take and each operand's takeOperand are dealt with
 * in that order. Every refusal goes through RefuseCommandLine and its exit code.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/app.h"
#include "platform/files.h"

namespace {

// Neither has a take, so the take loop passes them by; ReadCommandLine answers them itself.
constexpr CommandOption kSharedOptions[] = {
    {"--help", "", "print this help and exit", nullptr},
    {"--version", "", "print the version and exit", nullptr},
};
// References into the array: asked matches given options by address, so these pick out exactly
// these entries.
const CommandOption& kHelp = kSharedOptions[0];
const CommandOption& kVersion = kSharedOptions[1];

// The shared options first, then the program's: the order of the usage.
template <typename Visit>
void ForEachOption(const CommandLine& line, Visit&& visit) {
    for (const CommandOption& option : kSharedOptions) visit(option);
    for (const CommandOption& option : line.options) visit(option);
}

// The first option with the name wins, and the shared ones are visited first; null when none has
// it.
const CommandOption* FindOption(const CommandLine& line, std::string_view name) {
    const CommandOption* found = nullptr;
    ForEachOption(line, [&](const CommandOption& option) {
        if (!found && option.name == name) found = &option;
    });
    return found;
}

std::string Said(std::string_view text) { return std::string(text); }

// The usage's left column: "--seed N" for an option taking N, the bare name for a switch.
std::string OptionColumn(const CommandOption& option) {
    return option.value.empty() ? Said(option.name) : Said(option.name) + " " + Said(option.value);
}

// The folders' paths are outside text, written out as every line that names a file
// writes them: a line break in a folder's name must not start a line of its own here either.
std::string FoldersText() {
    return "Folders:\n"
           "  user folder  " + plat::escapedText(plat::userFolder()) + "\n"
           "               $XDG_DATA_HOME/Kestrova/, by default ~/.local/share/Kestrova/: the\n"
           "               roster, the career and the settings, filled from the template at the\n"
           "               first start\n"
           "  data folder  " + plat::escapedText(plat::dataFolder()) + "\n"
           "               data/ beside the program, or ../share/kestrova/data/ from it: the\n"
           "               pictures, sounds and movies\n";
}

constexpr std::string_view kControlsText =
    "Controls: the README's \"Controls\" section lists the keys and gamepad buttons; in the\n"
    "game, Options > \"How To Play\" shows them, and \"Redefine Keyboard\" and \"Redefine\n"
    "Gamepad\" change them.\n";

}  // namespace

std::string_view GameVersion() { return KESTROVA_VERSION; }

// from_chars stops at the first character it cannot read, so read.ptr != end refuses "12x"; an
// empty value, a negative one and one past highest are refused too, leaving `into` as it was. With
// highest 100, "42" sets 42 and "101" is refused.
std::string TakeWholeNumber(const std::string& value, long long& into, long long highest) {
    long long n = 0;
    const char* end = value.data() + value.size();
    const auto read = std::from_chars(value.data(), end, n);
    if (value.empty() || read.ec != std::errc() || read.ptr != end || n < 0 || n > highest)
        return "wants a whole number from 0 to " + std::to_string(highest);
    into = n;
    return {};
}

std::string UsageText(const CommandLine& line) {
    const std::string operands = line.operands.empty() ? "" : " " + Said(line.operands);
    std::string text =
        "Usage: " + Said(line.program) + " [OPTION]..." + operands + "\n" + Said(line.summary) + "\nOptions:\n";
    // Two passes: the first finds the widest column, the second pads each to two spaces past it,
    // so with "--seed N" (8) the widest, "--help" (6) gets 4 spaces.
    std::size_t width = 0;
    ForEachOption(line, [&](const CommandOption& option) { width = std::max(width, OptionColumn(option).size()); });
    ForEachOption(line, [&](const CommandOption& option) {
        const std::string column = OptionColumn(option);
        text += "  " + column + std::string(width - column.size() + 2, ' ') + Said(option.help) + "\n";
    });
    if (!line.details.empty()) text += "\n" + line.details;
    if (!line.aboutTheGame) return text;
    return text + "\n" + FoldersText() + "\n" + Said(kControlsText);
}

int RefuseCommandLine(const CommandLine& line, const std::string& why, std::FILE* err) {
    const std::string program(line.program);
    std::fprintf(err, "%s: %s\nTry '%s --help' for the options.\n", program.c_str(), why.c_str(), program.c_str());
    return kCommandLineExit;
}

std::optional<int> ReadCommandLine(const CommandLine& line, int argc, const char* const* argv, std::FILE* out,
                                   std::FILE* err) {
    const std::string program(line.program);
    auto refuse = [&](const std::string& why) { return RefuseCommandLine(line, why, err); };
    struct Given {
        const CommandOption* option;
        std::string value;
    };
    std::vector<Given> given;
    std::vector<std::string> operands;
    // An argument naming an option is always an option; any other not starting with '-' is an
    // operand while there is room (mostOperands 0, the default, allows none). What is left is
    // refused, as unknown if it starts with '-' and as unexpected otherwise.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const CommandOption* option = FindOption(line, arg);
        const bool room = line.mostOperands < 0 || int(operands.size()) < line.mostOperands;
        if (!option && !arg.starts_with("-") && room) {
            operands.push_back(arg);
            continue;
        }
        if (!option) return refuse((arg.starts_with("-") ? "unknown option '" : "unexpected argument '") + arg + "'");
        Given g{option, {}};
        // The value is the next argument unless that names an option, so "--seed -5" hands "-5" to
        // the take.
        if (!option->value.empty()) {
            // An option in the value's place means the value was left out.
            if (i + 1 >= argc || FindOption(line, argv[i + 1]))
                return refuse(arg + " needs a value (" + Said(option->value) + ")");
            g.value = argv[++i];
        }
        given.push_back(std::move(g));
    }
    auto asked = [&](const CommandOption& option) {
        return std::any_of(given.begin(), given.end(), [&](const Given& g) { return g.option == &option; });
    };
    // Reached only when every argument read, but before the operand count and any take, so --help
    // still answers with operands missing.
    if (asked(kHelp)) {
        std::fputs(UsageText(line).c_str(), out);
        return 0;
    }
    if (asked(kVersion)) {
        std::fprintf(out, "%s %s\n", program.c_str(), Said(GameVersion()).c_str());
        return 0;
    }
    if (int(operands.size()) < line.fewestOperands) return refuse("expects " + Said(line.operands));
    for (const Given& g : given) {
        if (!g.option->take) continue;
        const std::string why = g.option->take(g.value);
        if (!why.empty()) return refuse(Said(g.option->name) + " " + why);
    }
    for (const std::string& operand : operands) {
        const std::string why = line.takeOperand ? line.takeOperand(operand) : "";
        if (!why.empty()) return refuse("'" + operand + "' " + why);
    }
    return std::nullopt;
}
