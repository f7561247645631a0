// A start whose user folder cannot be used (a file or a device in its place, a link that
// leads nowhere or round in a loop, a folder closed to the user, one that cannot be made)
// plays on the template's roster, saves nothing, leaves what stands there alone, and tells
// the player once, why in the system's words.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "frontend/folder_notice.h"
#include "platform/files.h"
#include "state/roster.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/file_rights.h"

namespace {

enum class Unusable { File, LinkToZero, LinkLoop, LinkToNowhere, ClosedFolder, NoFolderMayBeMade };

struct UnusableKind {
    Unusable kind;
    const char* what;
    UserFolderState state;
    const char* why;     // on standard error after the folder's path, and on the title
    const char* below;   // the user folder's path from what stands there
};

const UnusableKind kUnusable[] = {
    {Unusable::File, "a file", UserFolderState::NotAFolder, "is a file or a device, not a folder", ""},
    {Unusable::LinkToZero, "a link to /dev/zero", UserFolderState::NotAFolder, "is a file or a device, not a folder",
     ""},
    {Unusable::LinkLoop, "a link round in a loop", UserFolderState::Unreadable,
     "is a link that leads nowhere or round in a loop (Too many levels of symbolic links)", ""},
    {Unusable::LinkToNowhere, "a link that leads nowhere", UserFolderState::Unreadable,
     "is a link that leads nowhere or round in a loop (No such file or directory)", ""},
    {Unusable::ClosedFolder, "a folder closed to the user", UserFolderState::Unreadable,
     "cannot be opened: the folder is closed to you", ""},
    // As a ~/.local that an older build, started by root, left root's: the folders below it
    // cannot be made, for the reason the system gave.
    {Unusable::NoFolderMayBeMade, "a folder above it in which the user may make none", UserFolderState::Unreadable,
     "cannot be opened or made (Permission denied)", "/share/Kestrova"},
};

// Puts the kind at `path` (no separator at its end).
void MakeUnusable(const std::string& path, Unusable kind) {
    switch (kind) {
    case Unusable::File: {
        const std::string text = "not a folder";
        ASSERT_TRUE(plat::writeFileAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        break;
    }
    case Unusable::LinkToZero: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); break;
    case Unusable::LinkLoop: ASSERT_EQ(::symlink(path.c_str(), path.c_str()), 0); break;
    case Unusable::LinkToNowhere: ASSERT_EQ(::symlink((path + "-gone").c_str(), path.c_str()), 0); break;
    case Unusable::ClosedFolder:
        ASSERT_TRUE(plat::makeFolders(path));
        ASSERT_EQ(::chmod(path.c_str(), 0), 0);
        break;
    case Unusable::NoFolderMayBeMade:
        ASSERT_TRUE(plat::makeFolders(path));
        ASSERT_EQ(::chmod(path.c_str(), 0555), 0);
        break;
    }
}

bool NoticeHasLine(const std::string& text) {
    const auto words = FolderNotice();
    return words && std::any_of(words->lines.begin(), words->lines.end(),
                                [&](const NoticeLine& line) { return line.text == text; });
}

// What stands at a path, to show that the start left it as it was.
std::string Describe(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) return "link";
    if (S_ISDIR(st.st_mode)) return "folder of mode " + std::to_string(st.st_mode & 07777);
    return "file of " + std::to_string(st.st_size) + " bytes";
}

}  // namespace

TEST_F(UserFolderTest, AStartOnAnUnusableFolderPlaysOnTheTemplatesRosterAndSavesNothing) {
    constexpr int kTemplateRoster = 5;
    PutRoster(kTemplateRoster);
    const std::vector<std::string> templateFiles = plat::listFolder(template_);
    const Bytes templateProgress = Get(template_ + "data.dat");
    for (const UnusableKind& u : kUnusable) {
        SCOPED_TRACE(u.what);
        const std::string path = dir_.path() + "Kestrova", user = path + u.below + "/";
        MakeUnusable(path, u.kind);
        const std::string there = Describe(path);
        testing::internal::CaptureStderr();
        const std::string problems = testing_support::InAChildWithoutFileRights([&] {
            std::string wrong;
            if (u.kind == Unusable::ClosedFolder && ::open(path.c_str(), O_RDONLY | O_DIRECTORY) >= 0)
                return std::string("a closed folder still opens for this user: the case cannot be shown here");
            appSupport = user;
            if (OpenUserFolder() != u.state) wrong += "another state of the folder; ";
            if (UserFolderUsable() || unusableUserFolder != user || appSupport != template_)
                wrong += "the folder was taken as usable; ";
            if (!NoticeHasLine("It " + std::string(u.why) + ".")) wrong += "the title does not say why; ";
            Load();
            LoadConfig();
            if (no_chars != kTemplateRoster) wrong += "a roster of " + std::to_string(no_chars) + "; ";
            if (FetchEntry(kTemplateRoster).name != SampleEntry(kTemplateRoster + 50).name)
                wrong += "another entry than the template's; ";
            saver = 2;
            if (Save() || SaveProgress() || SaveConfig() || SaveMatchRecords(std::vector<int>{1, 2}))
                wrong += "a save was written; ";
            return wrong;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(problems, "");
        EXPECT_NE(said.find(user + ": " + u.why + "\n"), std::string::npos) << said;
        EXPECT_NE(said.find(user + ": cannot hold the game's files; it plays on the template's roster"),
                  std::string::npos)
            << said;
        EXPECT_EQ(Describe(path), there) << "what stands there is left alone";
        EXPECT_EQ(plat::listFolder(template_), templateFiles) << "nothing is saved into the template";
        EXPECT_EQ(Get(template_ + "data.dat"), templateProgress);
        ::chmod(path.c_str(), 0755);
        std::filesystem::remove_all(path);
    }
}

// The whole game on a file in the user folder's place, beside a first start: its first
// title screen tells the player, the title after it is the usual one, and the wrestler
// page offers the template's roster as a first start's does.
TEST(UnusableUserFolder, TheFirstTitleTellsThePlayerOnceAndTheWrestlerPageOffersTheTemplatesRoster) {
    testing_support::TempFolder dir;
    const std::string script = dir.path() + "walk.script";
    const std::string walk =
        "1 press Escape\n+30 shot title\n+21 press Return\n+30 press Escape\n+30 shot title_again\n"
        "+21 press Return\n+21 press Return\n+21 press Return\n+30 shot wrestlers\n+1 end\n";
    ASSERT_TRUE(plat::writeFileAtomic(script, reinterpret_cast<const std::uint8_t*>(walk.data()), walk.size()));
    const std::string unusable = dir.path() + "unusable/", first = dir.path() + "first/";
    for (const std::string& home : {unusable, first}) ASSERT_TRUE(plat::makeFolders(home + "shots"));
    MakeUnusable(unusable + "Kestrova", Unusable::File);

    const GameRun tried = RunTheGame(unusable, script);
    const GameRun usual = RunTheGame(first, script);
    ASSERT_EQ(tried.exit, 0) << tried.err;
    ASSERT_EQ(usual.exit, 0) << usual.err;
    EXPECT_NE(tried.err.find("plays on the template's roster"), std::string::npos) << tried.err;
    const auto shot = [](const std::string& home, const char* name) { return ShotPixels(home, name); };
    ASSERT_FALSE(shot(first, "title").empty());
    EXPECT_NE(shot(unusable, "title"), shot(first, "title")) << "the first title shows the notice";
    EXPECT_EQ(shot(unusable, "title_again"), shot(first, "title")) << "and the next one does not";
    EXPECT_EQ(shot(unusable, "wrestlers"), shot(first, "wrestlers")) << "the template's roster, as a first start has";
    EXPECT_EQ(Describe(unusable + "Kestrova"), "file of 12 bytes");
}
