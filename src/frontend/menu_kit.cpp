#include "frontend/menu_kit.h"

#include "platform/app.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/exit_screen.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/image_catalogue.h"
#include "state/sound_catalogue.h"

MenuKeys ReadMenuKeys() {
    MenuKeys k;
    const int padX = joyxdir(), padY = joyydir();
    k.up = VKeyDown(scan::Up) || padY == -1;
    k.down = VKeyDown(scan::Down) || padY == 1;
    k.left = VKeyDown(scan::Left) || padX == -1;
    k.right = VKeyDown(scan::Right) || padX == 1;
    k.space = VKeyDown(scan::Space) || plat::joyDown(2);
    k.returnKey = VKeyDown(scan::Return) != 0;
    k.proceed = k.returnKey || plat::joyDown(1);
    k.back = VKeyDown(scan::Esc);
    k.resetPair = VKeyDown(scan::LCtrl) && VKeyDown(scan::R);
    k.crowd = VKeyDown(scan::P);
    k.mouse1 = plat::mouseDown(1);
    k.mouse2 = plat::mouseDown(2);
    return k;
}

MenuKeys HeldThrough(const MenuKeys& before, const MenuKeys& now) {
    static constexpr bool MenuKeys::*kEveryKey[] = {
        &MenuKeys::up,      &MenuKeys::down,      &MenuKeys::left, &MenuKeys::right,     &MenuKeys::space,
        &MenuKeys::proceed, &MenuKeys::returnKey, &MenuKeys::back, &MenuKeys::resetPair, &MenuKeys::crowd,
        &MenuKeys::mouse1,  &MenuKeys::mouse2,
    };
    MenuKeys held;
    for (bool MenuKeys::*key : kEveryKey) held.*key = before.*key && now.*key;
    return held;
}

void OpenScreen() {
    plat::setClearColor(0, 0, 0);
    go = 0;
    gotim = 0;
}

bool CountScreenTick() {
    ++gotim;
    return LeaveKeysOpen();
}

bool LeaveKeysOpen() { return gotim > kLeaveDelay; }

void ReadLeaveKeys(const MenuKeys& keys, bool proceedAllowed) {
    if (!LeaveKeysOpen()) return;
    if (keys.back) go = -1;
    if (keys.proceed && proceedAllowed) go = 1;
}

int WrapValue(int value, int lo, int hi) {
    if (value < lo) return hi;
    if (value > hi) return lo;
    return value;
}

int StopValue(int value, int lo, int hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

void QuitTest(QuitRule rule) {
    if (screen == kScreenEnding) return;
    if (!plat::quitRequested()) return;
    if (rule == QuitRule::LeaveAsBack) go = -1;
    else Ending();
}

Shade FlickerShade() { return {255, int(plat::drawRnd(130, 230)), 0}; }

namespace {

template <class Text>
void DrawInShade(int x, int y, const Text& s, Shade shade, float cx, float cy) {
    color(shade.r, shade.g, shade.b);
    text(x, y, s, cx, cy);
}

}  // namespace

void DrawText(int x, int y, const std::string& s, Shade shade, float cx, float cy) {
    DrawInShade(x, y, s, shade, cx, cy);
}
void DrawText(int x, int y, const plat::ShownText& s, Shade shade, float cx, float cy) {
    DrawInShade(x, y, s, shade, cx, cy);
}

void DrawShadowed(std::span<const ShadowedText> texts, float cx, float cy) {
    for (const ShadowedText& t : texts) DrawText(t.x + 1, t.y + 1, t.text, kBlack, cx, cy);
    for (const ShadowedText& t : texts) DrawText(t.x, t.y, t.text, t.shade, cx, cy);
}

void DrawShadowed(const ShadowedText& text, float cx, float cy) { DrawShadowed({&text, 1}, cx, cy); }

void DrawShadowed(int x, int y, const plat::ShownText& text, Shade shade, float cx, float cy) {
    DrawText(x + 1, y + 1, text, kBlack, cx, cy);
    DrawText(x, y, text, shade, cx, cy);
}

void DrawStatusStrip() { DrawPicture(gStatus, wide(400), 579); }

void DrawHelpLine(const std::string& line) {
    setfont(font4);
    DrawShadowed({wide(400), 580, line, kHelpGrey});
}

void DrawMenuBackdrop() { DrawPicture(gMenuBG, wide(400), 300); }

void DrawPicture(plat::Image image, int x, int y, int cell) {
    if (image == 0 || cell < 0 || cell >= plat::imageCells(image)) return;
    plat::drawImage(image, float(x), float(y), cell);
}

void StepFocus(int& focus, const MenuKeys& keys, RepeatCounter& repeat) {
    if (keys.up) {
        --focus;
        repeat.hold();
    }
    if (keys.down) {
        ++focus;
        repeat.hold();
    }
}

void LeaveBackOrOn(int backScreen, int onScreen) {
    if (go < 0) {
        screen = backScreen;
        plat::playSound(sMenuBack);
    } else {
        screen = onScreen;
        plat::playSound(sMenuGo);
    }
}
