// data.dat's roster count against the wrestler files: a count the roster cannot take is
// told once, the roster is counted from the files, and data.dat keeps the count it holds
// through the saves the player did not make (the end of a match) until the player's own.
// A count short of the last wrestler file is one of them: it hid the wrestlers past it, and
// the editor's next new wrestler was saved over the first of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "frontend/folder_notice.h"
#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/progress_file.h"
#include "storage/save_failure.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"

namespace {

constexpr int kRoster = 44;   // wrestler files 0..44, in the user folder and the template

// A whole data.dat with a usable career in slot 1 (wrestler 7, round 3).
Bytes ProgressWith(std::int32_t count) { return Ints({count, 2, 3, 4, 5, 3, 0, 0, 1, 1, 1, 7, 0, 0, 2, 0, 0, 0}); }

// The n-th integer of a file, 1-based, little-endian.
std::int32_t Field(const Bytes& file, int n) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = u << 8 | file.at(std::size_t(4 * (n - 1) + i));
    return static_cast<std::int32_t>(u);
}

}  // namespace

TEST_F(UserFolderTest, ARosterCountTheRosterCannotTakeIsCountedFromTheFilesAndKeptUntilThePlayerSaves) {
    struct Case {
        const char* what;
        Bytes file;           // data.dat; empty: none
        const char* told;     // the line about the count ("": none)
        int wrestlers;        // the roster count in memory
        std::int32_t kept;    // data.dat's count after the end of a match
    } cases[] = {
        {"-5", ProgressWith(-5), "holds the roster count -5, below 0", kRoster, -5},
        {"-1", ProgressWith(-1), "holds the roster count -1, below 0", kRoster, -1},
        {"0", ProgressWith(0), "holds the roster count 0, an empty roster while wrestler files lie there", kRoster, 0},
        {"45", ProgressWith(45), "holds the roster count 45, past the last wrestler file", kRoster, 45},
        {"63", ProgressWith(63), "holds the roster count 63, past the last wrestler file", kRoster, 63},
        {"64", ProgressWith(64), "holds the roster count 64, above 63", kRoster, 64},
        {"1,000", ProgressWith(1000), "holds the roster count 1000, above 63", kRoster, 1000},
        {"2^31 - 1", ProgressWith(INT_MAX), "holds the roster count 2147483647, above 63", kRoster, INT_MAX},
        // Nothing to keep: the end of a match writes the count the files give. One line says
        // what is wrong with the file and how the roster is counted.
        {"missing", {}, "data.dat: is missing; using the start values; the roster counts", kRoster, kRoster},
        {"cut inside the count", Bytes{1, 2},
         "data.dat: is shorter than it should be; the missing values take their start values; the roster counts",
         kRoster, kRoster},
        {"the last wrestler file's", ProgressWith(kRoster), "", kRoster, kRoster},
        // 44 with a bit lost, or restored alone from a copy older than the last wrestlers.
        {"12", ProgressWith(12), "holds the roster count 12, below the last wrestler file, wrestler44.dat", kRoster,
         12},
        {"40", ProgressWith(40), "holds the roster count 40, below the last wrestler file, wrestler44.dat", kRoster,
         40},
        {"one below the last wrestler file", ProgressWith(kRoster - 1),
         "holds the roster count 43, below the last wrestler file, wrestler44.dat", kRoster, kRoster - 1},
        {"1", ProgressWith(1), "holds the roster count 1, below the last wrestler file, wrestler44.dat", kRoster, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(kRoster);
        plat::removeFile(user_ + kProgressFile);
        if (!c.file.empty()) Put(user_, kProgressFile, c.file);
        ForgetHeldProgress();

        // The start, then two grids opened after it.
        testing::internal::CaptureStderr();
        Load();
        LoadConfig();
        Load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Occurrences(said, "the roster counts "), *c.told ? 1 : 0) << said;
        EXPECT_NE(said.find(*c.told ? c.told : ""), std::string::npos) << said;
        if (*c.told) {
            EXPECT_NE(said.find("the roster counts " + std::to_string(kRoster) + " from the wrestler files"),
                      std::string::npos)
                << said;
        }
        EXPECT_EQ(no_chars, c.wrestlers);
        EXPECT_EQ(loader, c.wrestlers + 1);
        EXPECT_EQ(FetchEntry(c.wrestlers).name, SampleEntry(c.wrestlers + 1).name) << "the player's own, no stand-in";
        EXPECT_EQ(Get(user_ + kProgressFile), c.file) << "reading writes nothing";

        // The end of a match: the career moves on, the roster count stays as the file had it.
        stage[1] = 4;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(SaveMatchRecords(std::vector<int>{1, 2, 7}));
        Load();
        LoadConfig();
        EXPECT_EQ(Occurrences(testing::internal::GetCapturedStderr(), "the roster counts "), 0) << "told once";
        Bytes file = Get(user_ + kProgressFile);
        ASSERT_EQ(file.size(), 72u);
        EXPECT_EQ(Field(file, 1), c.kept);
        EXPECT_EQ(Field(file, 6), 4) << "the rest of data.dat is saved";
        EXPECT_EQ(no_chars, c.wrestlers);

        // The player saves a wrestler in the editor: the roster's count goes with it.
        saver = 3;
        ASSERT_TRUE(Save());
        EXPECT_EQ(Field(Get(user_ + kProgressFile), 1), c.wrestlers);
        testing::internal::CaptureStderr();
        Load();
        EXPECT_EQ(Occurrences(testing::internal::GetCapturedStderr(), "the roster counts "), 0);
        EXPECT_EQ(no_chars, c.wrestlers);
    }
}

// The editor's "New" straight after the start, on every count at and below each edge: the
// new wrestler takes the first name past every wrestler file, and no file of the player's
// is written over.
TEST_F(UserFolderTest, ANewWrestlerOnARosterCountedFromItsFilesRaisesTheCountFromThere) {
    for (const std::int32_t count : {1000, 64, 63, 45, kRoster, kRoster - 1, 40, 12, 1, 0, -1}) {
        SCOPED_TRACE(count);
        PutRoster(kRoster);
        Put(user_, kProgressFile, ProgressWith(count));
        ForgetHeldProgress();
        testing::internal::CaptureStderr();
        Load();
        LoadConfig();
        Load();   // the roster grid
        testing::internal::GetCapturedStderr();
        const Files before = Everything(user_);
        ASSERT_EQ(no_chars, kRoster) << "the grid holds every wrestler file";
        saver = no_chars + 1;   // the grid's "New"
        StoreEntry(saver, SampleEntry(90));
        ASSERT_TRUE(Save());
        EXPECT_EQ(no_chars, kRoster + 1);
        EXPECT_EQ(Field(Get(user_ + kProgressFile), 1), 45);
        Files after = Everything(user_);
        EXPECT_EQ(after.erase(WrestlerFileName(kRoster + 1)), 1u) << "the new wrestler's file";
        after.erase(kProgressFile);
        Files mine = before;
        mine.erase(kProgressFile);
        EXPECT_TRUE(after == mine) << "no wrestler file of the player's is written over";
        Load();
        EXPECT_EQ(FetchEntry(kRoster + 1).name, SampleEntry(90).name);
        plat::removeFile(user_ + WrestlerFileName(kRoster + 1));
    }
}

// A wrestler file that stands at a name the save was not given as its wrestler's own (one
// another copy of the game made since this one read the roster, at its new wrestler's name
// or at a gap in the numbers) is never written over: the save is refused whole, and told.
TEST_F(UserFolderTest, ASaveNeverReplacesAWrestlerFileItDidNotRead) {
    const RosterEntry theirs = SampleEntry(77);
    const Bytes theirFile = WrestlerBytes(theirs.name, {theirs.fields.begin(), theirs.fields.end()});
    const struct {
        const char* what;
        int gapTo;    // a wrestler file this far past the roster's, none where 0
        int entry;    // the entry saved, whose name the other copy takes
        bool match;   // the end of a match with entries 1 and `entry`, or the editor's save
    } cases[] = {
        {"the editor's new wrestler", 0, kRoster + 1, false},
        {"a wrestler of a gap in the numbers, in the editor", kRoster + 5, kRoster + 2, false},
        {"a wrestler of a gap in the numbers, at the end of a match", kRoster + 5, kRoster + 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(kRoster);
        if (c.gapTo) {
            Put(user_, WrestlerFileName(c.gapTo), Get(user_ + WrestlerFileName(3)));
            plat::removeFile(user_ + kProgressFile);
        }
        testing::internal::CaptureStderr();
        Load();
        LoadConfig();
        testing::internal::GetCapturedStderr();
        StoreEntry(c.entry, SampleEntry(90));
        saver = c.entry;
        Put(user_, WrestlerFileName(c.entry), theirFile);   // the other copy's
        const Files before = Everything(user_);
        testing::internal::CaptureStderr();
        const bool saved = c.match ? SaveMatchRecords(std::vector<int>{1, c.entry}) : Save();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(saved);
        EXPECT_TRUE(Everything(user_) == before) << said;
        EXPECT_NE(said.find(WrestlerFileName(c.entry) + ": stands where this save would make a new file"),
                  std::string::npos)
            << said;
        ASSERT_TRUE(UnshownSaveFailure());
        EXPECT_EQ(UnshownSaveFailure()->path, user_ + WrestlerFileName(c.entry));
        SaveFailureShown();
        plat::removeFile(user_ + WrestlerFileName(c.entry));
        if (c.gapTo) plat::removeFile(user_ + WrestlerFileName(c.gapTo));
    }
}

// A data.dat restored alone from a copy older than the last wrestlers holds a roster count
// short of the wrestler files. Mending the file from a copy is what brought it, so the
// title tells it as a data.dat older than the wrestler files, with what clears it: the
// player's save of a wrestler in the editor, which writes the count the files hold. What
// else the file holds that the game cannot use is named beside it, with what lets it go.
TEST_F(UserFolderTest, ADataFileOlderThanTheWrestlerFilesIsToldAsSuchWithWhatClearsIt) {
    constexpr int kWorld = 2;
    const struct {
        const char* what;
        std::int32_t count;
        std::int32_t world;   // the World champion data.dat holds
        const char* third;    // the notice's third line
        const char* advice;   // its last
    } cases[] = {
        {"restored from before four editor saves", 40, 2,
         "The game plays all 44 wrestlers from their files, and this file keeps its count meanwhile.",
         "Saving a wrestler in the editor writes the count the files hold."},
        {"one short", kRoster - 1, 2,
         "The game plays all 44 wrestlers from their files, and this file keeps its count meanwhile.",
         "Saving a wrestler in the editor writes the count the files hold."},
        {"with a World champion past the roster", 40, 64, "Not read besides: the World champion (64).",
         "Saving a wrestler in the editor writes the count the files hold; the rest stands until a World title "
         "match, a lost round 37 or a career reset crowns one."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(kRoster);
        Bytes data = ProgressWith(c.count);
        const Bytes world = Ints({c.world});
        std::copy(world.begin(), world.end(), data.begin() + 4 * (kWorld - 1));
        Put(user_, kProgressFile, data);
        ForgetHeldProgress();
        ForgetToldFileDamage();
        testing::internal::CaptureStderr();
        Load();
        LoadConfig();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("as a copy of the file older than the wrestler files would"), std::string::npos) << said;
        const auto notice = FolderNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->headline, "YOUR PROGRESS IS OLDER THAN YOUR WRESTLERS");
        ASSERT_EQ(notice->lines.size(), 4u);
        EXPECT_EQ(notice->lines[0].text, "This file's roster count, " + std::to_string(c.count) +
                                             ", stops short of your wrestler files, as an older copy's would:");
        EXPECT_EQ(notice->lines[1].text, user_ + kProgressFile);
        EXPECT_EQ(notice->lines[2].text, c.third);
        EXPECT_EQ(notice->lines[3].text, c.advice);

        // The end of a match keeps the file's count, and so the notice; the player's save
        // of a wrestler clears it.
        ASSERT_TRUE(SaveMatchRecords(std::vector<int>{1, 2}));
        LoadConfig();
        ASSERT_TRUE(FolderNotice());
        EXPECT_EQ(FolderNotice()->headline, "YOUR PROGRESS IS OLDER THAN YOUR WRESTLERS");
        saver = 3;
        ASSERT_TRUE(Save());
        testing::internal::CaptureStderr();
        Load();
        LoadConfig();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Field(Get(user_ + kProgressFile), 1), kRoster);
        const auto after = FolderNotice();
        EXPECT_EQ(after ? after->headline : "", c.world == 2 ? "" : "PART OF YOUR PROGRESS COULD NOT BE READ");
    }
}
