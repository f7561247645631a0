#include "frontend/options_screen.h"

#include <vector>

#include "frontend/tutorial.h"
#include "platform/audio.h"
#include "shell/screens.h"
#include "state/image_catalogue.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/sound_catalogue.h"
#include "state/texts.h"
#include "storage/settings_files.h"

namespace {

constexpr int kOpeningPause = 15;   // ticks before the rows answer, a little short of the leave delay
constexpr int kModes = 4;
constexpr int kFullScreenModes[] = {1, 3};

const char* const kLabels[kOptionsRows + 1] = {
    "",          "Screen mode",       "CPU Level",        "Damage",      "Life Meters",
    "Big Head Mode", "Redefine Keyboard", "Redefine Gamepad", "How To Play", "Save & Exit",
};
const char* const kModeNames[kModes] = {"800 X 600 Windowed", "800 X 600 Full Screen", "Windowed", "Full Screen"};
const char* const kMeterNames[] = {"None", "Wrestlers Only", "All Characters"};

bool IsFullScreen(int mode) {
    for (int m : kFullScreenModes)
        if (m == mode) return true;
    return false;
}

// The settings the rows edit, held to their ranges: the level and the meters stop at
// their ends, the damage and the big heads come round.
void KeepSettingsInRange() {
    optDifficulty = StopValue(optDifficulty, 0, 4);
    optLength = WrapValue(optLength, 0, 1);
    optBig = completed == 1 ? WrapValue(optBig, 0, 1) : 0;
    optMeters = StopValue(optMeters, 0, 2);
}

void FillRowTexts(int mode) {
    for (int n = 1; n <= kOptionsRows; ++n) menuoptions[n] = kLabels[n];
    if (mode >= 0 && mode < kModes) menuvalues[kOptMode] = kModeNames[mode];
    if (optDifficulty >= 0 && optDifficulty <= 4) menuvalues[kOptLevel] = textDifficulty[optDifficulty];
    menuvalues[kOptDamage] = optLength == 0 ? "Normal" : "High";
    if (optMeters >= 0 && optMeters <= 2) menuvalues[kOptMeters] = kMeterNames[optMeters];
    menuvalues[kOptBigHeads] = optBig == 1 ? "On" : "Off";
}

}  // namespace

int OptionsMenu::stepMode(int from, int step) const {
    int m = from;
    for (int n = 0; n < kModes; ++n) {
        m = WrapValue(m + step, 0, kModes - 1);
        if (fullScreens || !IsFullScreen(m)) return m;
    }
    return from;
}

void OptionsMenu::open() {
    fullScreens = widefullscreen() == 1;
    // A mode the display does not offer (or a damaged file's number) shows as the next
    // one it does; the display keeps what it opened in until the player picks another.
    mode = optFullscreen;
    if (mode < 0 || mode >= kModes || (IsFullScreen(mode) && !fullScreens)) mode = stepMode(0, 0);
    clearmenus();
    OpenScreen();
    focus = kOptMode;
    repeat = {};
    repeat.hold(kOpeningPause);
}

void OptionsMenu::tick(const MenuKeys& keys) {
    FillRowTexts(mode);
    repeat.tick();
    if (CountScreenTick()) {
        if (keys.back) go = -1;
        if (keys.proceed && (focus == kOptKeys || focus == kOptPad || (focus == kOptSave && repeat.ready())))
            go = 1;
    }
    if (repeat.ready()) {
        StepFocus(focus, keys, repeat);
        focus = WrapValue(focus, 1, kOptionsRows);
        for (const int step : {keys.left ? -1 : 0, keys.right ? 1 : 0}) {
            if (step == 0) continue;
            repeat.hold();
            switch (focus) {
                case kOptMode: mode = stepMode(mode, step); break;
                case kOptLevel: optDifficulty += step; break;
                case kOptDamage: optLength += step; break;
                case kOptMeters: optMeters += step; break;
                case kOptBigHeads: optBig += step; break;
                default: break;
            }
        }
        if (keys.proceed && focus <= kOptBigHeads) {
            focus = kOptSave;
            repeat.hold();
        } else if (keys.proceed && focus == kOptTutorial) {
            Reset_WDL();
        }
    }
    KeepSettingsInRange();
}

void OptionsMenu::leave() const {
    if (mode != optFullscreen) {
        optFullscreen = mode;
        SaveGraphics();
        resetgraphics();
        MenuCanvas();
        // A mode the system refused fell back to the plain window: keep that on file.
        if (optFullscreen != mode) SaveGraphics();
    }
    if (go < 0) {
        screen = kScreenTitles;
        plat::playSound(sMenuBack);
    } else {
        plat::playSound(sMenuGo);
        screen = focus == kOptKeys ? kScreenRedefineKeys : focus == kOptPad ? kScreenRedefinePad : kScreenTitles;
    }
    if (screen == kScreenTitles) SaveConfig();
}

void OptionsMenu::draw() const {
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gFrame1, wide(403), 360);
    DrawPicture(gHeader1, wide(400), 24);
    DrawStatusStrip();
    setfont(font1);
    std::vector<ShadowedText> rows;
    for (int n = 1; n <= kOptionsRows; ++n) {
        const Shade shade = RowShade(n == focus);
        rows.push_back({wide(400), 199 + 32 * n, menuoptions[n], shade});
        if (!menuvalues[n].empty()) rows.push_back({wide(400), 214 + 32 * n, menuvalues[n], shade});
    }
    DrawShadowed(rows);
    DrawHelpLine("UP/DOWN=Select option, LEFT/RIGHT=Adjust value, RETURN/BUTTON1=Proceed, ESC=Exit");
    color(255, 255, 255);
}

void Options() {
    OptionsMenu menu;
    menu.open();
    RunMenuFrames([&](const MenuKeys& keys) { menu.tick(keys); }, [&] { menu.draw(); }, QuitRule::OpenExitScreen);
    menu.leave();
}
