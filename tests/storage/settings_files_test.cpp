/*
 * Tests that the four settings files are written as 4-byte integers in a fixed field order and are
 * read back into the game's globals. kFiles ties each file to its field table, its save function
 * and the bytes its start values produce, and most tests walk that table so one check covers every
 * file. Every read goes through ReadAll. The checks cover what a read does with missing, cut short
 * or out-of-range data: start values, values held to a range, and reports on standard error and in
 * the title's settings notice. A value the game cannot use stays in its file across saves until
 * the player sets it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "frontend/folder_notice.h"
#include "platform/files.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/length_string.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"

namespace {
// One row per settings file: fields() gives the IntField table in file order, whose value pointers
// the tests write through, and save() returns whether the write succeeded.
struct FieldFile {
    const char* name;
    std::span<const IntField> (*fields)();
    bool (*save)();
    Bytes startBytes;   // the file that start values make, written out by hand
};

// Each startBytes holds one Ints entry per field: data.dat 18, config.dat 7, controls.dat 12 and
// graphics.dat 1, so field n sits at byte offset 4*(n-1).
const FieldFile kFiles[] = {
    {"data.dat", ProgressFields, SaveProgress, Ints({0, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    {"config.dat", ConfigFields, SaveConfig, Ints({2, 0, 1, 0, 1, 2, 1})},
    {"controls.dat", ControlsFields, SaveControls, Ints({44, 45, 46, 30, 31, 32, 1, 2, 3, 4, 5, 6})},
    {"graphics.dat", GraphicsFields, SaveGraphics, Ints({0})},
};

// Only these two loaders are called, yet the tests check the fields of all four files after this
// call alone.
void ReadAll() {
    LoadConfig();
    LoadGraphics();
}

// A value for every field that differs from its start value and lies in its range.
std::vector<int> OtherValues(std::span<const IntField> fields) {
    std::vector<int> values;
    for (const IntField& f : fields) {
        // Widened before subtracting: a field spanning every int has hi - lo + 1 = 2^32, which int
        // arithmetic would overflow.
        const long long span = static_cast<long long>(f.hi) - f.lo + 1;
        // A field that keeps out-of-range values can take any value, so start + 7 is used. Any
        // other field gets the value after its start, wrapping at hi: range 0..4 with start 2
        // gives 0 + 3 % 5 = 3, and range 0..1 with start 1 gives 0 + 2 % 2 = 0.
        const long long v = f.outside == OutOfRange::Keep ? f.start + 7 : f.lo + (f.start - f.lo + 1) % span;
        values.push_back(static_cast<int>(v));
    }
    return values;
}
}  // namespace

// With no file read beforehand, saving writes whatever memory holds, including the Tag champion
// champTag2.
TEST_F(UserFolderTest, EachSettingsFileIsWrittenByteForByte) {
    for (const FieldFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(file.save());
        EXPECT_EQ(Get(user_ + file.name), file.startBytes);
    }
    // Some values moved, in file order.
    keyKick = 57, buttonTaunt = 0, optDifficulty = 4, optTagControl = 0, optFullscreen = 3;
    // Places in data.dat: champTag2 is the 5th int, stage[3] the 8th, player[2] the 13th and
    // completed the 18th, as the expected bytes below show.
    player[2] = 17, stage[3] = 48, completed = 1, champTag2 = 9;
    ASSERT_TRUE(SaveControls() && SaveConfig() && SaveGraphics() && SaveProgress());
    EXPECT_EQ(Get(user_ + "controls.dat"), Ints({57, 45, 46, 30, 31, 32, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(Get(user_ + "config.dat"), Ints({4, 0, 1, 0, 1, 2, 0}));
    EXPECT_EQ(Get(user_ + "graphics.dat"), Ints({3}));
    EXPECT_EQ(Get(user_ + "data.dat"), Ints({0, 2, 3, 4, 9, 0, 0, 48, 0, 0, 0, 0, 17, 0, 0, 0, 0, 1}));
}

TEST_F(UserFolderTest, SettingsReadBackAsWritten) {
    // Made before any file is read, so the roster count that OtherValues picks for data.dat's
    // first field, no_chars, has its entry when the progress file loads.
    PutTemplateEntry(OtherValues(ProgressFields())[0]);   // the roster count's entry
    for (const FieldFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        const auto fields = file.fields();
        const std::vector<int> values = OtherValues(fields);
        for (std::size_t i = 0; i < fields.size(); ++i) *fields[i].value = values[i];
        ASSERT_TRUE(file.save());
        // Memory goes back to start values between save and read, so every value checked
        // afterwards must have come from the file.
        for (const IntField& f : fields) *f.value = f.start;
        // ReadAll is expected to set optBlood to 1 whichever file was written; zeroing it each
        // pass keeps that check from passing on a leftover.
        optBlood = 0;
        ReadAll();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Fields marked dropOnRead are read past and keep the start value set just above, not
            // the value saved.
            const int want = fields[i].dropOnRead ? fields[i].start : values[i];
            EXPECT_EQ(*fields[i].value, want) << "field " << i + 1;
        }
        EXPECT_EQ(optBlood, 1);
    }
}

// The game reads past the Tag champions and plays on those in memory; what the file holds
// there is written back as it stands until the game crowns new ones.
TEST_F(UserFolderTest, TheTagChampionsAreReadPastAndWrittenBackUntilNewOnesAreCrowned) {
    PutTemplateEntry(6);
    Put(user_, "data.dat", Ints({6, 1, 2, 40, 41, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Memory values set before loading: the load must leave them, since the file's champions, 40
    // and 41, are read past.
    champTag1 = 11, champTag2 = 12;
    LoadProgress();
    EXPECT_EQ(champTag1, 11);
    EXPECT_EQ(champTag2, 12);
    EXPECT_EQ(no_chars, 6);
    EXPECT_EQ(champWorld, 1);
    // Unlike the first test, which saved a plain assignment with no load before it, this save
    // writes back the file's 40 and 41, not the 11 and 12 in memory.
    ASSERT_TRUE(SaveProgress());
    EXPECT_EQ(Get(user_ + "data.dat"), Ints({6, 1, 2, 40, 41, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // SetProgressValue is what makes the next save write the memory value for these fields.
    SetProgressValue(champTag1, 13);
    SetProgressValue(champTag2, 14);
    ASSERT_TRUE(SaveProgress());
    EXPECT_EQ(Get(user_ + "data.dat"), Ints({6, 1, 2, 13, 14, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Cut each file at every field boundary: the fields it still holds are read, the rest
// keep their start values, and the file stays as it was.
TEST_F(UserFolderTest, ASettingsFileCutShortKeepsStartValuesForTheRest) {
    PutTemplateEntry(OtherValues(ProgressFields())[0]);   // the roster count's entry
    for (const FieldFile& file : kFiles) {
        const auto fields = file.fields();
        const std::vector<int> values = OtherValues(fields);
        Bytes whole;
        // whole is the file these values would make, 4 bytes per field; the cuts below take
        // prefixes of it.
        for (const int v : values) whole = whole + Ints({v});
        // cut runs from 0, an empty file, up to fields.size(), the whole file.
        for (std::size_t cut = 0; cut <= fields.size(); ++cut) {
            // A stray of 2 leaves half of the next field, to check that a partly present field is
            // not read.
            for (const int stray : {0, 2}) {
                SCOPED_TRACE(std::string(file.name) + " cut after " + std::to_string(cut) + " fields and " +
                             std::to_string(stray) + " bytes");
                // At the full length there is no next field, so 2 more bytes would run past the
                // end of whole.
                if (cut == fields.size() && stray) continue;
                const Bytes shortFile(whole.begin(), whole.begin() + 4 * cut + stray);
                Put(user_, file.name, shortFile);
                // Memory is set off from the file's values, so a field that the read skipped
                // cannot pass by keeping what the last pass left.
                for (std::size_t i = 0; i < fields.size(); ++i) *fields[i].value = values[i] + 1;
                // The cut-file reports on standard error are captured only to keep them out of the
                // test output; they are not checked here.
                testing::internal::CaptureStderr();
                ReadAll();
                testing::internal::GetCapturedStderr();
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    if (fields[i].dropOnRead) continue;
                    EXPECT_EQ(*fields[i].value, i < cut ? values[i] : fields[i].start) << "field " << i + 1;
                }
                // A read never rewrites the short file; only a save makes it whole.
                EXPECT_EQ(Get(user_ + file.name), shortFile);
            }
        }
    }
}

TEST_F(UserFolderTest, MissingSettingsFilesLeaveStartValuesAndSayWhich) {
    // Every value set here differs from its start value, so each check below shows that the
    // missing file put the start value back.
    keyPunch = 99, optDifficulty = 4, optFullscreen = 2, no_chars = 30, stage[1] = 7;
    testing::internal::CaptureStderr();
    ReadAll();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(keyPunch, 30);
    EXPECT_EQ(optDifficulty, 2);
    EXPECT_EQ(optFullscreen, 0);
    EXPECT_EQ(no_chars, 0);
    EXPECT_EQ(stage[1], 0);
    for (const char* name : {"controls.dat", "data.dat", "config.dat", "graphics.dat"})
        EXPECT_NE(said.find(user_ + name), std::string::npos) << name;
    // Needs the fixture's folder to start empty: no missing file is created by reading.
    EXPECT_TRUE(plat::listFolder(user_).empty()) << "reading creates nothing";
}

// The table expects three outcomes: held to the nearer end (CPU Level 9 gives 4, -1 gives 0), the
// start value (Kick key 0 gives 44), or the stored value kept (Managers 40 stays 40).
TEST_F(UserFolderTest, SettingsOutOfRangeAreHeldToWhatTheGameCanUse) {
    struct Case {
        const char* file;
        int field;   // 1-based
        std::int32_t stored;
        int* global;
        int loaded;
    } cases[] = {
        {"config.dat", 1, 9, &optDifficulty, 4},     {"config.dat", 1, -1, &optDifficulty, 0},
        {"config.dat", 2, 5, &optLength, 1},         {"config.dat", 3, 7, &optMeters, 2},
        {"config.dat", 4, -2, &optBig, 0},           {"config.dat", 5, 40, &optManagers, 40},
        {"config.dat", 6, -8, &optInters, -8},       {"config.dat", 7, 3, &optTagControl, 1},
        {"controls.dat", 1, 0, &keyKick, 44},        {"controls.dat", 4, 238, &keyPunch, 30},
        {"controls.dat", 6, -1, &keyTaunt, 32},      {"controls.dat", 2, 237, &keyPin, 237},
        {"controls.dat", 7, 9, &buttonKick, 1},      {"controls.dat", 12, -1, &buttonTaunt, 6},
        {"controls.dat", 10, 0, &buttonPunch, 0},    {"graphics.dat", 1, 4, &optFullscreen, 0},
        {"graphics.dat", 1, -1, &optFullscreen, 0},  {"data.dat", 1, 64, &no_chars, 0},
        {"data.dat", 1, -1, &no_chars, 0},           {"data.dat", 2, 64, &champWorld, 2},
        {"data.dat", 3, -1, &champInter, 3},         {"data.dat", 15, -4, &score[1], 0},
        // A roster count the game cannot use is counted from the wrestler files: none here.
        // A career slot with an unusable wrestler, round or route opens empty (round 1,
        // route 1, no wrestler); the start roster is empty, so any wrestler is beyond it.
        {"data.dat", 7, 49, &stage[2], 1},           {"data.dat", 8, -3, &stage[3], 1},
        {"data.dat", 9, 2, &route[1], 1},            {"data.dat", 12, 64, &player[1], 0},
        {"data.dat", 14, -1, &player[3], 0},         {"data.dat", 13, 63, &player[2], 0},
        {"data.dat", 18, 2, &completed, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " field " + std::to_string(c.field) + " = " + std::to_string(c.stored));
        // All files are put back to start bytes each case, so only the one field under test is out
        // of range.
        for (const FieldFile& file : kFiles) Put(user_, file.name, file.startBytes);
        Bytes bytes = Get(user_ + c.file);
        const Bytes value = Ints({c.stored});
        // Overwrites the field's 4 bytes; for example, controls.dat field 12 is bytes 44 to 47.
        std::copy(value.begin(), value.end(), bytes.begin() + 4 * (c.field - 1));
        Put(user_, c.file, bytes);
        ReadAll();
        EXPECT_EQ(*c.global, c.loaded);
    }
}

namespace {
// A linear search over kFiles; a name not in the table gets kFiles[0], data.dat.
const FieldFile& FileNamed(const std::string& name) {
    for (const FieldFile& file : kFiles)
        if (name == file.name) return file;
    return kFiles[0];
}

// The title's notice of the settings, where the start found one.
std::optional<FolderNoticeWords> SettingsNotice() {
    for (const StartNotice& n : FolderNotices())
        if (n.kind == FolderNoticeKind::HeldSettings) return n.words;
    return std::nullopt;
}

// Takes bytes by value and returns the changed copy; field is 1-based and must lie inside the
// file, since the copy is not bounds-checked.
Bytes WithValue(Bytes bytes, int field, std::int32_t value) {
    const Bytes v = Ints({value});
    std::copy(v.begin(), v.end(), bytes.begin() + 4 * (field - 1));
    return bytes;
}
}  // namespace

// A setting the game cannot use plays on one it can, is told on standard error and on the
// first title, and stays in its file through every save of it, until the player sets it.
TEST_F(UserFolderTest, ASettingTheGameCannotUseIsToldAndKeptUntilThePlayerSetsIt) {
    const struct {
        const char* file;
        int field;   // 1-based
        std::int32_t stored;
        int* global;
        int played;
        const char* named;
        const char* why;
        int chosen;   // what the player sets it to
    } cases[] = {
        {"config.dat", 1, 99, &optDifficulty, 4, "the CPU Level", "above 4", 1},
        {"config.dat", 3, -5, &optMeters, 0, "the Life Meters", "below 0", 2},
        {"config.dat", 7, 3, &optTagControl, 1, "the Tag Control", "above 1", 0},
        {"graphics.dat", 1, 77, &optFullscreen, 0, "the Screen mode", "above 3", 2},
        {"controls.dat", 1, 300, &keyKick, 44, "the Kick key", "above 237", 57},
        {"controls.dat", 12, -1, &buttonTaunt, 6, "the Taunt button", "below 0", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " field " + std::to_string(c.field) + " = " + std::to_string(c.stored));
        const FieldFile& file = FileNamed(c.file);
        for (const FieldFile& f : kFiles) Put(user_, f.name, f.startBytes);
        const Bytes damaged = WithValue(file.startBytes, c.field, c.stored);
        Put(user_, c.file, damaged);
        // Each case expects its own report and notice, so what earlier cases told is cleared
        // before reading.
        ForgetToldFileDamage();
        testing::internal::CaptureStderr();
        ReadAll();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(*c.global, c.played);
        // For the first case the line reads: config.dat: holds 99 for the CPU Level, above 4; the
        // game plays on 4, and no save writes over it.
        EXPECT_NE(said.find(user_ + c.file + ": holds " + std::to_string(c.stored) + " for " + c.named + ", " + c.why +
                            "; the game plays on " + std::to_string(c.played) + ", and no save writes over it"),
                  std::string::npos)
            << said;
        const auto notice = SettingsNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->headline, "PART OF YOUR SETTINGS COULD NOT BE READ");
        // With one damaged file, the notice's second line is that file's path and its third names
        // the value and what was stored.
        ASSERT_EQ(notice->lines.size(), 4u);
        EXPECT_EQ(notice->lines[1].text, user_ + c.file);
        EXPECT_EQ(notice->lines[2].text, "Not read: " + std::string(c.named) + " (" + std::to_string(c.stored) + ").");

        // Memory holds the played value here, yet the save writes back the stored value the player
        // never changed.
        ASSERT_TRUE(file.save());
        EXPECT_EQ(Get(user_ + c.file), damaged) << "a save that the player gave no word on writes it back";
        // Only the player's own setting, through SetSetting, lets the next save replace the stored
        // value.
        SetSetting(*c.global, c.chosen);
        ASSERT_TRUE(file.save());
        EXPECT_EQ(Get(user_ + c.file), WithValue(file.startBytes, c.field, c.chosen)) << "the player's word on it";
        // Reading the mended file again must leave no settings notice.
        ReadAll();
        EXPECT_FALSE(SettingsNotice()) << "nothing left to tell";
    }
}

// Settings the game cannot use in two or three files: one notice names the folder, the
// values, and every screen where the player sets them again, however many there are.
TEST_F(UserFolderTest, TheSettingsNoticeNamesEveryScreenThatSetsWhatItTells) {
    // Start bytes from the table, so each damaged file differs from a good one in the named fields
    // only.
    const Bytes config = FileNamed("config.dat").startBytes, controls = FileNamed("controls.dat").startBytes;
    const struct {
        const char* what;
        std::vector<std::pair<const char*, Bytes>> damaged;
        const char* named;   // how the values' line starts
        const char* advice;
    } cases[] = {
        {"config.dat and controls.dat",
         {{"config.dat", WithValue(config, 1, 99)}, {"controls.dat", WithValue(controls, 1, 300)}},
         "Not read: the Kick key (300) and the CPU Level (99).",
         "They stand until you set them again in Redefine Keyboard and the Options, or mend the files from a copy."},
        {"the three files, a key and a button among them",
         {{"config.dat", WithValue(config, 1, 99)},
          {"controls.dat", WithValue(WithValue(controls, 1, 300), 12, -1)},
          {"graphics.dat", Ints({77})}},
         "Not read: the Kick key (300)",
         "They stand until you set them again in Redefine Keyboard, Redefine Gamepad and the Options, or mend the "
         "files from a copy."},
    };
    // With several damaged files, the second line names the folder instead of a file, and the
    // advice lists every screen involved; a Redefine Gamepad screen appears only when a button is
    // damaged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const FieldFile& f : kFiles) Put(user_, f.name, f.startBytes);
        for (const auto& [name, bytes] : c.damaged) Put(user_, name, bytes);
        testing::internal::CaptureStderr();
        ReadAll();
        testing::internal::GetCapturedStderr();
        const auto notice = SettingsNotice();
        ASSERT_TRUE(notice);
        ASSERT_EQ(notice->lines.size(), 4u);
        EXPECT_EQ(notice->lines[0].text,
                  "The game could not read part of your settings files, and keeps it as it stands:");
        EXPECT_EQ(notice->lines[1].text, user_);
        // rfind at position 0 is a prefix test: only the start of the values line is checked.
        EXPECT_EQ(notice->lines[2].text.rfind(c.named, 0), 0u) << notice->lines[2].text;
        EXPECT_EQ(notice->lines[3].text, c.advice);
    }
}

// The redefinition pages' defaults are the player's word on every key, or every button.
TEST_F(UserFolderTest, TheDefaultKeysOrButtonsReplaceWhatTheGameCouldNotUse) {
    // The Kick key at 300 and the Taunt button at 9 are both out of range; the rest are start
    // values.
    const Bytes damaged = Ints({300, 45, 46, 30, 31, 32, 1, 2, 3, 4, 5, 9});
    for (const FieldFile& f : kFiles) Put(user_, f.name, f.startBytes);
    Put(user_, "controls.dat", damaged);
    testing::internal::CaptureStderr();
    ReadAll();
    testing::internal::GetCapturedStderr();
    // Defaulting the buttons is the player's word on buttons only: the save writes 6 for the Taunt
    // button but keeps the stored 300 for the Kick key.
    DefaultButtons();
    ASSERT_TRUE(SaveControls());
    EXPECT_EQ(Get(user_ + "controls.dat"), Ints({300, 45, 46, 30, 31, 32, 1, 2, 3, 4, 5, 6}));
    DefaultKeys();
    ASSERT_TRUE(SaveControls());
    EXPECT_EQ(Get(user_ + "controls.dat"), Ints({44, 45, 46, 30, 31, 32, 1, 2, 3, 4, 5, 6}));
}

// A settings file cut short is told on the first title as well as on standard error; its
// missing values take their start values, and its next save writes it whole.
TEST_F(UserFolderTest, ASettingsFileCutShortIsToldOnTheTitle) {
    for (const FieldFile& f : kFiles) Put(user_, f.name, f.startBytes);
    const Bytes config = FileNamed("config.dat").startBytes;
    // config.dat has 7 fields in 28 bytes; cutting 6 leaves 22, five whole fields and 2 bytes of
    // the sixth, so the notice counts the last 2 settings as cut off.
    Put(user_, "config.dat", Bytes(config.begin(), config.end() - 6));
    testing::internal::CaptureStderr();
    ReadAll();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(user_ + "config.dat: is shorter than it should be"), std::string::npos) << said;
    const auto notice = SettingsNotice();
    ASSERT_TRUE(notice);
    ASSERT_EQ(notice->lines.size(), 4u);
    EXPECT_EQ(notice->lines[2].text, "Not read: config.dat's last 2 settings (cut off).");
    EXPECT_EQ(notice->lines[3].text, "The game plays on start values there, and its next save writes the file whole.");
    ASSERT_TRUE(SaveConfig());
    // Fields 1 to 5 held start values and fields 6 and 7 fell back to theirs, so the whole file
    // matches the start bytes again.
    EXPECT_EQ(Get(user_ + "config.dat"), config);
}

TEST_F(UserFolderTest, DefaultKeysAndButtonsAreTheStartValues) {
    keyKick = keyPin = keyPick = keyPunch = keyGrab = keyTaunt = 2;
    buttonKick = buttonPin = buttonPick = buttonPunch = buttonGrab = buttonTaunt = 8;
    // The key defaults match the first six entries of controls.dat's start bytes, and DefaultKeys
    // leaves the buttons alone.
    DefaultKeys();
    EXPECT_EQ(std::vector<int>({keyKick, keyPin, keyPick, keyPunch, keyGrab, keyTaunt}),
              std::vector<int>({44, 45, 46, 30, 31, 32}));
    EXPECT_EQ(buttonKick, 8) << "the buttons are their own default";
    DefaultButtons();
    EXPECT_EQ(std::vector<int>({buttonKick, buttonPin, buttonPick, buttonPunch, buttonGrab, buttonTaunt}),
              std::vector<int>({1, 2, 3, 4, 5, 6}));
}

// Writes a 300-character name and then an empty one. The second read finds the empty name and the
// file ends there, which holds only if the first write stored just kNameCap characters and left no
// surplus to be read as the next string.
TEST(LengthString, WritesAtMostTheCapSoEveryNameReadsBack) {
    testing_support::TempFolder dir;
    const std::string path = dir.path() + "name.dat";
    plat::OutFile out(path);
    WriteString(out, std::string(300, 'y'));
    WriteString(out, "");
    // commit() finishes the write; the file is read only after it succeeds.
    ASSERT_TRUE(out.commit());
    plat::InFile in(path);
    std::string name;
    ASSERT_TRUE(ReadString(in, name));
    EXPECT_EQ(name, std::string(kNameCap, 'y'));
    ASSERT_TRUE(ReadString(in, name));
    EXPECT_EQ(name, "");
    EXPECT_TRUE(in.eof());
}
