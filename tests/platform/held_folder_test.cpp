// The held folder is reached one name at a time, each link on the way looked at: the
// player's own links and root's lead on, another user's stops the way there and is named.
// Once held, the folder's files are reached through the handle alone, wherever the folder
// has been moved since.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/second_process.h"
#include "support/test_support.h"

using testing_support::TempFolder;

namespace {

// Whose a link on the way is, where the test puts one.
enum class Maker { Player, AnotherUser };

struct Link {
    const char* at;       // in the test's folder
    const char* target;   // as it is written
    Maker maker = Maker::Player;
};

}  // namespace

TEST(HeldFolder, EveryLinkOnTheWayIsThePlayersOrStopsIt) {
    const struct Case {
        const char* what;
        std::vector<Link> links;
        const char* path;            // the folder to hold, in the test's folder
        plat::HoldOutcome outcome;
        const char* foreign = "";    // the link named, in the test's folder
    } cases[] = {
        {"a folder without links", {}, "real", plat::HoldOutcome::Held},
        {"the player's link at its name", {{"name", "real"}}, "name", plat::HoldOutcome::Held},
        {"the player's links one through another, relative and with ..",
         {{"name", "sub/../mid"}, {"mid", "real"}}, "name", plat::HoldOutcome::Held},
        {"a link above the folder", {{"up", "."}}, "up/real", plat::HoldOutcome::Held},
        {"another user's link at its name", {{"name", "real", Maker::AnotherUser}}, "name",
         plat::HoldOutcome::ForeignLink, "name"},
        {"the player's link through another user's",
         {{"name", "mid"}, {"mid", "real", Maker::AnotherUser}}, "name", plat::HoldOutcome::ForeignLink, "mid"},
        {"another user's link above the folder", {{"up", ".", Maker::AnotherUser}}, "up/real",
         plat::HoldOutcome::ForeignLink, "up"},
        {"the player's links round in a loop", {{"name", "loop"}, {"loop", "name"}}, "name",
         plat::HoldOutcome::Failed},
        {"a link that leads nowhere", {{"name", "gone"}}, "name", plat::HoldOutcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool anotherUser = std::any_of(c.links.begin(), c.links.end(),
                                             [](const Link& l) { return l.maker == Maker::AnotherUser; });
        if (anotherUser && ::geteuid() != 0) continue;   // only root can give a link away
        TempFolder dir;
        ASSERT_EQ(::mkdir((dir.path() + "real").c_str(), 0700), 0);
        ASSERT_EQ(::mkdir((dir.path() + "sub").c_str(), 0700), 0);
        for (const Link& l : c.links) {
            const std::string at = dir.path() + l.at;
            ASSERT_EQ(::symlink(l.target, at.c_str()), 0);
            if (l.maker == Maker::AnotherUser) {
                ASSERT_EQ(::lchown(at.c_str(), testing_support::kNobody, testing_support::kNoGroup), 0);
            }
        }
        const std::string path = dir.path() + c.path;
        const plat::HeldFolder held = plat::holdFolder(path);
        EXPECT_EQ(held.outcome, c.outcome);
        EXPECT_EQ(plat::foreignLinkOnTheWay(path).has_value(), c.outcome == plat::HoldOutcome::ForeignLink);
        if (c.outcome == plat::HoldOutcome::ForeignLink) {
            EXPECT_EQ(held.link.path, dir.path() + c.foreign);
            EXPECT_EQ(held.link.owner, testing_support::kNobody);
        }
        if (c.outcome == plat::HoldOutcome::Held) {
            const std::string text = "held";
            EXPECT_TRUE(plat::writeFileAtomic(path + "/file", reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size()));
            EXPECT_EQ(plat::entryKind(dir.path() + "real/file"), plat::EntryKind::PlainFile) << "in the folder itself";
        }
        plat::letGoOfHeldFolder();
    }
}

namespace {

// The names a folder holds, as anyone looking at its path sees them: not through the hold.
std::vector<std::string> NamesAt(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(path, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool PutText(const std::string& path, const std::string& text) {
    return plat::writeFileAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

// Moved aside after it was held, with a folder of someone else's at its name: the held
// folder's files are written, read, listed, locked and removed where it now stands; gone,
// they fail. Nothing reaches the folder at its name, which holds a file of the same name.
TEST(HeldFolder, ItsFilesAreReachedThroughTheHandleWhereverItStands) {
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "the held folder gone" : "the held folder moved aside");
        TempFolder dir;
        const std::string path = dir.path() + "folder", aside = dir.path() + "aside";
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        ASSERT_TRUE(PutText(path + "/read", "mine"));
        ASSERT_EQ(plat::holdFolder(path).outcome, plat::HoldOutcome::Held);
        if (gone) {
            std::filesystem::remove_all(path);
        } else {
            ASSERT_EQ(::rename(path.c_str(), aside.c_str()), 0);
        }
        // Someone else's, in its place, with a file where the held folder has one.
        ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
        const std::string theirs = "theirs";
        {
            std::FILE* f = std::fopen((path + "/read").c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(theirs.data(), 1, theirs.size(), f);
            std::fclose(f);
        }
        const std::vector<std::string> before = NamesAt(path);
        EXPECT_EQ(plat::heldFolderGone(), gone);
        EXPECT_EQ(plat::heldFolderMoved(), gone ? std::string() : aside);

        const bool written = PutText(path + "/file", "mine");
        std::vector<std::uint8_t> read;
        const plat::ReadOutcome outcome = plat::readRegularFile(path + "/read", 16, read);
        int lock = -1;
        const plat::FolderLock locked = plat::lockFolder(path + "/kestrova.lock", lock);
        EXPECT_EQ(NamesAt(path), before) << "nothing in the folder now at its name";
        if (gone) {
            EXPECT_FALSE(written);
            EXPECT_NE(outcome, plat::ReadOutcome::Read) << "the folder at its name is not read";
            EXPECT_NE(locked, plat::FolderLock::Taken);
        } else {
            EXPECT_TRUE(written);
            EXPECT_EQ(std::string(read.begin(), read.end()), "mine") << "read where the held folder stands";
            EXPECT_EQ(locked, plat::FolderLock::Taken);
            EXPECT_EQ(NamesAt(aside), (std::vector<std::string>{"file", "kestrova.lock", "read"}))
                << "written and locked where the held folder stands";
            EXPECT_EQ(plat::listFolder(path), (std::vector<std::string>{"file", "kestrova.lock", "read"}))
                << "listed through the handle";
            EXPECT_TRUE(plat::removeFile(path + "/file"));
            EXPECT_EQ(NamesAt(aside), (std::vector<std::string>{"kestrova.lock", "read"})) << "removed there";
        }
        plat::releaseFolderLock(lock);
        plat::letGoOfHeldFolder();
    }
}

// A file of the held folder is reached through the handle only where its path is spelt from
// the folder's path as it was held; a repeated separator or a "." changes nothing of where
// a path leads, and is reached so too. A ".." would lead through the handle out of the
// folder, to what stands beside it now (here, at its name: someone else's folder), and by
// the path to wherever the names before it lead: such a path is refused, written nowhere.
TEST(HeldFolder, APathReachesItOnlyAsSpeltFromItsPath) {
    enum class Goes { ThroughTheHandle, Nowhere };
    const struct {
        const char* what;
        const char* spelling;   // in the test's folder, which ends with '/'
        Goes goes;
    } cases[] = {
        {"the held path", "folder/file", Goes::ThroughTheHandle},
        {"a doubled separator after it", "folder//file", Goes::ThroughTheHandle},
        {"a doubled separator before the folder's name", "/folder/file", Goes::ThroughTheHandle},
        {"a . on the way", "./folder/./file", Goes::ThroughTheHandle},
        {"a .. after it, back to its own name", "folder/../folder/file", Goes::Nowhere},
        {"a .. after it, out to another name", "folder/../other/file", Goes::Nowhere},
        {"a .. before it", "sub/../folder/file", Goes::Nowhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::string path = dir.path() + "folder", aside = dir.path() + "aside";
        for (const char* name : {"folder", "sub", "other"})
            ASSERT_EQ(::mkdir((dir.path() + name).c_str(), 0700), 0);
        ASSERT_EQ(plat::holdFolder(path).outcome, plat::HoldOutcome::Held);
        ASSERT_EQ(::rename(path.c_str(), aside.c_str()), 0);
        ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);   // someone else's, in its place

        const bool written = PutText(dir.path() + c.spelling, "mine");
        EXPECT_EQ(written, c.goes == Goes::ThroughTheHandle);
        EXPECT_EQ(NamesAt(aside), c.goes == Goes::ThroughTheHandle ? std::vector<std::string>{"file"}
                                                                   : std::vector<std::string>{});
        for (const char* name : {"folder", "sub", "other"})
            EXPECT_EQ(NamesAt(dir.path() + name), std::vector<std::string>{}) << name;
        plat::letGoOfHeldFolder();
    }
}
