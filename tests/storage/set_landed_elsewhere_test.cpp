// On a folder that takes no locks, a copy of the game may be stopped between its journal
// and its renames long enough for another copy's start to take its set for one cut off (a
// copy on another machine that shares the folder, once its temporaries are ten minutes
// old) and finish it. The set is then on disk, whole and new: the first copy, going on,
// finds its files in place, and its save landed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/folders.h"
#include "storage/save_failure.h"
#include "storage/save_set.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"

namespace {
// What this program does just before a rename, once, where a test asks: another process's
// act at that very moment. It says whether it acted; until it does, it waits for the next.
std::function<bool(const std::string& from)> g_beforeRename;
}  // namespace

// Every rename of this test program passes here: the game's saves rename through the C
// library's rename, which this stands in for.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (g_beforeRename) {
        auto act = std::exchange(g_beforeRename, nullptr);
        if (!act(from)) g_beforeRename = std::move(act);
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

TEST_F(UserFolderTest, ASaveWhoseSetAnotherStartFinishedLanded) {
    PutRoster(2);
    userFolderLock = plat::FolderLock::Unsupported;
    testing::internal::CaptureStderr();
    Load();
    LoadConfig();
    ++charWin[1];
    ++charLose[2];
    ++score[1];
    bool finishedElsewhere = false;
    // When the set's first file is about to take its name, its journal has landed: the other
    // start finishes the set as one whose copy no longer saves.
    g_beforeRename = [&](const std::string& from) {
        if (!plat::isUnfinishedWriteOf(from.substr(user_.size()), "wrestler1.dat")) return false;
        finishedElsewhere = FinishLandingSet(user_, plat::FolderLock::Taken) == 3;
        return true;
    };
    const bool saved = SaveMatchRecords(std::vector<int>{1, 2});
    const std::string said = testing::internal::GetCapturedStderr();
    g_beforeRename = nullptr;
    ASSERT_TRUE(finishedElsewhere) << said;
    EXPECT_TRUE(saved) << said;
    EXPECT_FALSE(UnshownSaveFailure()) << UnshownSaveFailure()->why;
    SaveFailureShown();
    const int wins = charWin[1], losses = charLose[2], played = score[1];
    Load();
    LoadConfig();
    EXPECT_EQ(charWin[1], wins);
    EXPECT_EQ(charLose[2], losses);
    EXPECT_EQ(score[1], played);
    for (const std::string& name : plat::listFolder(user_))
        EXPECT_TRUE(!plat::isUnfinishedWrite(name) && name != kSaveJournal) << name << " is left";
}
