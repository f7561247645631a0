// On a folder that takes no locks, several copies of the game may save at once, and a copy
// may be stopped between its journal and its renames: each copy's set lands whole, or is
// finished whole by a later start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "support/test_support.h"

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

// A copy stopped between its journal and its renames long enough for another copy's start
// to take its set for one cut off (a copy on another machine that shares the folder, once
// its temporaries are ten minutes old) and finish it: the set is then on disk, whole and
// new, and the first copy, going on, finds its files in place, and its save landed.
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
        EXPECT_TRUE(!plat::isUnfinishedWrite(name) && name.rfind(kSaveJournal, 0) != 0) << name << " is left";
}

// Two copies save a match each. The first is stopped once its set's journal has landed,
// before its files take their names (kill -STOP, or a machine that hangs), and is killed
// there; the second lands its own match meanwhile, journal and all. The first's set stands
// whole beside its journal: a start while its temporaries may still be wanted leaves all
// of it, even where one of them is old enough to go on its own; once none can be wanted,
// the next start finishes it. Both matches are kept.
TEST_F(UserFolderTest, TwoCopiesWithoutTheLockEachLandTheirMatchWhole) {
    PutRoster(4);
    userFolderLock = plat::FolderLock::Unsupported;
    testing::internal::CaptureStderr();
    Load();
    LoadConfig();
    testing::internal::GetCapturedStderr();
    const int wins1 = charWin[1], losses2 = charLose[2], wins3 = charWin[3], losses4 = charLose[4];
    int journalled[2];
    ASSERT_EQ(::pipe(journalled), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::close(journalled[0]);
        g_beforeRename = [&](const std::string& from) {
            if (!plat::isUnfinishedWriteOf(from.substr(user_.size()), "wrestler1.dat")) return false;
            if (::write(journalled[1], "j", 1) != 1) ::_exit(1);
            for (;;) ::pause();
        };
        ++charWin[1];
        ++charLose[2];
        SaveMatchRecords(std::vector<int>{1, 2});
        ::_exit(1);
    }
    ::close(journalled[1]);
    char said = 0;
    ASSERT_EQ(::read(journalled[0], &said, 1), 1) << "the first copy's journal landed";
    ::close(journalled[0]);

    ++charWin[3];
    ++charLose[4];
    testing::internal::CaptureStderr();
    const bool secondSaved = SaveMatchRecords(std::vector<int>{3, 4});
    const std::string secondSaid = testing::internal::GetCapturedStderr();
    ::kill(first, SIGKILL);
    ASSERT_EQ(::waitpid(first, nullptr, 0), first);
    EXPECT_TRUE(secondSaved) << secondSaid;

    const std::string firstsTemp = "wrestler1.dat.tmp-" + std::to_string(first);
    ASSERT_EQ(plat::entryKind(user_ + firstsTemp), plat::EntryKind::PlainFile);
    ASSERT_TRUE(testing_support::writtenAgo(user_ + firstsTemp, 3600));
    const Files stopped = Everything(user_);
    testing::internal::CaptureStderr();
    KeepUserFolder(user_, plat::FolderLock::Unsupported);
    const std::string soon = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Everything(user_) == stopped) << "the first's set, journal and all, is left to it: " << soon;

    for (const std::string& name : plat::listFolder(user_)) {
        if (plat::isUnfinishedWrite(name)) {
            ASSERT_TRUE(testing_support::writtenAgo(user_ + name, 3600)) << name;
        }
    }
    testing::internal::CaptureStderr();
    KeepUserFolder(user_, plat::FolderLock::Unsupported);
    Load();
    const std::string later = testing::internal::GetCapturedStderr();
    EXPECT_NE(later.find("it was finished: 2 of 2 files put in place now"), std::string::npos) << later;
    EXPECT_EQ(charWin[1], wins1 + 1) << "the first copy's match";
    EXPECT_EQ(charLose[2], losses2 + 1) << "the first copy's match";
    EXPECT_EQ(charWin[3], wins3 + 1) << "the second copy's match";
    EXPECT_EQ(charLose[4], losses4 + 1) << "the second copy's match";
    for (const std::string& name : plat::listFolder(user_))
        EXPECT_TRUE(!plat::isUnfinishedWrite(name) && name.rfind(kSaveJournal, 0) != 0) << name << " is left";
}

// A copy's own journal takes its name only where nothing stands there: a journal at it is
// an earlier run's, of a process of the same number, whose set the next start finishes.
// The save is refused and shown, and leaves that journal and its set as they stand.
TEST_F(UserFolderTest, ACopysJournalNeverTakesTheNameOfAnEarlierRunsJournal) {
    PutRoster(3);
    userFolderLock = plat::FolderLock::Unsupported;
    const std::string own = plat::copysOwnName(kSaveJournal), pid = own.substr(own.rfind('-') + 1);
    Put(user_, "wrestler3.dat.tmp-" + pid, Get(user_ + "wrestler2.dat"));
    Put(user_, own, Text("Kestrova save set\nwrestler3.dat wrestler3.dat.tmp-" + pid + "\nend\n"));
    testing::internal::CaptureStderr();
    Load();
    const Files before = Everything(user_);
    ++charWin[1];
    ++charLose[2];
    const bool saved = SaveMatchRecords(std::vector<int>{1, 2});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Everything(user_) == before) << "nothing of the save is left, and the earlier set stands";
    EXPECT_NE(said.find(user_ + own + ": could not be written (File exists at " + own + ", which this save did not make)"),
              std::string::npos)
        << said;
    ASSERT_TRUE(UnshownSaveFailure());
    EXPECT_EQ(UnshownSaveFailure()->path, user_ + own);
}
