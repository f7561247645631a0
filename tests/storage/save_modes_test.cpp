// A save keeps what the player gave his files: a wrestler, the career or the settings kept
// private (mode 600) or shared with the player's group (640) are so after every save, and
// so is an access list that shuts one user out or lets one in; none is opened to anyone it
// was closed to; a file the game makes where none stood is made as the umask says.
#include <gtest/gtest.h>

#include <linux/posix_acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/file_rights.h"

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

// The folder and its files made afresh for each save, each file given what the player
// gave it (`give`: its mode, its list) and read as a start reads them; then the save, which
// lands and writes every file it writes over.
class SavedFilesTest : public UserFolderTest {
protected:
    void SaveOverFreshFiles(const Saving& s, const std::function<bool(const std::string& path)>& give) {
        RemoveUserFolder();
        ASSERT_TRUE(plat::makeFolders(user_));
        ASSERT_EQ(::chmod(user_.c_str(), 0755), 0);
        PutRoster(2);
        ASSERT_TRUE(SaveConfig() && SaveControls());
        for (const std::string& name : plat::listFolder(user_)) ASSERT_TRUE(give(user_ + name)) << name;
        testing::internal::CaptureStderr();
        Load();
        LoadConfig();
        std::vector<Bytes> before;
        for (const std::string& name : s.kept) before.push_back(Get(user_ + name));
        const bool saved = s.save();
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(saved) << said;
        for (std::size_t i = 0; i < s.kept.size(); ++i)
            EXPECT_NE(Get(user_ + s.kept[i]), before[i]) << s.kept[i] << " was written";
    }
};

TEST_F(SavedFilesTest, ASaveKeepsTheModeOfEachFileItWritesOver) {
    const mode_t umaskBefore = ::umask(022);
    for (const Modes& m : kModes) {
        for (const Saving& s : kSaves) {
            SCOPED_TRACE(std::string(s.what) + ", files of mode " + Octal(m.file) + ", umask " + Octal(m.umask));
            ::umask(m.umask);
            ASSERT_NO_FATAL_FAILURE(
                SaveOverFreshFiles(s, [&](const std::string& path) { return ::chmod(path.c_str(), m.file) == 0; }));
            for (const std::string& name : s.kept) EXPECT_EQ(Octal(ModeOf(user_ + name)), Octal(m.file)) << name;
            if (s.made) {
                EXPECT_EQ(Octal(ModeOf(user_ + s.made)), Octal(m.madeFile)) << s.made;
            }
            ::umask(022);
        }
    }
    ::umask(umaskBefore);
}

namespace {

// The modes of files shared with a group the player is not in (their owner gave them that
// group, or root did), and what each becomes once a save cannot give the new file that
// group: the others keep only what the old group had as well.
struct ForeignGroup {
    mode_t file, after;
};
const ForeignGroup kForeignGroups[] = {{0604, 0600}, {0640, 0600}, {0660, 0600}};

gid_t GroupOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_gid : gid_t(-1);
}

}  // namespace

// A save never lets anyone read or write a file who could not before. Where the player's
// file has a group he is not in, the new file cannot keep it: the old group's members then
// fall among the others, and the others' rights are cut to what that group had. Only root
// can give a file a group its owner is not in, so a run as root shows it (each save in a
// process that gives up root's rights over owners, with a group root is not in); a run as
// an ordinary user shows every save keeping the group and the mode of a file of his own
// group, in a process that holds no such rights either.
TEST_F(UserFolderTest, ASaveOpensNoFileToAnyoneWhomItsGroupShutOut) {
    const bool root = ::geteuid() == 0;
    const gid_t group = root ? gid_t(4242) : ::getegid();
    const mode_t umaskBefore = ::umask(022);
    for (const ForeignGroup& m : kForeignGroups) {
        for (const Saving& s : kSaves) {
            SCOPED_TRACE(std::string(s.what) + ", files of mode " + Octal(m.file) + " and group " +
                         std::to_string(group) + (root ? ", which the player is not in" : ", the player's own"));
            RemoveUserFolder();
            ASSERT_TRUE(plat::makeFolders(user_));
            PutRoster(2);
            ASSERT_TRUE(SaveConfig() && SaveControls());
            for (const std::string& name : plat::listFolder(user_)) {
                ASSERT_EQ(::chown((user_ + name).c_str(), uid_t(-1), group), 0);
                ASSERT_EQ(::chmod((user_ + name).c_str(), m.file), 0);
            }
            testing::internal::CaptureStderr();
            Load();
            LoadConfig();
            testing::internal::GetCapturedStderr();
            const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
                std::vector<Bytes> before;
                for (const std::string& name : s.kept) before.push_back(Get(user_ + name));
                testing::internal::CaptureStderr();
                const bool saved = s.save();
                const std::string said = testing::internal::GetCapturedStderr();
                if (!saved) return "the save failed: " + said;
                std::string why;
                for (std::size_t i = 0; i < s.kept.size(); ++i) {
                    const std::string path = user_ + s.kept[i];
                    const mode_t now = ModeOf(path);
                    if (Get(path) == before[i]) why += s.kept[i] + " was not written; ";
                    why += testing_support::RightsGained(group, m.file, GroupOf(path), now);
                    const mode_t due = root ? m.after : m.file;
                    if (now != due)
                        why += s.kept[i] + " is of mode " + Octal(now) + " where " + Octal(due) + " was due; ";
                }
                return why;
            });
            EXPECT_EQ(wrong, "");
        }
    }
    ::umask(umaskBefore);
}

namespace {

// Files the player shared or closed by an access list (setfacl), each of mode 644 or 600
// before its list, and who may read them: users and groups of numbers no one has here,
// which root becomes for the asking.
constexpr uid_t kShutOut = 4301, kLetIn = 4302, kAnyone = 4303;
constexpr gid_t kShutOutGroup = 4311, kAnyGroup = 4312;

struct Reader {
    const char* who;
    uid_t uid;
    std::vector<gid_t> groups;   // the file's own group is the test's
    bool mayRead;
};

struct Shared {
    const char* what;
    std::vector<std::uint8_t> list;
    std::vector<Reader> readers;
};

std::vector<Shared> SharedFiles() {
    using testing_support::AccessListBytes;
    const gid_t own = ::getegid();
    return {
        {"644, one user shut out",
         AccessListBytes({{ACL_USER_OBJ, 6}, {ACL_USER, 0, kShutOut}, {ACL_GROUP_OBJ, 4}, {ACL_MASK, 4}, {ACL_OTHER, 4}}),
         {{"the user shut out", kShutOut, {kAnyGroup}, false}, {"anyone else", kAnyone, {kAnyGroup}, true}}},
        {"644, one group shut out",
         AccessListBytes(
             {{ACL_USER_OBJ, 6}, {ACL_GROUP_OBJ, 4}, {ACL_GROUP, 0, kShutOutGroup}, {ACL_MASK, 4}, {ACL_OTHER, 4}}),
         {{"a member of the group shut out", kAnyone, {kShutOutGroup}, false},
          {"anyone else", kAnyone, {kAnyGroup}, true}}},
        {"600, one user let in to read",
         AccessListBytes({{ACL_USER_OBJ, 6}, {ACL_USER, 4, kLetIn}, {ACL_GROUP_OBJ, 0}, {ACL_MASK, 4}, {ACL_OTHER, 0}}),
         {{"the user let in", kLetIn, {kAnyGroup}, true},
          {"a member of the file's group", kAnyone, {own}, false},
          {"anyone else", kAnyone, {kAnyGroup}, false}}},
    };
}

}  // namespace

// A save keeps the access list the player gave a file: a user or a group that it shut out
// cannot read the new file, and one it let in still can. (The list is checked as the
// system holds it; only root can become another user to try it, so only a run as root
// tries it too.)
TEST_F(SavedFilesTest, ASaveKeepsTheAccessListOfEachFileItWritesOver) {
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0) << "the users tried must reach the folder";
    for (const Shared& shared : SharedFiles()) {
        for (const Saving& s : kSaves) {
            SCOPED_TRACE(std::string(s.what) + ", files of " + shared.what);
            ASSERT_NO_FATAL_FAILURE(SaveOverFreshFiles(
                s, [&](const std::string& path) { return testing_support::GiveAccessList(path, shared.list); }));
            for (const std::string& name : s.kept) {
                EXPECT_EQ(testing_support::AccessListOf(user_ + name), shared.list) << name;
                for (const Reader& r : shared.readers) {
                    const std::optional<bool> mayRead = testing_support::MayRead(user_ + name, r.uid, r.groups);
                    if (mayRead) {
                        EXPECT_EQ(*mayRead, r.mayRead) << name << ", read by " << r.who;
                    }
                }
            }
        }
    }
}
