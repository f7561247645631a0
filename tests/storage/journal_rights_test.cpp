// A save's journal is the game's own, as its lock file is: open to nobody but the player,
// whatever the folder's default access list gives the files made in it. Another user whom
// that list lets write new files there could otherwise open the journal's temporary for
// writing between its writing and its rename, and through that handle name to the next
// start a set of his own to land over the player's files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/posix_acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/before_rename.h"
#include "storage/folders.h"
#include "storage/save_set.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/file_rights.h"

namespace {

// Numbers of users and a group that no one has here: one the folder's default list lets
// read and write every new file, and one it does not name.
constexpr uid_t kLetIn = 4341, kAnyoneElse = 4342;
constexpr gid_t kTheirGroup = 4351;

struct Journal {
    const char* what;
    plat::FolderLock lock;
    bool olderJournal;   // a journal an older build left, open to all, which the new one replaces
};
const Journal kJournals[] = {
    {"the folder's journal, under the lock", plat::FolderLock::Taken, false},
    {"a copy's own journal, on a folder that takes no lock", plat::FolderLock::Unsupported, false},
    {"the folder's journal over one open to all", plat::FolderLock::Taken, true},
};

// What the users could do with the journal's temporary as it was about to take its name,
// and what the system says of the user let in writing it, where it can be asked (as root).
struct Seen {
    bool renamed = false;
    std::vector<mode_t> rights;   // kLetIn's, then kAnyoneElse's: read 4, write 2, run 1
    std::optional<bool> letInMayWrite;
};

}  // namespace

TEST_F(UserFolderTest, ASavesJournalIsOpenToNobodyButThePlayerFromItsWritingToItsRename) {
    // The users tried must reach the folder, as the one let in would.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(user_.c_str(), 0755), 0);
    ASSERT_TRUE(testing_support::GiveAccessList(
        user_,
        testing_support::AccessListBytes(
            {{ACL_USER_OBJ, 7}, {ACL_USER, 6, kLetIn}, {ACL_GROUP_OBJ, 5}, {ACL_MASK, 7}, {ACL_OTHER, 5}}),
        testing_support::ListKind::Default));
    for (const Journal& j : kJournals) {
        SCOPED_TRACE(j.what);
        PutRoster(2);
        if (j.olderJournal) {
            Put(user_, kSaveJournal, Text("Kestrova save set\nend\n"));
            ASSERT_EQ(::chmod((user_ + kSaveJournal).c_str(), 0666), 0);
        }
        userFolderLock = j.lock;
        testing::internal::CaptureStderr();
        Load();
        LoadConfig();
        testing::internal::GetCapturedStderr();
        ++charWin[1];
        ++charLose[2];
        Seen seen;
        g_beforeRename = [&](const std::string& from) {
            const std::string name = from.substr(from.rfind('/') + 1);
            if (name.rfind(kSaveJournal, 0) != 0 || !plat::isUnfinishedWrite(name)) return false;
            seen.renamed = true;
            const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
            for (const uid_t uid : {kLetIn, kAnyoneElse})
                seen.rights.push_back(fd >= 0 ? testing_support::RightsOver(fd, uid) : 07);
            if (fd >= 0) ::close(fd);
            seen.letInMayWrite = testing_support::MayOpen(from, kLetIn, {kTheirGroup}, O_WRONLY);
            return true;
        };
        const bool saved = SaveMatchRecords(std::vector<int>{1, 2});
        g_beforeRename = nullptr;
        ASSERT_TRUE(saved);
        ASSERT_TRUE(seen.renamed) << "no journal was seen taking its name";
        EXPECT_EQ(seen.rights, (std::vector<mode_t>{0, 0})) << "the user let in, then anyone else";
        if (seen.letInMayWrite) {
            EXPECT_FALSE(*seen.letInMayWrite) << "the system lets the user let in write it";
        }
        for (const std::string& name : plat::listFolder(user_))
            EXPECT_TRUE(!plat::isUnfinishedWrite(name) && name.rfind(kSaveJournal, 0) != 0) << name << " is left";
    }
}
