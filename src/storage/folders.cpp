#include "storage/folders.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/files.h"
#include "storage/file_reports.h"
#include "storage/progress_file.h"
#include "storage/save_set.h"

std::string appName, appSupport, appResource;
std::string unusableUserFolder, unusableUserFolderWhy;
ForeignFolder foreignUserFolder;
bool userFolderOpenToOthers = false;
RenamableParent userFolderParentOpen;
plat::FolderLock userFolderLock = plat::FolderLock::Taken;

void FormFolderPaths() {
    appName = plat::executableFolder();
    appData = plat::dataFolder();
    appSupport = plat::userFolder();
    appResource = plat::templateFolder();
}

namespace {

// The lock on the user folder, held from the start to the program's end.
int g_folderLock = -1;

// Takes the user folder's lock for this copy of the game (userFolderLock). A folder that
// cannot be locked is kept all the same, and said.
plat::FolderLock TakeUserFolder(const std::string& support) {
    plat::releaseFolderLock(g_folderLock);
    const std::string lockFile = support + kUserFolderLock;
    userFolderLock = plat::lockFolder(lockFile, g_folderLock);
    if (userFolderLock == plat::FolderLock::Unsupported) {
        const std::string why = std::strerror(errno);
        ReportFileProblem(support, (plat::entryKind(lockFile) == plat::EntryKind::None
                                        ? "cannot be locked: its lock file, " + std::string(kUserFolderLock) +
                                              ", cannot be made (" + why + ")"
                                        : "cannot be locked (" + why + ")") +
                                       "; a second copy of the game started on it would not know of this one");
    }
    return userFolderLock;
}

// The user folder is another user's (foreignUserFolder says whose): said on standard
// error with what the player, or root, can do. Always true, for InAnotherUsersFolder.
bool RefuseFolder(const std::string& support, const ForeignFolder& foreign, const std::string& what,
                  const std::string& advice) {
    foreignUserFolder = foreign;
    ReportFileProblem(support, what + advice);
    return true;
}

// Root may have been started with that user's home: playing as him is what it can do.
std::string AsHim(const std::string& owner) { return "; to play in it, start the game as " + owner; }

// A link of another user's on the way to the user folder, at its name or further on (the
// player's own link may lead through one). Root, whose own links are the only ones it
// follows there, is told to have a link removed only where it stands in a folder that is
// not its maker's: a link of a user's own in his own folder is his to keep. A player may
// remove a link that stands in a folder of his own; one in a folder of the system's or of
// another user's (an administrator's link on the way to his home, say) he cannot, and
// XDG_DATA_HOME is his way to a folder of his own that the game may keep.
bool RefuseLink(const std::string& support, const std::string& bare, const plat::ForeignLink& link) {
    const std::string owner = plat::userName(link.owner);
    const bool atItsName = link.path == bare;
    const std::string ownLink = " make the folder, or a link, of your own";
    const plat::FolderOwner holder = plat::folderOwner(plat::folderOf(link.path));
    const bool root = plat::currentUser() == plat::kRootUser;
    const bool yoursToRemove = !root && holder.stands && holder.mine;
    const std::string advice =
        root ? (holder.stands && holder.owner == link.owner ? AsHim(owner)
                                                            : AsHim(owner) + ", or have it removed and" + ownLink)
        : yoursToRemove ? "; to keep your files there, remove it and" + ownLink
                        : "; it stands in a folder that is not yours, so you cannot remove it: to keep your files, "
                          "start the game with XDG_DATA_HOME set to a folder of your own that no other user's link "
                          "leads through (XDG_DATA_HOME=/a/folder/of/yours), or have the link removed";
    const std::string made = "that " + owner + " made, not you, and the game follows no other user's link";
    return RefuseFolder(support, {plat::folderPath(bare), owner, true, atItsName ? "" : link.path, yoursToRemove},
                        atItsName ? "is a link " + made : "is reached through a link, " + link.path + ", " + made,
                        advice);
}

// The folder at `at` (the user folder, or for root a folder above it) is another user's.
bool RefuseFolderOf(const std::string& support, const std::string& bare, const std::string& at, unsigned whose) {
    const std::string owner = plat::userName(whose);
    const bool root = plat::currentUser() == plat::kRootUser;
    return RefuseFolder(support, {plat::folderPath(at), owner, false, "", false},
                        (at == bare ? "is not yours but " + owner + "'s"
                                    : "lies in " + plat::folderPath(at) + ", which is " + owner + "'s") +
                            ", and the game makes and changes nothing in another user's folder",
                        root ? AsHim(owner)
                             : "; if it holds your files, have it given back to you (chown -R " +
                                   plat::userName(plat::currentUser()) + "), else move it away");
}

// Whether the start must leave the user folder at `bare` alone, as another user's
// (foreignUserFolder says whose, and says it on standard error): a link of another user's
// anywhere on the way to it, wherever it leads; the folder itself where it is another
// user's; for root, whose rights let it make and change anything, also any folder above it
// of a user other than root. A link is followed only where the player or root made it, as
// the system's own rule follows a link in a folder that everyone may write: in a shared
// folder, another user can put one there that leads to a folder of the player's that he
// may read, and have the player's files made and saved where he reads them; and a link of
// the player's own that leads through his is as much his way in.
bool InAnotherUsersFolder(const std::string& support, const std::string& bare) {
    const bool root = plat::currentUser() == plat::kRootUser;
    if (const std::optional<plat::ForeignLink> link = plat::foreignLinkOnTheWay(bare))
        return RefuseLink(support, bare, *link);
    for (std::string at = bare;; at = plat::folderOf(at)) {
        const plat::FolderOwner folder = plat::folderOwner(at);
        if (folder.stands && !folder.mine && (at == bare || folder.owner != plat::kRootUser))
            return RefuseFolderOf(support, bare, at, folder.owner);
        if (!root || at == "/" || at == ".") return false;
    }
}

// Others may add, replace and remove files in a folder of the player's: he is told, and
// it is used, for he may have opened it on purpose.
void TellIfOpenToOthers(const std::string& support, const std::string& bare) {
    userFolderOpenToOthers = plat::othersMayWriteInto(bare);
    if (!userFolderOpenToOthers) return;
    char mode[8];
    std::snprintf(mode, sizeof mode, "%03o", plat::folderOwner(bare).mode);
    ReportFileProblem(support, "others may add, replace and remove files in this folder of yours (its mode is " +
                                   std::string(mode) + "): your saves land in it, but they can change or remove "
                                   "them; chmod 700 it to keep it yours alone");
}

// The folder that holds the player's: where others may rename what it holds, one of them
// can move his folder aside between two starts and put another folder of his in its place
// (one he opened to others, say), which the next start takes for his own: it is, and
// private. The start cannot tell such a folder from his; it tells him that it could come.
void TellIfParentOpenToRenames(const std::string& bare) {
    const std::string parent = plat::folderOf(bare);
    if (!plat::othersMayRenameIn(parent)) return;
    const plat::FolderOwner holder = plat::folderOwner(parent);
    char mode[8];
    std::snprintf(mode, sizeof mode, "%03o", holder.mode);
    const bool another = holder.owner != plat::currentUser() && holder.owner != plat::kRootUser;
    userFolderParentOpen = {plat::folderPath(parent), another ? plat::userName(holder.owner) : ""};
    const std::string who = another ? "is " + userFolderParentOpen.owner + "'s, who may rename what it holds"
                                    : "others may rename what this folder holds (its mode is " + std::string(mode) +
                                          ", without the sticky bit)";
    ReportFileProblem(userFolderParentOpen.folder,
                      who + ": before a later start, " + (another ? "he" : "one of them") +
                          " could move your game folder, " + bare.substr(bare.rfind('/') + 1) +
                          ", aside and put another folder of yours in its place, which the game would take for "
                          "yours; " +
                          (another ? "keep" : "chmod +t or chmod go-w this folder, or keep") +
                          " the game's folder in one of your own with XDG_DATA_HOME");
}

// Why the user folder cannot be used, on standard error and for the title's notice.
void TellUnusable(const std::string& support, const std::string& why) {
    unusableUserFolderWhy = why;
    ReportFileProblem(support, why);
}

// What stands at a temporary's name, as the start that clears it says: a plain file of the
// player's is what a save cut off left; anything else is no save's, and is said as what it is.
std::string WhatStandsAtTemporary(const std::string& path) {
    const plat::EntryKind kind = plat::entryKind(path);
    const std::optional<unsigned> owner = plat::ownerOf(path, kind);
    switch (kind) {
    case plat::EntryKind::PlainFile:
        if (!owner || *owner == plat::currentUser()) return "was left by a save that did not finish";
        return "is a file that " + plat::userName(*owner) +
               " made, not you, not one a save left, standing in the way of the game's saves";
    case plat::EntryKind::Link:
        return "is " + LinkAndMaker(path) + ", not a file a save left, standing in the way of the game's saves";
    case plat::EntryKind::Other:
    case plat::EntryKind::Folder:
    case plat::EntryKind::None: break;
    }
    return "is a pipe or a device, not a file a save left, standing in the way of the game's saves";
}

bool HoldsAnyTemplateFile(const std::string& support, const std::vector<std::string>& templateFiles) {
    return std::any_of(templateFiles.begin(), templateFiles.end(), [&](const std::string& name) {
        return plat::entryKind(support + name) != plat::EntryKind::None;
    });
}

// The template's files of which nothing stands in the player's folder, copied in one by
// one and each said once. One that cannot be copied is left to its reader, which reports
// it missing. True when any was copied.
bool PutBackMissingFiles(const std::string& support, const std::string& resource,
                         const std::vector<std::string>& templateFiles) {
    bool any = false;
    for (const std::string& name : templateFiles) {
        if (name == kProgressFile || plat::entryKind(support + name) != plat::EntryKind::None) continue;
        std::vector<std::uint8_t> bytes;
        if (!plat::readWholeFile(resource + name, bytes) ||
            !plat::writeFileAtomic(support + name, bytes.data(), bytes.size()))
            continue;
        ReportFileDamage(support + name, "was missing; the template's copy was put in its place");
        any = true;
    }
    return any;
}
}  // namespace

UserFolderState PrepareUserFolder(const std::string& support, const std::string& resource) {
    foreignUserFolder = {};
    userFolderParentOpen = {};
    unusableUserFolderWhy.clear();
    // What the checks below look at is what stands at the path now. The lock goes first too:
    // its handle's number is the one the new hold may take.
    plat::letGoOfHeldFolder();
    plat::releaseFolderLock(g_folderLock);
    userFolderOpenToOthers = false;
    // "name/" does not name a file, so the test looks at the path without its separator.
    const std::string bare = plat::withoutEndSeparators(support);
    const plat::FileType there = plat::fileType(bare);
    if (there == plat::FileType::File) {
        TellUnusable(support, "is a file or a device, not a folder");
        return UserFolderState::NotAFolder;
    }
    if (plat::fileType(resource) != plat::FileType::Folder) {
        ReportFileProblem(resource, "the template user folder is missing; nothing was copied");
        return UserFolderState::CopyFailed;
    }
    if (InAnotherUsersFolder(support, bare)) return UserFolderState::AnotherUsers;
    // A first copy appears whole or not at all; should another start of the game have
    // put its copy there first, that one is checked as any existing folder is, and so is
    // one that another user put there meanwhile.
    const bool copied = there == plat::FileType::None && plat::copyFolderWhole(resource, support);
    const int whyNotCopied = errno;
    if (!copied && InAnotherUsersFolder(support, bare)) return UserFolderState::AnotherUsers;
    // The folder checked is the one every file goes to from here on: held open, checked
    // through its handle, and reached through it alone (plat::holdFolder). Another user who
    // swaps a folder or a link of his for it after this gets nothing of the player's.
    const plat::HeldFolder held = plat::holdFolder(bare);
    if ((held.outcome == plat::HoldOutcome::ForeignLink && RefuseLink(support, bare, held.link)) ||
        (held.outcome == plat::HoldOutcome::NotMine && RefuseFolderOf(support, bare, bare, held.owner)))
        return UserFolderState::AnotherUsers;
    if (held.outcome == plat::HoldOutcome::Failed) {
        // The system's words say why (no right to make it, a name longer than it takes, a
        // file in the path): those of the copy where it made nothing, else those of the
        // open. A link that leads nowhere is named as one.
        const int whyNotOpened = errno;
        const plat::EntryKind standing = plat::entryKind(bare);
        const std::string why = std::strerror(standing == plat::EntryKind::None ? whyNotCopied : whyNotOpened);
        TellUnusable(support, there == plat::FileType::Folder ? "cannot be opened: the folder is closed to you"
                              : standing == plat::EntryKind::Link
                                  ? "is a link that leads nowhere or round in a loop (" + why + ")"
                                  : "cannot be opened or made (" + why + ")");
        return UserFolderState::Unreadable;
    }
    TellIfOpenToOthers(support, bare);
    TellIfParentOpenToRenames(bare);
    // Before anything is written into it: the copy that holds the folder may be saving.
    switch (TakeUserFolder(support)) {
    case plat::FolderLock::HeldElsewhere: return UserFolderState::HeldByAnotherCopy;
    case plat::FolderLock::HeldUnknown:
    case plat::FolderLock::NotLockable: return UserFolderState::HeldUnclear;
    case plat::FolderLock::Taken:
    case plat::FolderLock::Unsupported: break;
    }
    if (copied) return UserFolderState::Copied;
    // Another start's whole copy may have come first; else a folder of the player's.
    const std::vector<std::string> templateFiles = plat::listFolder(resource);
    if (HoldsAnyTemplateFile(support, templateFiles))
        return PutBackMissingFiles(support, resource, templateFiles) ? UserFolderState::Repaired
                                                                     : UserFolderState::Complete;
    if (!plat::copyFolder(resource, support)) {
        ReportFileProblem(support, "could not be filled from the template");
        return UserFolderState::CopyFailed;
    }
    return UserFolderState::Copied;
}

UserFolderState OpenUserFolder() {
    // Until its lock is taken, the folder is kept as one that takes none.
    userFolderLock = plat::FolderLock::Unsupported;
    const UserFolderState state = PrepareUserFolder(appSupport, appResource);
    unusableUserFolder.clear();
    // Where another copy may hold the folder, its saves may be landing this moment: its
    // temporaries and its journal stay.
    const std::string nothingSaved = "this copy reads the folder but saves nothing";
    const std::string lockFile = appSupport + kUserFolderLock;
    switch (userFolderLock) {
    case plat::FolderLock::HeldElsewhere:
        ReportFileProblem(appSupport, "another copy of the game, started before this one, is using this folder; " +
                                          nothingSaved);
        return state;
    case plat::FolderLock::HeldUnknown:
        ReportFileProblem(lockFile, "the folder's lock is held, and the game cannot tell by whom (others may open "
                                    "this file); " + nothingSaved + ". If no other copy of the game runs, remove "
                                    "the file and start the game again");
        return state;
    case plat::FolderLock::NotLockable: {
        // The folder is his own, so a lock file of another user's in it is no file of his.
        const std::optional<unsigned> owner = plat::ownerOf(lockFile, plat::EntryKind::PlainFile);
        const std::string whose =
            plat::entryKind(lockFile) == plat::EntryKind::Link ? " (it is " + LinkAndMaker(lockFile) + ")"
            : owner && *owner != plat::currentUser()           ? " (it is " + plat::userName(*owner) + "'s)"
                                                               : "";
        ReportFileProblem(lockFile, "is not a plain file of yours" + whose + ", so the folder cannot be locked, and "
                                    "the game cannot tell whether another copy is using it; " + nothingSaved +
                                    ". If no other copy of the game runs, remove it and start the game again");
        return state;
    }
    case plat::FolderLock::Taken:
    case plat::FolderLock::Unsupported: break;
    }
    if (state == UserFolderState::NotAFolder || state == UserFolderState::Unreadable ||
        state == UserFolderState::AnotherUsers) {
        ReportFileProblem(appSupport, "cannot hold the game's files; it plays on the template's roster, " + appResource +
                                          ", and saves nothing this time");
        plat::letGoOfHeldFolder();
        unusableUserFolder = appSupport;
        appSupport = appResource;
        return state;
    }
    KeepUserFolder(appSupport, userFolderLock);
    return state;
}

void TellIfUserFolderMoved() {
    const std::optional<std::string> now = plat::heldFolderMoved();
    if (!now) return;
    // What stands at its name now, which only its path can tell: the player's own move or
    // removal leaves nothing there, another user's swap puts something of his.
    const bool taken = plat::entryKind(plat::withoutEndSeparators(appSupport)) != plat::EntryKind::None;
    const std::string gone = "the game plays on what it read from it, and saves nothing for the rest of this run";
    if (taken) {
        ReportFileDamage(appSupport, "is no longer the folder the game opened at its start: something was put in its "
                                     "place, and nothing of the game's goes into it; " +
                                         (now->empty() ? "the folder it opened is gone (removed, or moved to another "
                                                         "disk), so " + gone
                                                       : "your files stay in the folder it opened, now at " + *now));
        return;
    }
    ReportFileDamage(appSupport, now->empty() ? "is gone: the folder the game opened at its start was removed, or "
                                                "moved to another disk (which copies it there and removes it "
                                                "here); " + gone
                                              : "was moved to " + *now + " after the game opened it at its start; "
                                                "your files stay in it there, and the game saves them there for the "
                                                "rest of this run (the next start looks for it here)");
}

bool UserFolderGone() {
    if (!plat::heldFolderGone()) return false;
    TellIfUserFolderMoved();
    return true;
}

void KeepUserFolder(const std::string& support, plat::FolderLock lock) {
    FinishLandingSet(support, lock);
    ClearUnfinishedSaves(support, lock);
}

int ClearUnfinishedSaves(const std::string& support, plat::FolderLock lock) {
    int removed = 0;
    // A set whose journal still stands is its copy's, which lands it: the start left it
    // whole, and its temporaries go with it, never one of them on its own.
    const std::vector<std::string> journalled = TemporariesOfStandingSets(support);
    for (const std::string& name : plat::listFolder(support)) {
        // A folder of that name is not one of ours; a file or a link of that name is the
        // game's, or one planted in its way, and goes.
        if (!plat::isUnfinishedWrite(name) || plat::entryKind(support + name) == plat::EntryKind::Folder ||
            plat::entryKind(support + name) == plat::EntryKind::None ||
            std::find(journalled.begin(), journalled.end(), name) != journalled.end())
            continue;
        if (AnotherCopyMayBeWriting(support + name, lock)) continue;
        const std::string what = WhatStandsAtTemporary(support + name);
        if (plat::removeFile(support + name)) {
            ReportFileProblem(support + name, what + "; removed");
            ++removed;
        }
    }
    return removed;
}
