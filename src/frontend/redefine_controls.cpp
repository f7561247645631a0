#include "frontend/redefine_controls.h"

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/input.h"
#include "shell/screen_numbers.h"
#include "state/image_catalogue.h"
#include "state/options.h"
#include "state/sound_catalogue.h"
#include "storage/settings_files.h"

namespace {

constexpr int kPadButtons = 8;   // the buttons a command can take
constexpr int kNoButton = 0;     // a command given up for want of buttons

struct CommandRow {
    const char* label;
    int* key;
    int* button;
    int y;
    const char* padHint;
};
const CommandRow kRows[kCommandRows + 1] = {
    {"", nullptr, nullptr, 0, ""},
    {"Punch: ", &keyPunch, &buttonPunch, 200, "Big Attacks are performed by pressing Punch and Kick together"},
    {"Kick: ", &keyKick, &buttonKick, 220, "Big Attacks are performed by pressing Punch and Kick together"},
    {"Grapple: ", &keyGrab, &buttonGrab, 245, ""},
    {"Pin: ", &keyPin, &buttonPin, 265, ""},
    {"Taunt: ", &keyTaunt, &buttonTaunt, 290, "Taunting can also be performed by pressing Punch and Grab together"},
    {"Pick Up: ", &keyPick, &buttonPick, 310, "Pick Up can also be performed by pressing Kick and Pin together"},
};
constexpr int kDefaultsY = 340, kSaveY = 370;
// The pad page's hint, under the panel: at the foot of the page it fell below the help
// line, where the narrow window cuts it off.
constexpr int kPadHintY = 420;

// The highest old scan code held that names a key other than Esc and Return, or 0.
int HeldKeyCode() {
    int found = 0;
    for (int code = 0; code < kOldScanCodes; ++code) {
        const int key = VKEY[std::size_t(code)];
        if (key == 0 || key == plat::vk::Escape || key == plat::vk::Return) continue;
        if (VKeyDown(code)) found = code;
    }
    return found;
}

// The highest pad button held, kNoButton for Backspace or Delete, or -1 for nothing yet.
int HeldButton() {
    int found = -1;
    for (int b = 1; b <= kPadButtons; ++b)
        if (plat::joyDown(b)) found = b;
    if (VKeyDown(scan::Backspace) || VKeyDown(scan::Delete)) found = kNoButton;
    return found;
}

}  // namespace

void RedefinePage::open(bool padPage) {
    pad = padPage;
    OpenScreen();
    focus = 1;
    capturing = 0;
    repeat = {};
    leaveKeysReleased = true;
}

// After a capture, ended or cancelled, Esc and Return count again only once both have
// been let go: the Esc that cancels a capture would otherwise leave the page as well, and
// a Return still down when the new key or button comes (it opened the capture, and never
// counts as the new key) would open another capture of the same row at once.
void RedefinePage::capture(const MenuKeys& keys) {
    if (keys.back) {   // cancelled: the binding stays
        capturing = 0;
        leaveKeysReleased = false;
        repeat.hold();
        return;
    }
    const CommandRow& row = kRows[capturing];
    if (pad) {
        const int button = HeldButton();
        if (button < 0) return;
        SetSetting(*row.button, button);
    } else {
        const int code = HeldKeyCode();
        if (code == 0) return;
        SetSetting(*row.key, code);
    }
    capturing = 0;
    leaveKeysReleased = false;
    repeat.hold();
}

void RedefinePage::tick(const MenuKeys& keys) {
    repeat.tick();
    CountScreenTick();
    if (capturing != 0) {
        capture(keys);
        return;
    }
    if (!keys.back && !keys.proceed) leaveKeysReleased = true;
    const int startFocus = focus;
    if (LeaveKeysOpen() && leaveKeysReleased) {
        if (keys.back) go = -1;
        if (keys.proceed && startFocus == kRowSaveControls) go = 1;
    }
    if (!repeat.ready()) return;
    StepFocus(focus, keys, repeat);
    focus = WrapValue(focus, 1, kRowSaveControls);
    const bool confirm = pad ? keys.returnKey : keys.proceed;
    if (!confirm || !LeaveKeysOpen() || !leaveKeysReleased || !repeat.ready()) return;
    if (focus <= kCommandRows) {
        repeat.hold();
        capturing = focus;
        leaveKeysReleased = false;
    } else if (focus == kRowDefaults) {
        repeat.hold();
        plat::playSound(sTrash);
        if (pad) DefaultButtons();
        else DefaultKeys();
    }
}

void RedefinePage::leave() const {
    screen = kScreenOptions;
    if (go < 0) {
        plat::playSound(sMenuBack);
        return;
    }
    plat::playSound(sMenuGo);
    SaveControls();
}

void RedefinePage::draw() const {
    plat::cls();
    DrawMenuBackdrop();
    if (capturing != 0) {
        setfont(font3);
        DrawText(wide(400), 250, pad ? "Press new button." : "Press new key.", kWhite);
        setfont(font1);
        if (pad) {
            DrawText(wide(400), 350, "If your gamepad has run out of buttons you can", kWhite);
            DrawText(wide(400), 365, "forfeit this command by pressing DELETE.", kWhite);
        }
        DrawStatusStrip();
        DrawHelpLine(std::string(kRows[capturing].label) + (pad ? "press a button" : "press a key") + ", ESC=Cancel");
        color(255, 255, 255);
        return;
    }
    DrawPicture(gFrame2, wide(403), 288);
    DrawPicture(gHeader1, wide(400), 24);
    DrawStatusStrip();
    setfont(font1);
    std::vector<ShadowedText> rows;
    for (int n = 1; n <= kCommandRows; ++n) {
        const CommandRow& row = kRows[n];
        const std::string value = pad ? std::to_string(*row.button) : KeyName(*row.key);
        rows.push_back({wide(400), row.y, row.label + value, RowShade(n == focus)});
    }
    rows.push_back({wide(400), kDefaultsY, pad ? "DEFAULT BUTTONS" : "DEFAULT KEYS", RowShade(focus == kRowDefaults)});
    rows.push_back({wide(400), kSaveY, "SAVE & EXIT", RowShade(focus == kRowSaveControls)});
    DrawShadowed(rows);
    if (pad && focus <= kCommandRows) DrawText(wide(400), kPadHintY, kRows[focus].padHint, {255, 255, 0});
    DrawHelpLine("UP/DOWN=Select action, ENTER=Change command, ESC=Exit");
    color(255, 255, 255);
}

namespace {
void RunRedefinePage(bool pad) {
    RedefinePage page;
    page.open(pad);
    RunMenuFrames([&](const MenuKeys& keys) { page.tick(keys); }, [&] { page.draw(); }, QuitRule::OpenExitScreen);
    page.leave();
}
}  // namespace

void RedefineKeys() { RunRedefinePage(false); }
void RedefinePad() { RunRedefinePage(true); }
