// Keyboard through old scan codes and the gamepad's stick. Stand-in until the input
// helpers land: only what start-up, the dispatcher and the match call.
#pragma once

void BuildKeyTable();
int VKeyDown(int code);
// The first gamepad's stick, only at full deflection: -1 left (up), 1 right (down), else 0.
int joyxdir();
int joyydir();
