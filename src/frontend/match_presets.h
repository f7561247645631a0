// The exhibition's match types: each list row of the match set-up picks a preset that
// writes sixteen match settings at once, and the range rules that keep the settings a
// preset does not write (and a preset number without a preset) within bounds.
#pragma once

constexpr int no_matches = 14;   // `match` runs 0..14; numbers without a preset write nothing

// The sixteen settings, in the order a preset writes them.
struct MatchPreset {
    int wrestlers, refs, matchtype, rules, teams, blasttim, gastim;
    int pins, subs, kos, injs, bleeds, champs, timelim, items, weaps;
    bool operator==(const MatchPreset&) const = default;
};
constexpr int kPresets = 12;   // presets 0..11
extern const MatchPreset kMatchPresets[kPresets];

// One row of the match set-up's list.
struct MatchRow {
    const char* text;
    int y;         // centre of its text
    int preset;    // the `match` number it selects
    int picture;   // its entry of gfxMatch
    // Shown on a card in place of a missing picture.
    const char* caption;
    const char* line;
};
constexpr int kMatchRows = 12;   // rows 0..11
extern const MatchRow kMatchList[kMatchRows];

// Writes the preset of `match` into the settings; a number without a preset writes
// nothing. Returns whether it wrote.
bool ApplyMatchPreset(int number);
// The range rules, every setting the screen holds, in order.
void ApplyMatchBounds();
