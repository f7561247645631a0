// data.dat's roster count against the wrestler files: a count the roster cannot take is
// told once, the roster is counted from the files, and data.dat keeps the count it holds
// through the saves the player did not make (the end of a match) until the player's own.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/progress_file.h"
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
        {"1,000", ProgressWith(1000), "holds the roster count 1000, above 63", kRoster, 1000},
        {"2^31 - 1", ProgressWith(INT_MAX), "holds the roster count 2147483647, above 63", kRoster, INT_MAX},
        // Nothing to keep: the end of a match writes the count the files give. One line says
        // what is wrong with the file and how the roster is counted.
        {"missing", {}, "data.dat: is missing; using the start values; the roster counts", kRoster, kRoster},
        {"cut inside the count", Bytes{1, 2},
         "data.dat: is shorter than it should be; the missing values take their start values; the roster counts",
         kRoster, kRoster},
        {"the last wrestler file's", ProgressWith(kRoster), "", kRoster, kRoster},
        {"below the last wrestler file", ProgressWith(12), "", 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(kRoster);
        plat::removeFile(user_ + kProgressFile);
        if (!c.file.empty()) Put(user_, kProgressFile, c.file);
        storedRosterCount = {};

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

TEST_F(UserFolderTest, ANewWrestlerOnARosterCountedFromItsFilesRaisesTheCountFromThere) {
    PutRoster(kRoster);
    Put(user_, kProgressFile, ProgressWith(1000));
    testing::internal::CaptureStderr();
    Load();
    testing::internal::GetCapturedStderr();
    StoreEntry(kRoster + 1, SampleEntry(90));
    saver = kRoster + 1;
    ASSERT_TRUE(Save());
    EXPECT_EQ(no_chars, kRoster + 1);
    EXPECT_EQ(Field(Get(user_ + kProgressFile), 1), 45);
    Load();
    EXPECT_EQ(FetchEntry(kRoster + 1).name, SampleEntry(90).name);
}
