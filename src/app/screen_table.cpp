/*
 * Builds the dispatcher's screen table once, on first call, and hands back the same table after
 * that. Each entry's place in the list is its screen number, so Titles is 1 and CareerMenu is 15,
 * and the null entry stands for screen 0.
 */
#include "app/screen_table.h"

#include "career/career_menu.h"
#include "career/career_slots.h"
#include "career/tournament_browser.h"
#include "frontend/arena_setup.h"
#include "frontend/credits.h"
#include "frontend/match_setup.h"
#include "frontend/options_screen.h"
#include "frontend/profile_editor.h"
#include "frontend/redefine_controls.h"
#include "frontend/roster_copy.h"
#include "frontend/roster_grid.h"
#include "frontend/style_editor.h"
#include "frontend/team_setup.h"
#include "frontend/title_menu.h"
#include "frontend/wrestler_select.h"
#include "match/match_loop.h"

namespace {
// The table holds only routines without arguments, so these two wrappers fix the argument for
// WrestlerSetup.
void ChooseWrestlers() { WrestlerSetup(0); }
void ChooseReferees() { WrestlerSetup(1); }

}  // namespace

const ScreenTable& GameScreens() {
    // The order here is the numbering itself: moving an entry changes the screen that every screen
    // number opens.
    static const ScreenTable screens = {
        nullptr,        Titles,      CreateMenu,     CreateProfile, CreateStyle, Main,
        MatchSetup,     ArenaSetup,  Options,        ChooseWrestlers, RedefineKeys, RedefinePad,
        ChooseReferees, TeamSetup,   CreateCopy,     CareerMenu,    Career,      Credits,
        ExitScreen,
    };
    return screens;
}
