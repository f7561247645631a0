#include <gtest/gtest.h>

#include "platform/files.h"
#include "storage/folders.h"
#include "support/test_support.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

void Put(const std::string& path, const std::string& text) {
    ASSERT_TRUE(plat::writeFileAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Read(const std::string& path) {
    Bytes bytes;
    plat::readWholeFile(path, bytes);
    return std::string(bytes.begin(), bytes.end());
}

const std::vector<std::string> kTemplateFiles = {"config.dat", "controls.dat", "data.dat", "graphics.dat",
                                                 "wrestler0.dat", "wrestler1.dat"};
}  // namespace

TEST(FirstRun, TheUserFolderIsFilledFromTheTemplateWithoutOverwriting) {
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
        for (const std::string& name : kTemplateFiles) Put(resource + name, "template " + name);
        if (c.folderExists) {
            ASSERT_TRUE(plat::makeFolders(support));
        }
        for (const std::string& name : c.present) Put(support + name, "player's own " + name);

        testing::internal::CaptureStderr();
        EXPECT_EQ(PrepareUserFolder(support, resource), c.state);
        const std::string said = testing::internal::GetCapturedStderr();
        const bool lostData = c.folderExists && !c.present.empty() &&
                              std::find(c.present.begin(), c.present.end(), "data.dat") == c.present.end();
        std::vector<std::string> want = kTemplateFiles;
        if (lostData) want.erase(std::find(want.begin(), want.end(), "data.dat"));
        EXPECT_EQ(plat::listFolder(support), want);
        for (const std::string& name : want) {
            const bool own = std::find(c.present.begin(), c.present.end(), name) != c.present.end();
            EXPECT_EQ(Read(support + name), (own ? "player's own " : "template ") + name);
        }
        for (const std::string& name : c.copiedIn)
            EXPECT_NE(said.find(support + name + ": was missing; the template's copy was put in its place"),
                      std::string::npos)
                << said;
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
    EXPECT_EQ(plat::fileType(dir.path() + "Kestrova/"), plat::FileType::None);
}
