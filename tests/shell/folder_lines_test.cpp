// The lines that name a folder of the game's, as a player starts it: a data folder without
// its frame table, and the folders --help names. Whatever the folder is called, each line
// is one line of the game's and no escape sequence reaches the terminal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/folder_names.h"
#include "support/test_support.h"

namespace {

using testing_support::FolderName;
using testing_support::Lines;

// For the shell: the name whole, whatever it holds.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    plat::readWholeFile(path, bytes);
    return std::string(bytes.begin(), bytes.end());
}

struct Said {
    int exit;
    std::string out, err;
};

// kestrova_headless with the arguments, no display, the user folder under `home`.
Said RunHeadless(const std::string& home, const std::string& userData, const std::string& arguments) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + Quoted(userData) + " " +
                                testing_support::binFolder() + "kestrova_headless " + arguments + " >" + home +
                                "out.txt 2>" + home + "err.txt";
    Said said{testing_support::runCommand(command), {}, {}};
    said.out = ReadText(home + "out.txt");
    said.err = ReadText(home + "err.txt");
    return said;
}

}  // namespace

// A data folder whose frames.txt is missing: the start says so in one line, which names
// the folder written out.
TEST(FolderLines, TheFrameTablesLineWritesTheDataFolderOut) {
    for (const FolderName& f : testing_support::FolderNames()) {
        SCOPED_TRACE(f.what);
        testing_support::TempFolder dir;
        const std::string data = dir.path() + f.name + "/";
        ASSERT_TRUE(plat::makeFolders(data));
        for (const std::string& entry : plat::listFolder(testing_support::dataFolder())) {
            if (entry == "frames.txt") continue;
            ASSERT_EQ(::symlink((testing_support::dataFolder() + entry).c_str(), (data + entry).c_str()), 0);
        }
        const std::string script = dir.path() + "start.script", start = "1 press Escape\n+5 end\n";
        ASSERT_TRUE(plat::writeFileAtomic(script, reinterpret_cast<const std::uint8_t*>(start.data()), start.size()));
        const Said run = RunHeadless(dir.path(), dir.path() + "home",
                                     "--no-draw --data " + Quoted(data) + " --script " + script);
        EXPECT_EQ(run.exit, 0) << run.err;
        const std::string line = "Kestrova: " + dir.path() + f.written +
                                 "/frames.txt: cannot be read; every figure shows cell 0 of each part";
        EXPECT_EQ(Lines(run.err), std::vector<std::string>{line}) << run.err;
        EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << "an escape sequence reached the terminal";
    }
}

// --help names the user folder and the data folder as every line on a file names them.
TEST(FolderLines, HelpWritesTheUserFolderOut) {
    for (const FolderName& f : testing_support::FolderNames()) {
        SCOPED_TRACE(f.what);
        testing_support::TempFolder dir;
        const Said help = RunHeadless(dir.path(), dir.path() + f.name, "--help");
        EXPECT_EQ(help.exit, 0) << help.err;
        EXPECT_NE(help.out.find("\n  user folder  " + dir.path() + f.written + "/Kestrova/\n"), std::string::npos)
            << help.out;
        EXPECT_EQ(help.out.find('\x1B'), std::string::npos) << "an escape sequence reached the terminal";
    }
}
