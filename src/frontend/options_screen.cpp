#include "frontend/options_screen.h"

#include <vector>

#include "frontend/tutorial.h"
#include "platform/audio.h"
#include "shell/screen_numbers.h"
#include "state/image_catalogue.h"
#include "state/options.h"
#include "state/sound_catalogue.h"
#include "state/texts.h"
#include "storage/settings_files.h"

namespace {

constexpr int kOpeningPause = 15;   // ticks before the rows answer, a little short of the leave delay
constexpr int kModes = 4;
// The row offers the 960 x 600 window and the desktop's full screen. The 800 x 600 modes
// have names, for a file that holds one: such a mode is kept until the player changes
// the row. Bringing it onto an offered mode at once, as the row's range would, turned a
// new player's window (mode 0 is every user folder's start) into the full screen on
// leaving, Esc included, when he had only looked at the options.
constexpr int kWindowMode = 2, kFullScreenMode = 3;

const char* const kLabels[kOptionsRows + 1] = {
    "",          "Screen mode",       "CPU Level",        "Damage",      "Life Meters",
    "Big Head Mode", "Redefine Keyboard", "Redefine Gamepad", "How To Play", "Save & Exit",
};
const char* const kModeNames[kModes] = {"800 X 600 Windowed", "800 X 600 Full Screen", "Windowed", "Full Screen"};
const char* const kMeterNames[] = {"None", "Wrestlers Only", "All Characters"};
// Labels stay in the rows' grey and white; the values under them are in gold, so that
// the column reads as label and value.
constexpr Shade kValue{220, 160, 40}, kValueFocused{255, 210, 90};

// The settings the rows edit, held to their ranges: the level and the meters stop at
// their ends, the damage and the big heads come round (the big heads Off until the
// career is completed, as a setting read out of its range plays).
void KeepSettingsInRange() {
    optDifficulty = StopValue(optDifficulty, 0, 4);
    optLength = WrapValue(optLength, 0, 1);
    optBig = BigHeadsShown(WrapValue(optBig, 0, 1));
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

int OptionsMenu::highestMode() const { return fullScreens ? kFullScreenMode : kWindowMode; }

int OptionsMenu::stepMode(int from, int step) const {
    const int m = from + step;
    if (m < kWindowMode) return highestMode();
    if (m > highestMode()) return kWindowMode;
    return m;
}

void OptionsMenu::open() {
    fullScreens = widefullscreen() == 1;
    // A damaged file's number comes onto the offered modes as the row's range brings it;
    // the display keeps what it opened in until the player picks another.
    mode = optFullscreen;
    if (mode < 0) mode = highestMode();
    if (mode > highestMode()) mode = kWindowMode;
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
                case kOptLevel: SetSetting(optDifficulty, optDifficulty + step); break;
                case kOptDamage: SetSetting(optLength, optLength + step); break;
                case kOptMeters: SetSetting(optMeters, optMeters + step); break;
                case kOptBigHeads: SetSetting(optBig, optBig + step); break;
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
        SetSetting(optFullscreen, mode);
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
        const bool focused = n == focus;
        rows.push_back({wide(400), 199 + 32 * n, menuoptions[n], RowShade(focused)});
        if (!menuvalues[n].empty())
            rows.push_back({wide(400), 214 + 32 * n, menuvalues[n], focused ? kValueFocused : kValue});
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
