/*
 * Runs the arena set-up screen from one table of rows, each tying a label to a global setting, its
 * range, its rule at the ends, a range for random draws, a text function and a screen position.
 * Each frame, tick steps the focused row with Left and Right or draws it at random with Space,
 * then passes every row through HoldRowInRange, which keeps values in range and moves the Location
 * row off its two skipped values. draw paints a hall preview from the crowd, sign, video and
 * railing settings, then every row's label and value. ArenaSetup calls open, runs the frame loop,
 * frees the hall images and then calls leave.
 */
#include "frontend/arena_setup.h"

#include <span>

#include "platform/audio.h"
#include "platform/random.h"
#include "shell/outline.h"
#include "shell/screen_numbers.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/sound_catalogue.h"
#include "state/texts.h"
#include "state/weapons.h"

static_assert(kMaxArenaItems < kMaxItems, "the match appends the announce table after the set-up's items");
static_assert(kMaxArenaWeapons + 2 + kMaxPlays <= kMaxWeapons,
              "the match appends title belts and the participants' own weapons");

namespace {

// Location 9 and 12 have no arena: steps go past them, and a random draw that lands on
// one shows a neighbouring country.
constexpr SkippedValue kSkippedLocations[] = {{9, 8, 10, 2}, {12, 11, 13, 14}};

// One entry per location number from 0 to kLocations, so a location indexes the table directly;
// entries 0, 9 and 12 are empty because no row value shows them.
const char* const kLocationNames[kLocations + 1] = {
    "",       "Mexico", "United States", "New Zealand", "Canada", "United Kingdom", "France", "Germany",
    "Italy",  "",       "Egypt",         "Russia",      "",       "China",          "Japan",  "Australia",
};
// Six texts for attendance 0 to 5, the Attendance row's lo to hi.
const char* const kAttendanceNames[] = {"Empty", "Poor", "Average", "Good", "Great", "Sold Out!"};

// The rows' show functions: each turns the raw setting into the value text drawn under its label.
std::string ShowNumber(int v) { return std::to_string(v); }
std::string ShowLocation(int v) { return LocationName(v); }
// Only 0 shows "Skip"; any other value shows "View".
std::string ShowEntrances(int v) { return v == 0 ? "Skip" : "View"; }
std::string ShowOnOff(int v) { return Lookup(textOnOff, v); }
std::string ShowAttendance(int v) { return AttendanceName(v); }
std::string ShowItemSet(int v) { return Lookup(textItemSet, v); }
std::string ShowWeaponSet(int v) { return Lookup(textWeapSet, v); }
std::string ShowItemLocation(int v) { return Lookup(textItemLoc, v); }

// The index of the "Location" entry in ArenaRows(). HoldRowInRange and StepRow test this number,
// so reordering the rows means moving it too.
constexpr int kLocationRow = 4;
// Light reds: the labels stand over the hall's dark floor, where a deep red sinks in.
constexpr Shade kLabelFocused{255, 96, 72}, kLabel{200, 120, 110};

}  // namespace

// Entry fields, in order: label, setting, lo, hi, ends, random, randomLo, randomHi, show, x, y.
// Some random ranges are narrower than the step range: Ring steps to no_rings but draws from 0 to
// 5, and Attendance steps to 5 but draws from 0 to 4. Item Locations is Fixed with lo and hi both
// 4. Steel Cage comes last although it is drawn in the first column, at (200, 440).
const ArenaRow* ArenaRows() {
    // clang-format off
    static const ArenaRow rows[kArenaRows + 1] = {
        {},
        {"Background", &optBG, 1, kBackgrounds, RowEnds::Wrap, true, 1, kBackgrounds, ShowNumber, 200, 300},
        {"Ground", &optGround, 1, kGrounds, RowEnds::Wrap, true, 1, kGrounds, ShowNumber, 200, 335},
        {"Ring", &optRing, 0, no_rings, RowEnds::Wrap, true, 0, 5, ShowNumber, 200, 370},
        {"Location", &optApron, 1, kLocations, RowEnds::Wrap, true, 1, kLocations, ShowLocation, 200, 405},
        {"Entrances", &optEntrances, 0, 1, RowEnds::Wrap, false, 0, 0, ShowEntrances, 400, 300},
        {"Railings", &optRailings, 0, 1, RowEnds::Wrap, false, 0, 0, ShowOnOff, 400, 335},
        {"Attendance", &optCrowd, 0, 5, RowEnds::Stop, true, 0, 4, ShowAttendance, 400, 370},
        {"Fan Signs", &optSigns, 0, 1, RowEnds::Wrap, false, 0, 0, ShowOnOff, 400, 405},
        {"Video Screen", &optVideo, 0, 1, RowEnds::Wrap, false, 0, 0, ShowOnOff, 400, 440},
        {"No. Items", &no_items, 0, kMaxArenaItems, RowEnds::Stop, true, 0, 20, ShowNumber, 600, 300},
        {"Item Selection", &optItems, 0, kLastItemSelection, RowEnds::Wrap, true, 0, 9, ShowItemSet, 600, 335},
        {"No. Weapons", &no_weaps, 0, kMaxArenaWeapons, RowEnds::Stop, true, 0, 20, ShowNumber, 600, 370},
        {"Weapon Selection", &optWeaps, 0, no_weapOpts, RowEnds::Wrap, true, 0, 13, ShowWeaponSet, 600, 405},
        {"Item Locations", &optItemLoc, 4, 4, RowEnds::Fixed, false, 0, 0, ShowItemLocation, 600, 440},
        {"Steel Cage", &optCage, 0, 1, RowEnds::Wrap, false, 0, 0, ShowOnOff, 200, 440},
    };
    // clang-format on
    return rows;
}

// Out-of-range numbers give "", as do 0, 9 and 12 through their empty entries.
std::string LocationName(int location) {
    return location >= 0 && location <= kLocations ? kLocationNames[location] : "";
}

std::string AttendanceName(int attendance) {
    return attendance >= 0 && attendance <= 5 ? kAttendanceNames[attendance] : "";
}

// Worked cases: Attendance (Stop) at 6 becomes 5. Location (Wrap) at 16 comes round to 1. Location
// at 0, one step down from 1, comes round to 15.
int HoldRowInRange(int row, int value) {
    const ArenaRow& r = ArenaRows()[row];
    switch (r.ends) {
        case RowEnds::Wrap: value = WrapValue(value, r.lo, r.hi); break;
        case RowEnds::Stop: value = StopValue(value, r.lo, r.hi); break;
        // The value is ignored here, so Item Locations holds 4 whatever was stored.
        case RowEnds::Fixed: value = r.lo; break;
    }
    // This runs after the range rule, so a value that wraps or is drawn onto 9 or 12 is moved too:
    // a draw of 12 shows 14.
    if (row == kLocationRow)
        for (const SkippedValue& s : kSkippedLocations)
            if (value == s.value) value = s.drawn;
    return value;
}

namespace {
// One step of a row's setting; on the Location row a step never stops on a skipped value.
void StepRow(int row, int by) {
    // No range check here. tick runs HoldRowInRange on every row after the keys are handled.
    int& value = *ArenaRows()[row].setting;
    value += by;
    if (row != kLocationRow) return;
    // A step of one that lands on a skipped value moves one further in the same direction: 8 up
    // gives 10, and 13 down gives 11. The replacements are never skipped values themselves.
    for (const SkippedValue& s : kSkippedLocations)
        if (value == s.value) value = by < 0 ? s.down : s.up;
}
}  // namespace

// The hall images loaded here are freed by ArenaSetup after the frame loop. Every visit starts on
// row 1 with a fresh repeat counter.
void ArenaSetupMenu::open() {
    LoadHallImages();
    OpenScreen();
    focus = 1;
    repeat = {};
}

// Keys act only on frames when the repeat counter is ready, and each key that acts calls hold on
// it. The range pass at the end runs on every frame.
void ArenaSetupMenu::tick(const MenuKeys& keys) {
    repeat.tick();
    CountScreenTick();
    ReadLeaveKeys(keys);
    if (repeat.ready()) {
        StepFocus(focus, keys, repeat);
        // Keeps the focus in 1..kArenaRows whatever StepFocus did, so moving past the last row
        // comes round to the first.
        focus = WrapValue(focus, 1, kArenaRows);
        if (keys.left) {
            repeat.hold();
            StepRow(focus, -1);
        }
        if (keys.right) {
            repeat.hold();
            StepRow(focus, 1);
        }
        if (keys.space) {
            repeat.hold();
            const ArenaRow& r = ArenaRows()[focus];
            // Rows whose random flag is false ignore Space. The drawn value is not checked here;
            // the loop below brings it into range and off the skipped locations.
            if (r.random) *r.setting = TruncRnd(float(r.randomLo), float(r.randomHi));
        }
    }
    // Every row, not only the focused one, so a value set outside this screen is also brought into
    // range before it is drawn.
    for (int row = 1; row <= kArenaRows; ++row) {
        int& value = *ArenaRows()[row].setting;
        value = HoldRowInRange(row, value);
    }
}

// Called once the frame loop has ended, to move on to one of these two screens.
void ArenaSetupMenu::leave() const {
    LeaveBackOrOn(kScreenMatchSetup, kScreenWrestlers);
}

void ArenaSetupMenu::draw() const {
    plat::cls();
    // The preview: the empty hall, filling up from the front rows to the back of the
    // upper deck as the attendance grows, then the video screen and the railings in
    // front. Its x positions are the wide layout's own, except the video screen's; the
    // hall sits far off to the left because it is wide enough for every display mode.
    DrawPicture(gHall, -400, 1);
    // The tests use >=, so each attendance level draws every lower level's pictures as well.
    // Pictures are drawn from the back rows forward, so the front rows cover the ones behind.
    if (optCrowd >= 5) {
        DrawPicture(gCrowd5, 480, 70);
        DrawPicture(gCrowd6, 400, 80);
    }
    if (optCrowd >= 4) DrawPicture(gCrowd4, 480, 95);
    if (optCrowd >= 3) DrawPicture(gCrowd3, 480, 115);
    // Six signs at x 200 to 700, frames 2, 4 … 12. They are drawn before gCrowd2 and gCrowd1, so
    // those rows stand in front of them.
    if (optSigns == 1 && optCrowd >= 2)
        for (int n = 1; n <= 6; ++n) DrawPicture(gSigns, 100 + 100 * n, 100, 2 * n);
    if (optCrowd >= 2) DrawPicture(gCrowd2, 480, 140);
    if (optCrowd >= 1) DrawPicture(gCrowd1, 480, 170);
    if (optVideo == 1) DrawPicture(gVideoScreen, wide(400), 143);
    if (optRailings == 1) DrawPicture(gRailings, 400, 208);
    DrawStatusStrip();
    setfont(font1);
    const ArenaRow* rows = ArenaRows();
    // Each row's label is drawn at (wide(x), y) and its value 15 below, through the row's show
    // function on the live setting. The value shade comes from RowShade, and the label shade from
    // this file's own colours.
    for (int row = 1; row <= kArenaRows; ++row) {
        const ArenaRow& r = rows[row];
        const bool focused = row == focus;
        const Shade label = focused ? kLabelFocused : kLabel;
        const Shade value = RowShade(focused);
        const int x = wide(float(r.x));
        Outline(r.label, x, r.y, 0, 0, 0, label.r, label.g, label.b);
        Outline(r.show(*r.setting), x, r.y + 15, 0, 0, 0, value.r, value.g, value.b);
    }
    setfont(font4);
    Outline("UP/DOWN=Select option, LEFT/RIGHT=Adjust value, RETURN=Proceed, ESC=Exit", wide(400), 580, 0, 0, 0,
            kHelpGrey.r, kHelpGrey.g, kHelpGrey.b);
}

// Order matters: the frame loop needs the images that open loaded, and they are freed before leave
// moves to the next screen.
void ArenaSetup() {
    ArenaSetupMenu menu;
    menu.open();
    RunMenuFrames([&](const MenuKeys& keys) { menu.tick(keys); }, [&] { menu.draw(); },
                  QuitRule::OpenExitScreen);
    FreeHallImages();
    menu.leave();
}
