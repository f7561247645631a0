// User-folder files that are not what they seem: a pipe, a link to an endless device, a
// folder or a file far larger than its record. Each must be reported with its path and
// read as a damaged file, without waiting, without reading it whole, and without being
// touched.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/files.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"

namespace {

enum class Damage { Pipe, LinkToZero, Folder, OneByteTooMany, GrownToAGigabyte };

struct DamageKind {
    Damage damage;
    const char* what;
};

const DamageKind kDamages[] = {
    {Damage::Pipe, "a FIFO"},
    {Damage::LinkToZero, "a link to /dev/zero"},
    {Damage::Folder, "a folder"},
    {Damage::OneByteTooMany, "one byte more than its record holds"},
    {Damage::GrownToAGigabyte, "grown to 1 GiB"},
};

// Puts the damage at `path`. A file too large keeps `record` at its start, so only its
// size is wrong; the gigabyte is sparse, so the test costs no disk.
void MakeDamaged(const std::string& path, Damage damage, const Bytes& record, std::size_t maxBytes) {
    ::unlink(path.c_str());
    switch (damage) {
    case Damage::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
    case Damage::LinkToZero: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); break;
    case Damage::Folder: ASSERT_TRUE(plat::makeFolders(path)); break;
    case Damage::OneByteTooMany:
    case Damage::GrownToAGigabyte: {
        ASSERT_TRUE(plat::writeFileAtomic(path, record.data(), record.size()));
        const off_t size = damage == Damage::OneByteTooMany ? off_t(maxBytes + 1) : off_t(1) << 30;
        ASSERT_EQ(::truncate(path.c_str(), size), 0);
        break;
    }
    }
}

// What stands at a path, to show that reading left it as it was.
std::string Describe(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISLNK(st.st_mode)) return "link";
    if (S_ISDIR(st.st_mode)) return "folder";
    return "file of " + std::to_string(st.st_size) + " bytes";
}

Bytes ProgressBytes(int count) { return Ints({count, 12, 13, 4, 5, 9, 8, 7, 1, 0, 1, 11, 12, 13, 20, 21, 22, 1}); }

}  // namespace

TEST_F(UserFolderTest, ASettingsFileThatIsNotWhatItSeemsReadsAsDamaged) {
    struct SettingsFile {
        const char* name;
        std::span<const IntField> (*fields)();
    } files[] = {
        {"config.dat", ConfigFields},
        {"controls.dat", ControlsFields},
        {"graphics.dat", GraphicsFields},
        {"data.dat", ProgressFields},
    };
    for (const SettingsFile& file : files) {
        for (const DamageKind& d : kDamages) {
            SCOPED_TRACE(std::string(file.name) + " as " + d.what);
            const std::span<const IntField> fields = file.fields();
            // Every value off its start, so that a value left from before shows.
            for (const IntField& f : fields) *f.value = f.start + 1;
            Bytes record;
            for (const IntField& f : fields) record = record + Ints({f.start == f.lo ? f.hi : f.lo});
            MakeDamaged(user_ + file.name, d.damage, record, fields.size() * 4);
            const std::string before = Describe(user_ + file.name);
            ForgetToldFileDamage();   // each case a start of its own
            testing::internal::CaptureStderr();
            LoadConfig();
            LoadGraphics();
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_NE(said.find(user_ + file.name), std::string::npos) << said;
            for (const IntField& f : fields) {
                if (!f.dropOnRead) {
                    EXPECT_EQ(*f.value, f.start);
                }
            }
            EXPECT_EQ(Describe(user_ + file.name), before) << "a damaged file is left alone";
            std::filesystem::remove_all(user_ + file.name);
        }
    }
}

TEST_F(UserFolderTest, AWrestlerFileThatIsNotWhatItSeemsTakesTheTemplatesEntry) {
    PutRoster(3);
    RosterEntry templates = NewWrestlerEntry();
    ASSERT_TRUE(ReadTemplateEntry(2, templates));
    const RosterEntry own = SampleEntry(3);
    const Bytes record = WrestlerBytes(own.name, std::vector<std::int32_t>(own.fields.begin(), own.fields.end()));
    for (const DamageKind& d : kDamages) {
        SCOPED_TRACE(d.what);
        MakeDamaged(user_ + "wrestler2.dat", d.damage, record, kRecordMaxBytes);
        const std::string before = Describe(user_ + "wrestler2.dat");
        ForgetToldFileDamage();   // each case a start of its own
        testing::internal::CaptureStderr();
        Load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(user_ + "wrestler2.dat"), std::string::npos) << said;
        EXPECT_EQ(FetchEntry(2).name, templates.name);
        EXPECT_EQ(FetchEntry(3).name, SampleEntry(4).name) << "the entries after it still load";
        EXPECT_EQ(no_chars, 3);
        EXPECT_EQ(Describe(user_ + "wrestler2.dat"), before);
        std::filesystem::remove_all(user_ + "wrestler2.dat");
    }
}

TEST_F(UserFolderTest, TheLargestRecordAWrestlerFileCanHoldStillLoads) {
    PutRoster(1);
    RosterEntry e = SampleEntry(9);
    e.name = std::string(kNameCap, 'x');
    const Bytes file = WrestlerBytes(e.name, std::vector<std::int32_t>(e.fields.begin(), e.fields.end()));
    ASSERT_EQ(file.size(), kRecordMaxBytes);
    Put(user_, "wrestler1.dat", file);
    Load();
    EXPECT_EQ(FetchEntry(1).name, e.name);
}

TEST_F(UserFolderTest, ADamagedDataFileTakesTheRosterCountFromTheWrestlerFiles) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> damage;
        int count;   // what the roster count ends as
    };
    const Case cases[] = {
        {"an empty data.dat", [&](const std::string& p) { Put(p, "", {}); }, 6},
        {"data.dat cut inside its first value", [&](const std::string& p) { Put(p, "", Bytes{6, 0}); }, 6},
        {"no data.dat", [](const std::string&) {}, 6},
        {"data.dat as a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, 6},
        // A count past the player's wrestler files, on the template's file in place of a lost one.
        {"data.dat cut after the count keeps its count",
         [&](const std::string& p) {
             PutTemplateEntry(8);
             Put(p, "", Ints({8, 2}));
         },
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutRoster(6);
        plat::removeFile(user_ + "wrestler3.dat");   // a gap in the numbers does not end the roster
        plat::removeFile(user_ + "data.dat");
        c.damage(user_ + "data.dat");
        const std::string before = Describe(user_ + "data.dat");
        ForgetToldFileDamage();   // each case a start of its own
        std::string said;
        // The start's reads, then the title's and the grid's again: told once.
        for (auto* read : {Load, LoadConfig, LoadConfig, Load}) {
            no_chars = 0;
            testing::internal::CaptureStderr();
            read();
            said += testing::internal::GetCapturedStderr();
            EXPECT_EQ(no_chars, c.count);
        }
        EXPECT_EQ(Occurrences(said, "Kestrova: " + user_ + "data.dat: "), 1) << said;
        EXPECT_EQ(FetchEntry(6).name, SampleEntry(7).name);
        EXPECT_EQ(Describe(user_ + "data.dat"), before) << "nothing is written until the player saves";
        std::filesystem::remove_all(user_ + "data.dat");
    }
}

// A count that hides no wrestler file is the player's, even one past his own files where
// the template's file stands in for a lost one.
TEST_F(UserFolderTest, AWholeDataFileKeepsARosterCountThatHidesNoWrestlerFile) {
    for (const int count : {6, 8}) {
        SCOPED_TRACE(count);
        PutRoster(6);
        PutTemplateEntry(8);
        Put(user_, "data.dat", ProgressBytes(count));
        testing::internal::CaptureStderr();
        Load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("data.dat"), std::string::npos) << said;
        EXPECT_EQ(no_chars, count);
    }
}

TEST_F(UserFolderTest, SavesCutOffBeforeTheirRenameAreClearedAtStartUp) {
    const std::vector<std::string> leftovers = {"data.dat.tmp-4242", "wrestler12.dat.tmp-7"};
    const std::vector<std::string> kept = {".tmp-3", "data.dat", "notes.tmp-", "notes.tmp-12a", "tmp-12",
                                           "wrestler1.dat"};
    for (const std::string& name : leftovers) Put(user_, name, Ints({1}));
    for (const std::string& name : kept) Put(user_, name, Ints({1}));
    ASSERT_TRUE(plat::makeFolders(user_ + "saves.tmp-5"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(ClearUnfinishedSaves(user_, plat::FolderLock::Taken), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    for (const std::string& name : leftovers) EXPECT_NE(said.find(user_ + name), std::string::npos) << said;
    std::vector<std::string> want = kept;
    want.push_back("saves.tmp-5");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(plat::listFolder(user_), want);
}
