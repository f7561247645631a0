// The held folder is reached one name at a time, each link on the way looked at: the
// player's own links and root's lead on, another user's stops the way there and is named.
// Once held, the folder's files are reached through the handle alone, wherever the folder
// has been moved since.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// Moved aside after it was held, with a folder of someone else's at its name: the held
// folder's files are written, read, listed and removed where it now stands; gone, they fail.
TEST(HeldFolder, ItsFilesAreReachedThroughTheHandleWhereverItStands) {
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "the held folder gone" : "the held folder moved aside");
        TempFolder dir;
        const std::string path = dir.path() + "folder", aside = dir.path() + "aside";
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        ASSERT_EQ(plat::holdFolder(path).outcome, plat::HoldOutcome::Held);
        if (gone) {
            ASSERT_EQ(::rmdir(path.c_str()), 0);
        } else {
            ASSERT_EQ(::rename(path.c_str(), aside.c_str()), 0);
        }
        ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);   // someone else's, in its place
        const std::string text = "mine";
        const bool written =
            plat::writeFileAtomic(path + "/file", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        EXPECT_EQ(plat::heldFolderMoved(), gone ? std::string() : aside);
        struct stat st {};
        EXPECT_NE(::stat((path + "/file").c_str(), &st), 0) << "nothing in the folder now at its name";
        if (gone) {
            EXPECT_FALSE(written);
        } else {
            EXPECT_TRUE(written);
            EXPECT_EQ(plat::listFolder(path), std::vector<std::string>{"file"}) << "listed through the handle";
            EXPECT_EQ(::stat((aside + "/file").c_str(), &st), 0) << "written where the held folder stands";
            EXPECT_TRUE(plat::removeFile(path + "/file"));
            EXPECT_NE(::stat((aside + "/file").c_str(), &st), 0) << "removed there";
        }
        plat::letGoOfHeldFolder();
    }
}
