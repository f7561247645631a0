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
            std::filesystem::remove_all(user_);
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

                // The next career round: the tournament browser stores the progress.
                const bool stored = SaveProgress();
                const bool careerHeld = name == "data.dat" && c.kind != Unread::LinkToAGoodCopy;
                if (stored == careerHeld) why += careerHeld ? "the round's save landed; " : "the round's save failed; ";
                if (careerHeld != UnshownSaveFailure().has_value()) why += "the round's save was told wrongly; ";
                SaveFailureShown();
                if (stage[1] != round || score[1] != played) why += "the round moved in memory; ";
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
            ::chmod(path.c_str(), 0644);
        }
    }
}

// The career after a match set that was refused (a folder in the place of the player's
// wrestler file): memory and the disk agree, and the tournament browser's own save of
// data.dat, which follows, writes nothing of the match.
TEST_F(UserFolderTest, AfterARefusedMatchSetTheCareerInMemoryIsWhatTheDiskHolds) {
    PutRoster(2);
    Put(user_, "data.dat", kCareer);
    ASSERT_TRUE(plat::removeFile(user_ + "wrestler2.dat"));
    ASSERT_TRUE(plat::makeFolders(user_ + "wrestler2.dat"));
    testing::internal::CaptureStderr();
    Load();
    LoadConfig();
    const int popularity = charPop[1];
    // A draw: the round is lost, one more played, and the champions change hands.
    ++score[1];
    route[1] = 0;
    champWorld = 1;
    ++charDraw[1];
    charPop[1] = popularity + 1;
    EXPECT_FALSE(SaveMatchRecords(std::vector<int>{1, 2}));
    EXPECT_TRUE(SaveProgress()) << "nothing to write: memory is what data.dat holds";
    testing::internal::GetCapturedStderr();
    SaveFailureShown();
    EXPECT_EQ(Get(user_ + "data.dat"), kCareer);
    EXPECT_EQ(stage[1], kRound);
    EXPECT_EQ(route[1], 1);
    EXPECT_EQ(score[1], kPlayed);
    EXPECT_EQ(champWorld, 2);
    EXPECT_EQ(charPop[1], popularity);
}

// Whatever stands at a save's temporary name (a FIFO above all, which an open for writing
// would wait on for ever) is not the game's: the save is refused at once and it stays.
TEST_F(UserFolderTest, AFifoAtASavesTemporaryNameRefusesTheSaveWithoutWaiting) {
    for (const std::string name : {std::string("wrestler1.dat"), std::string("data.dat"), std::string(kSaveJournal)}) {
        SCOPED_TRACE("a FIFO at " + name + "'s temporary");
        std::filesystem::remove_all(user_);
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
        SaveFailureShown();
        EXPECT_EQ(Folder(user_), before) << said;
        EXPECT_EQ(Occurrences(said, "Kestrova: "), 1) << said;
    }
}
