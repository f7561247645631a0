/*
 * Turns the keyboard and gamepad 0 into a slot's control flags. LiveControls samples both devices
 * once into a HeldControls. FillHumanFlags then sets flags only for the devices the slot's control
 * method names, and applyCommands folds each device's held pairs into combined moves. HumanControl
 * chains the two for the live tick.
 */
#include "match/human_control.h"

#include "platform/input.h"
#include "state/key_codes.h"
#include "shell/keys.h"
#include "state/options.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {


// The combinations test the commands themselves, not the flags, so every combination
// held fires even when an earlier one has cleared part of it. Only the gamepad taunts
// with grab and punch together.
void applyCommands(int i, const HeldCommands& c, bool grabAndPunchTaunt) {
    if (c.punch) cPunch[i] = 1;
    if (c.kick) cKick[i] = 1;
    if (c.punch && c.kick) {
        cBig[i] = 1;
        cPunch[i] = cKick[i] = 0;
    }
    if (c.grab) cGrab[i] = 1;
    if (c.pin) cPin[i] = 1;
    if (c.pick) cPick[i] = 1;
    // With punch, kick and pin all held, cBig is set first. Then kick with pin also sets cPick and
    // clears cKick and cPin, leaving cBig and cPick.
    if (c.kick && c.pin) {
        cPick[i] = 1;
        cKick[i] = cPin[i] = 0;
    }
    if (c.grab && c.pin) {
        cBurn[i] = 1;
        cGrab[i] = cPin[i] = 0;
    }
    if (grabAndPunchTaunt && c.grab && c.punch) {
        cTaunt[i] = 1;
        cGrab[i] = cPunch[i] = 0;
    }
    // Set last, so no combination above can clear a taunt that is held on its own.
    if (c.taunt) cTaunt[i] = 1;
}

bool key(int scanCode) { return VKeyDown(scanCode) == 1; }
bool button(int number) { return plat::joyDown(number, 0); }

}  // namespace

HeldControls LiveControls() {
    HeldControls h;
    h.up = key(scan::Up);
    h.down = key(scan::Down);
    h.left = key(scan::Left);
    h.right = key(scan::Right);
    h.keys = {key(keyPunch), key(keyKick), key(keyGrab), key(keyPin), key(keyPick), key(scan::Space) || key(keyTaunt)};
    h.stickX = joyxdir();
    h.stickY = joyydir();
    h.buttons = {button(buttonPunch), button(buttonKick), button(buttonGrab),
                 button(buttonPin),   button(buttonPick), button(buttonTaunt)};
    return h;
}

void FillHumanFlags(int i, const HeldControls& held) {
    // With both devices, the pad's combinations run second and can clear a flag the keyboard set.
    // For example, keyboard punch plus pad grab and punch leaves cTaunt and no cPunch.
    if (pControl[i] == kKeyboardControl || pControl[i] == kKeysAndPadControl) {
        if (held.up) cUp[i] = 1;
        if (held.down) cDown[i] = 1;
        if (held.left) cLeft[i] = 1;
        if (held.right) cRight[i] = 1;
        applyCommands(i, held.keys, false);
    }
    if (pControl[i] == kPadControl || pControl[i] == kKeysAndPadControl) {
        if (held.stickY == -1) cUp[i] = 1;
        if (held.stickY == 1) cDown[i] = 1;
        if (held.stickX == -1) cLeft[i] = 1;
        if (held.stickX == 1) cRight[i] = 1;
        applyCommands(i, held.buttons, true);
    }
}

void HumanControl(int i) { FillHumanFlags(i, LiveControls()); }
