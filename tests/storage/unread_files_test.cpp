// What the game could not read it never writes over, and a link stays a link. A player's
// career and own wrestler behind a file the game could not read (closed to the player,
// a link into a folder not mounted, a folder or a FIFO in its place, damaged beyond its
// record) or behind a link to a good copy elsewhere come through a match and a career
// round exactly as they were; the save that would write them is refused and told once,
// and the career in memory is what the disk holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/progress_file.h"
#include "storage/save_failure.h"
#include "storage/save_set.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/file_rights.h"

namespace {

enum class Unread { ClosedToThePlayer, LinkToNothing, LinkToAGoodCopy, Folder, Fifo, Damaged };

struct Case {
    Unread kind;
    const char* what;
    const char* why;   // what the player is told
};

constexpr const char* kNotReadAtStart = "It could not be read when the game started, so it was left as it is";
const Case kCases[] = {
    {Unread::ClosedToThePlayer, "a file closed to the player (mode 000)", kNotReadAtStart},
    {Unread::LinkToNothing, "a link into a folder that is not mounted", kNotReadAtStart},
    {Unread::LinkToAGoodCopy, "a link to a good copy elsewhere",
     "It is a link, which the game never replaces nor writes through, so it was left as it is"},
    {Unread::Folder, "a folder", kNotReadAtStart},
    {Unread::Fifo, "a FIFO", kNotReadAtStart},
    {Unread::Damaged, "a file damaged beyond its record", kNotReadAtStart},
};

const char* const kFiles[] = {"data.dat", "wrestler1.dat"};

// Slot 1 holds wrestler 1 at round 5 (won the last, 4 played); the roster counts 2.
const Bytes kCareer = Ints({2, 2, 3, 4, 5, 5, 0, 0, 1, 1, 1, 1, 0, 0, 4, 0, 0, 0});
constexpr int kRound = 5, kPlayed = 4;

// What stands at each name: its kind, where a link points, its mode and its bytes (read
// with every right, as the player's backup would).
using Standing = std::tuple<plat::EntryKind, std::string, unsigned, Bytes>;
std::map<std::string, Standing> Folder(const std::string& folder) {
    std::map<std::string, Standing> all;
    for (const std::string& name : plat::listFolder(folder)) {
        struct stat st {};
        ::lstat((folder + name).c_str(), &st);
        Bytes bytes;
        plat::readWholeFile(folder + name, bytes);
        all[name] = {plat::entryKind(folder + name), plat::linkTarget(folder + name), st.st_mode & 07777u, bytes};
    }
    return all;
}

}  // namespace

TEST_F(UserFolderTest, WhatTheGameCouldNotReadComesThroughAMatchAndACareerRoundAsItWas) {
    const std::string elsewhere = dir_.path() + "elsewhere/";
    for (const Case& c : kCases) {
        for (const std::string name : kFiles) {
            SCOPED_TRACE(name + " as " + c.what);
            RemoveUserFolder();
            std::filesystem::remove_all(elsewhere);
            ASSERT_TRUE(plat::makeFolders(user_) && plat::makeFolders(elsewhere));
            PutRoster(2);
            Put(user_, "data.dat", kCareer);
            const RosterEntry own = SampleEntry(7);
            Put(user_, "wrestler1.dat",
                WrestlerBytes(own.name, std::vector<std::int32_t>(own.fields.begin(), own.fields.end())));
            const std::string path = user_ + name;
            switch (c.kind) {
            case Unread::ClosedToThePlayer: ASSERT_EQ(::chmod(path.c_str(), 0), 0); break;
            case Unread::LinkToNothing:
                ASSERT_TRUE(plat::removeFile(path));
                ASSERT_EQ(::symlink(("/media/not-mounted/" + name).c_str(), path.c_str()), 0);
                break;
            case Unread::LinkToAGoodCopy:
                ASSERT_TRUE(plat::renameFile(path, elsewhere + name));
                ASSERT_EQ(::symlink((elsewhere + name).c_str(), path.c_str()), 0);
                break;
            case Unread::Folder:
                ASSERT_TRUE(plat::removeFile(path));
                ASSERT_TRUE(plat::makeFolders(path));
                Put(path + "/", "notes.txt", Text("the player's own"));
                break;
            case Unread::Fifo:
                ASSERT_TRUE(plat::removeFile(path));
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
                break;
            case Unread::Damaged:
                // A name longer than any record holds; a data.dat longer than its layout.
                Put(user_, name, name == "data.dat" ? kCareer + kCareer : Ints({1 << 20}) + Text("My Own Guy!!"));
                break;
            }
            const auto before = Folder(user_);
            const auto beforeElsewhere = Folder(elsewhere);

            testing::internal::CaptureStderr();
            const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
                std::string why;
                if (c.kind == Unread::ClosedToThePlayer) {
                    // (access() would answer as root, whose rights are given up here.)
                    const int probe = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                    if (probe >= 0) {
                        ::close(probe);
                        return std::string("the file can still be read in this process: the case cannot be shown here");
                    }
                }
                ForgetToldFileDamage();
                Load();
                LoadConfig();
                const bool careerRead = name != "data.dat" || c.kind == Unread::LinkToAGoodCopy;
                if (careerRead && (stage[1] != kRound || player[1] != 1))
                    why += "the career was not read; ";
                const int round = stage[1], played = score[1], wins = charWin[1], losses = charLose[2];

                // A career match: played, won, recorded, saved.
                ++score[1];
                ++stage[1];
                ++charWin[1];
                ++charLose[2];
                if (SaveMatchRecords(std::vector<int>{1, 2})) why += "the match's save landed; ";
                const auto told = UnshownSaveFailure();
                if (!told || told->what != SaveWhat::MatchRecords || told->path != path || told->why != c.why)
                    why += "the player was told \"" + (told ? told->path + ": " + told->why : "nothing") + "\"; ";
                SaveFailureShown();
                if (stage[1] != round || score[1] != played || charWin[1] != wins || charLose[2] != losses)
                    why += "memory kept the match that was not saved; ";

                // The next career round: the tournament browser stores the progress, which
                // holds nothing that the file does not: nothing to write, and nothing refused.
                if (!SaveProgress()) why += "the round's save failed; ";
                if (UnshownSaveFailure()) why += "the round's save was told; ";
                SaveFailureShown();
                if (stage[1] != round || score[1] != played) why += "the round moved in memory; ";

                // Where the career could not be read, a new one started in another slot would
                // write over it: refused, told, and gone from memory.
                const bool careerHeld = name == "data.dat" && c.kind != Unread::LinkToAGoodCopy;
                if (careerHeld) {
                    player[2] = 2;
                    stage[2] = route[2] = 1;
                    if (SaveProgress()) why += "the new career's save landed; ";
                    if (!UnshownSaveFailure()) why += "the new career's save was not told; ";
                    SaveFailureShown();
                    if (player[2] != 0) why += "the new career stayed in memory; ";
                }
                return why;
            });
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(wrong, "") << said;
            EXPECT_EQ(Folder(user_), before) << "every file stands byte for byte, and link for link";
            EXPECT_EQ(Folder(elsewhere), beforeElsewhere) << "what a link leads to is not written";
            const bool careerHeld = name == "data.dat" && c.kind != Unread::LinkToAGoodCopy;
            EXPECT_EQ(Occurrences(said, "Kestrova: " + path + ": "),
                      (c.kind == Unread::LinkToAGoodCopy ? 0 : 1) + (careerHeld ? 2 : 1))
                << "the damage once, and each refused save once\n"
                << said;
            // Only the file closed to the player has its mode back: a folder given a file's
            // mode could no longer be searched, and one not root could not clear it away.
            if (c.kind == Unread::ClosedToThePlayer) ::chmod(path.c_str(), 0644);
        }
    }
}

// The career after a match set that was refused: memory and the disk agree, so the
// tournament browser's own save of data.dat, which follows, writes nothing of the match,
// and the career menu shows the slot the file holds.
TEST_F(UserFolderTest, AfterARefusedMatchSetTheCareerInMemoryIsWhatTheDiskHolds) {
    enum class Block { FolderInAWrestlersPlace, ReadOnlyFolder };
    struct Refused {
        Block block;
        const char* what;
        std::function<void()> match;   // what the match and its end leave in memory
    } cases[] = {
        {Block::FolderInAWrestlersPlace, "a draw at round five, a folder in wrestler 2's place",
         [] {
             ++score[1];
             route[1] = 0;
             champWorld = 1;
             ++charDraw[1];
             ++charPop[1];
         }},
        {Block::ReadOnlyFolder, "round one lost in a read-only folder: the slot is emptied",
         [] {
             ++score[1];
             ++charLose[1];
             EmptyCareerSlot(1);
         }},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(user_.c_str(), 0755);
        RemoveUserFolder();
        ASSERT_TRUE(plat::makeFolders(user_));
        PutRoster(2);
        Put(user_, "data.dat", kCareer);
        if (c.block == Block::FolderInAWrestlersPlace) {
            ASSERT_TRUE(plat::removeFile(user_ + "wrestler2.dat"));
            ASSERT_TRUE(plat::makeFolders(user_ + "wrestler2.dat"));
        } else {
            ASSERT_EQ(::chmod(user_.c_str(), 0555), 0);
        }
        const auto before = Folder(user_);
        testing::internal::CaptureStderr();
        const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
            ForgetToldFileDamage();
            Load();
            LoadConfig();
            const RosterEntry own = FetchEntry(1);
            const int champion = champWorld;
            c.match();
            std::string why;
            if (SaveMatchRecords(std::vector<int>{1, 2})) why += "the match's save landed; ";
            if (!SaveProgress()) why += "the browser's save found something to write; ";
            SaveFailureShown();
            if (player[1] != 1 || stage[1] != kRound || route[1] != 1 || score[1] != kPlayed || champWorld != champion)
                why += "the career in memory is not data.dat's; ";
            if (FetchEntry(1).fields != own.fields) why += "wrestler 1's record kept the match; ";
            return why;
        });
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(wrong, "");
        EXPECT_EQ(Folder(user_), before);
    }
    ::chmod(user_.c_str(), 0755);
}

// Whatever stands at a save's temporary name (a FIFO above all, which an open for writing
// would wait on for ever) is not the game's: the save is refused at once and it stays. The
// player is shown the file whose temporary it is, where he will find it, the journal's too.
TEST_F(UserFolderTest, AFifoAtASavesTemporaryNameRefusesTheSaveWithoutWaiting) {
    for (const std::string& name : {std::string("wrestler1.dat"), std::string("data.dat"), std::string(kSaveJournal)}) {
        SCOPED_TRACE("a FIFO at " + name + "'s temporary");
        RemoveUserFolder();
        ASSERT_TRUE(plat::makeFolders(user_));
        PutRoster(2);
        ForgetToldFileDamage();
        Load();
        LoadConfig();
        const std::string fifo = plat::unfinishedPath(user_ + name);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
        const auto before = Folder(user_);
        ++charWin[1];
        ++score[1];
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveMatchRecords(std::vector<int>{1, 2}));
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(UnshownSaveFailure());
        EXPECT_EQ(UnshownSaveFailure()->why, "Something the game did not make stands where the save writes its new copy");
        EXPECT_EQ(UnshownSaveFailure()->path, user_ + name);
        SaveFailureShown();
        EXPECT_EQ(Folder(user_), before) << said;
        EXPECT_EQ(Occurrences(said, "Kestrova: "), 1) << said;
        EXPECT_EQ(Occurrences(said, "Kestrova: " + user_ + name + ": "), 1) << said;
        EXPECT_NE(said.find(fifo.substr(user_.size())), std::string::npos) << "the line names what is in the way\n" << said;
    }
}

// A wrestler the roster did not have yet has no file to stand as it was: the player is
// told that he was not added, not that his file stands.
TEST_F(UserFolderTest, ANewWrestlersSaveThatDidNotLandIsToldAsANewOnes) {
    PutRoster(2);
    ASSERT_EQ(::chmod(user_.c_str(), 0555), 0);
    const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
        Load();
        LoadConfig();
        saver = no_chars + 1;
        testing::internal::CaptureStderr();
        const bool saved = Save();
        testing::internal::GetCapturedStderr();
        const auto told = UnshownSaveFailure();
        std::string why;
        if (saved) why += "the save landed; ";
        if (!told || told->what != SaveWhat::NewWrestler) why += "not told as a new wrestler's save; ";
        if (no_chars != 2) why += "the roster counts him; ";
        return why;
    });
    ::chmod(user_.c_str(), 0755);
    EXPECT_EQ(wrong, "");
    EXPECT_EQ(plat::entryKind(user_ + "wrestler3.dat"), plat::EntryKind::None);
}
