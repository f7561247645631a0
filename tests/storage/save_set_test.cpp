// A match's records land as one set: whatever moment the game stops at, the next start
// finds them all old or all new, never one man's win saved and the other's loss not.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/save_set.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"

namespace {

using Files = std::map<std::string, Bytes>;

const std::vector<std::string> kSet = {"data.dat", "wrestler1.dat", "wrestler2.dat"};

// The names a folder holds once a start has kept it: the given ones and its lock file.
std::vector<std::string> AndTheLockFile(std::vector<std::string> names) {
    names.push_back(kUserFolderLock);
    std::sort(names.begin(), names.end());
    return names;
}

std::string Journal(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The journal a set of kSet written by process 4242 lands, by hand.
const std::string kWholeJournal = Journal({"Kestrova save set", "data.dat data.dat.tmp-4242",
                                           "wrestler1.dat wrestler1.dat.tmp-4242",
                                           "wrestler2.dat wrestler2.dat.tmp-4242", "end"});

// What each file of the set holds after the start: all the old, all the new, or the new
// only where it was renamed before the stop (its other new files were removed since).
enum class Found { Old, New, AsRenamed };

// Puts the old set back between runs; only the game's saves need to reach the disk.
void PutBack(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

}  // namespace

TEST_F(UserFolderTest, ASetLeftHalfLandedIsFinishedOrDroppedAtTheNextStart) {
    struct Case {
        const char* what;
        std::vector<std::string> renamed;   // files of kSet already new in place
        bool temporaries;                   // the new files not yet in place wait beside them
        std::string journal;                // "" none
        Found found;
        const char* report = nullptr;       // what the start says of the journal, where it finishes one
    } cases[] = {
        {"the new files written, no journal yet", {}, true, "", Found::Old},
        {"the journal landed, nothing renamed", {}, true, kWholeJournal, Found::New,
         "it was finished: 3 of 3 files put in place now\n"},
        {"the journal landed, one file renamed", {"wrestler1.dat"}, true, kWholeJournal, Found::New,
         "it was finished: 2 of 3 files put in place now, 1 no longer beside their files (landed before the stop, "
         "or removed since, each file standing as it is)\n"},
        {"every file renamed, the journal not yet removed", kSet, false, kWholeJournal, Found::New,
         "none of its 3 new files was left beside its file to put in place: each file stands as it is, new where "
         "it landed before the stop, old where its new file was removed since; its journal is removed\n"},
        // An older build, started after the stop, cleared the temporaries it did not know:
        // the set is split on disk, and the start says no more than the disk shows.
        {"one file renamed, the other new files removed since, the journal left", {"wrestler1.dat"}, false,
         kWholeJournal, Found::AsRenamed,
         "none of its 3 new files was left beside its file to put in place: each file stands as it is, new where "
         "it landed before the stop, old where its new file was removed since; its journal is removed\n"},
        {"a journal cut before its end", {}, true, kWholeJournal.substr(0, kWholeJournal.size() - 4), Found::Old},
        {"a journal naming a file outside the folder", {}, true,
         Journal({"Kestrova save set", "../outside.dat ../outside.dat.tmp-4242", "end"}), Found::Old},
        {"a journal naming another file's temporary", {}, true,
         Journal({"Kestrova save set", "wrestler1.dat data.dat.tmp-4242", "end"}), Found::Old},
        {"a journal naming a file the game does not save", {}, true,
         Journal({"Kestrova save set", "notes.txt notes.txt.tmp-4242", "end"}), Found::Old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveUserFolder();
        ASSERT_TRUE(plat::makeFolders(user_));
        Files old, fresh;
        for (const std::string& name : kSet) {
            old[name] = Text("old " + name);
            fresh[name] = Text("new " + name);
            const bool renamed = std::find(c.renamed.begin(), c.renamed.end(), name) != c.renamed.end();
            Put(user_, name, renamed ? fresh[name] : old[name]);
            if (!renamed && c.temporaries) Put(user_, name + ".tmp-4242", fresh[name]);
        }
        Put(dir_.path(), "outside.dat.tmp-4242", Text("not the game's"));
        Put(user_, "notes.txt.tmp-4242", Text("not the game's"));
        if (!c.journal.empty()) Put(user_, kSaveJournal, Text(c.journal));

        testing::internal::CaptureStderr();
        OpenUserFolder();
        const std::string said = testing::internal::GetCapturedStderr();
        if (!c.journal.empty()) {
            EXPECT_NE(said.find(user_ + kSaveJournal), std::string::npos) << said;
        }
        if (c.report) {
            EXPECT_NE(said.find(c.report), std::string::npos) << said;
        }
        EXPECT_EQ(plat::listFolder(user_), AndTheLockFile(kSet)) << "no journal and no temporary is left";
        for (const std::string& name : kSet) {
            const bool renamed = std::find(c.renamed.begin(), c.renamed.end(), name) != c.renamed.end();
            const bool isNew = c.found == Found::New || (c.found == Found::AsRenamed && renamed);
            EXPECT_EQ(Get(user_ + name), (isNew ? fresh : old)[name]) << name;
        }
        EXPECT_EQ(plat::fileType(dir_.path() + "outside.dat"), plat::FileType::None);
        EXPECT_EQ(Get(dir_.path() + "outside.dat.tmp-4242"), Text("not the game's"));
    }
}

TEST_F(UserFolderTest, AJournalThatIsNoFileIsDroppedWithoutWaitingOnIt) {
    for (const std::string& name : kSet) Put(user_, name, Text("old " + name));
    ASSERT_EQ(::mkfifo((user_ + kSaveJournal).c_str(), 0644), 0);
    testing::internal::CaptureStderr();
    OpenUserFolder();
    EXPECT_NE(testing::internal::GetCapturedStderr().find(kSaveJournal), std::string::npos);
    EXPECT_EQ(plat::listFolder(user_), AndTheLockFile(kSet));
}

TEST_F(UserFolderTest, AFolderInOneFilesPlaceStopsTheWholeSet) {
    PutRoster(3);
    const Files before = {{"data.dat", Get(user_ + "data.dat")}, {"wrestler1.dat", Get(user_ + "wrestler1.dat")}};
    std::filesystem::remove(user_ + "wrestler2.dat");
    ASSERT_TRUE(plat::makeFolders(user_ + "wrestler2.dat"));
    Load();
    ++charWin[1];
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveMatchRecords(std::vector<int>{1, 2}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(user_ + "wrestler2.dat"), std::string::npos);
    for (const auto& [name, bytes] : before) EXPECT_EQ(Get(user_ + name), bytes) << name;
    EXPECT_EQ(plat::listFolder(user_),
              (std::vector<std::string>{"data.dat", "wrestler0.dat", "wrestler1.dat", "wrestler2.dat", "wrestler3.dat"}));
}

// Each run forks a game that saves the end of a battle royal's records and kills it at
// a random moment of the save; the next start must then find the set all old or all new.
TEST_F(UserFolderTest, AMatchEndKilledAtRandomMomentsLeavesItsRecordsAllOldOrAllNew) {
    constexpr int kEntries = 27;   // 26 wrestlers and the referee
    constexpr int kKills = 40;
    PutRoster(kEntries);
    testing::internal::CaptureStderr();
    Load();
    LoadConfig();
    testing::internal::GetCapturedStderr();
    std::vector<int> entries;
    std::vector<std::string> names = {"data.dat"};
    for (int n = 1; n <= kEntries; ++n) {
        entries.push_back(n);
        names.push_back(WrestlerFileName(n));
    }
    Files old, fresh;
    for (const std::string& name : names) old[name] = Get(user_ + name);

    // The match's result, in memory: every record moves, and the career with them.
    for (const int n : entries) n % 2 ? ++charWin[n] : ++charLose[n];
    stage[1] = 9;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveMatchRecords(entries));
    const auto took = std::chrono::steady_clock::now() - start;
    for (const std::string& name : names) {
        fresh[name] = Get(user_ + name);
        ASSERT_NE(fresh[name], old[name]) << name;
    }

    std::mt19937 random(36);
    std::uniform_int_distribution<long long> moment(0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(took).count() / 2);
    int foundOld = 0, foundNew = 0, finished = 0;
    for (int run = 0; run < kKills; ++run) {
        const auto wait = std::chrono::microseconds(moment(random));
        SCOPED_TRACE("run " + std::to_string(run) + ", killed " + std::to_string(wait.count()) + " us into the save");
        for (const std::string& name : names) PutBack(user_ + name, old[name]);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            ::close(ready[0]);
            // The old records and career read again, as the start before the match read
            // them, and the match's result: the set carries each file where the match
            // changed it.
            Load();
            LoadConfig();
            for (const int n : entries) n % 2 ? ++charWin[n] : ++charLose[n];
            stage[1] = 9;
            const bool saved = ::write(ready[1], "s", 1) == 1 && SaveMatchRecords(entries);
            ::_exit(saved ? 0 : 1);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(wait);
        ::kill(game, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);

        testing::internal::CaptureStderr();
        OpenUserFolder();   // the next start
        finished += testing::internal::GetCapturedStderr().find("it was finished") != std::string::npos;
        EXPECT_EQ(plat::listFolder(user_), [&] {
            std::vector<std::string> all = names;
            all.push_back("wrestler0.dat");
            return AndTheLockFile(all);
        }()) << "no journal and no temporary is left";
        int asOld = 0, asNew = 0;
        for (const std::string& name : names) {
            const Bytes now = Get(user_ + name);
            asOld += now == old[name];
            asNew += now == fresh[name];
        }
        const int all = static_cast<int>(names.size());
        EXPECT_TRUE(asOld == all || asNew == all) << asOld << " files old and " << asNew << " new: a split set";
        foundOld += asOld == all;
        foundNew += asNew == all;
    }
    std::printf("a save of %zu files took %lld us; of %d kills, %d left the old set and %d the new, %d of them "
                "finished by the start\n",
                names.size(), static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()),
                kKills, foundOld, foundNew, finished);
}
