// A file the game could not read at the start is never written over, and the player is told
// so on the first title, before a match is played for nothing: one notice naming the file
// and what mends it (give it back to your user, mount the folder its link leads into, or
// move it away, and start again). Mode 000 does not close a file to root, so the game runs
// here without root's rights over file modes: the cases show as root and as a user alike.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/folder_notice.h"
#include "platform/files.h"
#include "storage/file_reports.h"
#include "storage/settings_files.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"
#include "support/file_rights.h"
#include "support/test_support.h"

namespace {

enum class Held { ClosedToThePlayer, LinkToNothing, Folder };

struct Case {
    Held kind;
    const char* name;     // the file held
    const char* what;
    const char* remedy;   // what the notice tells the player to do
};

const Case kCases[] = {
    {Held::ClosedToThePlayer, "data.dat", "data.dat closed to the player (mode 000)", "give it back to your user"},
    {Held::LinkToNothing, "wrestler1.dat", "wrestler1.dat a link into a folder not mounted",
     "mount the folder it leads into, or move the link away"},
    {Held::Folder, "wrestler2.dat", "a folder in wrestler2.dat's place", "move it away"},
};

void MakeHeld(const std::string& path, Held kind) {
    switch (kind) {
    case Held::ClosedToThePlayer: ASSERT_EQ(::chmod(path.c_str(), 0), 0); break;
    case Held::LinkToNothing:
        ASSERT_TRUE(plat::removeFile(path));
        ASSERT_EQ(::symlink(("/media/not-mounted/" + path.substr(path.rfind('/') + 1)).c_str(), path.c_str()), 0);
        break;
    case Held::Folder:
        ASSERT_TRUE(plat::removeFile(path));
        ASSERT_TRUE(plat::makeFolders(path));
        break;
    }
}

// Where a file closed to the player still opens, the case cannot be shown.
std::string StillOpens(const std::string& path, Held kind) {
    if (kind != Held::ClosedToThePlayer) return "";
    const int probe = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (probe < 0) return "";
    ::close(probe);
    return "the closed file can still be read in this process: the case cannot be shown here; ";
}

// What the notice says wrong of the files held, as a start's reads find them.
std::string WrongInTheNotice(const std::vector<std::string>& held, const std::string& remedy) {
    ForgetToldFileDamage();
    Load();
    LoadConfig();
    const auto notice = FolderNotice();
    if (!notice) return "no notice";
    std::string wrong;
    const std::string headline =
        held.size() == 1 ? "A FILE COULD NOT BE READ" : std::to_string(held.size()) + " FILES COULD NOT BE READ";
    if (notice->headline != headline) wrong += "the headline \"" + notice->headline + "\"; ";
    std::string text;
    for (const NoticeLine& line : notice->lines) text += line.text + "\n";
    if (notice->lines.size() < 4 || notice->lines[1].text != held.front())
        wrong += "the file is not named where the path goes:\n" + text;
    for (std::size_t i = 1; i < held.size(); ++i)
        if (text.find(held[i]) != std::string::npos) wrong += "more than one file named; ";
    if (text.find(remedy) == std::string::npos) wrong += "not told to " + remedy + ":\n" + text;
    if (text.find("start the game again") == std::string::npos) wrong += "not told to start again; ";
    return wrong;
}

}  // namespace

TEST_F(UserFolderTest, TheNoticeOfAFileNotReadNamesItAndWhatMendsIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        RemoveUserFolder();
        ASSERT_TRUE(plat::makeFolders(user_));
        PutRoster(2);
        const std::string path = user_ + c.name;
        MakeHeld(path, c.kind);
        testing::internal::CaptureStderr();
        EXPECT_EQ(testing_support::InAChildWithoutFileRights(
                      [&] { return StillOpens(path, c.kind) + WrongInTheNotice({path}, c.remedy); }),
                  "");
        testing::internal::GetCapturedStderr();
        if (c.kind == Held::ClosedToThePlayer) ::chmod(path.c_str(), 0644);
    }
    // Two held: one notice, which names the first a start finds (data.dat, read for the
    // roster count before any wrestler) and counts the other.
    RemoveUserFolder();
    ASSERT_TRUE(plat::makeFolders(user_));
    PutRoster(2);
    MakeHeld(user_ + "data.dat", Held::ClosedToThePlayer);
    MakeHeld(user_ + "wrestler2.dat", Held::Folder);
    testing::internal::CaptureStderr();
    EXPECT_EQ(testing_support::InAChildWithoutFileRights([&] {
                  return StillOpens(user_ + "data.dat", Held::ClosedToThePlayer) +
                         WrongInTheNotice({user_ + "data.dat", user_ + "wrestler2.dat"}, "give it back to your user");
              }),
              "");
    testing::internal::GetCapturedStderr();
    ::chmod((user_ + "data.dat").c_str(), 0644);
}

// The whole game: the first title shows the notice, the title after it is the usual one.
TEST(HeldFileNotice, TheFirstTitleTellsOfAFileNotReadOnce) {
    testing_support::TempFolder dir;
    const std::string script = dir.path() + "titles.script", startOnly = dir.path() + "start.script";
    PutText(script, "1 press Escape\n+20 shot first_title\n+1 press Return\n+30 press Escape\n+40 shot title_again\n"
                    "+1 end\n");
    PutText(startOnly, "1 press Escape\n+5 end\n");
    const std::string usual = dir.path() + "usual/";
    ASSERT_TRUE(plat::makeFolders(usual + "shots"));
    const GameRun reference = RunTheGame(usual, script);
    ASSERT_EQ(reference.exit, 0) << reference.err;
    const auto band = [](const std::string& home, const char* shot) { return CrimsonPixels(ShotPixels(home, shot)); };
    ASSERT_LT(band(usual, "first_title"), kBandPixels);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string home = dir.path() + std::to_string(int(c.kind)) + "/", path = home + "Kestrova/" + c.name;
        ASSERT_TRUE(plat::makeFolders(home + "shots"));
        ASSERT_EQ(RunTheGame(home, startOnly).exit, 0);
        MakeHeld(path, c.kind);
        const GameRun run = RunTheGame(home, script, FileRights::Dropped);
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(Occurrences(run.err, "Kestrova: " + path + ": "), 1) << run.err;
        EXPECT_GT(band(home, "first_title"), kBandPixels) << "the first title tells the player";
        EXPECT_EQ(ShotPixels(home, "title_again"), ShotPixels(usual, "title_again")) << "once";
        if (c.kind == Held::ClosedToThePlayer) ::chmod(path.c_str(), 0644);
    }
}
