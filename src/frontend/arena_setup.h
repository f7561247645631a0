// The arena set-up (screen 7): fourteen rows of arena, crowd, item and weapon settings
// in three columns, under a preview of the hall: the crowd, the fan signs, the video
// screen and the railings.
#pragma once

#include <string>

#include "frontend/menu_kit.h"

// What a row's setting does past the ends of its range.
enum class RowEnds {
    Wrap,   // comes round to the other end
    Stop,   // stays at the end
    Fixed,  // always the low value
};

// A value the Location row steps over: stepping down lands on `down`, stepping up on
// `up`, and a random draw that lands on it shows `drawn` instead.
struct SkippedValue {
    int value, down, up, drawn;
};

struct ArenaRow {
    const char* label;
    int* setting;
    int lo, hi;
    RowEnds ends;
    bool random;          // Space draws Int(Rnd(randomLo, randomHi)), else leaves it alone
    int randomLo, randomHi;
    std::string (*show)(int value);
    int x, y;             // label centre (800-wide layout); the value sits 15 below
};

constexpr int kArenaRows = 15;
constexpr int kCageRow = 15;   // the steel cage round the ring, under the first column
// Rows 1..15; entry 0 unused. Built on first use, since the ranges name other tables.
const ArenaRow* ArenaRows();

// Row limits left to this screen.
constexpr int kBackgrounds = 5;
constexpr int kGrounds = 5;
constexpr int kLocations = 15;
constexpr int kMaxArenaItems = 20;   // the match adds its own items and belts on top
constexpr int kMaxArenaWeapons = 20;

// The value texts.
std::string LocationName(int location);
std::string AttendanceName(int attendance);

// The rule at the ends of one row, with the Location row's skipped values.
int HoldRowInRange(int row, int value);

struct ArenaSetupMenu {
    int focus = 1;   // row 1..14, "Background" on every visit
    RepeatCounter repeat;

    void open();
    void tick(const MenuKeys& keys);
    void leave() const;
    void draw() const;
};

// Screen 7, the arena set-up.
void ArenaSetup();
