// Front-end screens not built yet. Each goes when its screen lands. They read the user
// folder's files where the real screens do, so a walk through them exercises the files.
#include "career/career_state.h"
#include "platform/input.h"
#include "shell/game.h"
#include "shell/placeholder_screen.h"
#include "shell/screens.h"
#include "storage/settings_files.h"
#include "storage/wrestler_file.h"

void Titles() {
    LoadConfig();
    PlaceholderScreen("Title menu", {{plat::vk::Return, kScreenMatchSetup, "Exhibition"},
                                     {'T', kScreenCareerMenu, "Tournament"},
                                     {'E', kScreenEditorGrid, "Editor"},
                                     {'O', kScreenOptions, "Options"},
                                     {plat::vk::Escape, kScreenEnding, "Quit"}});
    game = screen == kScreenCareerMenu ? 1 : 0;
}

void CreateMenu() {
    Load();
    PlaceholderScreen("Editor", {{plat::vk::Return, kScreenProfile, "edit a wrestler"},
                                 {'C', kScreenCopy, "copy"},
                                 {plat::vk::Escape, kScreenTitles, "back"}});
}

void CreateProfile() { PlaceholderScreen("Profile", kScreenEditorGrid, kScreenStyle); }
void CreateStyle() { PlaceholderScreen("Style and moves", kScreenProfile, kScreenEditorGrid); }

void Options() {
    PlaceholderScreen("Options", {{'K', kScreenRedefineKeys, "redefine keys"},
                                  {'P', kScreenRedefinePad, "redefine gamepad"},
                                  {plat::vk::Return, kScreenTitles, "save and exit"},
                                  {plat::vk::Escape, kScreenTitles, "back"}});
}

void RedefineKeys() { PlaceholderScreen("Redefine keys", kScreenOptions, kScreenOptions); }
void RedefinePad() { PlaceholderScreen("Redefine gamepad", kScreenOptions, kScreenOptions); }
void MatchSetup() { PlaceholderScreen("Match set-up", kScreenTitles, kScreenArenaSetup); }
int GetMatch() { return 0; }
void ArenaSetup() { PlaceholderScreen("Arena set-up", kScreenMatchSetup, kScreenWrestlers); }

void WrestlerSetup(int referees) {
    Load();
    if (referees) {
        PlaceholderScreen("Referee selection", {{plat::vk::Return, kScreenMatch, "start the match"},
                                                {'T', kScreenTeams, "set up teams"},
                                                {plat::vk::Escape, kScreenWrestlers, "back"}});
    } else if (game == 1) {
        PlaceholderScreen("Career wrestler", kScreenCareerMenu, kScreenTournament);
    } else {
        PlaceholderScreen("Wrestler selection", kScreenMatchSetup, kScreenReferees);
    }
}

void TeamSetup() { PlaceholderScreen("Team set-up", kScreenReferees, kScreenMatch); }
void CreateCopy() { PlaceholderScreen("Copy", kScreenEditorGrid, kScreenEditorGrid); }
