// What every menu screen shares: the keys it reads in a tick, the repeat counter that
// paces held keys, the 20-tick delay before the leave keys count, row wrapping, the
// frame loop with its quit test, and drawing shadowed texts and the help line.
#pragma once

#include "state/key_codes.h"

#include <span>
#include <string>

#include "frontend/save_notice.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/keys.h"

// Old PC scan codes the menus test through VKeyDown.

// The keys, pad and mouse as a menu sees them in one tick. The pad's directions count
// at full deflection only; its button 1 acts as Return and button 2 as Space.
struct MenuKeys {
    bool up = false, down = false, left = false, right = false;
    bool space = false;     // Space or pad button 2
    bool proceed = false;   // Return or pad button 1
    bool returnKey = false; // Return alone
    bool back = false;      // Esc
    bool resetPair = false; // Left Ctrl and R together (the title menu's hidden key pair)
    bool crowd = false;     // P: the profile page lets the crowd be heard
    bool mouse1 = false, mouse2 = false;
    bool operator==(const MenuKeys&) const = default;
};
MenuKeys ReadMenuKeys();
// What was held at both of two reads of the keys.
MenuKeys HeldThrough(const MenuKeys& before, const MenuKeys& now);

// Ticks a held key waits before it acts again.
constexpr int kRepeatTicks = 10;

// Holds further moves for a number of ticks after one is accepted.
class RepeatCounter {
public:
    // Start of every tick: one tick less to wait, never below 0.
    void tick() { ticks_ = ticks_ > 1 ? ticks_ - 1 : 0; }
    bool ready() const { return ticks_ == 0; }
    void hold(int ticks = kRepeatTicks) { ticks_ = ticks; }
    int ticks() const { return ticks_; }

private:
    int ticks_ = 0;
};

// The start of a screen: black clear colour, `go` and `gotim` at 0.
void OpenScreen();
// Raises `gotim`; true once the screen has run long enough for the leave keys.
bool CountScreenTick();
bool LeaveKeysOpen();
// Once the leave keys count: Esc sets `go` to -1, then (when allowed) Return or pad
// button 1 sets it to 1, so Return wins when both are down.
void ReadLeaveKeys(const MenuKeys& keys, bool proceedAllowed = true);

// Up and Down move the focus one row (unwrapped: the caller applies its own ends) and
// hold the repeat counter.
void StepFocus(int& focus, const MenuKeys& keys, RepeatCounter& repeat);

// The usual way out of a set-up screen: Esc (`go` below 0) goes back with the back
// sound, anything else on with the confirm sound.
void LeaveBackOrOn(int backScreen, int onScreen);

// A value past either end of lo..hi comes round to the other end.
int WrapValue(int value, int lo, int hi);
// A value past either end stays at that end.
int StopValue(int value, int lo, int hi);

// What the quit request (Ctrl+Q, Super+Q) does on a screen. Closing the window ends the
// game at once on every screen, in the platform layer.
enum class QuitRule {
    OpenExitScreen,   // calls the exit screen at once, unsaved changes are lost
    LeaveAsBack,      // the screen leaves as with Esc
};
void QuitTest(QuitRule rule);

// The keys each of a frame's ticks sees, from the keys read after the frame before and
// those read now. A late frame gets several ticks at once from the frame timer, and the
// keys are read only at its end: a key found down now but not before went down somewhere
// among those ticks, so it acts on the last tick alone, as a key pressed just then. Were
// it taken as held on every tick, a short press would count as held for the whole wait,
// past the menus' repeat, and step twice. A key down at both reads was held all along and
// counts on every tick, so a key held down repeats at its pace in ticks of real time
// however the frames come.
template <typename Keys, typename Tick>
void RunFrameTicks(int ticks, const Keys& before, const Keys& now, Tick&& tick) {
    const Keys heldThrough = HeldThrough(before, now);
    for (int t = 1; t <= ticks; ++t) tick(t < ticks ? heldThrough : now);
}

// The common screen shape: per shown frame, the ticks that have passed, then the quit
// test, then one drawing and the page flip; the loop ends after the frame in which `go`
// turned non-zero. A screen with keys of its own passes the routine that reads them; its
// keys need a HeldThrough of their own. A save that did not land shows over the foot of
// the first screen that runs after it.
template <typename Tick, typename Draw, typename ReadKeys = MenuKeys (*)()>
void RunMenuFrames(Tick&& tick, Draw&& draw, QuitRule rule, ReadKeys readKeys = ReadMenuKeys) {
    using Keys = decltype(readKeys());
    Keys before{};   // a key held into the screen went down, as far as the screen knows, when it opened
    while (go == 0) {
        const int ticks = gamespeed();
        const Keys now = readKeys();
        // A key that puts a save's notice away is the notice's alone.
        RunFrameTicks(ticks, before, now, [&](const Keys& keys) { tick(SaveNoticeTakesKeys() ? Keys{} : keys); });
        before = now;
        QuitTest(rule);
        draw();
        DrawDueSaveNotice();
        plat::flip();
    }
    SaveNoticeScreenLeft();
}

// ---- drawing ------------------------------------------------------------------------------
struct Shade {
    int r, g, b;
    bool operator==(const Shade&) const = default;
};
constexpr Shade kBlack{0, 0, 0};
constexpr Shade kWhite{255, 255, 255};
constexpr Shade kRowGrey{155, 155, 155};
constexpr Shade kHelpGrey{200, 200, 200};
// A row with the focus on it: white, the others grey.
constexpr Shade RowShade(bool focused) { return focused ? kWhite : kRowGrey; }
// The flickering orange of whatever holds the focus: a new green every drawn frame.
Shade FlickerShade();

// A text with its black shadow one pixel right and one down, drawn before it.
struct ShadowedText {
    int x, y;
    std::string text;
    Shade shade;
};
// Draws every shadow first and then every text, centred by the factors cx and cy.
void DrawShadowed(std::span<const ShadowedText> texts, float cx = 1, float cy = 1);
void DrawShadowed(const ShadowedText& text, float cx = 1, float cy = 1);
// Outside text (display.h), a folder's path, shadowed alike.
void DrawShadowed(int x, int y, const plat::ShownText& text, Shade shade, float cx = 1, float cy = 1);
// In the current font, with the pen set to the shade.
void DrawText(int x, int y, const std::string& s, Shade shade, float cx = 1, float cy = 1);
void DrawText(int x, int y, const plat::ShownText& s, Shade shade, float cx = 1, float cy = 1);

// The strip behind the help line, and the help line over it.
void DrawStatusStrip();
void DrawHelpLine(const std::string& line);
// The menu backdrop at the middle of the screen.
void DrawMenuBackdrop();
// A picture or strip cell centred on a point (x passed through `wide` by the caller).
void DrawPicture(plat::Image image, int x, int y, int cell = 0);
