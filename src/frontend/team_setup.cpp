#include "frontend/team_setup.h"

#include <string>

#include "platform/audio.h"
#include "platform/display.h"
#include "shell/screen_numbers.h"
#include "state/image_catalogue.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/roster.h"
#include "state/slot_figure.h"
#include "state/sound_catalogue.h"
#include "storage/settings_files.h"

namespace {
constexpr int kRowGap = 20;
constexpr int kSideX[3] = {0, 230, 570};   // centre of each side's column (800-wide layout)
constexpr int kPanelHalfWidth = 140;
constexpr Shade kEmptyRow{70, 70, 80};
constexpr Shade kSideShade[3] = {{0, 0, 0}, {200, 30, 30}, {40, 80, 210}};
// In a tag match the last wrestler of each side starts in the ring as its legal man: his
// name is gold, brighter under the focus, so the player sees who starts and who waits.
constexpr Shade kStarter{230, 170, 40}, kStarterFocused{255, 225, 130};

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

void OpenSides() {
    for (int s = 1; s <= no_plays; ++s) pTeam[s] = 0;
    for (int s = 1; s <= no_wrestlers; ++s) pTeam[s] = s <= no_wrestlers / 2 ? 1 : 2;
}

void TeamSetupMenu::open() {
    plat::setClearColor(0, 0, 0);
    tagControlOnEntry = optTagControl;
    OpenSides();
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
        StepFocus(focus, keys, repeat);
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
        if (keys.space && teams == kTagTeams) {
            SetSetting(optTagControl, 1 - optTagControl);
            repeat.hold();
        }
    }
    optTagControl = WrapValue(optTagControl, 0, 1);
    if (teams < 2) optTagControl = 1;
}

void TeamSetupMenu::leave() const {
    // Kept as the options screen keeps its settings: the title menu reads config.dat
    // again, and would otherwise undo the choice before the next match.
    if (teams == kTagTeams && optTagControl != tagControlOnEntry) SaveConfig();
    LeaveBackOrOn(kScreenReferees, kScreenMatch);
}

void TeamSetupMenu::draw() const {
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gHeader1, wide(400), 24);
    DrawStatusStrip();
    // One row per wrestler slot; a wrestler's name stands in its side's column, so a
    // move across keeps the row and the focus where they are.
    const int top = 300 - kRowGap * (no_wrestlers / 2);
    const int bottom = top + kRowGap * (no_wrestlers - 1);
    const int sizes[3] = {0, guysleft1, guysleft2};
    for (int side = 1; side <= 2; ++side) {
        const int left = wide(float(kSideX[side] - kPanelHalfWidth));
        const int width = wide(2 * kPanelHalfWidth);
        const int panelTop = top - 72, height = bottom - top + 100;
        plat::setAlpha(0.6f);
        color(0, 0, 0);
        Rect(left, panelTop, width, height, 1);
        plat::setAlpha(1.0f);
        const Shade edge = kSideShade[side];
        color(edge.r, edge.g, edge.b);
        Rect(left, panelTop, width, height, 0);
        Rect(left, panelTop, width, 34, 1);
        setfont(font3);
        DrawShadowed({wide(float(kSideX[side])), panelTop + 17, "TEAM " + std::to_string(side), kWhite});
        setfont(font4);
        DrawShadowed({wide(float(kSideX[side])), panelTop + 50,
                      std::to_string(sizes[side]) + (sizes[side] == 1 ? " wrestler" : " wrestlers"), kHelpGrey});
    }
    setfont(font2);
    DrawShadowed({wide(400), (top + bottom) / 2, "VS", {255, 200, 60}});
    const Shade flicker = FlickerShade();
    setfont(font1);
    for (int s = 1; s <= no_wrestlers; ++s) {
        const int side = pTeam[s] == 2 ? 2 : 1;
        const bool focused = s == focus;
        const int y = top + kRowGap * (s - 1);
        const int x = wide(float(kSideX[side]));
        const bool starter = teams == kTagTeams && (s == guy1 || s == guy2);
        const Shade shade = starter ? (focused ? kStarterFocused : kStarter) : focused ? kWhite : kRowGrey;
        DrawShadowed({x, y, charName[pChar[s]], shade});
        // The other column keeps the row's place, so a row reads across both sides.
        DrawShadowed({wide(float(kSideX[3 - side])), y, "-", kEmptyRow});
        if (!focused) continue;
        // The arrow shows the way the wrestler can still go.
        if (side == 2 && guysleft2 > 1) DrawShadowed({x - wide(120), y, "<", flicker});
        if (side == 1 && guysleft1 > 1) DrawShadowed({x + wide(120), y, ">", flicker});
    }
    if (teams == kTagTeams) {
        const std::string control = optTagControl == 0
                                        ? "Tag Control: the controller goes with the tag, to the man in the ring"
                                        : "Tag Control: every wrestler keeps his controller";
        // The legal man is the side's highest slot, and the slots follow the order of the
        // picks: the player chooses who starts by the order he picks them in.
        DrawShadowed({wide(400), bottom + 50, "Gold starts in the ring: each team's last pick on the wrestler page",
                      kStarter});
        DrawShadowed({wide(400), bottom + 70, control, kRowGrey});
        if (!TagLimitsMet())
            DrawShadowed({wide(400), bottom + 90, "A tag team fields five wrestlers at most", {255, 0, 0}});
    }
    DrawHelpLine(teams == kTagTeams ? "UP/DOWN=Select wrestler, LEFT/RIGHT=Change team, SPACE/BUTTON2=Tag control, "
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
