// Front-end screens not built yet. Each goes when its screen lands. They read the user
// folder's files where the real screens do, so a walk through them exercises the files.
#include "platform/input.h"
#include "shell/game.h"
#include "shell/placeholder_screen.h"
#include "shell/screens.h"
#include "storage/wrestler_file.h"

void CreateStyle() { PlaceholderScreen("Style and moves", kScreenProfile, kScreenEditorGrid); }

void Options() {
    PlaceholderScreen("Options", {{'K', kScreenRedefineKeys, "redefine keys"},
                                  {'P', kScreenRedefinePad, "redefine gamepad"},
                                  {plat::vk::Return, kScreenTitles, "save and exit"},
                                  {plat::vk::Escape, kScreenTitles, "back"}});
}

void RedefineKeys() { PlaceholderScreen("Redefine keys", kScreenOptions, kScreenOptions); }
void RedefinePad() { PlaceholderScreen("Redefine gamepad", kScreenOptions, kScreenOptions); }

