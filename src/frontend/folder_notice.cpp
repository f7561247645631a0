/*
 * Builds the title's start-up notices from what the start found about the user folder, its lock
 * and the files it could not read. Each notice has a kind, a headline and coloured lines.
 * FolderNotices rebuilds the whole list on every call, so a problem the player has since cleared
 * drops out. FolderNoticesDue leaves out kinds marked with FolderNoticeGiven. FolderNoticeTurns
 * turns each due kind into one turn per page, and DrawFolderNotice fetches a turn's words again
 * before drawing it.
 */
#include "frontend/folder_notice.h"

#include "frontend/held_notice.h"
#include "storage/file_reports.h"
#include "storage/folders.h"

namespace {

// The notices shown on a title that was left, by kind.
bool g_given[std::size_t(FolderNoticeKind::OpenParent) + 1];

// What mends a file of each kind the game could not read. Once mended (or moved away,
// where a new file then takes its place), the next start reads it and saves it again.
struct Remedy {
    HeldWhy why;
    const char* words;
};
// RemedyFor searches this list in order. A HeldWhy missing from it gives an empty line.
constexpr Remedy kRemedies[] = {
    {HeldWhy::Closed, "It is closed to you: give it back to your user, or move it away."},
    {HeldWhy::LinkToNothing, "It is a link to no file: mount the folder it leads into, or move the link away."},
    {HeldWhy::LinkLoop, "It is a link that leads round in a loop: mend it, or move it away."},
    {HeldWhy::NotAFile, "A folder or something else that is no file stands there: move it away."},
    {HeldWhy::Damaged, "It is damaged beyond reading: mend it from a copy, or move it away."},
    {HeldWhy::Unreadable, "The disk would not give it up: mend the disk, or move the file away."},
};

const char* RemedyFor(HeldWhy why) {
    for (const Remedy& r : kRemedies)
        if (r.why == why) return r.words;
    return "";
}

FolderNoticeWords UnusableFolderWords() {
    const ForeignFolder& foreign = foreignUserFolder;
    // A link he cannot remove (an administrator's, on the way to his home): XDG_DATA_HOME
    // is his way to a folder the game may keep.
    const bool notHisLink = foreign.link && !foreign.yoursToRemove;
    FolderNoticeWords words{"NOTHING WILL BE SAVED",
                            {{notHisLink
                                  ? "The game cannot keep your files in its folder, and plays the original roster:"
                                  : "The game cannot keep your files in its folder:",
                              kWhite},
                             {unusableUserFolder, kNoticePathGold}}};
    // The reason text sits between "It " and ".", so it must read as the rest of a sentence.
    if (!unusableUserFolderWhy.empty()) words.lines.push_back({"It " + unusableUserFolderWhy + ".", kWhite});
    // Three cases: the folder is itself a link, or is reached through one, made by another user;
    // the folder is another user's; or it lies inside another user's folder.
    if (!foreign.folder.empty())
        words.lines.push_back(
            {foreign.link ? (foreign.through.empty() ? "It is a link that " : "It is reached through a link that ") +
                                foreign.owner + " made: the game follows no other user's link."
             : foreign.folder == unusableUserFolder
                 ? "It is " + foreign.owner + "'s: the game writes nothing into another user's folder."
                 : "It lies in a folder of " + foreign.owner + "'s, where the game makes nothing.",
             kWhite});
    // When the link cannot be removed, the advice is XDG_DATA_HOME; otherwise the line only says
    // that nothing is kept.
    words.lines.push_back(
        {notHisLink ? "To keep your files, start the game with XDG_DATA_HOME set to a folder of your own."
                    : "You are playing the original roster, and no change you make is kept.",
         kHelpGrey});
    return words;
}

FolderNoticeWords OpenFolderWords() {
    return {"YOUR FOLDER IS OPEN TO OTHERS",
            {{"Other users may add, replace and remove files in your folder:", kWhite},
             {appSupport, kNoticePathGold},
             {"Your changes are kept, but others can change or remove them.", kWhite},
             {"To keep it yours alone, chmod 700 it.", kHelpGrey}}};
}

// An empty owner means other users in general may move the folder, and the wording changes to
// match; otherwise it names the one owner.
FolderNoticeWords OpenParentWords() {
    const RenamableParent& parent = userFolderParentOpen;
    return {"YOUR FOLDER CAN BE SWAPPED BY OTHERS",
            {{parent.owner.empty() ? "Other users may move what this folder holds, your game folder among it:"
                                   : "The folder that holds your game folder is " + parent.owner +
                                         "'s, who may move it:",
              kWhite},
             {parent.folder, kNoticePathGold},
             {std::string("Before a later start, ") + (parent.owner.empty() ? "one" : "he") +
                  " could put another folder of yours in its place.",
              kWhite},
             {parent.owner.empty() ? "To stop them, chmod +t or chmod go-w it, or choose another with XDG_DATA_HOME."
                                   : "To stop it, keep the game's folder in one of your own with XDG_DATA_HOME.",
              kHelpGrey}}};
}

FolderNoticeWords AnotherCopyWords() {
    return {"NOTHING WILL BE SAVED",
            {{"Another copy of the game, started before this one, is using your folder:", kWhite},
             {appSupport, kNoticePathGold},
             {"This copy plays your roster, but no change you make in it is kept.", kWhite},
             {"Close it and play in the other, or close both and start the game again.", kHelpGrey}}};
}

FolderNoticeWords UnclearLockWords() {
    // HeldUnknown is a lock held by an unknown holder; NotLockable is a lock file that is not a
    // plain file of the user's.
    const bool held = userFolderLock == plat::FolderLock::HeldUnknown;
    return {"NOTHING WILL BE SAVED",
            {{held ? "Your folder is locked, and the game cannot tell by whom:"
                   : "Your folder's lock file is not a plain file of yours, so the game cannot lock it:",
              kWhite},
             {appSupport + kUserFolderLock, kNoticePathGold},
             {"This copy plays your roster, but no change you make in it is kept.", kWhite},
             {"If no other copy of the game is running, remove that file and start the game again.", kHelpGrey}}};
}

// Requires a non-empty list, because it reads held.front(). Only the first file's path and remedy
// are shown; the count appears in the headline, so three files read "3 FILES COULD NOT BE READ".
FolderNoticeWords HeldFileWords(const std::vector<HeldFile>& held) {
    const std::string count = std::to_string(held.size());
    const bool one = held.size() == 1;
    return {(one ? "A FILE" : count + " FILES") + " COULD NOT BE READ",
            {{one ? "The game could not read this file of yours, and will not write over it:"
                  : "The game could not read " + count + " files of yours, and writes over none. The first:",
              kWhite},
             {held.front().path, kNoticePathGold},
             {RemedyFor(held.front().why), kWhite},
             {one ? "Then start the game again. Until then, no save that would change it is kept."
                  : "Then start the game again. Until then, no save that would change them is kept.",
              kHelpGrey}}};
}

}  // namespace

std::vector<StartNotice> FolderNotices() {
    std::vector<StartNotice> notices;
    // An unusable folder is the only notice given, since the checks below presume a usable folder.
    if (!UserFolderUsable()) return {{FolderNoticeKind::UnusableFolder, UnusableFolderWords()}};
    switch (userFolderLock) {
    case plat::FolderLock::HeldElsewhere: notices.push_back({FolderNoticeKind::Lock, AnotherCopyWords()}); break;
    case plat::FolderLock::HeldUnknown:
    case plat::FolderLock::NotLockable: notices.push_back({FolderNoticeKind::Lock, UnclearLockWords()}); break;
    // Notices for held files, progress and settings are given only when the lock was taken or is
    // unsupported. A lock problem replaces them.
    case plat::FolderLock::Taken:
    case plat::FolderLock::Unsupported:
        if (!HeldUnreadFiles().empty())
            notices.push_back({FolderNoticeKind::HeldFiles, HeldFileWords(HeldUnreadFiles())});
        if (auto progress = HeldProgressWords()) notices.push_back({FolderNoticeKind::HeldProgress, *progress});
        if (auto settings = HeldSettingsWords()) notices.push_back({FolderNoticeKind::HeldSettings, *settings});
        break;
    }
    // Open-folder warnings are added after any of the notices above.
    if (userFolderOpenToOthers) notices.push_back({FolderNoticeKind::OpenFolder, OpenFolderWords()});
    if (!userFolderParentOpen.folder.empty()) notices.push_back({FolderNoticeKind::OpenParent, OpenParentWords()});
    return notices;
}

std::optional<FolderNoticeWords> FolderNotice() {
    const std::vector<StartNotice> notices = FolderNotices();
    if (notices.empty()) return std::nullopt;
    // Only the first notice of the list.
    return notices.front().words;
}

std::vector<FolderNoticeKind> FolderNoticesDue() {
    std::vector<FolderNoticeKind> due;
    for (const StartNotice& n : FolderNotices())
        if (!g_given[std::size_t(n.kind)]) due.push_back(n.kind);
    return due;
}

void FolderNoticeGiven(FolderNoticeKind kind) { g_given[std::size_t(kind)] = true; }

namespace {

// The notice of a kind the start found, if it still has anything to tell.
std::optional<FolderNoticeWords> WordsOf(FolderNoticeKind kind) {
    // Rebuilds every notice on each call, and gives nothing for a kind that no longer applies.
    for (StartNotice& n : FolderNotices())
        if (n.kind == kind) return std::move(n.words);
    return std::nullopt;
}

}  // namespace

std::vector<NoticeTurn> FolderNoticeTurns(const std::vector<FolderNoticeKind>& due) {
    std::vector<NoticeTurn> turns;
    for (const FolderNoticeKind kind : due) {
        const std::optional<FolderNoticeWords> words = WordsOf(kind);
        // A kind gone since the list was made still gets one turn, which DrawFolderNotice then
        // leaves blank.
        const std::size_t pages = words ? TitleNoticePages(words->lines).size() : 1;
        for (std::size_t page = 0; page < pages; ++page) turns.push_back({kind, page});
    }
    return turns;
}

void DrawFolderNotice(const std::vector<NoticeTurn>& turns, std::size_t turn) {
    // A turn past the end draws nothing.
    if (turn >= turns.size()) return;
    const std::optional<FolderNoticeWords> words = WordsOf(turns[turn].kind);
    if (!words) return;
    // The count is of turns, that is pages across all notices. Notices of two pages and one page
    // make three turns, and the second turn reads " (2 OF 3)".
    const std::string which =
        turns.size() > 1 ? " (" + std::to_string(turn + 1) + " OF " + std::to_string(turns.size()) + ")" : "";
    // (No page past its end is drawn: a notice the player cleared in part since the title
    // opened, by a career reset, may have fewer pages by now.)
    DrawNoticePage(words->headline + which, TitleNoticePages(words->lines), turns[turn].page);
}

// Draws only the first turn of the notices still due.
void DrawFolderNotice() { DrawFolderNotice(FolderNoticeTurns(FolderNoticesDue()), 0); }
