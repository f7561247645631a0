// A first copy of the user folder is made in a temporary folder beside it, named by the
// process's number. In a folder others may write, another user can put a link to a folder
// of his, or a folder of his own, at that name before the copy makes it, or in the moment
// between. The copy goes only into a folder the game made, never into his, no link to his
// takes the user folder's name, and what he put there is left as it is.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "support/second_process.h"
#include "support/test_support.h"

using testing_support::kNobody;
using testing_support::kNoGroup;
using testing_support::TempFolder;

namespace {


void Put(const std::string& path, const std::string& text) {
    ASSERT_TRUE(plat::writeFileAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A template of a few files and a folder of the other user's, each ending with '/', and the
// shared folder the user folder is made in.
struct Folders {
    std::string templ, theirs, shared;
};
Folders PutFolders(const TempFolder& dir) {
    Folders f{dir.path() + "template/", dir.path() + "theirs/", dir.path() + "shared/"};
    for (const std::string& folder : {f.templ, f.theirs, f.shared}) EXPECT_TRUE(plat::makeFolders(folder));
    for (const char* name : {"config.dat", "data.dat", "wrestler0.dat"}) Put(f.templ + name, name);
    Put(f.theirs + "his.txt", "his own");
    return f;
}

// What stands at a path itself, its kind, owner and inode.
std::string At(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    return std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + " " + std::to_string(st.st_ino);
}

}  // namespace

TEST(FolderMaking, AFirstCopyLeavesWhatAnotherUserPutAtItsTemporaryName) {
    const struct {
        const char* what;
        bool rootOnly;   // only root can give a folder to another user
        std::function<void(const std::string& temp, const std::string& theirs)> put;
    } cases[] = {
        {"a link to his folder", false,
         [](const std::string& temp, const std::string& theirs) {
             ASSERT_EQ(::symlink(theirs.c_str(), temp.c_str()), 0);
         }},
        {"a folder of his, with a file in it", true,
         [](const std::string& temp, const std::string&) {
             ASSERT_TRUE(plat::makeFolders(temp));
             Put(temp + "/his.txt", "his own");
             for (const std::string& p : {temp + "/his.txt", temp}) ASSERT_EQ(::chown(p.c_str(), kNobody, kNoGroup), 0);
         }},
    };
    for (const auto& c : cases) {
        if (c.rootOnly && ::geteuid() != 0) continue;
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const Folders f = PutFolders(dir);
        const std::string user = f.shared + "Kestrova", temp = user + ".tmp-" + std::to_string(::getpid());
        c.put(temp, f.theirs);
        const std::string there = At(temp);
        const std::vector<std::string> inTemp = plat::listFolder(temp);
        EXPECT_FALSE(plat::copyFolderWhole(f.templ, user + "/"));
        EXPECT_EQ(At(user), "nothing");
        EXPECT_EQ(At(temp), there) << "what he put there stays";
        EXPECT_EQ(plat::listFolder(temp), inTemp) << "with what it holds";
        EXPECT_EQ(plat::listFolder(f.theirs), std::vector<std::string>{"his.txt"});
    }
}

// The other user plants his link at the temporary name again and again while the player's
// first starts run, to win the moment between the name's clearing and the folder's making.
TEST(FolderMaking, AFirstCopyNeverGoesIntoAFolderLinkedInAtItsTemporaryName) {
    constexpr int kStarts = 50;
    TempFolder dir;
    const Folders f = PutFolders(dir);
    const std::string user = f.shared + "Kestrova", temp = user + ".tmp-" + std::to_string(::getpid());
    std::atomic<bool> stop{false};
    std::thread planter([&] {
        while (!stop) ::symlink(f.theirs.c_str(), temp.c_str());
    });
    int intoHis = 0, linked = 0;
    for (int i = 0; i < kStarts; ++i) {
        plat::copyFolderWhole(f.templ, user + "/");
        linked += plat::entryKind(user) == plat::EntryKind::Link;
        intoHis += plat::listFolder(f.theirs).size() > 1;
        std::error_code ec;
        std::filesystem::remove_all(user, ec);
        std::filesystem::remove(f.theirs + "config.dat", ec);
        std::filesystem::remove(f.theirs + "data.dat", ec);
        std::filesystem::remove(f.theirs + "wrestler0.dat", ec);
    }
    stop = true;
    planter.join();
    EXPECT_EQ(intoHis, 0) << "of " << kStarts << " first copies, some went into his folder";
    EXPECT_EQ(linked, 0) << "of " << kStarts << " first copies, some left a link to his folder as the user folder";
    ::unlink(temp.c_str());
    EXPECT_TRUE(plat::copyFolderWhole(f.templ, user + "/")) << "with nothing planted, the copy lands";
    EXPECT_EQ(plat::listFolder(user), (std::vector<std::string>{"config.dat", "data.dat", "wrestler0.dat"}));
}
