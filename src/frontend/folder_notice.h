// The notices on the first title screens when the start found that saves will not land: the
// user folder cannot be used (another user's among others), another copy of the game holds
// it (or the game cannot tell who does), or a file in it could not be read; or that they
// land where others may change them. The player learns, once and before playing, what is
// not kept and what to do: where the start found more than one thing, the title shows each
// in turn.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frontend/notice_panel.h"

// What a notice tells of. Each is shown on the title until a title that showed it to its
// last page is left, and not again in the run.
enum class FolderNoticeKind { UnusableFolder, Lock, HeldFiles, HeldProgress, OpenFolder, HeldSettings, OpenParent };

// What a start's notice says, in the panel a failed save's notice has too.
using FolderNoticeWords = NoticeWords;
struct StartNotice {
    FolderNoticeKind kind;
    FolderNoticeWords words;
};

// Every notice the start found, in the order the title shows them: the folder that cannot
// be used (nothing is saved, nothing of it read: that is all there is to tell); or else
// another copy holding it, or a lock whose holder the game cannot tell (nothing is saved),
// and beside that a folder open to others; or else the files that could not be read, with
// what mends the first, what data.dat and the settings files hold that the game could not
// use, and a folder open to others; and beside either, a folder holding his in which
// others may swap it.
std::vector<StartNotice> FolderNotices();

// The first of them, if the start found anything to tell.
std::optional<FolderNoticeWords> FolderNotice();

// The notices a title opening now shows: those not shown yet on a title the player left.
std::vector<FolderNoticeKind> FolderNoticesDue();

// The title that showed it was left: a notice is not shown again.
void FolderNoticeGiven(FolderNoticeKind kind);

// One panel the title shows in its turn: a notice, or a page of one that takes more rows
// than the room under the title's menu (TitleNoticePages).
struct NoticeTurn {
    FolderNoticeKind kind;
    std::size_t page;
};
// The turns of the notices due, in order, each notice's pages one after another.
std::vector<NoticeTurn> FolderNoticeTurns(const std::vector<FolderNoticeKind>& due);

// The panel over the foot of the title screen: turn `turn` of `turns`, saying which of how
// many it is where there are more.
void DrawFolderNotice(const std::vector<NoticeTurn>& turns, std::size_t turn);
// The first turn of the notices due, as a title opening now shows it first.
void DrawFolderNotice();
