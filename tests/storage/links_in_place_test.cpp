// The user folder's files are the player's. Whatever stands in a file's place at the start
// (a link into a folder not mounted yet, a link round in a loop, nothing at all) is told
// once by its path, the game plays on the template's values for it, and nothing the
// player put there is replaced; only a file of which nothing at all is left is copied in
// again, and said.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/files.h"
#include "state/options.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/save_failure.h"
#include "storage/save_set.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/second_process.h"
#include "support/test_support.h"

namespace {

enum class InPlace { LinkToNothing, LinkLoop, LinkIntoAMissingFolder, Deleted };

struct Entry {
    InPlace kind;
    const char* what;
};

const Entry kEntries[] = {
    {InPlace::LinkToNothing, "a link to a file that is not there"},
    {InPlace::LinkLoop, "a link round in a loop"},
    {InPlace::LinkIntoAMissingFolder, "a link into a folder that is not mounted"},
    {InPlace::Deleted, "nothing: the file was deleted"},
};

const char* const kFiles[] = {"data.dat", "config.dat", "controls.dat", "graphics.dat", "wrestler1.dat"};

std::string Link(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) ? plat::linkTarget(path) : "";
}

}  // namespace

TEST_F(UserFolderTest, WhatStandsInAUserFilesPlaceIsToldOnceAndLeftAlone) {
    for (const Entry& e : kEntries) {
        for (const char* name : kFiles) {
            SCOPED_TRACE(std::string(name) + " as " + e.what);
            RemoveUserFolder();
            ASSERT_TRUE(plat::makeFolders(user_));
            ForgetToldFileDamage();
            PutRoster(3);
            for (auto* save : {SaveConfig, SaveControls, SaveGraphics}) ASSERT_TRUE(save());
            for (const char* settings : {"config.dat", "controls.dat", "graphics.dat"})
                Put(template_, settings, Get(user_ + settings));
            const std::string path = user_ + name;
            ASSERT_TRUE(plat::removeFile(path));
            const std::string target = e.kind == InPlace::LinkToNothing          ? user_ + "gone.dat"
                                       : e.kind == InPlace::LinkLoop              ? path
                                       : e.kind == InPlace::LinkIntoAMissingFolder ? "/media/not-mounted/" + std::string(name)
                                                                                  : "";
            if (!target.empty()) {
                ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
            }

            // A start, then the screens that read the files again: the title, the grid.
            testing::internal::CaptureStderr();
            OpenUserFolder();
            LoadGraphics();
            Load();
            LoadConfig();
            LoadConfig();
            Load();
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Occurrences(said, "Kestrova: " + path + ": "), 1) << said;
            EXPECT_EQ(Occurrences(said, "Kestrova: "), 1) << "nothing else is said\n" << said;
            EXPECT_EQ(Link(path), target) << "the link is left as it was";
            const bool copiedIn = e.kind == InPlace::Deleted && std::string(name) != "data.dat";
            if (e.kind == InPlace::Deleted) {
                EXPECT_EQ(plat::fileType(path), copiedIn ? plat::FileType::File : plat::FileType::None);
                if (copiedIn) {
                    EXPECT_EQ(Get(path), Get(template_ + name));
                }
            }
            EXPECT_EQ(FetchEntry(1).name, SampleEntry(name == std::string("wrestler1.dat") ? 51 : 2).name)
                << "the template's entry in the place of one that cannot be read";
            EXPECT_EQ(no_chars, 3) << "the roster reaches every wrestler file, counted from them without data.dat";
            EXPECT_EQ(optDifficulty, 2);
        }
    }
}

TEST_F(UserFolderTest, AJournalsTemporaryThatIsALinkIsNeverLanded) {
    const std::string outside = dir_.path() + "outside.dat";
    const std::string targets[] = {"/dev/zero", outside};
    for (const std::string& target : targets) {
        SCOPED_TRACE("a temporary linked to " + target);
        RemoveUserFolder();
        ASSERT_TRUE(plat::makeFolders(user_));
        PutRoster(2);
        const RosterEntry theirs = SampleEntry(77);
        Put(dir_.path(), "outside.dat",
            WrestlerBytes(theirs.name, std::vector<std::int32_t>(theirs.fields.begin(), theirs.fields.end())));
        const Bytes own = Get(user_ + "wrestler1.dat");
        const std::string temp = "wrestler1.dat.tmp-4242";
        ASSERT_EQ(::symlink(target.c_str(), (user_ + temp).c_str()), 0);
        Put(user_, kSaveJournal, Text("Kestrova save set\nwrestler1.dat " + temp + "\nend\n"));

        testing::internal::CaptureStderr();
        OpenUserFolder();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(user_ + temp), std::string::npos) << said;
        EXPECT_EQ(Link(user_ + "wrestler1.dat"), "");
        EXPECT_EQ(Get(user_ + "wrestler1.dat"), own);
        EXPECT_EQ(plat::entryKind(user_ + temp), plat::EntryKind::None);
        EXPECT_EQ(plat::entryKind(user_ + kSaveJournal), plat::EntryKind::None);
    }
    EXPECT_EQ(plat::entryKind(outside), plat::EntryKind::PlainFile);
}

// What stands at a save's temporary name at a start is cleared, and said as what it is: a
// file of the player's is what a save cut off left, but a link, a pipe or a file another
// user put there was no save's.
TEST_F(UserFolderTest, WhatStandsAtATemporarysNameIsClearedAsWhatItIs) {
    enum class Kind { PlayersFile, PlayersLink, AnotherUsersLink, Pipe };
    const struct {
        const char* what;
        Kind kind;
        const char* said;   // after the name
    } cases[] = {
        {"a file a save of the player's left", Kind::PlayersFile, ": was left by a save that did not finish; removed"},
        {"a link the player made", Kind::PlayersLink, ": is a link to /dev/null that you made, not a file a save left"},
        {"a link another user put there", Kind::AnotherUsersLink,
         ": is a link to /dev/null that nobody made, not you, not a file a save left"},
        {"a pipe", Kind::Pipe, ": is a pipe or a device, not a file a save left"},
    };
    PutRoster(1);
    for (const auto& c : cases) {
        if (c.kind == Kind::AnotherUsersLink && !testing_support::SecondProcess::SecondUserIsAnother()) continue;
        SCOPED_TRACE(c.what);
        const std::string temp = user_ + "wrestler1.dat.tmp-" + std::to_string(testing_support::AGoneProcess());
        switch (c.kind) {
        case Kind::PlayersFile: Put(user_, temp.substr(user_.size()), Ints({1})); break;
        case Kind::PlayersLink: ASSERT_EQ(::symlink("/dev/null", temp.c_str()), 0); break;
        case Kind::AnotherUsersLink:
            ASSERT_EQ(::symlink("/dev/null", temp.c_str()), 0);
            ASSERT_EQ(::lchown(temp.c_str(), testing_support::kNobody, testing_support::kNoGroup), 0);
            break;
        case Kind::Pipe: ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); break;
        }
        testing::internal::CaptureStderr();
        KeepUserFolder(user_, plat::FolderLock::Taken);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(plat::entryKind(temp), plat::EntryKind::None) << "cleared from the saves' way";
        EXPECT_NE(said.find(temp + c.said), std::string::npos) << said;
    }
}

// Every link the game refuses is told with its maker, wherever it stands: another user's
// was put in the player's way, and he is told whose it is. Only root can give a link away:
// run as another user, the links are the player's own, and told so.
TEST_F(UserFolderTest, EveryLinkRefusedIsToldWithItsMaker) {
    const bool given = testing_support::SecondProcess::SecondUserIsAnother();
    const std::string maker = given ? "that nobody made, not you" : "that you made";
    const std::string temp = "wrestler1.dat.tmp-" + std::to_string(testing_support::AGoneProcess());
    const struct {
        const char* what;
        std::string at;      // the link, in the user folder
        std::string to;      // where it leads
        std::string said;    // after the user folder's path
        std::function<void()> act;
    } cases[] = {
        {"at the journal's name", kSaveJournal, "/dev/null",
         "saves.journal: was a link to /dev/null " + maker + ", not the game's save journal",
         [&] { KeepUserFolder(user_, plat::FolderLock::Taken); }},
        {"at a temporary a journal names", temp, "/dev/null",
         temp + ": is a link to /dev/null " + maker + ", not a file a save wrote",
         [&] {
             Put(user_, kSaveJournal, Text("Kestrova save set\nwrestler1.dat " + temp + "\nend\n"));
             KeepUserFolder(user_, plat::FolderLock::Taken);
         }},
        {"at a save's own temporary", "config.dat.tmp-" + std::to_string(::getpid()), "/dev/null",
         "config.dat: could not be written (File exists at config.dat.tmp-" + std::to_string(::getpid()) +
             " (a link to /dev/null " + maker + "), which this save did not make)",
         [&] { SaveConfig(); }},
        {"at a file's name", "wrestler1.dat", dir_.path() + "outside.dat",
         "wrestler1.dat: is a link to " + dir_.path() + "outside.dat " + maker + ", which no save replaces",
         [&] {
             Load();
             ++charWin[1];
             SaveMatchRecords(std::vector<int>{1});
         }},
        {"at the lock file's name", kUserFolderLock, "/dev/null",
         std::string(kUserFolderLock) + ": is not a plain file of yours (it is a link to /dev/null " + maker +
             "), so the folder cannot be locked",
         [&] { OpenUserFolder(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveUserFolder();
        ASSERT_TRUE(plat::makeFolders(user_));
        PutRoster(1);
        Put(dir_.path(), "outside.dat", Get(user_ + "wrestler1.dat"));
        std::filesystem::remove(user_ + c.at);
        ASSERT_EQ(::symlink(c.to.c_str(), (user_ + c.at).c_str()), 0);
        if (given) {
            ASSERT_EQ(::lchown((user_ + c.at).c_str(), testing_support::kNobody, testing_support::kNoGroup), 0);
        }
        appSupport = user_;
        testing::internal::CaptureStderr();
        c.act();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("Kestrova: " + user_ + c.said), std::string::npos) << said;
        SaveFailureShown();
        plat::letGoOfHeldFolder();
    }
}
