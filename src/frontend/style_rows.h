// The style page's rows 1..45 as data: each row's label and how its value is shown, its
// range, where it is drawn, what its random pick draws from and what the preview shows
// for it. Row 46 is "SAVE & EXIT".
#pragma once

#include <string>
#include <utility>

constexpr int kStyleSaveRow = 46;
constexpr int kFirstMoveRow = 24;

// A pose pair: the two frames a pose row's preview alternates between.
using PosePair = std::pair<int, int>;

struct StyleRow {
    const char* label;   // nullptr for the three rows the page does not show
    int lo, hi;          // the range the value wraps in; lo > hi: no range at all
    int x, y;            // top-left of the label, 800-wide layout
    int randomLo, randomHi;   // the random pick is Int(Rnd(randomLo, randomHi))
    // What the value shows after the label.
    std::string (*shown)(int v);
    // Pose rows: the frames the preview shows for value v. Move rows: nullptr.
    PosePair (*pose)(int v);
    // Move rows: the move id performed for value v.
    int (*move)(int v);
};

// Row r, 1..45.
const StyleRow& StyleRowAt(int r);
bool HiddenStyleRow(int r);

// The stand pair of the edited stand style: the preview of rows without one of their own.
PosePair StandPair();

// Writes row r's working copy a random value from its row's draw; takes exactly one
// number from the game's generator for rows 1..45, none for any other row.
int RandomMoves(int row);
