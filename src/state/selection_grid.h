// The character grid of the editor's roster screen and of the wrestler and referee
// selection: fixed box positions, which character each box shows, how many boxes are
// shown, and each character's pick state. The editor's limit charlimit is in roster.h.
#pragma once

constexpr int kGridEntries = 101;
constexpr int kGridBoxes = 64;   // seven rows of nine, and one more at the end of the last

extern int slotX[kGridEntries];        // left x of box n (800-wide menu coordinates)
extern int slotY[kGridEntries];        // top y of box n
extern int slotChar[kGridEntries];     // character shown in box n
extern int no_slots;                   // boxes shown by the grid opened last
extern int charSelected[kGridEntries]; // by character: -1 not picked, 0 computer,
                                       // 1 keyboard, 2 gamepad
extern int keysSelected;               // 1 while a picked character uses the keyboard
extern int padSelected;                // 1 while one uses the gamepad

constexpr int kGridBoxWidth = 60;
constexpr int kGridBoxHeight = 30;

// Start-up: the box positions; everything else zero.
void FillSelectionGrid();
