#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "platform/app.h"
#include "platform/files.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/length_string.h"
#include "storage/save_failure.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"

namespace {
// One complete record written out by hand: "Ann", then the 67 integers in file order.
const std::vector<std::int32_t> kAnnFields = {
    52, 3, 8,                          // costume 1: head, body, legs
    52, 13, 28,                        // costume 2
    64, 70, 55, 81, 77,                // fans, stamina, power, technique, speed
    4, 9, 0, 2, 9000,                  // friend, enemy, manager, theme, pitch
    1, 9, 9, 16, 16, 3, 0,             // heel, run, stand, special run, special stand, belt, weapon
    13, 12, 9, 12, 31, 10, 33,         // punch, kick, big, stomp, crush, fly, splash
    303, 315, 483,                     // sell frames, pin frame
    10, 3, 18, 19, 20, 11,             // taunts 1-5, special taunt
    20,                                // special move slot
    9, 18, 33, 39, 34,                 // grapple A and its directions
    27, 54, 52, 35, 51,                // B
    11, 32, 53, 45, 37,                // C
    11, 18, 12, 10, 9, 3,              // head holds, leg holds
    52, 63, 50,                        // costume 3
    7, 4, 1,                           // won, lost, drawn
};

RosterEntry Ann() {
    RosterEntry e;
    e.name = "Ann";
    std::copy(kAnnFields.begin(), kAnnFields.end(), e.fields.begin());
    return e;
}

std::vector<std::int32_t> FieldsOf(const RosterEntry& e) { return {e.fields.begin(), e.fields.end()}; }

void ExpectEntry(int n, const RosterEntry& want) {
    const RosterEntry got = FetchEntry(n);
    EXPECT_EQ(got.name, want.name) << "entry " << n;
    EXPECT_EQ(FieldsOf(got), FieldsOf(want)) << "entry " << n;
}
}  // namespace

// ---- the file as written --------------------------------------------------------------

TEST_F(UserFolderTest, SaveWritesTheRecordByteForByte) {
    ASSERT_EQ(kAnnFields.size(), 67u);
    StoreEntry(3, Ann());
    no_chars = 5;
    saver = 3;
    ASSERT_TRUE(Save());
    const Bytes bytes = Get(user_ + "wrestler3.dat");
    EXPECT_EQ(bytes.size(), 272u + 3u);
    EXPECT_EQ(bytes, WrestlerBytes("Ann", kAnnFields));
    EXPECT_EQ(plat::listFolder(user_), std::vector<std::string>{"wrestler3.dat"}) << "an existing entry leaves data.dat alone";
}

TEST_F(UserFolderTest, SavedEntriesReadBackAsTheyWere) {
    RosterEntry latin = SampleEntry(7);
    latin.name = "Jos\xe9 \xd1";   // Latin-1 bytes survive
    RosterEntry empty = SampleEntry(8);
    empty.name = "";
    const RosterEntry cases[] = {Ann(), NewWrestlerEntry(), SampleEntry(1), latin, empty};
    int n = 0;
    for (const RosterEntry& e : cases) StoreEntry(n++, e);
    no_chars = n - 1;
    for (saver = 0; saver < n; ++saver) ASSERT_TRUE(Save());
    Put(user_, "data.dat", Ints({no_chars}));

    for (int k = 0; k < n; ++k) StoreEntry(k, RosterEntry{});
    Load();
    EXPECT_EQ(loader, n);
    for (int k = 0; k < n; ++k) ExpectEntry(k, cases[k]);
}

TEST_F(UserFolderTest, SavingTheNextEntryAddsItToTheRoster) {
    no_chars = 2;
    StoreEntry(3, Ann());
    saver = 3;
    ASSERT_TRUE(Save());
    EXPECT_EQ(no_chars, 3);
    const Bytes progress = Get(user_ + "data.dat");
    ASSERT_EQ(progress.size(), 72u);
    EXPECT_EQ(Bytes(progress.begin(), progress.begin() + 4), Ints({3}));
}

TEST_F(UserFolderTest, SaveRefusesNumbersOutsideTheRoster) {
    for (const int n : {-1, kCharLimit + 1, kRosterSize, INT_MAX}) {
        saver = n;
        EXPECT_FALSE(Save()) << n;
    }
    EXPECT_TRUE(plat::listFolder(user_).empty());
}

TEST_F(UserFolderTest, AFailedSaveLeavesTheOldFileAndTheRosterCount) {
    // A folder standing where the file goes makes the final rename fail, as a full disk
    // or a crash would stop the write: what was there stays, and no temporary is left.
    ASSERT_TRUE(plat::makeFolders(user_ + "wrestler4.dat/keep"));
    no_chars = 3;
    StoreEntry(4, Ann());
    saver = 4;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Save());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("wrestler4.dat"), std::string::npos) << said;
    EXPECT_EQ(no_chars, 3);
    EXPECT_EQ(plat::listFolder(user_), std::vector<std::string>{"wrestler4.dat"});
    EXPECT_EQ(plat::fileType(user_ + "wrestler4.dat/keep"), plat::FileType::Folder);
}

TEST(WrestlerFileName, HasNoLeadingZeros) {
    EXPECT_EQ(WrestlerFileName(0), "wrestler0.dat");
    EXPECT_EQ(WrestlerFileName(5), "wrestler5.dat");
    EXPECT_EQ(WrestlerFileName(63), "wrestler63.dat");
}

// ---- reading damaged folders -----------------------------------------------------------

// Cut the file after every byte: the entry never takes another entry's values, the
// fields the file still holds are read, the rest are a new wrestler's, and a file
// without a readable name gives way to the template's entry.
TEST_F(UserFolderTest, AFileCutAnywhereKeepsWhatItHoldsAndNothingStale) {
    PutRoster(2);
    const RosterEntry mine = SampleEntry(2);
    const Bytes whole = WrestlerBytes(mine.name, FieldsOf(mine));
    RosterEntry templates = NewWrestlerEntry();
    ASSERT_TRUE(ReadTemplateEntry(1, templates));
    const int nameEnd = 4 + static_cast<int>(mine.name.size());
    for (int cut = 0; cut < static_cast<int>(whole.size()); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        const Bytes shortFile(whole.begin(), whole.begin() + cut);
        Put(user_, "wrestler1.dat", shortFile);
        StoreEntry(1, SampleEntry(99));   // stale values from elsewhere
        ForgetToldFileDamage();           // each cut a start of its own
        testing::internal::CaptureStderr();
        Load();
        const std::string said = testing::internal::GetCapturedStderr();

        RosterEntry want = NewWrestlerEntry();
        if (cut < nameEnd) {
            want = templates;
        } else {
            want.name = mine.name;
            const int read = (cut - nameEnd) / 4;
            for (int k = 0; k < read; ++k) want.fields[k] = mine.fields[k];
        }
        ExpectEntry(1, want);
        ExpectEntry(0, SampleEntry(1));
        ExpectEntry(2, SampleEntry(3));
        EXPECT_EQ(Get(user_ + "wrestler1.dat"), shortFile) << "the damaged file is left alone";
        const bool shortForm = cut == nameEnd + 64 * 4;
        EXPECT_EQ(said.empty(), shortForm) << said;
        if (!shortForm) {
            EXPECT_NE(said.find(user_ + "wrestler1.dat"), std::string::npos) << said;
        }
    }
}

TEST_F(UserFolderTest, NameLengthsBelowZeroOrPastTheCapAreCorruptZeroIsEmpty) {
    PutRoster(1);
    RosterEntry templates = NewWrestlerEntry();
    ASSERT_TRUE(ReadTemplateEntry(1, templates));
    const RosterEntry mine = SampleEntry(2);
    Bytes ints;
    for (const std::int32_t v : mine.fields) ints = ints + Ints({v});
    RosterEntry unnamed = mine;
    unnamed.name = "";
    RosterEntry longName = mine;
    longName.name = std::string(kNameCap, 'x');
    struct Case {
        const char* what;
        Bytes file;
        RosterEntry want;
    } cases[] = {
        {"length 0", Ints({0}) + ints, unnamed},
        {"negative length", Ints({-7}) + ints, templates},
        {"lowest length", Ints({INT_MIN}) + ints, templates},
        {"length at the cap", Ints({kNameCap}) + Text(longName.name) + ints, longName},
        {"length past the cap", Ints({kNameCap + 1}) + Text(std::string(kNameCap + 1, 'x')) + ints, templates},
        {"length of a megabyte", Ints({1 << 20}) + ints, templates},
        {"largest length", Ints({INT_MAX}) + ints, templates},
        {"longer than the file", Ints({200}) + Text("Ann"), templates},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(user_, "wrestler1.dat", c.file);
        testing::internal::CaptureStderr();
        Load();
        testing::internal::GetCapturedStderr();
        ExpectEntry(1, c.want);
        EXPECT_EQ(Get(user_ + "wrestler1.dat"), c.file);
    }
}

// A damaged name length must not lose the wrestler. Read short, the name leaves its own
// bytes to be taken for values and bytes over past the last one; read long, it takes in
// values, with control characters no typed name holds. Either way the file is held as it
// stands: its entry plays the template's, every save that would write it is refused, and
// mending the one byte brings the whole wrestler back.
TEST_F(UserFolderTest, ADamagedNameLengthHoldsTheWrestlerFileAsItStands) {
    PutRoster(2);
    RosterEntry templates = NewWrestlerEntry();
    ASSERT_TRUE(ReadTemplateEntry(1, templates));
    RosterEntry dax = SampleEntry(2);
    dax.name = "Dax Corrigan";
    const Bytes whole = WrestlerBytes(dax.name, FieldsOf(dax));
    ASSERT_EQ(whole.size(), 284u);
    const auto withLength = [&](std::int32_t length) { return Ints({length}) + Bytes(whole.begin() + 4, whole.end()); };
    Bytes controlInName = whole;
    controlInName.at(4 + 3) = '\x01';
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"length -1", withLength(-1)},
        {"length 0", withLength(0)},
        {"length 1", withLength(1)},
        {"length 100", withLength(100)},
        {"length 255", withLength(255)},
        {"length 256", withLength(256)},
        {"a control character in the name", controlInName},
        {"a byte over past the last value", whole + Bytes{0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put(user_, "wrestler1.dat", c.file);
        ForgetToldFileDamage();   // each case a start of its own
        testing::internal::CaptureStderr();
        Load();
        const RosterEntry read = FetchEntry(1);
        charWin[1] += 1;
        charLose[2] += 1;
        const bool matchSaved = SaveMatchRecords(std::vector<int>{1, 2});
        saver = 1;
        const bool editorSaved = Save();
        const std::string said = testing::internal::GetCapturedStderr();
        SaveFailureShown();
        EXPECT_EQ(read.name, templates.name);
        EXPECT_EQ(FieldsOf(read), FieldsOf(templates));
        EXPECT_TRUE(IsHeldUnread(user_ + "wrestler1.dat"));
        EXPECT_NE(said.find("Kestrova: " + user_ + "wrestler1.dat: "), std::string::npos) << said;
        EXPECT_FALSE(matchSaved);
        EXPECT_FALSE(editorSaved);
        EXPECT_EQ(Get(user_ + "wrestler1.dat"), c.file) << "written over";
    }
    Put(user_, "wrestler1.dat", whole);
    ForgetToldFileDamage();
    Load();
    ExpectEntry(1, dax);
    EXPECT_FALSE(IsHeldUnread(user_ + "wrestler1.dat"));
}

TEST_F(UserFolderTest, ValuesOutOfRangeAreHeldToTheirTables) {
    PutRoster(1);
    struct Case {
        int field;   // 1-based, in file order
        std::int32_t stored, loaded;
    } cases[] = {
        {1, 99, 67},       {1, -3, 1},        {2, 0, 1},         {6, 500, 50},      {7, -5, 0},
        {8, 0, 1},         {9, 1000, 100},    {12, 64, 0},       {12, -1, 0},       {14, 500, 0},
        {15, 3, 0},        {15, -1, 0},       {16, 99999, 99999}, {17, 2, 1},       {18, 17, 16},
        {19, -4, 0},       {19, 0, 0},        {22, 9, 4},        {23, 12, 0},       {23, -1, 0},
        {24, 20, 19},      {28, 54, 53},      {30, INT_MAX, 53}, {31, 299, 300},    {31, 319, 318},
        {32, 0, 0},        {33, 500, 486},    {34, 26, 25},      {39, INT_MIN, 0},  {40, 59, 58},
        {41, 58, 57},      {55, 200, 57},     {56, 21, 20},      {61, 15, 14},      {62, 0, 1},
        {64, 51, 50},      {65, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + " stored as " + std::to_string(c.stored));
        RosterEntry e = SampleEntry(2);
        e.fields[c.field - 1] = c.stored;
        const Bytes file = WrestlerBytes(e.name, FieldsOf(e));
        Put(user_, "wrestler1.dat", file);
        Load();
        EXPECT_EQ(FetchEntry(1).fields[c.field - 1], c.loaded);
        EXPECT_EQ(Get(user_ + "wrestler1.dat"), file);
    }
}

TEST_F(UserFolderTest, AMissingOrUnreadableFileTakesTheTemplatesEntryInMemoryOnly) {
    PutRoster(3);
    RosterEntry templates = NewWrestlerEntry();
    ASSERT_TRUE(ReadTemplateEntry(2, templates));
    for (const bool asFolder : {false, true}) {
        SCOPED_TRACE(asFolder ? "a folder in its place" : "missing");
        plat::removeFile(user_ + "wrestler2.dat");
        if (asFolder) {
            ASSERT_TRUE(plat::makeFolders(user_ + "wrestler2.dat"));
        }
        testing::internal::CaptureStderr();
        Load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(user_ + "wrestler2.dat"), std::string::npos) << said;
        ExpectEntry(2, templates);
        ExpectEntry(3, SampleEntry(4));
        EXPECT_EQ(plat::fileType(user_ + "wrestler2.dat"), asFolder ? plat::FileType::Folder : plat::FileType::None);
        std::filesystem::remove_all(user_ + "wrestler2.dat");
    }
    // Without a template entry either, it is a new wrestler.
    plat::removeFile(template_ + "wrestler2.dat");
    testing::internal::CaptureStderr();
    Load();
    testing::internal::GetCapturedStderr();
    ExpectEntry(2, NewWrestlerEntry());
}

TEST_F(UserFolderTest, AHeadOfZeroStopsTheGameWithItsMessage) {
    struct Case {
        int field;
        const char* message;
    } cases[] = {
        {1, "Error: Wrestler #1 is missing head value 1."},
        {4, "Error: Wrestler #1 is missing head value 2."},
    };
    for (const Case& c : cases) {
        PutRoster(2);
        RosterEntry e = SampleEntry(2);
        e.fields[c.field - 1] = 0;
        Put(user_, "wrestler1.dat", WrestlerBytes(e.name, FieldsOf(e)));
        testing::internal::CaptureStderr();
        int code = -1;
        try {
            Load();
        } catch (const plat::ProgramEnded& ended) {
            code = ended.code;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1);
        // The rules' own words, then where the player finds the file to mend.
        EXPECT_NE(said.find(std::string(c.message) + "\nFile: wrestler1.dat\nFolder: " + user_ + "\n"),
                  std::string::npos)
            << said;
        EXPECT_EQ(loader, 1) << "the files after it are not read";
    }
}

// The line on a wrestler file says what the file holds and what the wrestler plays as
// meanwhile, in the words the player acts on: one byte is no "bytes", an empty file or one
// cut before its name has no damaged length to mend, and a wrestler the player made, whom
// the template lacks, plays as the "New Wrestler" the roster shows, not the template's
// entry that moving the file away would bring back.
TEST_F(UserFolderTest, TheLineOnAWrestlerFileSaysWhatItHoldsAndWhatHePlaysAs) {
    enum class Stands { TheBytes, AFolder, Nothing };
    struct Case {
        const char* what;
        int n;
        Stands stands;
        Bytes file;
        std::string says;   // after the path
    };
    const std::string onTheTemplate = "this wrestler plays on the template's entry, and no save writes over it";
    const auto asNew = [](int n) {
        return "this wrestler plays as a new wrestler (\"New Wrestler\": the template has no wrestler " +
               std::to_string(n) + ")";
    };
    PutRoster(3);
    const Bytes whole = Get(user_ + "wrestler1.dat");
    const Bytes afterLength(whole.begin() + 4, whole.end());
    const Case cases[] = {
        {"a byte over", 1, Stands::TheBytes, whole + Bytes{0},
         "holds 1 byte past the end of its record (its name's length may be damaged); " + onTheTemplate},
        {"two bytes over", 1, Stands::TheBytes, whole + Bytes{0, 0},
         "holds 2 bytes past the end of its record (its name's length may be damaged); " + onTheTemplate},
        {"an empty file", 1, Stands::TheBytes, {}, "is empty; " + onTheTemplate},
        {"a file cut inside its name's length", 1, Stands::TheBytes, Bytes{3, 0},
         "holds only 2 bytes, cut short before its name; " + onTheTemplate},
        {"a damaged length in a wrestler the player made", 3, Stands::TheBytes, Ints({-1}) + afterLength,
         "has no readable name (its name's length may be damaged); " + asNew(3) + ", and no save writes over it"},
        {"an empty file of a wrestler the player made", 3, Stands::TheBytes, {},
         "is empty; " + asNew(3) + ", and no save writes over it"},
        {"a folder in the place of a wrestler the player made", 3, Stands::AFolder, {},
         "is not a plain file (a folder, a device, a pipe or a link to one); " + asNew(3) +
             ", and no save writes over it"},
        {"a wrestler the player made gone missing", 2, Stands::Nothing, {},
         "is missing; " + asNew(2) + " until it is saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(3);
        // Entries 2 and 3 are the player's own: the template ends at 1.
        for (const int n : {2, 3}) ASSERT_TRUE(plat::removeFile(template_ + WrestlerFileName(n)));
        const std::string path = user_ + WrestlerFileName(c.n);
        ASSERT_TRUE(plat::removeFile(path));
        if (c.stands == Stands::AFolder) {
            ASSERT_TRUE(plat::makeFolders(path));
        }
        if (c.stands == Stands::TheBytes) Put(user_, WrestlerFileName(c.n), c.file);
        ForgetToldFileDamage();
        testing::internal::CaptureStderr();
        Load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "Kestrova: " + path + ": " + c.says + "\n");
        if (c.n > 1) {
            EXPECT_EQ(FetchEntry(c.n).name, "New Wrestler") << "what the roster shows";
        }
        std::filesystem::remove_all(path);
    }
}
