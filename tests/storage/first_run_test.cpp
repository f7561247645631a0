/*
 * Checks how PrepareUserFolder fills a player's user folder from a template folder and what it
 * reports. Each case builds a fresh temporary template and user folder, captures standard error
 * around the call, then compares the returned UserFolderState, the folder's listing, each file's
 * contents and the messages. The later tests cover a plain file standing where the folder goes, a
 * missing template, and the modes of the folders and lock file the call creates.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "platform/files.h"
#include "storage/folders.h"
#include "support/test_support.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// Writes the text as the file's bytes; a failed write fails the test here.
void Put(const std::string& path, const std::string& text) {
    ASSERT_TRUE(plat::writeFileAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Read(const std::string& path) {
    Bytes bytes;
    plat::readWholeFile(path, bytes);
    return std::string(bytes.begin(), bytes.end());
}

// The template's six files, already in the sorted order that the listFolder comparisons below
// expect.
const std::vector<std::string> kTemplateFiles = {"config.dat", "controls.dat", "data.dat", "graphics.dat",
                                                 "wrestler0.dat", "wrestler1.dat"};
}  // namespace

TEST(FirstRun, TheUserFolderIsFilledFromTheTemplateWithoutOverwriting) {
    // One scenario: the user folder's starting files, whether the folder exists, the state
    // expected, and the files whose copy-in must be reported on standard error.
    struct Case {
        const char* what;
        std::vector<std::string> present;   // files of the user folder before; "" = the folder alone
        bool folderExists;
        UserFolderState state;
        std::vector<std::string> copiedIn;   // into a folder of the player's, each said once
    } cases[] = {
        {"no user folder", {}, false, UserFolderState::Copied, {}},
        {"an empty folder", {}, true, UserFolderState::Copied, {}},
        {"a folder of the player's that lost some files", {"config.dat", "data.dat", "wrestler0.dat"}, true,
         UserFolderState::Repaired, {"controls.dat", "graphics.dat", "wrestler1.dat"}},
        // The template's count and career would hide the player's own wrestlers.
        {"a folder of the player's that lost data.dat", {"config.dat", "controls.dat", "graphics.dat",
         "wrestler0.dat", "wrestler1.dat"}, true, UserFolderState::Complete, {}},
        {"a complete folder", kTemplateFiles, true, UserFolderState::Complete, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder dir;
        const std::string resource = dir.path() + "template/";
        const std::string support = dir.path() + "Kestrova/";
        ASSERT_TRUE(plat::makeFolders(resource));
        // Template files hold "template <name>" and player files hold "player's own <name>", so
        // the content check below can tell which copy stands.
        for (const std::string& name : kTemplateFiles) Put(resource + name, "template " + name);
        if (c.folderExists) {
            ASSERT_TRUE(plat::makeFolders(support));
        }
        for (const std::string& name : c.present) Put(support + name, "player's own " + name);

        testing::internal::CaptureStderr();
        EXPECT_EQ(PrepareUserFolder(support, resource), c.state);
        const std::string said = testing::internal::GetCapturedStderr();
        // data.dat is only left out when the folder already held other files but not data.dat. In
        // the fourth case five files are present, so want becomes those five and the state is
        // Complete. An absent or empty folder still gets data.dat.
        const bool lostData = c.folderExists && !c.present.empty() &&
                              std::find(c.present.begin(), c.present.end(), "data.dat") == c.present.end();
        std::vector<std::string> want = kTemplateFiles;
        if (lostData) want.erase(std::find(want.begin(), want.end(), "data.dat"));
        std::vector<std::string> all = want;
        // The call also leaves its lock file in the folder, so the expected listing is the kept
        // files plus kUserFolderLock, sorted to match listFolder.
        all.push_back(kUserFolderLock);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(plat::listFolder(support), all);
        for (const std::string& name : want) {
            const bool own = std::find(c.present.begin(), c.present.end(), name) != c.present.end();
            // Files the player had keep their own contents; every other expected file must be the
            // template's copy.
            EXPECT_EQ(Read(support + name), (own ? "player's own " : "template ") + name);
        }
        for (const std::string& name : c.copiedIn)
            EXPECT_NE(said.find(support + name + ": was missing; the template's copy was put in its place"),
                      std::string::npos)
                << said;
        // When nothing is reported as copied in, including a first copy into a new or empty
        // folder, the call must write nothing to standard error.
        if (c.copiedIn.empty()) {
            EXPECT_EQ(said, "");
        }
        EXPECT_EQ(plat::listFolder(resource), kTemplateFiles) << "the template is only read";
    }
}

TEST(FirstRun, AFileAtTheUserFoldersPlaceIsReportedAndLeftAlone) {
    testing_support::TempFolder dir;
    const std::string resource = dir.path() + "template/";
    ASSERT_TRUE(plat::makeFolders(resource));
    Put(resource + "data.dat", "template");
    // A plain file takes the user folder's name; the call must return NotAFolder, name it on
    // standard error, and leave its contents as they were.
    Put(dir.path() + "Kestrova", "not a folder");
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrepareUserFolder(dir.path() + "Kestrova/", resource), UserFolderState::NotAFolder);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Kestrova"), std::string::npos);
    EXPECT_EQ(Read(dir.path() + "Kestrova"), "not a folder");
}

TEST(FirstRun, WithoutATemplateNothingIsMade) {
    testing_support::TempFolder dir;
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrepareUserFolder(dir.path() + "Kestrova/", dir.path() + "missing/"), UserFolderState::CopyFailed);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    // With no template, the user folder must not be created at all, not even empty.
    EXPECT_EQ(plat::fileType(dir.path() + "Kestrova/"), plat::FileType::None);
}

namespace {
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    // Keeps the permission bits along with setuid, setgid and sticky. lstat reports a link itself,
    // not its target, and the result is 0 when the path cannot be stat'ed.
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}
}  // namespace

// The folders the game makes for the player's data are his alone (0700), as the
// base-directory rules ask, whatever his umask opens his other files to: the user folder
// and every folder above it that was missing. Its lock file is his alone as well. A folder
// that stands keeps the mode it has: the player may have opened it on purpose.
TEST(FirstRun, TheFoldersTheGameMakesAreThePlayersAlone) {
    testing_support::TempFolder dir;
    const std::string resource = dir.path() + "template/";
    ASSERT_TRUE(plat::makeFolders(resource));
    for (const std::string& name : kTemplateFiles) Put(resource + name, "template " + name);
    // Under a umask of 002, new folders would come out 0775, so the 0700 checks below show the
    // call sets modes itself rather than inheriting them. The old mask is restored at the end.
    const mode_t umaskBefore = ::umask(002);
    const std::string home = dir.path() + "home/";
    ASSERT_TRUE(plat::makeFolders(home));
    const std::string support = home + ".local/share/Kestrova/";
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrepareUserFolder(support, resource), UserFolderState::Copied);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const std::string& made : {home + ".local", home + ".local/share", support})
        EXPECT_EQ(ModeOf(made), 0700u) << made;
    EXPECT_EQ(ModeOf(support + kUserFolderLock), 0600u);
    // The test made home under the 002 mask (0777 & ~002 = 0775), and the call must not change it.
    EXPECT_EQ(ModeOf(home), 0775u) << "a folder that stood is left as it was";

    const std::string older = dir.path() + "older/Kestrova/";
    ASSERT_TRUE(plat::makeFolders(older));
    // A standing, complete folder opened to 0755 checks that the call tightens only what it
    // creates, the lock file included.
    ASSERT_EQ(::chmod(older.c_str(), 0755), 0);
    for (const std::string& name : kTemplateFiles) Put(older + name, "player's own " + name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrepareUserFolder(older, resource), UserFolderState::Complete);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ModeOf(older), 0755u) << "the player's folder keeps its mode";
    EXPECT_EQ(ModeOf(older + kUserFolderLock), 0600u);
    ::umask(umaskBefore);
}
