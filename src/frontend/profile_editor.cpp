#include "frontend/profile_editor.h"

#include <span>
#include <string>
#include <vector>

#include "frontend/costume_rules.h"
#include "frontend/editor_fields.h"
#include "frontend/editor_state.h"
#include "frontend/text_entry.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/text_input.h"
#include "shell/screens.h"
#include "state/career_state.h"
#include "state/image_catalogue.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/sound_catalogue.h"
#include "storage/wrestler_file.h"

namespace {

constexpr int kAttributeRepeat = 5;
constexpr int kCrowdRepeat = 20;
constexpr int kPitchLo = 3000, kPitchHi = 24000;
constexpr int kRandomPitchHi = 9000;
constexpr Shade kHintGrey{55, 55, 55};
constexpr Shade kPointsYellow{255, 255, 0};

// A row that shows one working copy after its label.
struct ValueRow {
    int row;
    int* value;
    const char* label;
    int y;
};
const ValueRow kAttributes[] = {
    {kRowStamina, &tempEnd, "Stamina: ", 200},
    {kRowPower, &tempStr, "Power: ", 215},
    {kRowTechnique, &tempSkl, "Technique: ", 230},
    {kRowSpeed, &tempAgl, "Speed: ", 245},
};

const ValueRow kRelations[] = {
    {kRowFriend, &tempFriend, "Friend: ", 265},
    {kRowEnemy, &tempEnemy, "Enemy: ", 280},
    {kRowManager, &tempManager, "Manager: ", 295},
};
constexpr int kProceedY = 320, kSaveY = 335;

int* ValueOf(std::span<const ValueRow> rows, int row) {
    for (const ValueRow& r : rows)
        if (r.row == row) return r.value;
    return nullptr;
}
int* AttributeOf(int row) { return ValueOf(kAttributes, row); }
int* RelationOf(int row) { return ValueOf(kRelations, row); }

// Popularity and the four shown attributes with the values the page opened with.
struct Points {
    int* value;
    int* base;
};
const Points kPoints[] = {
    {&tempPop, &origPop}, {&tempEnd, &origEnd}, {&tempStr, &origStr}, {&tempSkl, &origSkl}, {&tempAgl, &origAgl},
};

// The page's layout is for the 800-wide screen; the wide modes stretch it whole.
int W(int x) { return wide(float(x)); }

bool InCareer() { return game == 1; }
bool PointsLeft() { return pntsSpent < points; }

std::string RelationName(int c) {
    if (c <= 0 || c > no_chars) return "None";
    return charName[c].substr(0, kNameShown);
}

}  // namespace

int ProfileExitScreen() { return InCareer() ? kScreenTournament : kScreenEditorGrid; }

int ProfilePage::lastRow() const {
    const bool styled = saver >= 0 && saver < kRosterSize && charStandStyle[saver] > 0;
    return styled ? kRowSave : kRowProceed;
}

void ProfilePage::open() {
    repeat = {};
    plat::flushKeys();
    plat::takeTypedText();
    // A new entry's arrays were set to a new wrestler's values when the grid opened it,
    // and hold this page's edits after a trip to the style page and back.
    FetchProfile(saver);
    for (const Points& p : kPoints) *p.base = *p.value;
    points = kCareerPoints;
    pntsSpent = 0;
    OpenScreen();
    focus = kRowName;
}

void ProfilePage::stepFocus(int step) {
    focus += step;
    // The focus passes over the numbers without a row at once, so it never rests on one.
    if (focus > kRowLegs && focus < kRowStamina) focus = step > 0 ? kRowStamina : kRowLegs;
    if (focus > kRowManager && focus < kRowProceed) focus = step > 0 ? kRowProceed : kRowManager;
    focus = WrapValue(focus, kRowName, lastRow());
    repeat.hold();
}

void ProfilePage::left() {
    if (int* a = AttributeOf(focus)) {
        --*a;
        repeat.hold(kAttributeRepeat);
    } else if (int* r = RelationOf(focus)) {
        --*r;
        repeat.hold();
    } else if (focus == kRowHead || focus == kRowBody || focus == kRowLegs) {
        --*(focus == kRowHead ? &tempHead1 : focus == kRowBody ? &tempBody1 : &tempLegs1);
        repeat.hold();
    }
    SkipUnwornLegs(tempHead1, tempLegs1, -1);
}

void ProfilePage::right() {
    if (int* a = AttributeOf(focus)) {
        if (PointsLeft()) {
            ++*a;
            repeat.hold(kAttributeRepeat);
        }
    } else if (int* r = RelationOf(focus)) {
        ++*r;
        repeat.hold();
    } else if (focus == kRowHead || focus == kRowBody || focus == kRowLegs) {
        ++*(focus == kRowHead ? &tempHead1 : focus == kRowBody ? &tempBody1 : &tempLegs1);
        repeat.hold();
    } else if (focus == kRowName && plat::mouseDown(1) && PointsLeft()) {
        // A hidden way to raise the popularity, which the page never shows.
        ++tempPop;
        repeat.hold(kAttributeRepeat);
    }
    SkipUnwornLegs(tempHead1, tempLegs1, 1);
}

void ProfilePage::random() {
    repeat.hold();
    if (focus == kRowHead) tempHead1 = TruncRnd(1, no_heads);
    else if (focus == kRowBody) tempBody1 = TruncRnd(1, no_bodies);
    else if (focus == kRowLegs) tempLegs1 = TruncRnd(1, no_legs);
    else if (int* a = AttributeOf(focus)) {
        if (!InCareer()) *a = TruncRnd(10, 99);
    } else if (int* r = RelationOf(focus)) *r = 0;
    else if (focus == kRowProceed) tempPitch = TruncRnd(kPitchLo, kRandomPitchHi);
}

void ProfilePage::keepInRange() {
    tempHead1 = WrapValue(tempHead1, 1, no_heads);
    tempBody1 = WrapValue(tempBody1, 1, no_bodies);
    tempLegs1 = WrapValue(tempLegs1, 1, no_legs);
    for (const Points& p : kPoints) *p.value = StopValue(*p.value, 1, 100);
    for (const ValueRow& r : kRelations) *r.value = WrapValue(*r.value, 0, no_chars);
    tempTheme = WrapValue(tempTheme, 0, no_themes);
    tempPitch = StopValue(tempPitch, kPitchLo, kPitchHi);
    ApplyCostumeRules(tempHead1, tempBody1, tempLegs1);
    pntsSpent = 0;
    if (!InCareer()) return;
    for (const Points& p : kPoints) {
        if (*p.value < *p.base) *p.value = *p.base;
        if (*p.value > 100) *p.value = 100;
        pntsSpent += *p.value - *p.base;
    }
}

void ProfilePage::tick(const MenuKeys& keys) {
    repeat.tick();
    CountScreenTick();
    if (LeaveKeysOpen() && repeat.ready()) {
        if (keys.back) go = -1;
        if (keys.proceed && (focus == kRowProceed || focus == kRowSave)) go = 1;
    }
    if (repeat.ready()) {
        if (keys.proceed && focus != kRowName && focus != kRowProceed && focus != kRowSave) {
            // Return on a value row goes to the way out: save when the entry can be saved.
            focus = lastRow();
            repeat.hold();
        }
        if (keys.up) stepFocus(-1);
        if (keys.down) stepFocus(1);
        if (keys.left) left();
        if (keys.right) right();
        if (keys.space) random();
    }
    keepInRange();
    if (VKeyDown(scan::P) && repeat.ready()) {
        repeat.hold(kCrowdRepeat);
        plat::playSound(sCrowd[charHeel[saver] == 1 ? 3 : 2]);
    }
}

void ProfilePage::typeName() {
    if (focus == kRowName) tempName = EditName(tempName, kNameShown);
    else DiscardTyping();
}

void ProfilePage::leave() const {
    if (go < 0) {
        screen = ProfileExitScreen();
        plat::playSound(sMenuBack);
        return;
    }
    plat::playSound(sMenuGo);
    StoreProfile(saver);
    if (focus == kRowProceed) {
        screen = kScreenStyle;
    } else if (focus == kRowSave) {
        Save();
        screen = ProfileExitScreen();
    }
}

void ProfilePage::draw() const {
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gFrame3, wide(208), 272);
    // The attribute panel sits right of the doll's panel, clear of it.
    DrawPicture(gFrame4, wide(520), 264);
    DrawPicture(gHeader3, wide(400), 24);
    DrawStatusStrip();
    DrawPicture(gLegs, W(250), 338, tempLegs1 - 1);
    DrawPicture(gBodies, W(252), 270, tempBody1 - 1);
    DrawPicture(gHeads, W(249), 267, tempHead1 - 1);

    setfont(font3);
    DrawShadowed({W(250), 180, tempName.substr(0, kNameShown), RowShade(focus == kRowName)});
    setfont(font1);
    if (focus == kRowName) DrawShadowed({W(250), 205, "(Edit name)", kHelpGrey});
    const ShadowedText appearance[] = {
        {W(250), 240, "APPEARANCE", RowShade(focus >= kRowHead && focus <= kRowLegs)},
        {W(180), 270, "HEAD:", RowShade(focus == kRowHead)},
        {W(180), 300, "BODY:", RowShade(focus == kRowBody)},
        {W(180), 330, "LEGS:", RowShade(focus == kRowLegs)},
    };
    DrawShadowed(appearance);

    std::vector<ShadowedText> rows;
    for (const ValueRow& a : kAttributes)
        rows.push_back({W(450), a.y, a.label + std::to_string(*a.value), RowShade(focus == a.row)});
    for (const ValueRow& r : kRelations)
        rows.push_back({W(450), r.y, r.label + RelationName(*r.value), RowShade(focus == r.row)});
    rows.push_back({W(450), kProceedY, "PROCEED TO STYLE >>>", RowShade(focus == kRowProceed)});
    // Without a saved style the entry cannot be saved from here: the row is dimmed.
    rows.push_back({W(450), kSaveY, "SAVE CHANGES & EXIT",
                    lastRow() == kRowSave ? RowShade(focus == kRowSave) : kHintGrey});
    DrawShadowed(rows, 0, 0);

    if (InCareer() && AttributeOf(focus))
        DrawShadowed({W(500), 180, std::to_string(points - pntsSpent) + " Points Remaining", kPointsYellow});
    if (InCareer() && playslot >= 1 && playslot <= kCareerSlots && stage[playslot] > 1)
        DrawShadowed({W(250), 385, "Take this opportunity to update your gimmick!", kWhite});
    DrawHelpLine(
        "UP/DOWN=Select option, LEFT/RIGHT=Adjust value, RETURN/BUTTON1=Proceed, SPACE/BUTTON2=Random, ESC=Exit");
    color(255, 255, 255);
}

void CreateProfile() {
    ProfilePage page;
    page.open();
    // The name takes what was typed once per frame, after the frame's ticks.
    RunMenuFrames([&](const MenuKeys& keys) { page.tick(keys); },
                  [&] {
                      page.typeName();
                      page.draw();
                  },
                  QuitRule::OpenExitScreen);
    page.leave();
}
