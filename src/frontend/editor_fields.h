// The editor's working copies paired with the roster arrays they are copied from and
// written back to, as tables: the profile page's fields (beside the name), and the
// style page's rows 1..45, whose first 23 are the style and the last 22 the move set.
#pragma once

#include <span>

struct EditorField {
    int* temp;         // the working copy
    int* roster;       // the roster array, indexed by character number
};

constexpr int kProfileFields = 19;
constexpr int kStyleRows = 45;
constexpr int kStyleFields = 23;   // rows 1..23: style, reactions, taunts; then the move set

// Row r (1..45) is StyleFields()[r - 1].
std::span<const EditorField> StyleFields();

// Working copies <-> roster entry n.
void FetchProfile(int n);
void StoreProfile(int n);
void FetchStyle(int n);
void StoreStyle(int n);

// The copy screen's groups: every field of the group from entry `from` onto entry `to`.
void CopyProfile(int from, int to);
void CopyStyle(int from, int to);
void CopyMoveSet(int from, int to);
