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
#include "state/roster.h"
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
        if (c.playersGone) {
            EXPECT_FALSE(saved || setSaved) << said;
            EXPECT_TRUE(UnshownSaveFailure()) << "shown as a failed save";
            SaveFailureShown();
            continue;
        }
        EXPECT_TRUE(saved && setSaved) << said;
        EXPECT_NE(said.find("your files stay in the folder it opened, now at " + aside), std::string::npos) << said;
        Bytes config;
        ASSERT_TRUE(plat::readWholeFile(aside + "/config.dat", config));
        EXPECT_NE(config, Get(template_ + "config.dat")) << "the save landed in the player's own folder";
    }
}
