// Front-end screens not built yet. Each line goes when its screen lands.
#include "shell/game.h"
#include "shell/placeholder_screen.h"
#include "shell/screens.h"

void Titles() { PlaceholderScreen("Title menu", kScreenEnding, kScreenMatchSetup); }
void CreateMenu() { PlaceholderScreen("Editor", kScreenTitles, kScreenTitles); }
void CreateProfile() { PlaceholderScreen("Profile", kScreenEditorGrid, kScreenEditorGrid); }
void CreateStyle() { PlaceholderScreen("Style and moves", kScreenEditorGrid, kScreenEditorGrid); }
void Options() { PlaceholderScreen("Options", kScreenTitles, kScreenTitles); }
void RedefineKeys() { PlaceholderScreen("Redefine keys", kScreenOptions, kScreenOptions); }
void RedefinePad() { PlaceholderScreen("Redefine gamepad", kScreenOptions, kScreenOptions); }
void MatchSetup() { PlaceholderScreen("Match set-up", kScreenTitles, kScreenArenaSetup); }
int GetMatch() { return 0; }
void ArenaSetup() { PlaceholderScreen("Arena set-up", kScreenMatchSetup, kScreenWrestlers); }
void WrestlerSetup(int referees) {
    if (referees) PlaceholderScreen("Referee selection", kScreenWrestlers, kScreenMatch);
    else PlaceholderScreen("Wrestler selection", kScreenArenaSetup, kScreenReferees);
}
void TeamSetup() { PlaceholderScreen("Team set-up", kScreenReferees, kScreenMatch); }
void CreateCopy() { PlaceholderScreen("Copy", kScreenEditorGrid, kScreenEditorGrid); }
