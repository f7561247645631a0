#include "frontend/team_setup.h"

#include <string>

#include "match/match_settings.h"
#include "platform/audio.h"
#include "shell/screens.h"
#include "state/image_catalogue.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/roster.h"
#include "state/slot_figure.h"
#include "state/sound_catalogue.h"

namespace {
constexpr int kRowGap = 20;
constexpr int kSideX[3] = {0, 250, 550};   // column of each side (800-wide layout)

bool TagLimitsMet() { return guysleft1 <= kMaxTagSide && guysleft2 <= kMaxTagSide; }
}  // namespace

void CountSides() {
    guysleft1 = guysleft2 = guy1 = guy2 = 0;
    for (int s = 1; s <= no_wrestlers; ++s) {
        if (pTeam[s] == 1) {
            ++guysleft1;
            guy1 = s;
        } else if (pTeam[s] == 2) {
            ++guysleft2;
            guy2 = s;
        }
    }
}

void TeamSetupMenu::open() {
    plat::setClearColor(0, 0, 0);
    for (int s = 1; s <= no_plays; ++s) pTeam[s] = 0;
    for (int s = 1; s <= no_wrestlers; ++s) pTeam[s] = s <= no_wrestlers / 2 ? 1 : 2;
    go = 0;
    gotim = 0;
    focus = 1;
    repeat = {};
}

void TeamSetupMenu::tick(const MenuKeys& keys) {
    repeat.tick();
    const bool keysOpen = CountScreenTick();
    ReadLeaveKeys(keys, teams <= 1 || TagLimitsMet());
    CountSides();
    if (repeat.ready() && keysOpen) {
        if (keys.up) {
            --focus;
            repeat.hold();
        }
        if (keys.down) {
            ++focus;
            repeat.hold();
        }
        focus = WrapValue(focus, 1, no_wrestlers);
        if (keys.left && guysleft2 > 1) {
            pTeam[focus] = 1;
            repeat.hold();
        }
        if (keys.right && guysleft1 > 1) {
            pTeam[focus] = 2;
            repeat.hold();
        }
        // Who controls a tagged-in partner: only a tag match asks.
        if (keys.space && teams == 2) {
            optTagControl = 1 - optTagControl;
            repeat.hold();
        }
    }
    optTagControl = WrapValue(optTagControl, 0, 1);
    if (teams < 2) optTagControl = 1;
}

void TeamSetupMenu::leave() const {
    if (go < 0) {
        screen = kScreenReferees;
        plat::playSound(sMenuBack);
    } else {
        screen = kScreenMatch;
        plat::playSound(sMenuGo);
    }
}

void TeamSetupMenu::draw() const {
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gHeader1, wide(400), 24);
    DrawStatusStrip();
    const int top = 300 - kRowGap * (no_wrestlers / 2);
    setfont(font3);
    const int sizes[3] = {0, guysleft1, guysleft2};
    for (int side = 1; side <= 2; ++side) {
        const std::string title = "Team " + std::to_string(side) + " (" + std::to_string(sizes[side]) + ")";
        DrawShadowed({wide(float(kSideX[side])), top - 40, title, {255, 180, 0}});
    }
    setfont(font1);
    const Shade flicker = FlickerShade();
    for (int s = 1; s <= no_wrestlers; ++s) {
        const int side = pTeam[s] == 2 ? 2 : 1;
        const bool focused = s == focus;
        const int y = top + kRowGap * (s - 1);
        const int x = wide(float(kSideX[side]));
        const int c = pChar[s];
        DrawPicture(gSelect, x - 110, y, charHead1[c] >= 1 ? charHead1[c] - 1 : -1);
        DrawShadowed({x, y, charName[c], focused ? kWhite : kRowGrey});
        if (focused) {
            // Arrows point the way the wrestler can still move.
            if (side == 2 && guysleft2 > 1) DrawShadowed({x - 150, y, "<<<", flicker});
            if (side == 1 && guysleft1 > 1) DrawShadowed({x + 150, y, ">>>", flicker});
        }
    }
    if (teams == 2) {
        const std::string control =
            optTagControl == 0 ? "Tag Control: Controller follows the tag" : "Tag Control: Each keeps his controller";
        DrawShadowed({wide(400), 510, control, kRowGrey});
        if (!TagLimitsMet()) DrawShadowed({wide(400), 530, "No more than 5 on a side in a tag match", {255, 0, 0}});
    }
    DrawHelpLine(teams == 2 ? "UP/DOWN=Select wrestler, LEFT/RIGHT=Change team, SPACE=Tag control, "
                              "RETURN/BUTTON1=Proceed, ESC=Exit"
                            : "UP/DOWN=Select wrestler, LEFT/RIGHT=Change team, RETURN/BUTTON1=Proceed, ESC=Exit");
}

void TeamSetup() {
    TeamSetupMenu menu;
    menu.open();
    RunMenuFrames([&](const MenuKeys& keys) { menu.tick(keys); }, [&] { menu.draw(); },
                  QuitRule::OpenExitScreen);
    menu.leave();
}
