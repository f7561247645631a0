// The program's start-up, from the embedded fonts to the settings files, in a fixed order.
#pragma once

#include <span>

struct StartupTable {
    const char* what;
    void (*fill)();   // nullptr while the table's code has not been written
};

// The content tables, in the order start-up fills them: later ones read what earlier
// ones set (the item and weapon kinds take sound handles).
std::span<const StartupTable> StartupTables();

void RunStartup();
// The start of a program that plays matches with no window and draws nothing (the soak,
// the referee's ledger, the computer-match benchmark): a fresh user folder named after
// the program under the system's temporary folder, removed at exit; the headless
// platform past the intro on a script that never runs out; then the start-up.
void StartUndrawn(const char* name);
// The same, drawing every frame as a player's window would (the watch program reads what
// each frame showed), and with inAWindow showing them in a real window as well.
void StartDrawnHeadless(const char* name, bool inAWindow = false);
// Loads font1..font4 from the registered embedded fonts (a display must be open).
void LoadFonts();
// Called as start-up ends, before the first screen opens (the headless driver times the
// title's first frame from here); null for none.
extern void (*startupDoneObserver)();
