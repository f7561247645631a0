// One copy of the game at a time keeps the user folder. A second copy started on it (a
// double click) finds the first's saves under way, its temporaries and its journal, and
// leaves them: it reads the folder, tells the player on its first title, and saves
// nothing. Once the first has ended, however it ended, the next start keeps the folder and
// finishes or clears what the first left, as any start does.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "frontend/folder_notice.h"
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
#include "support/test_support.h"

namespace {

// The first copy in the middle of saving a match: its new wrestler 1 and data.dat written
// beside them and its journal landed, and a settings file's new copy being written.
// Returns what wrestler 1 holds once the set lands.
Bytes PutASaveUnderWay(const std::string& user, pid_t first) {
    const std::string pid = std::to_string(first);
    Bytes won, progress, config;
    plat::readWholeFile(user + "wrestler1.dat", won);
    won.push_back(1);
    plat::readWholeFile(user + "data.dat", progress);
    plat::readWholeFile(user + "config.dat", config);
    const auto put = [&](const std::string& name, const Bytes& bytes) {
        EXPECT_TRUE(plat::writeFileAtomic(user + name, bytes.data(), bytes.size())) << name;
    };
    put("wrestler1.dat.tmp-" + pid, won);
    put("data.dat.tmp-" + pid, progress);
    put("config.dat.tmp-" + pid, config);
    put(kSaveJournal, Text("Kestrova save set\nwrestler1.dat wrestler1.dat.tmp-" + pid + "\ndata.dat data.dat.tmp-" +
                           pid + "\nend\n"));
    return won;
}

// The first copy: a start on the folder in a process of its own, which then runs until it
// is killed (by the test, or with the test should that end first).
class FirstCopy {
public:
    FirstCopy() {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(ready[0]);
            const bool kept = OpenUserFolder() == UserFolderState::Complete && UserFolderKept();
            if (::write(ready[1], kept ? "k" : "-", 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char said = 0;
        kept_ = pid_ > 0 && ::read(ready[0], &said, 1) == 1 && said == 'k';
        ::close(ready[0]);
    }
    ~FirstCopy() { kill(); }
    FirstCopy(const FirstCopy&) = delete;
    FirstCopy& operator=(const FirstCopy&) = delete;

    pid_t pid() const { return pid_; }
    bool keepsTheFolder() const { return kept_; }
    // Ends it at a blow, as kill -9 does.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool kept_ = false;
};

}  // namespace

TEST_F(UserFolderTest, ASecondCopyLeavesTheFirstsSavesUnderWayAndSavesNothingUntilTheFirstHasEnded) {
    PutRoster(2);
    ASSERT_TRUE(SaveConfig() && SaveControls());

    FirstCopy first;
    ASSERT_GT(first.pid(), 0);
    EXPECT_TRUE(first.keepsTheFolder());
    const Bytes won = PutASaveUnderWay(user_, first.pid());
    const std::string leftOver = "config.dat.tmp-" + std::to_string(first.pid());
    const Files underWay = Everything(user_);

    // The second copy.
    testing::internal::CaptureStderr();
    const UserFolderState state = OpenUserFolder();
    Load();
    LoadConfig();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(state, UserFolderState::HeldByAnotherCopy);
    EXPECT_FALSE(UserFolderKept());
    EXPECT_EQ(appSupport, user_) << "it plays the player's own folder";
    EXPECT_EQ(FetchEntry(1).name, SampleEntry(2).name) << "and roster";
    EXPECT_EQ(Occurrences(said, "Kestrova: " + user_ + ": another copy of the game"), 1) << said;
    EXPECT_EQ(Occurrences(said, "Kestrova: "), 1) << said;
    EXPECT_EQ(Everything(user_), underWay) << "the first's temporaries and journal stand";

    const auto notice = FolderNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->headline, "NOTHING WILL BE SAVED");
    ASSERT_GE(notice->lines.size(), 2u);
    EXPECT_EQ(notice->lines[1].text, user_);

    testing::internal::CaptureStderr();
    ++charWin[1];
    ++score[1];
    optDifficulty = optDifficulty == 4 ? 0 : 4;
    saver = 1;
    EXPECT_FALSE(SaveMatchRecords(std::vector<int>{1, 2}));
    EXPECT_FALSE(SaveProgress());
    EXPECT_FALSE(SaveConfig());
    EXPECT_FALSE(SaveControls());
    EXPECT_FALSE(Save());
    saver = no_chars + 1;
    EXPECT_FALSE(Save());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the start said it; no save says it again";
    EXPECT_FALSE(UnshownSaveFailure());
    EXPECT_EQ(Everything(user_), underWay) << "nothing was saved";

    // The first copy ends at a blow: the system lets go of its lock, and the next start
    // keeps the folder and lands the set its journal names.
    first.kill();
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenUserFolder(), UserFolderState::Complete);
    const std::string next = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(UserFolderKept());
    EXPECT_NE(next.find("it was finished: 2 of 2 files put in place now"), std::string::npos) << next;
    EXPECT_NE(next.find(leftOver + ": was left by a save that did not finish"), std::string::npos) << next;
    EXPECT_EQ(Get(user_ + "wrestler1.dat"), won);
    for (const std::string& name : plat::listFolder(user_))
        EXPECT_TRUE(!plat::isUnfinishedWrite(name) && name != kSaveJournal) << name << " is left";
    EXPECT_FALSE(FolderNotice());
}

namespace {

// The first title, a match left at once (every participant's record and data.dat are
// saved), the options' level changed and saved, the title again.
const std::string kFirstTitleThenSaves =
    "1 press Escape\n+20 shot first_title\n"
    "+1 press Return\n+21 press Return\n+21 press Return\n"
    "+21 press Return\n+10 press Right\n+10 press Return\n+10 press Up\n+1 press Return\n"
    "+21 press Return\n+10 press Up\n+1 press Return\n"
    "+30 press Escape\n+10 press Y\n+40 press Space\n"
    "+21 press Down\n+10 press Down\n+10 press Return\n+21 press Down\n+10 press Right\n+10 press Escape\n"
    "+40 shot title_again\n+1 end\n";

}  // namespace

// The whole game as the second copy: its first title says so, and its match and options
// save nothing; the first copy is this test, which holds the folder's lock.
TEST(SecondCopy, ItsFirstTitleSaysSoAndItSavesNothingThenTheNextStartCleansUp) {
    testing_support::TempFolder dir;
    const std::string script = dir.path() + "walk.script", startOnly = dir.path() + "start.script";
    PutText(script, kFirstTitleThenSaves);
    PutText(startOnly, "1 press Escape\n+5 end\n");
    const std::string home = dir.path() + "home/", usual = dir.path() + "usual/", user = home + "Kestrova/";
    for (const std::string& h : {home, usual}) ASSERT_TRUE(plat::makeFolders(h + "shots"));
    ASSERT_EQ(RunTheGame(home, startOnly).exit, 0);
    const GameRun reference = RunTheGame(usual, script);
    ASSERT_EQ(reference.exit, 0) << reference.err;

    int lock = -1;
    ASSERT_EQ(plat::lockFolder(user, lock), plat::FolderLock::Taken);
    const Bytes won = PutASaveUnderWay(user, ::getpid());
    const Files underWay = Everything(user);
    const GameRun second = RunTheGame(home, script);
    EXPECT_EQ(second.exit, 0) << second.err;
    EXPECT_NE(second.err.find(user + ": another copy of the game"), std::string::npos) << second.err;
    const auto band = [](const std::string& h, const char* shot) { return CrimsonPixels(ShotPixels(h, shot)); };
    EXPECT_LT(band(usual, "first_title"), kBandPixels);
    EXPECT_GT(band(home, "first_title"), kBandPixels) << "the first title tells the player";
    EXPECT_EQ(ShotPixels(home, "title_again"), ShotPixels(usual, "title_again")) << "once";
    EXPECT_EQ(Everything(user), underWay) << "a match and the options later, nothing is saved or cleared";

    plat::releaseFolderLock(lock);
    const GameRun next = RunTheGame(home, script);
    EXPECT_EQ(next.exit, 0) << next.err;
    EXPECT_NE(next.err.find("it was finished: 2 of 2 files put in place now"), std::string::npos) << next.err;
    EXPECT_EQ(ShotPixels(home, "first_title"), ShotPixels(usual, "first_title")) << next.err;
    const Files after = Everything(user);
    for (const auto& [name, bytes] : after) EXPECT_TRUE(!plat::isUnfinishedWrite(name) && name != kSaveJournal) << name;
    EXPECT_NE(after.at("wrestler1.dat"), won) << "the next start landed the set, and its own match saved over it";
    EXPECT_NE(after.at("config.dat"), underWay.at("config.dat")) << "and its options";
}
