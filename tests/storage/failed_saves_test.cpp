// A save that cannot land leaves the old files standing and nothing of itself behind, is
// noted once for the player's screen in words the player understands, and does not stop
// the next save in a folder that takes it. A folder at the journal's name stops nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "frontend/notice_panel.h"
#include "frontend/save_notice.h"
#include "platform/files.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/save_failure.h"
#include "storage/save_set.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/file_rights.h"

namespace {

enum class Block { ReadOnlyFolder, FolderInAFilesPlace, FolderAtTheJournal };

struct Blocked {
    Block block;
    const char* what;
    const char* why;   // what the player is told; nullptr where the save lands
};

const Blocked kBlocks[] = {
    {Block::ReadOnlyFolder, "a folder the player may read but not write", "The folder is read-only"},
    {Block::FolderInAFilesPlace, "a folder in the place of one of its files", "A folder stands where the file should be"},
    {Block::FolderAtTheJournal, "a folder named saves.journal", nullptr},
};

struct Saving {
    SaveWhat what;
    const char* name;
    std::vector<std::string> files;   // what it writes; the first is the one a folder blocks
    // Puts `mark` into memory, where each of its files holds something else, and saves.
    std::function<bool(int mark)> save;
};

const Saving kSaves[] = {
    {SaveWhat::Wrestler, "the editor's save of one wrestler", {"wrestler1.dat"},
     [](int mark) {
         saver = 1;
         charStr[1] = 40 + mark;
         return Save();
     }},
    {SaveWhat::MatchRecords, "a match's records", {"wrestler2.dat", "wrestler1.dat", "data.dat"},
     [](int mark) {
         charWin[1] = charLose[2] = score[1] = mark;
         return SaveMatchRecords(std::vector<int>{1, 2});
     }},
    {SaveWhat::Progress, "the career's progress", {"data.dat"},
     [](int mark) {
         score[1] = mark;
         return SaveProgress();
     }},
    {SaveWhat::Settings, "the options", {"config.dat"},
     [](int mark) {
         // The Options' row: the player's word, which the save writes whatever the file
         // holds by then (a save that landed in another process of the test's, say).
         SetSetting(optDifficulty, 2 + mark);
         return SaveConfig();
     }},
};
// The save tried while the folder is blocked, and the one after it is mended.
constexpr int kBlockedMark = 1, kMendedMark = 2;

}  // namespace

TEST_F(UserFolderTest, ASaveThatCannotLandLeavesTheOldFilesAndTellsThePlayerOnce) {
    for (const Blocked& b : kBlocks) {
        for (const Saving& s : kSaves) {
            SCOPED_TRACE(std::string(s.name) + " in " + b.what);
            ::chmod(user_.c_str(), 0755);
            RemoveUserFolder();
            ASSERT_TRUE(plat::makeFolders(user_));
            PutRoster(2);
            ASSERT_TRUE(SaveConfig());
            Load();
            LoadConfig();
            const std::string blocker = user_ + (b.block == Block::FolderInAFilesPlace ? s.files[0] : kSaveJournal);
            if (b.block == Block::ReadOnlyFolder) {
                ASSERT_EQ(::chmod(user_.c_str(), 0555), 0);
            } else {
                std::filesystem::remove(blocker);
                ASSERT_TRUE(plat::makeFolders(blocker));
                Put(blocker + "/", "notes.txt", Text("the player's own"));
            }
            const Files before = Everything(user_);

            testing::internal::CaptureStderr();
            const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
                const int probe = ::open((user_ + "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                if (b.block == Block::ReadOnlyFolder && probe >= 0)
                    return std::string("the folder still takes files in this process: the case cannot be shown here");
                if (probe >= 0) {
                    ::close(probe);
                    ::unlink((user_ + "probe").c_str());
                }
                const bool landed = s.save(kBlockedMark);
                const std::optional<SaveFailure> told = UnshownSaveFailure();
                SaveFailureShown();
                if (!b.why) {
                    return landed && !told ? std::string() : "the save did not land: " + (told ? told->why : "");
                }
                std::string why;
                if (landed) why += "the save said it landed; ";
                if (!told) return why + "nothing was noted for the player";
                if (told->what != s.what) why += "noted as another kind of save; ";
                if (told->path.rfind(user_, 0) != 0) why += "noted with the path " + told->path + "; ";
                if (told->why != b.why) why += "told the player \"" + told->why + "\"; ";
                if (UnshownSaveFailure()) why += "still waiting after it was shown; ";
                return why;
            });
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(wrong, "");
            if (b.why) {
                // (A folder that comes in a wrestler file's place during the run is told
                // too, once, when the failed match set reads his record back.)
                EXPECT_EQ(Occurrences(said, "nothing of this save was written") +
                              Occurrences(said, "the old file is left as it was") +
                              Occurrences(said, "the old files are left as they were"),
                          1)
                    << "one line on standard error:\n" << said;
                EXPECT_EQ(Everything(user_), before) << "the old files stand, and nothing of the save is left";
            } else {
                EXPECT_EQ(Everything(blocker + ".set-aside/").count("notes.txt") +
                              Everything(blocker + "/").count("notes.txt"),
                          1u)
                    << "the player's folder is kept, moved aside where it was in the way\n"
                    << said;
                for (const std::string& name : s.files) EXPECT_NE(Everything(user_)[name], before.at(name)) << name;
            }

            // Mended, the next save lands, and tells the player nothing.
            ASSERT_EQ(::chmod(user_.c_str(), 0755), 0);
            if (b.block == Block::FolderInAFilesPlace) std::filesystem::remove_all(blocker);
            const Files mended = Everything(user_);
            testing::internal::CaptureStderr();
            EXPECT_TRUE(s.save(kMendedMark));
            testing::internal::GetCapturedStderr();
            EXPECT_FALSE(UnshownSaveFailure());
            const Files after = Everything(user_);
            for (const std::string& name : s.files) {
                ASSERT_TRUE(after.count(name)) << name;
                EXPECT_NE(after.at(name), mended.count(name) ? mended.at(name) : Bytes{}) << name;
            }
            EXPECT_EQ(after.count(kSaveJournal), b.block == Block::FolderAtTheJournal && s.files.size() == 1 ? 1u : 0u);
        }
    }
}

TEST(SaveFailures, OneWaitingToBeShownGivesWayOnlyToOneThatLostMore) {
    struct Case {
        SaveWhat first, then, shown;
    } cases[] = {
        {SaveWhat::MatchRecords, SaveWhat::Progress, SaveWhat::MatchRecords},
        {SaveWhat::Progress, SaveWhat::MatchRecords, SaveWhat::MatchRecords},
        {SaveWhat::Settings, SaveWhat::Wrestler, SaveWhat::Wrestler},
        {SaveWhat::Wrestler, SaveWhat::Settings, SaveWhat::Wrestler},
    };
    for (const Case& c : cases) {
        NoteSaveFailure({c.first, "/first", "first"});
        NoteSaveFailure({c.then, "/then", "then"});
        ASSERT_TRUE(UnshownSaveFailure());
        EXPECT_EQ(UnshownSaveFailure()->what, c.shown);
        SaveFailureShown();
        EXPECT_FALSE(UnshownSaveFailure());
    }
}

// What a failed save says it left is what stands: the old file or files; where none stood,
// none; and where the user folder was removed since the start, nothing, its files gone with
// it. Standard error says it after the failure, and the player's notice in its last line.
TEST_F(UserFolderTest, AFailedSaveSaysWhatItLeftAsItStands) {
    enum class Then { FolderRemoved, ReadOnlyWithoutDataDat, ReadOnly };
    const struct {
        const char* what;
        Then then;
        bool set;   // a match's records, else data.dat alone
        SaveLeft left;
        const char* said;   // on standard error
        const char* told;   // the notice's last line
    } cases[] = {
        {"the folder removed, data.dat's save", Then::FolderRemoved, false, SaveLeft::FolderGone,
         "the old file went with the folder", "Your folder is gone with its files"},
        {"the folder removed, a match's set", Then::FolderRemoved, true, SaveLeft::FolderGone,
         "the old files went with the folder", "Your folder is gone with its files"},
        {"a read-only folder without data.dat, its save", Then::ReadOnlyWithoutDataDat, false, SaveLeft::NoFile,
         "no file stood there, and none does now", "No file stood there, and none was made."},
        {"a read-only folder, data.dat's save", Then::ReadOnly, false, SaveLeft::OldFile,
         "the old file is left as it was", "The file stands as it was before."},
        {"a read-only folder, a match's set", Then::ReadOnly, true, SaveLeft::OldFile,
         "the old files are left as they were", "The records and the career stand as they were before the match."},
    };
    PutRoster(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(user_.c_str(), 0755);
        RemoveUserFolder();
        ASSERT_EQ(OpenUserFolder(), UserFolderState::Copied);
        testing::internal::CaptureStderr();
        Load();
        LoadConfig();
        if (c.then == Then::ReadOnlyWithoutDataDat) {
            ASSERT_TRUE(plat::removeFile(user_ + "data.dat"));
        }
        if (c.then == Then::FolderRemoved) {
            std::filesystem::remove_all(user_);
        } else {
            ASSERT_EQ(::chmod(user_.c_str(), 0555), 0);
        }
        const std::string wrong = testing_support::InAChildWithoutFileRights([&] {
            score[1] = 7;
            ++charWin[1];
            const bool landed = c.set ? SaveMatchRecords(std::vector<int>{1, 2}) : SaveProgress();
            const std::optional<SaveFailure> told = UnshownSaveFailure();
            if (landed || !told) return std::string("the save landed");
            std::string wrong;
            if (told->left != c.left) wrong += "noted as leaving " + std::to_string(int(told->left)) + "; ";
            const std::string last = SaveNoticeWords(*told).lines.back().text;
            if (last.find(c.told) != 0) wrong += "the notice ends \"" + last + "\"; ";
            return wrong;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(wrong, "");
        EXPECT_EQ(Occurrences(said, c.said), 1) << said;
        EXPECT_EQ(Occurrences(said, "left as"), c.left == SaveLeft::OldFile ? 1 : 0) << said;
    }
    ::chmod(user_.c_str(), 0755);
}

namespace {

// A player's folder under `home` as a first start leaves it, then blocked: read-only, or
// with a folder in the place of `file`. Returns the user folder.
std::string StartedAndBlocked(const std::string& home, Block block, const std::string& file) {
    const std::string user = home + "Kestrova/", startOnly = home + "start.script";
    EXPECT_TRUE(plat::makeFolders(home + "shots"));
    PutText(startOnly, "1 press Escape\n+5 end\n");
    EXPECT_EQ(RunTheGame(home, startOnly).exit, 0);
    if (block == Block::ReadOnlyFolder) {
        EXPECT_EQ(::chmod(user.c_str(), 0555), 0);
    } else {
        EXPECT_TRUE(plat::removeFile(user + file));
        EXPECT_TRUE(plat::makeFolders(user + file));
    }
    return user;
}

void Mend(const std::string& user, const std::string& file) {
    ASSERT_EQ(::chmod(user.c_str(), 0755), 0);
    if (plat::entryKind(user + file) == plat::EntryKind::Folder) std::filesystem::remove_all(user + file);
}

}  // namespace

// The whole game: the title the player sees after the match tells that the result was not
// kept until a key is pressed, the title after that is the usual one, and once the folder
// is mended the next match's records land.
TEST(FailedSaveNotice, TheTitleAfterAMatchThatCouldNotBeSavedTellsThePlayerOnce) {
    struct Case {
        const char* what;
        Block block;
        const char* file;   // in whose place a folder stands
        const char* said;   // on standard error
    } cases[] = {
        {"a folder the player may read but not write", Block::ReadOnlyFolder, "data.dat", "could not be written"},
        // (An exhibition changes nothing of data.dat, and its set does not carry it.)
        {"a folder in the first wrestler's place", Block::FolderInAFilesPlace, "wrestler1.dat",
         "wrestler1.dat: could not be read when the game started; it is left as it is"},
    };
    testing_support::TempFolder dir;
    const std::string script = dir.path() + "match.script";
    PutText(script, kMatchLeftAtOnce);
    const std::string usual = dir.path() + "usual/";
    ASSERT_TRUE(plat::makeFolders(usual + "shots"));
    const GameRun reference = RunTheGame(usual, script);
    ASSERT_EQ(reference.exit, 0) << reference.err;
    ASSERT_FALSE(ShotPixels(usual, "title_after_match").empty());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string home = dir.path() + std::to_string(int(c.block)) + "/";
        const std::string user = StartedAndBlocked(home, c.block, c.file);
        const Files before = Everything(user);

        const GameRun blocked = RunTheGame(home, script, FileRights::Dropped);
        EXPECT_EQ(blocked.exit, 0) << blocked.err;
        EXPECT_NE(blocked.err.find(c.said), std::string::npos) << blocked.err;
        EXPECT_NE(ShotPixels(home, "title_after_match"), ShotPixels(usual, "title_after_match"))
            << "the title after the match tells the player";
        EXPECT_EQ(ShotPixels(home, "title_after_keys"), ShotPixels(usual, "title_after_keys"))
            << "until the player presses a key";
        EXPECT_EQ(ShotPixels(home, "title_again"), ShotPixels(usual, "title_again")) << "and only that once";
        EXPECT_EQ(Everything(user), before) << "the old files stand";

        Mend(user, c.file);
        const GameRun mended = RunTheGame(home, script, FileRights::Dropped);
        EXPECT_EQ(mended.exit, 0) << mended.err;
        EXPECT_EQ(ShotPixels(home, "title_after_match"), ShotPixels(usual, "title_after_match")) << mended.err;
        const Files after = Everything(user);
        EXPECT_EQ(after.count("data.dat"), 1u);
        int changed = 0;
        for (const auto& [name, bytes] : after) changed += before.count(name) && before.at(name) != bytes;
        EXPECT_GE(changed, 2) << "the two wrestlers' records landed";
    }
}

namespace {

// The editor's grid, wrestler 1's profile, its head changed, the focus on "SAVE CHANGES &
// EXIT" (up from the name comes round to it), and the save.
const std::string kProfileSaved =
    "1 press Escape\n+21 press Down\n+10 press Return\n"
    "+21 press Right\n+10 press Return\n"
    "+2 press Down\n+10 press Left\n+10 press Up\n+10 press Up\n+10 shot profile_before\n+2 press Return\n";
// Then the notice put away (the key does nothing else), on to the style page, its focus
// up to "SAVE & EXIT", the save; the notice put away, Esc back to the profile and Esc to
// the grid.
const std::string kStyleSavedAndBack =
    "+30 shot profile_failed\n+10 press Up\n+10 press Up\n+22 press Return\n"
    "+5 press Up\n+20 shot style_before\n+10 press Return\n+30 shot style_failed\n"
    "+22 press Escape\n+22 press Escape\n+30 shot profile_again\n+25 press Escape\n+30 shot grid_after\n+1 end\n";

}  // namespace

// The editor's pages: a save that does not land keeps the player on the page with the
// edits, the page tells why until it is left, and the next page does not tell it again.
TEST(FailedSaveNotice, AnEditorPageWhoseSaveDidNotLandSaysSoAndKeepsThePlayerThere) {
    struct Case {
        const char* what;
        Block block;
    } cases[] = {
        {"a folder the player may read but not write", Block::ReadOnlyFolder},
        {"a folder in wrestler1.dat's place", Block::FolderInAFilesPlace},
    };
    testing_support::TempFolder dir;
    const std::string blockedScript = dir.path() + "blocked.script", mendedScript = dir.path() + "mended.script";
    PutText(blockedScript, kProfileSaved + kStyleSavedAndBack);
    PutText(mendedScript, kProfileSaved + "+40 shot grid_after\n+1 end\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string home = dir.path() + std::to_string(int(c.block)) + "/";
        const std::string user = StartedAndBlocked(home, c.block, "wrestler1.dat");
        const Files before = Everything(user);

        const GameRun blocked = RunTheGame(home, blockedScript, FileRights::Dropped);
        EXPECT_EQ(blocked.exit, 0) << blocked.err;
        EXPECT_EQ(Occurrences(blocked.err, user + "wrestler1.dat: "), c.block == Block::ReadOnlyFolder ? 2 : 3)
            << "each failed save on standard error (and the damaged file once)\n" << blocked.err;
        const auto band = [&](const char* shot) { return CrimsonPixels(ShotPixels(home, shot)); };
        EXPECT_LT(band("profile_before"), kBandPixels);
        EXPECT_GT(band("profile_failed"), kBandPixels) << "the profile page tells the player";
        EXPECT_LT(band("style_before"), kBandPixels) << "the next page does not tell it again";
        EXPECT_GT(band("style_failed"), kBandPixels) << "the style page tells the player";
        EXPECT_LT(band("profile_again"), kBandPixels);
        EXPECT_LT(band("grid_after"), kBandPixels);
        EXPECT_EQ(Everything(user), before) << "the old files stand";

        Mend(user, "wrestler1.dat");
        const GameRun mended = RunTheGame(home, mendedScript, FileRights::Dropped);
        EXPECT_EQ(mended.exit, 0) << mended.err;
        EXPECT_LT(band("grid_after"), kBandPixels) << mended.err;
        Bytes saved;
        EXPECT_TRUE(plat::readWholeFile(user + "wrestler1.dat", saved));
        EXPECT_NE(saved, before.count("wrestler1.dat") ? before.at("wrestler1.dat") : Bytes{}) << "the save landed";
    }
}
