// A save keeps what the player gave his files: a wrestler, the career or the settings kept
// private (mode 600) or shared with the player's group (640) are so after every save; a
// file the game makes where none stood is made as the umask says.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/files.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"

namespace {

struct Saving {
    const char* what;
    std::vector<std::string> kept;   // the files it writes over
    const char* made;                // a file it makes where none stood, or nullptr
    std::function<bool()> save;      // changes what is in memory and saves it
};

const Saving kSaves[] = {
    {"a match's records", {"wrestler1.dat", "wrestler2.dat", "data.dat"}, nullptr,
     [] {
         ++charWin[1];
         ++charLose[2];
         ++score[1];
         return SaveMatchRecords(std::vector<int>{1, 2});
     }},
    {"the career", {"data.dat"}, nullptr,
     [] {
         ++score[1];
         return SaveProgress();
     }},
    {"the editor's save of a wrestler", {"wrestler1.dat"}, nullptr,
     [] {
         saver = 1;
         ++charStr[1];
         return Save();
     }},
    {"the editor's new wrestler", {"data.dat"}, "wrestler3.dat",
     [] {
         saver = no_chars + 1;
         StoreEntry(saver, SampleEntry(9));
         return Save();
     }},
    {"the options", {"config.dat"}, nullptr,
     [] {
         optDifficulty = optDifficulty == 4 ? 0 : optDifficulty + 1;
         return SaveConfig();
     }},
    {"the controls", {"controls.dat"}, nullptr,
     [] {
         keyKick = keyKick == 30 ? 31 : 30;
         return SaveControls();
     }},
};

struct Modes {
    mode_t file;       // what the player gave every file
    mode_t umask;
    mode_t madeFile;   // what a new file is made with then
};
const Modes kModes[] = {
    {0600, 022, 0644},
    {0640, 022, 0644},
    {0600, 077, 0600},
    {0640, 027, 0640},
};

std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%03o", unsigned(mode));
    return text;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

TEST_F(UserFolderTest, ASaveKeepsTheModeOfEachFileItWritesOver) {
    const mode_t umaskBefore = ::umask(022);
    for (const Modes& m : kModes) {
        for (const Saving& s : kSaves) {
            SCOPED_TRACE(std::string(s.what) + ", files of mode " + Octal(m.file) + ", umask " + Octal(m.umask));
            std::filesystem::remove_all(user_);
            ASSERT_TRUE(plat::makeFolders(user_));
            PutRoster(2);
            ASSERT_TRUE(SaveConfig() && SaveControls());
            for (const std::string& name : plat::listFolder(user_)) ASSERT_EQ(::chmod((user_ + name).c_str(), m.file), 0);
            ::umask(m.umask);
            testing::internal::CaptureStderr();
            Load();
            LoadConfig();
            std::vector<Bytes> before;
            for (const std::string& name : s.kept) before.push_back(Get(user_ + name));
            const bool saved = s.save();
            const std::string said = testing::internal::GetCapturedStderr();
            ASSERT_TRUE(saved) << said;
            for (std::size_t i = 0; i < s.kept.size(); ++i) {
                EXPECT_NE(Get(user_ + s.kept[i]), before[i]) << s.kept[i] << " was written";
                EXPECT_EQ(Octal(ModeOf(user_ + s.kept[i])), Octal(m.file)) << s.kept[i];
            }
            if (s.made) {
                EXPECT_EQ(Octal(ModeOf(user_ + s.made)), Octal(m.madeFile)) << s.made;
            }
            ::umask(022);
        }
    }
    ::umask(umaskBefore);
}
