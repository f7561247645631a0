/*
 * Tables pair each of the editor's working copies with the roster array it mirrors, and loops over
 * a table fetch, store or copy the fields for one character number. Adding a field means adding
 * one table entry. The name is a string, so it is handled beside the tables. The style table's
 * order is also the style page's row order, and CopyStyle and CopyMoveSet split it at
 * kStyleFields.
 */
#include "frontend/editor_fields.h"

#include "frontend/editor_state.h"
#include "state/roster.h"

namespace {

// Fetch and Store do not depend on the order here. kProfileFields sizes the table.
const EditorField kProfile[kProfileFields] = {
    {&tempHead1, charHead1},     {&tempBody1, charBody1},   {&tempLegs1, charLegs1},   {&tempHead2, charHead2},
    {&tempBody2, charBody2},     {&tempLegs2, charLegs2},   {&tempHead3, charHead3},   {&tempBody3, charBody3},
    {&tempLegs3, charLegs3},     {&tempPop, charPop},       {&tempEnd, charEnd},       {&tempStr, charStr},
    {&tempSkl, charSkl},         {&tempAgl, charAgl},       {&tempFriend, charFriend}, {&tempEnemy, charEnemy},
    {&tempManager, charManager}, {&tempTheme, charTheme},   {&tempPitch, charPitch},
};

// Entries 1 to 23 run from tempHeel to tempTauntX, which is the style group. The move set starts
// at tempMovSpec (row 24) and ends at tempSubCLegs (row 45). Inserting a row shifts the split.
const EditorField kStyle[kStyleRows] = {
    {&tempHeel, charHeel},
    {&tempRunStyle, charRunStyle},
    {&tempStandStyle, charStandStyle},
    {&tempSpecialRun, charSpecialRun},
    {&tempSpecialStand, charSpecialStand},
    {&tempBeltStyle, charBeltStyle},
    {&tempWeapon, charWeapon},
    {&tempPunchStyle, charPunchStyle},
    {&tempKickStyle, charKickStyle},
    {&tempBigStyle, charBigStyle},
    {&tempStompStyle, charStompStyle},
    {&tempCrushStyle, charCrushStyle},
    {&tempFlyStyle, charFlyStyle},
    {&tempSplashStyle, charSplashStyle},
    {&tempSellFrameA, charSellFrameA},
    {&tempSellFrameB, charSellFrameB},
    {&tempPinStyle, charPinStyle},
    {&tempTaunt1, charTaunt1},
    {&tempTaunt2, charTaunt2},
    {&tempTaunt3, charTaunt3},
    {&tempTaunt4, charTaunt4},
    {&tempTaunt5, charTaunt5},
    {&tempTauntX, charTauntX},
    {&tempMovSpec, charMovSpec},
    {&tempMovA, charMovA},
    {&tempMovAUp, charMovAUp},
    {&tempMovADown, charMovADown},
    {&tempMovALeft, charMovALeft},
    {&tempMovARight, charMovARight},
    {&tempMovB, charMovB},
    {&tempMovBUp, charMovBUp},
    {&tempMovBDown, charMovBDown},
    {&tempMovBLeft, charMovBLeft},
    {&tempMovBRight, charMovBRight},
    {&tempMovC, charMovC},
    {&tempMovCUp, charMovCUp},
    {&tempMovCDown, charMovCDown},
    {&tempMovCLeft, charMovCLeft},
    {&tempMovCRight, charMovCRight},
    {&tempSubAHead, charSubAHead},
    {&tempSubBHead, charSubBHead},
    {&tempSubCHead, charSubCHead},
    {&tempSubALegs, charSubALegs},
    {&tempSubBLegs, charSubBLegs},
    {&tempSubCLegs, charSubCLegs},
};

// roster[n] is not bounds-checked, so n must be a valid character number.
void Fetch(std::span<const EditorField> fields, int n) {
    for (const EditorField& f : fields) *f.temp = f.roster[n];
}
void Store(std::span<const EditorField> fields, int n) {
    for (const EditorField& f : fields) f.roster[n] = *f.temp;
}
// When from equals to, each field is written with its own value.
void Copy(std::span<const EditorField> fields, int from, int to) {
    for (const EditorField& f : fields) f.roster[to] = f.roster[from];
}

}  // namespace

std::span<const EditorField> StyleFields() { return kStyle; }

void FetchProfile(int n) {
    // The name is a std::string, not an int, so it cannot go in the int table.
    tempName = charName[n];
    Fetch(kProfile, n);
}
void StoreProfile(int n) {
    charName[n] = tempName;
    Store(kProfile, n);
}
void FetchStyle(int n) { Fetch(kStyle, n); }
void StoreStyle(int n) { Store(kStyle, n); }

void CopyProfile(int from, int to) {
    charName[to] = charName[from];
    Copy(kProfile, from, to);
}
// first(23) covers rows 1 to 23; the subspan below covers rows 24 to 45.
void CopyStyle(int from, int to) { Copy(StyleFields().first(kStyleFields), from, to); }
void CopyMoveSet(int from, int to) { Copy(StyleFields().subspan(kStyleFields), from, to); }
