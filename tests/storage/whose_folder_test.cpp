// The user folder is the player's own or it is not used. A folder another user made before
// the player's first start, or put in the place of his, gets nothing of his: the game plays
// the template's roster, saves nothing and says whose the folder is. Root started with
// another user's home makes and changes nothing there, so that user's next start saves. A
// folder of the player's that others may write into is used, and he is told.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "frontend/folder_notice.h"
#include "platform/files.h"
#include "state/roster.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/second_process.h"
#include "support/test_support.h"

namespace {

using testing_support::kNobody;
using testing_support::kNoGroup;
using testing_support::SecondProcess;

bool AsRoot() { return ::geteuid() == 0; }

// What stands at a path, itself and not through a link: enough to show it was left as it was.
using Stat = std::tuple<bool, mode_t, uid_t, ino_t, off_t, long>;
Stat StatAt(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    return {true, st.st_mode, st.st_uid, st.st_ino, st.st_size, long(st.st_mtim.tv_nsec) + st.st_mtime * 1000000000L};
}

// Everything under a folder (itself too), by path.
std::map<std::string, Stat> Tree(const std::string& folder) {
    std::map<std::string, Stat> all{{folder, StatAt(folder)}};
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
        all[e.path().string()] = StatAt(e.path().string());
    return all;
}

// Another user's folder at `path` (no separator at its end), open to everyone, as a second
// user makes it before the player's first start. Where the tests run as root, a folder given
// to nobody. Only root can give a folder away, so a user who is not root gets a link to a
// folder of the system's that he may write into but that is not his (the shared temporary
// folder), or else to the root folder. Returns the folder the game must leave alone.
std::string PutAnotherUsersFolder(const std::string& path) {
    if (AsRoot()) {
        EXPECT_EQ(::mkdir(path.c_str(), 0777), 0);
        EXPECT_EQ(::chmod(path.c_str(), 0777), 0);
        EXPECT_EQ(::chown(path.c_str(), kNobody, kNoGroup), 0);
        return path;
    }
    std::string theirs = "/";
    for (const char* shared : {"/tmp", "/var/tmp", "/dev/shm"}) {
        const plat::FolderOwner f = plat::folderOwner(shared);
        if (f.stands && !f.mine && ::access(shared, W_OK) == 0) {
            theirs = shared;
            break;
        }
    }
    EXPECT_EQ(::symlink(theirs.c_str(), path.c_str()), 0);
    return theirs;
}

// What stands in `folder` at every name the game could write there: the other user's
// folder may hold files of his own, which the test must not depend on.
std::map<std::string, Stat> AtTheGamesNames(const std::string& folder, const std::vector<std::string>& names) {
    std::map<std::string, Stat> all;
    for (const std::string& name : names) all[name] = StatAt(folder + "/" + name);
    for (const std::string& name : {std::string(kUserFolderLock), std::string("saves.journal")})
        all[name] = StatAt(folder + "/" + name);
    return all;
}

bool NoticeSays(const std::string& part) {
    const auto words = FolderNotice();
    if (!words) return false;
    for (const NoticeLine& line : words->lines)
        if (line.text.find(part) != std::string::npos) return true;
    return words->headline.find(part) != std::string::npos;
}

}  // namespace

TEST_F(UserFolderTest, AnotherUsersFolderGetsNothingOfThePlayersAndHeIsTold) {
    constexpr int kTemplateRoster = 3;
    PutRoster(kTemplateRoster);
    const std::vector<std::string> templateFiles = plat::listFolder(template_);
    const struct {
        const char* what;
        bool hisMovedAside;   // the player's folder stood, and was moved aside first
    } cases[] = {
        {"made by another user before the player's first start", false},
        {"the player's, moved aside and replaced by an empty one of another user's", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder home;
        const std::string path = home.path() + "Kestrova", moved = path + ".moved";
        appResource = template_;
        if (c.hisMovedAside) {
            appSupport = path + "/";
            testing::internal::CaptureStderr();
            ASSERT_EQ(OpenUserFolder(), UserFolderState::Copied) << testing::internal::GetCapturedStderr();
            testing::internal::GetCapturedStderr();
            ASSERT_EQ(::rename(path.c_str(), moved.c_str()), 0);
            // That start's run is over: its hold on the folder ends with it.
            plat::letGoOfHeldFolder();
        }
        const std::map<std::string, Stat> hisBefore = c.hisMovedAside ? Tree(moved) : std::map<std::string, Stat>{};
        const std::string theirs = PutAnotherUsersFolder(path);
        const std::string owner = plat::userName(plat::folderOwner(theirs).owner);
        const auto theirsBefore = AtTheGamesNames(theirs, templateFiles);
        const auto theirsListed = plat::listFolder(theirs);

        appSupport = path + "/";
        testing::internal::CaptureStderr();
        EXPECT_EQ(OpenUserFolder(), UserFolderState::AnotherUsers);
        EXPECT_FALSE(UserFolderUsable());
        EXPECT_EQ(appSupport, template_) << "the template's roster is played";
        Load();
        LoadConfig();
        EXPECT_EQ(no_chars, kTemplateRoster);
        saver = 2;
        EXPECT_FALSE(Save() || SaveProgress() || SaveConfig() || SaveMatchRecords(std::vector<int>{1, 2}));
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_NE(said.find(path + "/: is not yours but " + owner + "'s"), std::string::npos) << said;
        EXPECT_NE(said.find("saves nothing this time"), std::string::npos) << said;
        EXPECT_TRUE(NoticeSays("NOTHING WILL BE SAVED"));
        EXPECT_TRUE(NoticeSays("It is " + owner + "'s")) << "the title says whose it is";
        EXPECT_EQ(AtTheGamesNames(theirs, templateFiles), theirsBefore) << "nothing of his written into it";
        if (AsRoot()) {
            EXPECT_EQ(plat::listFolder(theirs), theirsListed);
        }
        if (c.hisMovedAside) {
            EXPECT_EQ(Tree(moved), hisBefore) << "and his own folder left as it was";
        }
        EXPECT_EQ(plat::listFolder(template_), templateFiles) << "nor into the template";
    }
}

// Root started with the player's home (sudo -E, su -p) as on a first run, and on the folder
// of his that stands. Where the tests do not run as root, only the player's own starts can
// be shown: his first and next start keep and save his folder.
TEST_F(UserFolderTest, RootInAnotherUsersHomeMakesAndChangesNothingThereAndThePlayersNextStartSaves) {
    for (const bool hisFolderStands : {false, true}) {
        SCOPED_TRACE(hisFolderStands ? "his folder stands" : "a first run");
        testing_support::TempFolder dir;
        // The player reaches his home and the template through the folders they stand in.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string home = dir.path() + "home", resource = dir.path() + "template/";
        const std::string user = home + "/.local/share/Kestrova/";
        ASSERT_TRUE(plat::makeFolders(resource));
        for (const char* name : {"config.dat", "data.dat", "wrestler0.dat"}) {
            const Bytes bytes = Text(std::string("template ") + name);
            ASSERT_TRUE(plat::writeFileAtomic(resource + name, bytes.data(), bytes.size()));
        }
        ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
        if (AsRoot()) {
            ASSERT_EQ(::chown(home.c_str(), kNobody, kNoGroup), 0);
        }
        // A start of the player's that changes a setting and saves it.
        const auto playersStart = [&](UserFolderState want) {
            SecondProcess player(SecondProcess::Whose::AnotherUserWhereRoot, [&] {
                appSupport = user;
                appResource = resource;
                if (OpenUserFolder() != want) return std::string("another state of his folder");
                *ConfigFields().front().value = ConfigFields().front().hi;
                return UserFolderKept() && SaveConfig() ? std::string() : std::string("his save did not land");
            });
            EXPECT_TRUE(player.done()) << player.said();
        };
        if (hisFolderStands) playersStart(UserFolderState::Copied);
        const auto before = Tree(home);

        if (AsRoot()) {
            const char* xdg = std::getenv("XDG_DATA_HOME");
            const std::string keptXdg = xdg ? xdg : "", keptHome = std::getenv("HOME") ? std::getenv("HOME") : "";
            ::unsetenv("XDG_DATA_HOME");
            ::setenv("HOME", home.c_str(), 1);
            appSupport = plat::userFolder();
            appResource = resource;
            testing::internal::CaptureStderr();
            EXPECT_EQ(OpenUserFolder(), UserFolderState::AnotherUsers);
            EXPECT_FALSE(SaveConfig());
            const std::string said = testing::internal::GetCapturedStderr();
            ::setenv("HOME", keptHome.c_str(), 1);
            if (xdg) ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
            EXPECT_EQ(Tree(home), before) << "nothing made or changed under his home";
            EXPECT_NE(said.find(hisFolderStands ? user + ": is not yours but nobody's"
                                                : user + ": lies in " + home + "/, which is nobody's"),
                      std::string::npos)
                << said;
            EXPECT_NE(said.find("start the game as nobody"), std::string::npos) << said;
            EXPECT_EQ(said.find("remove"), std::string::npos) << "nobody is told to remove his files: " << said;
            EXPECT_TRUE(NoticeSays("nobody's"));
        }
        playersStart(hisFolderStands ? UserFolderState::Complete : UserFolderState::Copied);
        Bytes config;
        ASSERT_TRUE(plat::readWholeFile(user + "config.dat", config));
        EXPECT_NE(config, Text("template config.dat")) << "his next start saved";
        const uid_t player = AsRoot() ? uid_t(kNobody) : ::geteuid();
        for (const auto& [path, st] : Tree(home)) EXPECT_EQ(std::get<2>(st), player) << path;
    }
}

// Root started with the player's home, where the user folder's name is a link the player
// made in his own folder: root is told to start the game as him, and nothing of having the
// link removed, which is the player's own to keep.
TEST_F(UserFolderTest, RootAtALinkThePlayerMadeInHisOwnFolderIsToldOnlyToStartAsHim) {
    if (!AsRoot()) GTEST_SKIP() << "only root can start with another user's home";
    testing_support::TempFolder dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string share = dir.path() + "share", files = dir.path() + "files", link = share + "/Kestrova";
    for (const std::string& folder : {share, files}) {
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNoGroup), 0);
    }
    ASSERT_EQ(::symlink(files.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), kNobody, kNoGroup), 0);
    appSupport = link + "/";
    appResource = template_;
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenUserFolder(), UserFolderState::AnotherUsers);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(link + "/: is a link that nobody made"), std::string::npos) << said;
    EXPECT_NE(said.find("start the game as nobody"), std::string::npos) << said;
    EXPECT_EQ(said.find("remove"), std::string::npos) << "nobody's own link is his to keep: " << said;
    EXPECT_EQ(plat::listFolder(files), std::vector<std::string>{});
}

// A folder of the player's that others may write into is used, and he is told: by its mode
// for everyone, or for a group that has members besides him (the group nogroup, whose member
// is nobody, where the tests run as root: only root may give a folder to a group it is not
// in). One that only he may write into is used without a word, whatever others may read.
TEST_F(UserFolderTest, AFolderOfHisThatOthersMayWriteIntoIsUsedAndHeIsTold) {
    const struct {
        mode_t mode;
        bool sharedGroup;
        bool told;
    } cases[] = {
        {0700, false, false}, {0755, false, false}, {0775, false, false},
        {0777, false, true},  {0733, false, true},  {0770, true, true},
    };
    for (const auto& c : cases) {
        if (c.sharedGroup && !AsRoot()) continue;
        SCOPED_TRACE(std::to_string(c.mode) + (c.sharedGroup ? " with a group of others" : ""));
        testing_support::TempFolder home;
        const std::string path = home.path() + "Kestrova/";
        ASSERT_TRUE(plat::makeFolders(path));
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        // His own group: that of a user whose group holds nobody else, as each user's own.
        ASSERT_EQ(::chown(path.c_str(), uid_t(-1), c.sharedGroup ? kNoGroup : ::getegid()), 0);
        appSupport = path;
        testing::internal::CaptureStderr();
        EXPECT_EQ(OpenUserFolder(), UserFolderState::Copied);
        EXPECT_TRUE(UserFolderKept());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find(path + ": others may add, replace and remove files") != std::string::npos, c.told)
            << said;
        EXPECT_EQ(userFolderOpenToOthers, c.told);
        EXPECT_EQ(NoticeSays("YOUR FOLDER IS OPEN TO OTHERS"), c.told);
        EXPECT_TRUE(SaveConfig()) << "its saves land";
    }
}

// The folder that holds the player's, where others may rename what it holds: one of them
// could move his folder aside between two starts and put another folder of his in its
// place, which the next start would take for his. The start tells him, on standard error
// and on the title: where others may write into that folder and its sticky bit does not
// keep each name to its owner.
TEST_F(UserFolderTest, AFolderWhoseHolderOthersMayRenameInIsUsedAndHeIsTold) {
    const struct {
        mode_t mode;
        bool told;
    } cases[] = {
        {0755, false}, {0700, false}, {01777, false}, {0777, true}, {0773, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode));
        testing_support::TempFolder home;
        const std::string holder = home.path() + "share", path = holder + "/Kestrova/";
        ASSERT_EQ(::mkdir(holder.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(holder.c_str(), c.mode), 0);
        appSupport = path;
        testing::internal::CaptureStderr();
        EXPECT_EQ(OpenUserFolder(), UserFolderState::Copied);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(UserFolderKept());
        EXPECT_EQ(said.find(holder + "/: others may rename what this folder holds") != std::string::npos, c.told)
            << said;
        EXPECT_EQ(said.find("could move your game folder, Kestrova, aside and put another folder of yours in its "
                            "place") != std::string::npos,
                  c.told)
            << said;
        EXPECT_EQ(userFolderParentOpen.folder, c.told ? holder + "/" : "");
        EXPECT_EQ(NoticeSays("YOUR FOLDER CAN BE SWAPPED BY OTHERS"), c.told);
        EXPECT_TRUE(SaveConfig()) << "its saves land";
    }
    // The holder another user's, whom its sticky bit does not keep from renaming in it: only
    // root can make the two users, the player (nobody) and the holder's owner.
    if (!AsRoot()) return;
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    testing_support::TempFolder home;
    ASSERT_EQ(::chmod(home.path().c_str(), 0755), 0);
    const std::string holder = home.path() + "team";
    ASSERT_EQ(::mkdir(holder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(holder.c_str(), 01777), 0);
    ASSERT_EQ(::chown(holder.c_str(), 4242, kNoGroup), 0);
    appSupport = holder + "/Kestrova/";
    const SecondProcess player(SecondProcess::Whose::AnotherUserWhereRoot, [&] {
        testing::internal::CaptureStderr();
        OpenUserFolder();
        const std::string said = testing::internal::GetCapturedStderr();
        std::string wrong;
        if (!UserFolderKept()) wrong += "the folder was not kept; ";
        if (said.find(holder + "/: is user 4242's, who may rename what it holds: before a later start") ==
            std::string::npos)
            wrong += "standard error said: " + said;
        if (!NoticeSays("The folder that holds your game folder is user 4242's, who may move it:"))
            wrong += "the title does not say whose it is";
        for (char& ch : wrong)
            if (ch == '\n') ch = '|';
        return wrong;
    });
    EXPECT_TRUE(player.done()) << player.said();
}

// A link of another user's on the way to the folder is refused, and the player is told what
// he can do: one in a folder of his own he may remove and make his own; one that stands in a
// folder that is not his (an administrator's, on the way to his home) he cannot, and the
// game tells him of XDG_DATA_HOME, his way to a folder of his own. Only root can make the
// two users, the player (nobody) and the link's maker.
TEST_F(UserFolderTest, ALinkOfAnotherUsersThePlayerCannotRemoveIsRefusedWithHisWayOut) {
    if (!AsRoot()) return;
    constexpr uid_t kAdministrator = 4242;
    const struct {
        const char* what;
        uid_t holder;   // whose folder the link stands in
        const char* said;
        const char* grey;   // the notice's last line
    } cases[] = {
        {"an administrator's link in a folder of the system's", 0,
         "; it stands in a folder that is not yours, so you cannot remove it: to keep your files, start the game "
         "with XDG_DATA_HOME set to a folder of your own that no other user's link leads through",
         "To keep your files, start the game with XDG_DATA_HOME set to a folder of your own."},
        {"another user's link in a folder of the player's", kNobody,
         "; to keep your files there, remove it and make the folder, or a link, of your own",
         "You are playing the original roster, and no change you make is kept."},
    };
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string holder = dir.path() + "holder", real = dir.path() + "real", link = holder + "/home";
        ASSERT_EQ(::mkdir(holder.c_str(), 0755), 0);
        ASSERT_EQ(::chown(holder.c_str(), c.holder, kNoGroup), 0);
        ASSERT_EQ(::mkdir(real.c_str(), 0755), 0);
        ASSERT_EQ(::chown(real.c_str(), kNobody, kNoGroup), 0);
        ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
        ASSERT_EQ(::lchown(link.c_str(), kAdministrator, kNoGroup), 0);
        appSupport = link + "/Kestrova/";
        const SecondProcess player(SecondProcess::Whose::AnotherUserWhereRoot, [&] {
            testing::internal::CaptureStderr();
            const UserFolderState state = OpenUserFolder();
            const std::string said = testing::internal::GetCapturedStderr();
            std::string wrong;
            if (state != UserFolderState::AnotherUsers) wrong += "the folder was used; ";
            if (said.find("is reached through a link, " + link + ", that user 4242 made, not you, and the game follows no other user's link" + c.said) ==
                std::string::npos)
                wrong += "standard error said: " + said;
            const auto notice = FolderNotice();
            if (!notice || notice->lines.back().text != c.grey)
                wrong += "the notice ends: " + (notice ? notice->lines.back().text : std::string("(none)"));
            for (char& ch : wrong)
                if (ch == '\n') ch = '|';
            return wrong;
        });
        EXPECT_TRUE(player.done()) << player.said();
        EXPECT_EQ(plat::listFolder(real), std::vector<std::string>{}) << "nothing made where the link leads";
    }
}

// A link at the folder's name in a folder that everyone may write (the shared temporary
// folder, where the system lets such links be followed, or a team folder without its
// sticky bit), leading to a folder of the player's that others may read: one that another
// user put there is his, and gets nothing of the player's, as the system's own rule on
// links in shared folders has it; one the player made himself is followed, as every link
// of his is. Only root can start a second user, so a run as an ordinary user shows the
// player's own link alone.
TEST_F(UserFolderTest, ALinkAnotherUserPutsAtTheFoldersNameIsNoWayIn) {
    const struct {
        const char* what;
        mode_t shared;
        bool anotherUsers;
        bool throughHis = false;   // the link at the name is the player's, and leads to another user's
    } cases[] = {
        {"a link another user put in a folder everyone may write, as the shared temporary one", 01777, true},
        {"a link another user put in a team folder without its sticky bit", 0777, true},
        {"a link the player made there", 01777, false},
        {"a link the player made there, to a link another user put beside it", 01777, true, true},
        {"a link the player made there, to a link another user put beside it in a team folder", 0777, true, true},
    };
    PutRoster(2);
    for (const auto& c : cases) {
        if (c.anotherUsers && !SecondProcess::SecondUserIsAnother()) continue;
        SCOPED_TRACE(c.what);
        testing_support::TempFolder dir;
        // The second user reaches the shared folder and may read the player's.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string shared = dir.path() + "shared", his = dir.path() + "pub", link = shared + "/Kestrova";
        // Where the other user's link stands: at the folder's name, or beside it, reached
        // through the player's own.
        const std::string planted = c.throughHis ? shared + "/mid" : link;
        ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.shared), 0);
        ASSERT_EQ(::mkdir(his.c_str(), 0755), 0);
        if (c.anotherUsers) {
            const SecondProcess planter(SecondProcess::Whose::AnotherUserWhereRoot, [&] {
                return ::symlink(his.c_str(), planted.c_str()) == 0 ? std::string() : std::string("no link made");
            });
            ASSERT_TRUE(planter.done()) << planter.said();
            if (c.throughHis) {
                ASSERT_EQ(::symlink(planted.c_str(), link.c_str()), 0);
            }
        } else {
            ASSERT_EQ(::symlink(his.c_str(), link.c_str()), 0);
        }

        appSupport = link + "/";
        appResource = template_;
        testing::internal::CaptureStderr();
        const UserFolderState state = OpenUserFolder();
        Load();
        LoadConfig();
        const bool saved = SaveConfig();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(plat::entryKind(link), plat::EntryKind::Link) << "the link is left as it stands";
        if (!c.anotherUsers) {
            EXPECT_EQ(state, UserFolderState::Copied) << said;
            EXPECT_TRUE(saved) << said;
            for (const std::string& name : plat::listFolder(template_))
                EXPECT_EQ(plat::entryKind(his + "/" + name), plat::EntryKind::PlainFile) << name;
            continue;
        }
        EXPECT_EQ(state, UserFolderState::AnotherUsers) << said;
        EXPECT_FALSE(saved);
        EXPECT_EQ(appSupport, template_) << "the template's roster is played";
        EXPECT_EQ(plat::listFolder(his), std::vector<std::string>{}) << "nothing written where the link leads";
        const std::string how = c.throughHis ? "is reached through a link, " + planted + ", that" : "is a link that";
        EXPECT_NE(said.find(link + "/: " + how + " nobody made, not you, and the game follows no other user's link"),
                  std::string::npos)
            << said;
        EXPECT_TRUE(NoticeSays("NOTHING WILL BE SAVED"));
        EXPECT_TRUE(NoticeSays(std::string(c.throughHis ? "It is reached through a link" : "It is a link") +
                               " that nobody made: the game follows no other user's link."));
    }
}
