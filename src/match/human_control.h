// Human control: the keyboard and the first gamepad turned into a slot's twelve control
// flags, as levels (held this tick), not presses.
#pragma once

// One device's six commands, held or not in this tick.
struct HeldCommands {
    bool punch = false, kick = false, grab = false, pin = false, pick = false, taunt = false;
};

// What the keyboard and the first gamepad hold in one tick.
struct HeldControls {
    bool up = false, down = false, left = false, right = false;   // the arrow keys
    HeldCommands keys;                                            // through the key settings
    int stickX = 0;   // -1 left, 1 right: only full deflection counts
    int stickY = 0;   // -1 up, 1 down
    HeldCommands buttons;                                         // through the button settings
};

// The controls as they are now: the arrows, Space and the six key settings through
// VKeyDown, the stick, the six button settings of gamepad 0.
HeldControls LiveControls();

// Fills the flags of slot i from its control method (1 keyboard, 2 gamepad, 3 both,
// keyboard first; 0 is left alone). The flags must be clear on entry.
void FillHumanFlags(int i, const HeldControls& held);

// The match loop's step: the live controls into slot i's flags.
void HumanControl(int i);
