/*
 * Test helpers build game files by hand, inspect folders, run the headless game as a child
 * process, and reset shared game state before each test. Integers are written as 32-bit
 * little-endian words and names are prefixed with their byte length, so the fixture does not
 * depend on the writers it checks. UserFolderTest::SetUp points appSupport and appResource at a
 * fresh user folder and template folder. It also returns the roster, settings fields, progress and
 * folder state to their start values. Tests then fill these folders through Put, PutRoster and
 * PutTemplateEntry before calling the code under test.
 */
#include "storage/user_folder_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/png_codec.h"
#include "shell/game.h"
#include "state/roster.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/save_failure.h"
#include "storage/settings_files.h"
#include "storage/wrestler_file.h"
#include "support/file_rights.h"

// Each value is cast to unsigned so the shifts are defined for negatives, and the lowest byte goes
// first: Ints({258}) gives 02 01 00 00.
Bytes Ints(std::initializer_list<std::int32_t> values) {
    Bytes out;
    for (const std::int32_t v : values) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes WrestlerBytes(const std::string& name, const std::vector<std::int32_t>& fields) {
    // The prefix counts the bytes of the string, not characters of any wider encoding.
    Bytes out = Ints({static_cast<std::int32_t>(name.size())}) + Text(name);
    for (const std::int32_t v : fields) out = out + Ints({v});
    return out;
}

Files Everything(const std::string& folder) {
    Files files;
    // Names are appended to folder directly, so folder must end with a separator.
    for (const std::string& name : plat::listFolder(folder)) {
        Bytes bytes;
        plat::readWholeFile(folder + name, bytes);
        files[name] = bytes;
    }
    return files;
}

void PutText(const std::string& path, const std::string& text) {
    ASSERT_TRUE(plat::writeFileAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    // Each search restarts one past the last match, so overlapping matches all count: "aa" in
    // "aaa" gives 2.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

RosterEntry SampleEntry(int seed) {
    RosterEntry e;
    e.name = "Sample " + std::to_string(seed);
    const auto fields = RecordFields();
    for (int k = 0; k < kRecordFields; ++k) {
        const RecordField& f = fields[k];
        // Kept fields get values far outside any range, such as 3001 for seed 3 and k 0, so a
        // field read into the wrong slot shows.
        if (f.outside == OutOfRange::Keep) {
            e.fields[k] = 1000 * seed + k + 1;
            continue;
        }
        // Other fields step through lo..hi; with lo 0, hi 9, k 2 and seed 3, span is 10 and v is
        // 5.
        const int span = f.hi - f.lo + 1;
        int v = f.lo + (k + seed) % span;
        // A value equal to newValue is bumped by one, or wrapped to lo when it is hi, so no field
        // matches a new wrestler's.
        if (v == f.newValue) v = v == f.hi ? f.lo : v + 1;
        e.fields[k] = v;
    }
    return e;
}

const std::string kMatchLeftAtOnce =
    "1 press Escape\n+20 shot first_title\n"
    "+1 press Return\n+21 press Return\n+21 press Return\n"
    "+21 press Return\n+10 press Right\n+10 press Return\n+10 press Up\n+1 press Return\n"
    "+21 press Return\n+10 press Up\n+1 press Return\n"
    "+30 press Escape\n+10 press Y\n"
    "+40 shot title_after_match\n"
    "+10 press Space\n+20 shot title_after_keys\n"
    "+21 press Return\n+30 press Escape\n+40 shot title_again\n+1 end\n";

GameRun RunTheGame(const std::string& home, const std::string& script, FileRights rights) {
    const std::string shots = home + "shots/";
    // Unsetting the display variables keeps the run away from any window system, and XDG_DATA_HOME
    // puts its user folder under home. Standard error goes to shots/err.txt, so the shots folder
    // must exist first.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + home + " " +
                                testing_support::binFolder() + "kestrova_headless --no-draw --script " + script +
                                " --shots " + shots + " >/dev/null 2>" + shots + "err.txt";
    // The exit status comes from whichever runner the rights select, and err is filled in after
    // the run.
    GameRun run{rights == FileRights::Kept ? testing_support::runCommand(command)
                                           : testing_support::RunCommandWithoutFileRights(command),
                {}};
    std::vector<std::uint8_t> err;
    plat::readWholeFile(shots + "err.txt", err);
    run.err.assign(err.begin(), err.end());
    return run;
}

std::vector<std::uint8_t> ShotPixels(const std::string& home, const std::string& name) {
    plat::RgbaPixels pixels;
    bool alpha = false;
    // A missing or unreadable screenshot gives an empty vector; the alpha flag is not used.
    if (!plat::readPng(home + "shots/" + name + ".png", pixels, alpha)) return {};
    return {pixels.bytes.begin(), pixels.bytes.end()};
}

int CrimsonPixels(const std::vector<std::uint8_t>& rgba) {
    int n = 0;
    // The loop steps four bytes per pixel and ignores a trailing partial one. A pixel counts when
    // red is within 11 of 170, green is below 24 and blue is within 11 of 30: (165, 10, 35)
    // counts.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        n += std::abs(rgba[i] - 170) < 12 && rgba[i + 1] < 24 && std::abs(rgba[i + 2] - 30) < 12;
    return n;
}

// The headless backend is started once for the whole suite and shut down after its last test.
void UserFolderTest::SetUpTestSuite() { plat::init(plat::Backend::Headless); }
void UserFolderTest::TearDownTestSuite() { plat::shutdown(); }

void UserFolderTest::SetUp() {
    user_ = dir_.path() + "user/";
    template_ = dir_.path() + "template/";
    plat::makeFolders(user_);
    plat::makeFolders(template_);
    appSupport = user_;
    appResource = template_;
    // Every slot and every listed field is reset, so no value from an earlier test leaks into this
    // one.
    for (int n = 0; n < kRosterSize; ++n) StoreEntry(n, RosterEntry{});
    for (auto fields : {ProgressFields(), ConfigFields(), ControlsFields(), GraphicsFields()})
        for (const IntField& f : fields) *f.value = f.start;
    saver = loader = 0;
    ForgetHeldProgress();
    unusableUserFolder.clear();
    foreignUserFolder = {};
    // A folder an earlier test's start held is no folder of this one's.
    plat::letGoOfHeldFolder();
    userFolderOpenToOthers = false;
    userFolderParentOpen = {};
    ForgetHeldSettings();
    userFolderLock = plat::FolderLock::Taken;
    ForgetToldFileDamage();
    SaveFailureShown();
}

void UserFolderTest::RemoveUserFolder() {
    std::filesystem::remove_all(user_);
    plat::letGoOfHeldFolder();
}

void UserFolderTest::Put(const std::string& folder, const std::string& name, const Bytes& bytes) {
    ASSERT_TRUE(plat::writeFileAtomic(folder + name, bytes.data(), bytes.size()));
}

Bytes UserFolderTest::Get(const std::string& path) {
    Bytes bytes;
    plat::readWholeFile(path, bytes);
    return bytes;
}

void UserFolderTest::PutTemplateEntry(int n) {
    const RosterEntry theirs = SampleEntry(n + 50);
    Put(template_, WrestlerFileName(n),
        WrestlerBytes(theirs.name, std::vector<std::int32_t>(theirs.fields.begin(), theirs.fields.end())));
}

void UserFolderTest::PutRoster(int count) {
    // The bound is inclusive: PutRoster(3) writes entries 0 to 3. User entries use seeds n+1 and
    // template entries use n+50, so the two copies differ.
    for (int n = 0; n <= count; ++n) {
        const RosterEntry mine = SampleEntry(n + 1);
        Put(user_, WrestlerFileName(n),
            WrestlerBytes(mine.name, std::vector<std::int32_t>(mine.fields.begin(), mine.fields.end())));
        PutTemplateEntry(n);
    }
    // data.dat holds the count, then 2, 3, 4, 5 and thirteen zeros, 72 bytes in all, identical in
    // both folders.
    Bytes progress = Ints({count, 2, 3, 4, 5});
    for (int i = 0; i < 13; ++i) progress = progress + Ints({0});
    Put(user_, "data.dat", progress);
    Put(template_, "data.dat", progress);
}
