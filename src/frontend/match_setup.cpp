#include "frontend/match_setup.h"

#include "frontend/match_presets.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "shell/screen_numbers.h"
#include "state/image_catalogue.h"
#include "state/promos.h"
#include "state/sound_catalogue.h"

namespace {
constexpr int kRandomPause = 6;   // ticks after a random pick
constexpr int kLastRow = kMatchRows - 1;
// A match type without a picture of its own shows its name and what decides it on a
// card of the pictures' size.
void DrawTitleCard(const MatchRow& row) {
    constexpr int kWidth = 400, kHeight = 320;
    const int left = wide(562) - kWidth / 2, top = 292 - kHeight / 2;
    color(16, 20, 36);
    Rect(left, top, kWidth, kHeight, 1);
    color(200, 160, 60);
    Rect(left, top, kWidth, kHeight, 0);
    Rect(left + 3, top + 3, kWidth - 6, kHeight - 6, 0);
    setfont(font2);
    DrawShadowed({left + kWidth / 2, top + 130, row.caption, {255, 200, 60}});
    setfont(font1);
    DrawShadowed({left + kWidth / 2, top + 170, row.line, {215, 220, 230}});
}

}  // namespace

int GetMatch() {
    match = WrapValue(match, 0, no_matches);
    return 0;
}

void MatchSetupMenu::open() {
    OpenScreen();
    focus = 0;
    repeat = {};
    promo = 0;
}

void MatchSetupMenu::tick(const MenuKeys& keys) {
    repeat.tick();
    CountScreenTick();
    ReadLeaveKeys(keys);
    if (repeat.ready()) {
        StepFocus(focus, keys, repeat);
        if (keys.space) {
            repeat.hold(kRandomPause);
            // The random pick never lands on the last row; on it, it only pauses.
            if (focus < kLastRow) focus = TruncRnd(0, kLastRow);
        }
        focus = WrapValue(focus, 0, kLastRow);
        match = kMatchList[focus].preset;
    }
    ApplyMatchBounds();
    ApplyMatchPreset(match);
}

void MatchSetupMenu::leave() const {
    LeaveBackOrOn(kScreenTitles, kScreenArenaSetup);
}

void MatchSetupMenu::draw() const {
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gFrame3, wide(200), 292);
    DrawPicture(gHeader4, wide(400), 24);
    DrawStatusStrip();
    const plat::Image preview = gfxMatch[kMatchList[focus].picture];
    if (preview != 0) DrawPicture(preview, wide(562), 292);
    else DrawTitleCard(kMatchList[focus]);
    setfont(font1);
    ShadowedText rows[kMatchRows];
    for (int r = 0; r < kMatchRows; ++r)
        rows[r] = {wide(200), kMatchList[r].y, kMatchList[r].text, RowShade(r == focus)};
    DrawShadowed(rows);
    DrawHelpLine("UP/DOWN=Select option, RETURN/BUTTON1=Proceed, SPACE/BUTTON2=Random, ESC=Exit");
    color(255, 255, 255);
}

void MatchSetup() {
    MatchSetupMenu menu;
    menu.open();
    RunMenuFrames([&](const MenuKeys& keys) { menu.tick(keys); }, [&] { menu.draw(); },
                  QuitRule::OpenExitScreen);
    menu.leave();
}
