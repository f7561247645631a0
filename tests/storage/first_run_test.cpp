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
    } cases[] = {
        {"no user folder", {}, false, UserFolderState::Copied},
        {"an empty folder", {}, true, UserFolderState::Repaired},
        {"a first copy that stopped half way", {"config.dat", "data.dat", "wrestler0.dat"}, true,
         UserFolderState::Repaired},
        {"a complete folder", kTemplateFiles, true, UserFolderState::Complete},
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

        EXPECT_EQ(PrepareUserFolder(support, resource), c.state);
        EXPECT_EQ(plat::listFolder(support), kTemplateFiles);
        for (const std::string& name : kTemplateFiles) {
            const bool own = std::find(c.present.begin(), c.present.end(), name) != c.present.end();
            EXPECT_EQ(Read(support + name), (own ? "player's own " : "template ") + name);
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
