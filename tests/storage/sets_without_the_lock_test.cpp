// On a folder that takes no locks, several copies of the game may save at once, and a copy
// may be stopped between its journal and its renames: each copy's set lands whole, or is
// finished whole by a later start.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/before_rename.h"
#include "storage/folders.h"
#include "storage/save_failure.h"
#include "storage/save_set.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/test_support.h"

namespace {
// A start on a folder that takes no locks: the roster, the settings and the career read.
void StartWithoutTheLock() {
    userFolderLock = plat::FolderLock::Unsupported;
    testing::internal::CaptureStderr();
    Load();
    LoadConfig();
    testing::internal::GetCapturedStderr();
}
}  // namespace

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
    StartWithoutTheLock();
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

// Two copies started together on a folder without the lock, one playing an exhibition and
// the other a career match, each save a match. Whichever lands last, both are kept: a set
// carries data.dat only where its copy changed what it read, so the exhibition's, which
// changed nothing of it, does not bring back the career's round and count of matches as
// they stood before the other's match.
TEST_F(UserFolderTest, AnExhibitionAndACareerMatchOfTwoCopiesAreBothKeptWhicheverLandsLast) {
    constexpr int kRound = 5, kPlayer = 11, kScore = 14, kRoute = 8;
    for (const bool exhibitionLast : {true, false}) {
        SCOPED_TRACE(exhibitionLast ? "the exhibition lands last" : "the career match lands last");
        PutRoster(4);
        Bytes data = Get(user_ + "data.dat");
        const auto set = [&](int field, std::int32_t v) {
            const Bytes b = Ints({v});
            std::copy(b.begin(), b.end(), data.begin() + 4 * field);
        };
        set(kPlayer, 1), set(kRound, 3), set(kRoute, 1), set(kScore, 2);
        Put(user_, "data.dat", data);
        StartWithoutTheLock();
        const int wins1 = charWin[1], losses2 = charLose[2], wins3 = charWin[3], losses4 = charLose[4];

        // Both have read the folder; the exhibition's copy saves when its turn comes.
        int turn[2];
        ASSERT_EQ(::pipe(turn), 0);
        const pid_t exhibition = ::fork();
        ASSERT_GE(exhibition, 0);
        if (exhibition == 0) {
            ::close(turn[1]);
            char go = 0;
            if (::read(turn[0], &go, 1) != 1) ::_exit(2);
            ++charWin[3];
            ++charLose[4];
            ::_exit(SaveMatchRecords(std::vector<int>{3, 4}) ? 0 : 1);
        }
        ::close(turn[0]);
        const auto exhibitionSaves = [&] {
            EXPECT_EQ(::write(turn[1], "g", 1), 1);
            int status = 0;
            EXPECT_EQ(::waitpid(exhibition, &status, 0), exhibition);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the exhibition's save landed";
        };
        if (!exhibitionLast) exhibitionSaves();
        ++stage[1];
        ++score[1];
        ++charWin[1];
        ++charLose[2];
        testing::internal::CaptureStderr();
        EXPECT_TRUE(SaveMatchRecords(std::vector<int>{1, 2}));
        const std::string said = testing::internal::GetCapturedStderr();
        if (exhibitionLast) exhibitionSaves();
        ::close(turn[1]);

        testing::internal::CaptureStderr();
        Load();
        LoadConfig();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(stage[1], 4) << "the career match's round: " << said;
        EXPECT_EQ(score[1], 3) << "the career match's count of matches";
        EXPECT_EQ(charWin[1], wins1 + 1) << "the career match's records";
        EXPECT_EQ(charLose[2], losses2 + 1) << "the career match's records";
        EXPECT_EQ(charWin[3], wins3 + 1) << "the exhibition's records";
        EXPECT_EQ(charLose[4], losses4 + 1) << "the exhibition's records";
    }
}

// Another copy's new wrestler takes the name of this one's after its save looked there and
// before its new file takes the name: the new file never replaces his, and nothing of the
// set lands, journal and temporaries gone with it.
TEST_F(UserFolderTest, ANewWrestlerWhoseNameIsTakenWhileItLandsReplacesNothing) {
    PutRoster(4);
    StartWithoutTheLock();
    saver = no_chars + 1;
    StoreEntry(saver, SampleEntry(90));
    const Bytes theirs = Get(user_ + "wrestler2.dat");
    Files before = Everything(user_);
    before["wrestler5.dat"] = theirs;
    // The other copy's new wrestler lands as this save's journal is about to.
    g_beforeRename = [&](const std::string& from) {
        if (from.find(kSaveJournal) == std::string::npos) return false;
        // Made as another process makes it: this one's own temporary name is taken.
        std::filesystem::copy_file(user_ + "wrestler2.dat", user_ + "wrestler5.dat");
        return true;
    };
    testing::internal::CaptureStderr();
    const bool saved = Save();
    const std::string said = testing::internal::GetCapturedStderr();
    g_beforeRename = nullptr;
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Everything(user_) == before) << said;
    EXPECT_NE(said.find("wrestler5.dat: was made by another while this save was landing"), std::string::npos) << said;
    EXPECT_EQ(no_chars, 4);
    ASSERT_TRUE(UnshownSaveFailure());
    EXPECT_EQ(UnshownSaveFailure()->path, user_ + "wrestler5.dat");
}
