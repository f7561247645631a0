// The folder the start checked is the one the run's files go to. In a folder others may
// write without its sticky bit, another user can move the player's folder aside the moment
// after the check and put a folder of his, or a link to one, at its name: the saves that
// follow go to the player's folder where it now stands, and where it is gone they fail and
// are shown as any failed save; nothing goes into his.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/save_failure.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/second_process.h"
#include "support/test_support.h"

using testing_support::SecondProcess;

namespace {
// The names a folder holds, as anyone looking at its path sees them: not through the
// game's hold on the folder that stood there.
std::vector<std::string> NamesAt(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(path, ec)) names.push_back(e.path().filename().string());
    return names;
}
}  // namespace

TEST_F(UserFolderTest, AFolderSwappedAfterTheCheckGetsNothingOfThePlayers) {
    enum class Put { HisFolder, HisLinkToAFolderOfHis };
    const struct {
        const char* what;
        Put put;
        bool playersGone;   // the player's own folder is gone by the save
    } cases[] = {
        {"moved aside, another user's folder put in its place", Put::HisFolder, false},
        {"moved aside, another user's link to his folder put in its place", Put::HisLinkToAFolderOfHis, false},
        {"gone, another user's folder put in its place", Put::HisFolder, true},
    };
    PutRoster(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder dir;
        // A team folder without its sticky bit, which the other user may write into.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string shared = dir.path() + "shared", path = shared + "/Kestrova", aside = path + ".aside";
        const std::string his = shared + "/his";
        ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
        appSupport = path + "/";
        appResource = template_;
        testing::internal::CaptureStderr();
        ASSERT_EQ(OpenUserFolder(), UserFolderState::Copied);
        Load();
        LoadConfig();
        const int level = *ConfigFields().front().value, wins = charWin[1];

        // The swap, between the start's check and its first save.
        if (c.playersGone) {
            std::filesystem::remove_all(path);
        } else {
            ASSERT_EQ(::rename(path.c_str(), aside.c_str()), 0);
        }
        const SecondProcess swapper(SecondProcess::Whose::AnotherUserWhereRoot, [&] {
            if (::mkdir(his.c_str(), 0777) != 0) return std::string("no folder of his made");
            const bool put = c.put == Put::HisFolder ? ::rename(his.c_str(), path.c_str()) == 0
                                                     : ::symlink(his.c_str(), path.c_str()) == 0;
            return put ? std::string() : std::string("nothing of his put at the folder's name");
        });
        ASSERT_TRUE(swapper.done()) << swapper.said();
        const std::string theirs = c.put == Put::HisFolder ? path : his;

        *ConfigFields().front().value = ConfigFields().front().hi;
        ++charWin[1];
        const bool saved = SaveConfig();
        const bool setSaved = SaveMatchRecords(std::vector<int>{1, 2});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(NamesAt(theirs), std::vector<std::string>{}) << "nothing written into his: " << said;
        EXPECT_NE(said.find(path + "/: is no longer the folder the game opened at its start"), std::string::npos)
            << said;
        // What the run reads next is the player's own: read back where his folder stands,
        // or, where it is gone, as the game last read it; by the path, it would be his.
        Load();
        LoadConfig();
        EXPECT_EQ(NamesAt(theirs), std::vector<std::string>{}) << "nothing of his read into";
        if (c.playersGone) {
            EXPECT_FALSE(saved || setSaved) << said;
            EXPECT_TRUE(UnshownSaveFailure()) << "shown as a failed save";
            SaveFailureShown();
            EXPECT_EQ(*ConfigFields().front().value, level);
            EXPECT_EQ(charWin[1], wins);
            continue;
        }
        EXPECT_TRUE(saved && setSaved) << said;
        EXPECT_NE(said.find("your files stay in the folder it opened, now at " + aside), std::string::npos) << said;
        Bytes config;
        ASSERT_TRUE(plat::readWholeFile(aside + "/config.dat", config));
        EXPECT_NE(config, Get(template_ + "config.dat")) << "the save landed in the player's own folder";
        EXPECT_EQ(*ConfigFields().front().value, ConfigFields().front().hi) << "read back from the player's folder";
        EXPECT_EQ(charWin[1], wins + 1) << "read back from the player's folder";
    }
}

// The player moves his folder himself while the game runs, or removes it: nothing stands at
// its name, and standard error says what became of it, not that something was put in its
// place. Moved on its disk, the run goes on in it where it now stands. Removed, or moved to
// another disk (which copies it there and removes it here: a rename there cannot be made),
// it is gone: the run plays on the roster, the career and the settings it read or saved,
// where a read of the gone folder would have none of them, and a match that cannot be saved
// leaves its records as they were.
TEST_F(UserFolderTest, AFolderThePlayerMovesOrRemovesIsToldAsSuchAndTheRunPlaysOnWhatItRead) {
    enum class Done { MovedOnItsDisk, MovedToAnotherDisk, Removed };
    const struct {
        const char* what;
        Done done;
    } cases[] = {
        {"moved elsewhere on its disk", Done::MovedOnItsDisk},
        {"moved to another disk", Done::MovedToAnotherDisk},
        {"removed", Done::Removed},
    };
    PutRoster(2);
    // A career in slot 1 and settings of the player's, none of them the start values.
    Put(template_, "data.dat", Ints({2, 7, 3, 4, 5, 5, 0, 0, 1, 0, 0, 1, 0, 0, 4, 0, 0, 0}));
    Put(template_, "config.dat", Ints({3, 1, 2, 0, 1, 2, 0}));
    Put(template_, "controls.dat", Ints({57, 45, 46, 30, 31, 32, 1, 2, 3, 4, 5, 6}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder dir;
        const std::string path = dir.path() + "Kestrova", moved = dir.path() + "elsewhere";
        appSupport = path + "/";
        appResource = template_;
        ForgetToldFileDamage();
        testing::internal::CaptureStderr();
        ASSERT_EQ(OpenUserFolder(), UserFolderState::Copied);
        Load();
        LoadConfig();
        ASSERT_EQ(no_chars, 2);
        ASSERT_EQ(optDifficulty, 3);
        // Saves that land before the folder goes are what it holds.
        SetSetting(optDifficulty, 1);
        ASSERT_TRUE(SaveConfig());
        ++charWin[2];
        ASSERT_TRUE(SaveMatchRecords(std::vector<int>{2}));
        saver = 3;
        StoreEntry(3, SampleEntry(9));
        ASSERT_TRUE(Save()) << "a new wrestler";
        const RosterEntry one = FetchEntry(1), two = FetchEntry(2);

        switch (c.done) {
        case Done::MovedOnItsDisk: ASSERT_EQ(::rename(path.c_str(), moved.c_str()), 0); break;
        case Done::MovedToAnotherDisk:
            std::filesystem::copy(path, moved, std::filesystem::copy_options::recursive);
            std::filesystem::remove_all(path);
            break;
        case Done::Removed: std::filesystem::remove_all(path); break;
        }
        Load();
        LoadConfig();
        ++charWin[1];
        const bool saved = SaveMatchRecords(std::vector<int>{1, 2});
        Load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("something was put in its place"), std::string::npos) << said;
        EXPECT_EQ(no_chars, 3) << said;
        EXPECT_EQ(FetchEntry(3).name, SampleEntry(9).name);
        EXPECT_EQ(FetchEntry(2).name, two.name);
        EXPECT_EQ(FetchEntry(2).fields, two.fields);
        EXPECT_EQ(std::vector<int>({optDifficulty, keyKick, champWorld, player[1], stage[1], score[1]}),
                  std::vector<int>({1, 57, 7, 1, 5, 4}))
            << said;
        if (c.done == Done::MovedOnItsDisk) {
            EXPECT_NE(said.find(path + "/: was moved to " + moved + " after the game opened it at its start"),
                      std::string::npos)
                << said;
            EXPECT_TRUE(saved) << said;
            EXPECT_EQ(charWin[1], one.fields[kRecordFieldsWithoutResults] + 1) << "saved and read back where it stands";
            continue;
        }
        EXPECT_NE(said.find(path + "/: is gone: the folder the game opened at its start was removed, or moved to "
                                   "another disk"),
                  std::string::npos)
            << said;
        EXPECT_EQ(Occurrences(said, "is gone"), 1) << "once" << said;
        EXPECT_EQ(said.find("is missing"), std::string::npos) << said;
        EXPECT_FALSE(saved);
        EXPECT_TRUE(UnshownSaveFailure()) << "shown as a failed save";
        SaveFailureShown();
        const RosterEntry after = FetchEntry(1);
        EXPECT_EQ(after.name, one.name);
        EXPECT_EQ(after.fields, one.fields) << "the match that was not saved leaves the records as they were read";
        EXPECT_EQ(plat::entryKind(path), plat::EntryKind::None) << "nothing made at its name";
    }
}
