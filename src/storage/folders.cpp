#include "storage/folders.h"

#include "platform/files.h"
#include "storage/int_fields.h"
#include "storage/save_set.h"

std::string appName, appSupport, appResource;
std::string unusableUserFolder;

void FormFolderPaths() {
    appName = plat::executableFolder();
    appData = plat::dataFolder();
    appSupport = plat::userFolder();
    appResource = plat::templateFolder();
}

namespace {

bool AnyTemplateFileMissing(const std::string& support, const std::string& resource) {
    for (const std::string& name : plat::listFolder(resource))
        if (plat::fileType(support + name) == plat::FileType::None) return true;
    return false;
}
}  // namespace

UserFolderState PrepareUserFolder(const std::string& support, const std::string& resource) {
    // "name/" does not name a file, so the test looks at the path without its separator.
    std::string bare = support;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    const plat::FileType there = plat::fileType(bare);
    if (there == plat::FileType::File) {
        ReportFileProblem(support, "is a file or a device, not a folder");
        return UserFolderState::NotAFolder;
    }
    if (plat::fileType(resource) != plat::FileType::Folder) {
        ReportFileProblem(resource, "the template user folder is missing; nothing was copied");
        return UserFolderState::CopyFailed;
    }
    // A first copy appears whole or not at all; should another start of the game have
    // put its copy there first, that one is checked as any existing folder is.
    if (there == plat::FileType::None && plat::copyFolderWhole(resource, support)) return UserFolderState::Copied;
    if (there == plat::FileType::Folder && !AnyTemplateFileMissing(support, resource)) return UserFolderState::Complete;
    if (!plat::canOpenFolder(support)) {
        ReportFileProblem(support, there == plat::FileType::Folder
                                       ? "cannot be opened: the folder is closed to you"
                                       : "cannot be opened or made: a link that leads nowhere or round in a "
                                         "loop stands there, or no folder can be made there");
        return UserFolderState::Unreadable;
    }
    if (!plat::copyFolder(resource, support)) {
        ReportFileProblem(support, "could not be filled from the template");
        return UserFolderState::CopyFailed;
    }
    return there == plat::FileType::None ? UserFolderState::Copied : UserFolderState::Repaired;
}

UserFolderState OpenUserFolder() {
    const UserFolderState state = PrepareUserFolder(appSupport, appResource);
    unusableUserFolder.clear();
    if (state == UserFolderState::NotAFolder || state == UserFolderState::Unreadable) {
        ReportFileProblem(appSupport, "cannot hold the game's files; it plays on the template's roster, " + appResource +
                                          ", and saves nothing this time");
        unusableUserFolder = appSupport;
        appSupport = appResource;
        return state;
    }
    FinishLandingSet(appSupport);
    ClearUnfinishedSaves(appSupport);
    return state;
}

int ClearUnfinishedSaves(const std::string& support) {
    int removed = 0;
    for (const std::string& name : plat::listFolder(support)) {
        // A folder of that name is not one of ours.
        if (!plat::isUnfinishedWrite(name) || plat::fileType(support + name) != plat::FileType::File) continue;
        if (plat::removeFile(support + name)) {
            ReportFileProblem(support + name, "was left by a save that did not finish; removed");
            ++removed;
        }
    }
    return removed;
}
