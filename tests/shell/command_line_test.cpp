/*
 * Tests ReadCommandLine against a table of two options whose handlers record in g_taken what they
 * took, so each case can check both the code returned and which handlers ran. Output and errors go
 * to temporary files that are read back and compared. No code means the program goes on, 2 means
 * the line was refused, and 0 means help or version was printed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {
std::vector<std::string> g_taken;   // "name=value" for every value a test table's option took

constexpr CommandOption kTestOptions[] = {
    {"--count", "N", "how many",
     [](const std::string& v) {
         // An empty value has no character outside the digits, so find_first_not_of gives npos and
         // "--count=" would be recorded.
         if (v.find_first_not_of("0123456789") != std::string::npos) return std::string("wants a number");
         g_taken.push_back("--count=" + v);
         return std::string();
     }},
    {"--flag", "", "a switch",
     [](const std::string&) {
         g_taken.push_back("--flag");
         return std::string();
     }},
};

// Reads from the start to EOF and then closes the file, so each temporary file can be read back
// once only.
std::string ReadBack(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    return text;
}

struct Outcome {
    std::optional<int> exit;
    std::string out, err;
};

// g_taken is cleared first so a case sees only what this line took; "prog" is put in front as
// argv[0], as a real command line has it.
Outcome Read(std::vector<const char*> args) {
    const CommandLine line{"prog", "What prog does.\n", kTestOptions, "More about prog.\n"};
    args.insert(args.begin(), "prog");
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    g_taken.clear();
    Outcome o;
    o.exit = ReadCommandLine(line, int(args.size()), args.data(), out, err);
    o.out = ReadBack(out);
    o.err = ReadBack(err);
    return o;
}
}  // namespace

TEST(CommandLine, ReadsTheTableAndRefusesWhatItDoesNotKnowWithOneLineAndExit2) {
    struct Case {
        std::vector<const char*> args;
        std::optional<int> exit;
        const char* err;                      // a part of the one error line, or nullptr
        std::vector<std::string> taken;
    };
    // A missing value is told apart from a value that is an option: "--count --flag" is refused
    // rather than taking "--flag" as N. The last two cases answer --help and --version with 0,
    // wherever the other options stand, and run no handler.
    const Case cases[] = {
        {{}, std::nullopt, nullptr, {}},
        {{"--flag", "--count", "7"}, std::nullopt, nullptr, {"--flag", "--count=7"}},
        {{"--frob"}, 2, "prog: unknown option '--frob'", {}},
        {{"-h"}, 2, "unknown option '-h'", {}},
        {{"stray"}, 2, "prog: unexpected argument 'stray'", {}},
        {{"--count"}, 2, "prog: --count needs a value (N)", {}},
        {{"--count", "--flag"}, 2, "--count needs a value (N)", {}},
        {{"--count", "x"}, 2, "prog: --count wants a number", {}},
        // Nothing is taken before every argument has been read.
        {{"--flag", "--frob"}, 2, "unknown option", {}},
        {{"--count", "3", "--help"}, 0, nullptr, {}},
        {{"--version", "--count", "3"}, 0, nullptr, {}},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const char* a : c.args) label += std::string(a) + " ";
        const Outcome o = Read(c.args);
        EXPECT_EQ(o.exit, c.exit) << label;
        EXPECT_EQ(g_taken, c.taken) << label;
        if (c.err) {
            // The error output must be exactly its first line followed by the hint. With "--frob"
            // that is "prog: unknown option '--frob'", a newline, then "Try 'prog --help' for the
            // options." and a newline.
            EXPECT_EQ(o.err, std::string(o.err.substr(0, o.err.find('\n'))) + "\nTry 'prog --help' for the options.\n")
                << label;
            EXPECT_NE(o.err.find(c.err), std::string::npos) << label << o.err;
            EXPECT_EQ(o.out, "") << label;
        } else {
            EXPECT_EQ(o.err, "") << label;
        }
    }
}

TEST(CommandLine, HelpListsEveryOptionOnALineAndVersionPrintsTheVersion) {
    const Outcome help = Read({"--help"});
    EXPECT_EQ(help.exit, 0);
    // rfind with a start of 0 can match only at position 0, so this checks that the help begins
    // with the usage line and then the description.
    EXPECT_EQ(help.out.rfind("Usage: prog [OPTION]...\nWhat prog does.\n", 0), 0u) << help.out;
    for (const char* line : {"\n  --help     print this help and exit\n", "\n  --version  print the version and exit\n",
                             "\n  --count N  how many\n", "\n  --flag     a switch\n", "\nMore about prog.\n",
                             "\n  user folder  ", "$XDG_DATA_HOME/Kestrova/, by default ~/.local/share/Kestrova/",
                             "\n  data folder  ", "\nControls: "})
        EXPECT_NE(help.out.find(line), std::string::npos) << line << " in\n" << help.out;

    const Outcome version = Read({"--version"});
    EXPECT_EQ(version.exit, 0);
    // The version output is the program's name, a space, GameVersion() and a newline; the next
    // line keeps an empty version from passing as "prog \n".
    EXPECT_EQ(version.out, "prog " + std::string(GameVersion()) + "\n");
    EXPECT_FALSE(GameVersion().empty());
}

// A tool's folders and numbers after the options: counted, refused where there are too
// few or too many, and taken in order only once the whole line has read.
TEST(CommandLine, OperandsAreCountedAndTakenInOrderAfterTheOptions) {
    // After the option table come no further text, the operands' words for the usage, at least 2
    // and at most 3 operands, and a handler that each operand goes through in order.
    const CommandLine line{"tool",
                           "What tool does.\n",
                           kTestOptions,
                           {},
                           "IN OUT [MORE]",
                           2,
                           3,
                           [](const std::string& v) {
                               if (v == "bad") return std::string("is no good");
                               g_taken.push_back(v);
                               return std::string();
                           },
                           false};
    struct Case {
        std::vector<const char*> args;
        std::optional<int> exit;
        const char* err;
        std::vector<std::string> taken;
    };
    // Options are taken before operands, so "--flag" comes first in taken though it stands between
    // "a" and "b". Operands stop at the first one refused: "a" is kept when "bad" fails.
    const Case cases[] = {
        {{"a", "b"}, std::nullopt, nullptr, {"a", "b"}},
        {{"a", "--flag", "b", "c"}, std::nullopt, nullptr, {"--flag", "a", "b", "c"}},
        {{"a"}, 2, "tool: expects IN OUT [MORE]", {}},
        {{"a", "b", "c", "d"}, 2, "tool: unexpected argument 'd'", {}},
        {{"a", "b", "-x"}, 2, "tool: unknown option '-x'", {}},
        {{"a", "bad"}, 2, "tool: 'bad' is no good", {"a"}},
        {{"--help"}, 0, nullptr, {}},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const char* a : c.args) label += std::string(a) + " ";
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "tool");
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        g_taken.clear();
        EXPECT_EQ(ReadCommandLine(line, int(args.size()), args.data(), out, err), c.exit) << label;
        // err is read before out, and each ReadBack closes its file.
        const std::string said = ReadBack(err);
        EXPECT_EQ(g_taken, c.taken) << label;
        if (c.err) {
            EXPECT_EQ(said.substr(0, said.find('\n')), c.err) << label;
        }
        const std::string usage = ReadBack(out);
        // An empty optional never equals 0, so only the --help case checks the usage.
        if (c.exit == 0) {
            EXPECT_EQ(usage.rfind("Usage: tool [OPTION]... IN OUT [MORE]\n", 0), 0u) << usage;
            EXPECT_EQ(usage.find("user folder"), std::string::npos) << "a tool's usage is not the game's";
        }
    }
}
