// Every line the game writes on standard error about a file of the user folder names the
// file as the notices show it: whatever its folder is called, the line is one line of the
// game's, no escape sequence reaches the terminal, and no two paths read alike (a name
// typed with a backslash in it never reads as the byte it spells).
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/options.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/folder_names.h"

using testing_support::FolderName;
using testing_support::Lines;

// A missing file, a file held unread, a save that failed and a lock file that is no plain
// file of the player's: each said in one line of its own, whose path is the folder's
// written out.
TEST_F(UserFolderTest, EveryLineOnAFileNamesItsPathWrittenOut) {
    PutRoster(2);
    for (const FolderName& f : testing_support::FolderNames()) {
        SCOPED_TRACE(f.what);
        const std::string folder = dir_.path() + f.name + "/";
        const std::string shown = "Kestrova: " + dir_.path() + f.written + "/";
        ASSERT_TRUE(plat::makeFolders(folder));
        for (int n = 0; n <= 2; ++n) Put(folder, WrestlerFileName(n), Get(user_ + WrestlerFileName(n)));
        Put(folder, "data.dat", Get(user_ + "data.dat"));
        Put(folder, "wrestler1.dat", Ints({-1}) + Get(user_ + "wrestler1.dat"));
        ASSERT_TRUE(plat::makeFolders(folder + "config.dat"));
        ASSERT_EQ(::symlink("elsewhere.lock", (folder + kUserFolderLock).c_str()), 0);
        appSupport = folder;
        ForgetToldFileDamage();

        testing::internal::CaptureStderr();
        Load();
        ReadFieldFile(folder + "controls.dat", ControlsFields());
        optDifficulty = 4;
        userFolderLock = plat::FolderLock::Taken;
        EXPECT_FALSE(SaveConfig());
        EXPECT_EQ(OpenUserFolder(), UserFolderState::HeldUnclear);
        const std::string said = testing::internal::GetCapturedStderr();

        const std::vector<std::string> lines = Lines(said);
        for (const char* file : {"wrestler1.dat: ", "controls.dat: ", "config.dat: ", "kestrova.lock: "})
            EXPECT_EQ(Occurrences(said, shown + file), 1) << file << " in\n" << said;
        EXPECT_EQ(lines.size(), 4u) << said;
        for (const std::string& line : lines) EXPECT_EQ(line.rfind(shown, 0), 0u) << line;
        EXPECT_EQ(said.find('\x1B'), std::string::npos) << "an escape sequence reached the terminal";
    }
}

// A path longer than the system takes is told in the system's words, not taken for a link
// that leads nowhere.
TEST_F(UserFolderTest, AFolderPathTooLongIsToldInTheSystemsWords) {
    appSupport = dir_.path() + std::string(NAME_MAX + 1, 'x') + "/Kestrova/";
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenUserFolder(), UserFolderState::Unreadable);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("File name too long"), std::string::npos) << said;
    EXPECT_EQ(said.find("a link"), std::string::npos) << said;
}
