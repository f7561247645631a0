// One copy of the game at a time keeps the user folder. A second copy started on it (a
// double click) finds the first's saves under way, its temporaries and its journal, and
// leaves them: it reads the folder, tells the player on its first title, and saves
// nothing. Once the first has ended, however it ended, the next start keeps the folder and
// finishes or clears what the first left, as any start does.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
#include "support/second_process.h"
#include "support/test_support.h"

namespace {

// The first copy in the middle of saving a match: its new wrestler 1 and data.dat written
// beside them and its journal landed, and a settings file's new copy being written.
// Returns what wrestler 1 holds once the set lands.
Bytes PutASaveUnderWay(const std::string& user, pid_t first) {
    const std::string pid = std::to_string(first);
    Bytes won, progress, config;
    plat::readWholeFile(user + "wrestler1.dat", won);
    // One more win: the first of the match record's three values, after the name's length,
    // the name and the values before them.
    constexpr std::size_t kWinsAfterName = 4 + 4 * kRecordFieldsWithoutResults;
    ++won.at(kWinsAfterName + won.at(0));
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
    ASSERT_EQ(plat::lockFolder(user + kUserFolderLock, lock), plat::FolderLock::Taken);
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

namespace {

using testing_support::SecondProcess;

// A start of the game on the folder in a process of its own, which then ends: the folder is
// made or checked, and its lock file stands, held by nobody.
void StartAndEnd() {
    const pid_t start = ::fork();
    if (start == 0) {
        const UserFolderState state = OpenUserFolder();
        ::_exit(state == UserFolderState::Copied || state == UserFolderState::Complete ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(start, &status, 0), start);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A match's records and the options, changed and saved; false when any save did not land.
bool PlayAMatchAndChangeTheOptions() {
    Load();
    LoadConfig();
    ++charWin[1];
    ++score[1];
    optDifficulty = optDifficulty == 4 ? 0 : 4;
    return SaveMatchRecords(std::vector<int>{1, 2}) && SaveConfig();
}

// A folder whose starts read every file without a word: the template holds the settings
// too, so that a first start's copy does.
class WholeFolderTest : public UserFolderTest {
protected:
    void PutAWholeTemplate() {
        PutRoster(2);
        ASSERT_TRUE(SaveConfig() && SaveControls());
        for (const char* name : {"config.dat", "controls.dat"}) Put(template_, name, Get(user_ + name));
    }
};

// What a second process locks: the user folder itself, or the game's lock file in it.
enum class Locks { TheFolder, TheLockFile };

struct Intrusion {
    const char* what;
    mode_t folderMode;   // 0: as the game made it
    Locks locks;
};
const Intrusion kIntrusions[] = {
    {"the folder itself, as the game makes it", 0, Locks::TheFolder},
    {"the folder itself, open to all as an older game made it", 0755, Locks::TheFolder},
    {"the game's lock file, in a folder open to all", 0755, Locks::TheLockFile},
};

}  // namespace

// Another user of the machine who may open the player's folder cannot stop his saves: he
// can lock the folder itself where its mode lets him, which the game no longer heeds, and
// cannot open the game's lock file, which is the player's alone. Where the tests run as an
// ordinary user, the second process is his own: its lock on the folder itself stops
// nothing either, and the lock file it can hold is the player's, so that a process of his
// that holds it is another copy of the game.
TEST_F(WholeFolderTest, ASecondUserCannotStopThePlayersSaves) {
    PutAWholeTemplate();
    // The second user reaches the player's folder through the folders above it.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0711), 0);
    const bool anotherUser = SecondProcess::SecondUserIsAnother();
    for (const Intrusion& in : kIntrusions) {
        SCOPED_TRACE(std::string("a second ") + (anotherUser ? "user" : "process of the player's") + " locks " +
                     in.what);
        RemoveUserFolder();
        if (in.folderMode != 0) {
            ASSERT_TRUE(plat::makeFolders(user_));
            PutAWholeTemplate();
            ASSERT_EQ(::chmod(user_.c_str(), in.folderMode), 0);
        }
        StartAndEnd();
        const std::string target = in.locks == Locks::TheFolder ? user_ : user_ + kUserFolderLock;
        const SecondProcess second(SecondProcess::Whose::AnotherUserWhereRoot,
                                   [&] { return testing_support::TakeLock(target); });
        const bool folderOpen = in.folderMode != 0 && in.locks == Locks::TheFolder;
        EXPECT_EQ(second.done(), !anotherUser || folderOpen) << second.said();

        const bool anotherCopy = !anotherUser && in.locks == Locks::TheLockFile;
        testing::internal::CaptureStderr();
        const UserFolderState state = OpenUserFolder();
        const Files before = Everything(user_);
        const bool saved = PlayAMatchAndChangeTheOptions();
        const std::string said = testing::internal::GetCapturedStderr();
        if (anotherCopy) {
            EXPECT_EQ(state, UserFolderState::HeldByAnotherCopy);
            EXPECT_FALSE(saved);
            EXPECT_EQ(Everything(user_), before);
            continue;
        }
        EXPECT_EQ(state, UserFolderState::Complete) << said;
        EXPECT_TRUE(UserFolderKept());
        EXPECT_TRUE(saved) << said;
        EXPECT_EQ(said, "") << "nothing to tell";
        const Files after = Everything(user_);
        for (const char* name : {"wrestler1.dat", "config.dat"}) EXPECT_NE(after.at(name), before.at(name)) << name;
    }
}

namespace {

// What stands at the lock file's name, where the game cannot tell who holds the folder.
struct UnclearLock {
    const char* what;
    std::function<void(const std::string& lockFile)> put;
    bool lockedBySecond;
    const char* firstLine;   // of the title's notice
    const char* said;        // on standard error
};
const UnclearLock kUnclearLocks[] = {
    {"the player's lock file, opened to all and locked by a second user",
     [](const std::string& f) { ASSERT_EQ(::chmod(f.c_str(), 0644), 0); }, true,
     "Your folder is locked, and the game cannot tell by whom:",
     "the folder's lock is held, and the game cannot tell by whom"},
    {"a link in the lock file's place",
     [](const std::string& f) {
         ASSERT_TRUE(plat::renameFile(f, f + ".moved"));
         ASSERT_EQ(::symlink((f + ".moved").c_str(), f.c_str()), 0);
     },
     false, "Your folder's lock file is not a plain file of yours, so the game cannot lock it:",
     "kestrova.lock.moved that you made), so the folder cannot be locked"},
    {"a folder in the lock file's place",
     [](const std::string& f) { ASSERT_TRUE(plat::removeFile(f) && plat::makeFolders(f)); }, false,
     "Your folder's lock file is not a plain file of yours, so the game cannot lock it:",
     "is not a plain file of yours, so the folder cannot be locked"},
};

}  // namespace

// Where the game cannot tell who holds its folder (its lock is held through a file others
// could open, or something that is not the player's plain file stands in its place), it
// does not claim that another copy runs: it says what it cannot tell, saves nothing, and
// clears nothing, for another copy may be saving.
TEST_F(WholeFolderTest, WhereWhoHoldsTheFolderCannotBeToldTheStartSaysSoAndSavesNothing) {
    PutAWholeTemplate();
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0711), 0);
    for (const UnclearLock& c : kUnclearLocks) {
        SCOPED_TRACE(c.what);
        RemoveUserFolder();
        StartAndEnd();
        ASSERT_EQ(::chmod(user_.c_str(), 0755), 0);
        const std::string lockFile = user_ + kUserFolderLock;
        c.put(lockFile);
        std::optional<SecondProcess> second;
        if (c.lockedBySecond) {
            second.emplace(SecondProcess::Whose::AnotherUserWhereRoot,
                           [&] { return testing_support::TakeLock(lockFile); });
            ASSERT_TRUE(second->done()) << second->said();
        }
        const std::string leftOver = "config.dat.tmp-" + std::to_string(::getppid());
        Put(user_, leftOver, Ints({1}));
        const Files before = Everything(user_);

        testing::internal::CaptureStderr();
        EXPECT_EQ(OpenUserFolder(), UserFolderState::HeldUnclear);
        const bool saved = PlayAMatchAndChangeTheOptions();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(UserFolderKept());
        EXPECT_FALSE(saved);
        EXPECT_EQ(Everything(user_), before) << "nothing saved, nothing cleared";
        EXPECT_EQ(Occurrences(said, "Kestrova: " + lockFile + ": "), 1) << said;
        EXPECT_EQ(Occurrences(said, "Kestrova: "), 1) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(said.find("another copy of the game, started"), std::string::npos) << said;

        const auto notice = FolderNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->headline, "NOTHING WILL BE SAVED");
        ASSERT_GE(notice->lines.size(), 2u);
        EXPECT_EQ(notice->lines[0].text, c.firstLine);
        EXPECT_EQ(notice->lines[1].text, lockFile);
        for (const NoticeLine& line : notice->lines)
            EXPECT_EQ(line.text.find("Another copy"), std::string::npos) << line.text;
    }
}

namespace {

// A save's temporary left in the folder, and whether a start clears it without the lock.
struct LeftSave {
    const char* what;
    bool makerRuns;
    long writtenAgo;   // seconds
    bool clearedWithoutTheLock;
};
const LeftSave kLeftSaves[] = {
    {"of a copy that still runs", true, 3600, false},
    {"of a copy that has ended", false, 3600, true},
    {"of a copy that has ended, written just now (perhaps by another machine's)", false, 0, false},
};

}  // namespace

// On a folder that takes no locks, a second copy's start may come while the first saves:
// it clears only the temporaries whose maker no longer runs, and lands nothing of the
// first's. Under the lock no other copy can be saving, and every temporary left goes.
TEST_F(UserFolderTest, AStartWithoutTheLockKeepsTheSavesOfACopyStillRunning) {
    PutRoster(2);
    const SecondProcess running(SecondProcess::Whose::TheSameUser, [] { return std::string(); });
    ASSERT_TRUE(running.done()) << running.said();
    for (const plat::FolderLock lock : {plat::FolderLock::Unsupported, plat::FolderLock::Taken}) {
        SCOPED_TRACE(lock == plat::FolderLock::Taken ? "under the lock" : "without the lock");
        std::vector<std::string> cleared, kept;
        for (const LeftSave& left : kLeftSaves) {
            const std::string name = std::string("wrestler1.dat.tmp-") +
                                     std::to_string(left.makerRuns ? running.pid() : testing_support::AGoneProcess());
            Put(user_, name, Ints({1}));
            ASSERT_TRUE(testing_support::writtenAgo(user_ + name, left.writtenAgo));
            (lock == plat::FolderLock::Taken || left.clearedWithoutTheLock ? cleared : kept).push_back(name);
        }
        testing::internal::CaptureStderr();
        KeepUserFolder(user_, lock);
        const std::string said = testing::internal::GetCapturedStderr();
        for (const std::string& name : cleared) {
            EXPECT_EQ(plat::entryKind(user_ + name), plat::EntryKind::None) << name;
            EXPECT_NE(said.find(user_ + name + ": was left by a save that did not finish; removed"), std::string::npos)
                << said;
        }
        for (const std::string& name : kept) {
            EXPECT_EQ(plat::entryKind(user_ + name), plat::EntryKind::PlainFile) << name;
            EXPECT_EQ(said.find(name), std::string::npos) << said;
        }
        for (const std::string& name : kept) plat::removeFile(user_ + name);
    }
}

// Without the lock, a save's journal is its copy's own as its temporaries are: a start
// finishes the set only where no copy can still be landing it, and else leaves the set,
// journal and all, to the copy that wrote it, which lands it itself (a second copy that
// finished it would leave the first to find its files gone and say the match was not
// saved). Under the lock no other copy can be saving, and the set lands.
TEST_F(UserFolderTest, AStartWithoutTheLockLeavesTheSetOfACopyStillRunningToIt) {
    PutRoster(2);
    ASSERT_TRUE(SaveConfig());
    const SecondProcess running(SecondProcess::Whose::TheSameUser, [] { return std::string(); });
    ASSERT_TRUE(running.done()) << running.said();
    for (const plat::FolderLock lock : {plat::FolderLock::Unsupported, plat::FolderLock::Taken}) {
        for (const LeftSave& left : kLeftSaves) {
            SCOPED_TRACE(std::string(lock == plat::FolderLock::Taken ? "under the lock, " : "without the lock, ") +
                         "the set " + left.what);
            const Bytes won =
                PutASaveUnderWay(user_, left.makerRuns ? running.pid() : testing_support::AGoneProcess());
            for (const std::string& name : plat::listFolder(user_)) {
                if (plat::isUnfinishedWrite(name)) {
                    ASSERT_TRUE(testing_support::writtenAgo(user_ + name, left.writtenAgo));
                }
            }
            const Files underWay = Everything(user_);
            testing::internal::CaptureStderr();
            KeepUserFolder(user_, lock);
            const std::string said = testing::internal::GetCapturedStderr();
            if (lock == plat::FolderLock::Taken || left.clearedWithoutTheLock) {
                EXPECT_EQ(Get(user_ + "wrestler1.dat"), won);
                EXPECT_EQ(plat::entryKind(user_ + kSaveJournal), plat::EntryKind::None);
                EXPECT_NE(said.find("it was finished: 2 of 2 files put in place now"), std::string::npos) << said;
            } else {
                EXPECT_EQ(Everything(user_), underWay) << "the set and its journal are left to the copy";
                EXPECT_EQ(said, "");
            }
            for (const std::string& name : plat::listFolder(user_))
                if (plat::isUnfinishedWrite(name) || name == kSaveJournal) plat::removeFile(user_ + name);
        }
    }
}
