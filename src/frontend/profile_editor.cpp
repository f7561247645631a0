#include "frontend/profile_editor.h"

#include <string>
#include <vector>

#include "frontend/costume_doll.h"
#include "frontend/costume_rules.h"
#include "frontend/editor_fields.h"
#include "frontend/editor_state.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/keys.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/image_catalogue.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/sound_catalogue.h"
#include "storage/folders.h"
#include "storage/wrestler_file.h"

namespace {

constexpr int kAttributeRepeat = 5;
constexpr int kCrowdRepeat = 20;
constexpr int kPitchLo = 3000;
constexpr int kRandomPitchHi = 9000;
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
constexpr int kProceedY = 295, kSaveY = 310;
// The friend, enemy and manager have focus numbers but no rows: the page never shows them.
int* const kRelations[] = {&tempFriend, &tempEnemy, &tempManager};
int* RelationOf(int row) {
    return row >= kRowFriend && row <= kRowManager ? kRelations[row - kRowFriend] : nullptr;
}

// The texts stand where they stand for the 800-wide layout in every display mode, as the
// profile card does; only the backdrop, panels, header and help line move with `wide`.
// The attribute panel is centred on the column it holds. The column starts at x 450 in
// every mode, so a panel centred at wide(453) would leave it hanging out of its right
// edge, and in the 800-wide modes cover the doll's panel too.
constexpr int kAttributePanelX = 535;
constexpr int kNameX = 250, kLabelX = 180, kColumnX = 450, kPointsX = 500;
// The point a standing wrestler is composed around, for the doll beside the labels.
constexpr int kDollX = 250, kDollY = 315;

int* AttributeOf(int row) {
    for (const ValueRow& r : kAttributes)
        if (r.row == row) return r.value;
    return nullptr;
}

// Popularity and the four shown attributes with the values the page opened with.
struct Points {
    int* value;
    int* base;
};
const Points kPoints[] = {
    {&tempPop, &origPop}, {&tempEnd, &origEnd}, {&tempStr, &origStr}, {&tempSkl, &origSkl}, {&tempAgl, &origAgl},
};

bool InCareer() { return game == 1; }
bool PointsLeft() { return pntsSpent < points; }

}  // namespace

int ProfileExitScreen() { return InCareer() ? kScreenTournament : kScreenEditorGrid; }

int ProfilePage::lastRow() const {
    const bool styled = saver >= 0 && saver < kRosterSize && charStandStyle[saver] > 0;
    return styled ? kRowSave : kRowProceed;
}

void ProfilePage::open() {
    repeat = {};
    plat::flushKeys();
    DiscardTyping();
    // A new entry's arrays were set to a new wrestler's values when the grid opened it,
    // and hold this page's edits after a trip to the style page and back.
    FetchProfile(saver);
    for (const Points& p : kPoints) *p.base = *p.value;
    points = kCareerPoints;
    pntsSpent = 0;
    OpenScreen();
    focus = kRowName;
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

void ProfilePage::right(bool mouseHeld) {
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
    } else if (focus == kRowName && mouseHeld && PointsLeft()) {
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
    for (int* r : kRelations) *r = WrapValue(*r, 0, no_chars);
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
            // To the save row; for an entry that cannot be saved yet the wrap below
            // takes that on round to the name.
            focus = kRowSave;
            repeat.hold();
        }
        // One number a step: the numbers without a row are left by the drawing (settle).
        if (keys.up) --focus, repeat.hold();
        if (keys.down) ++focus, repeat.hold();
        focus = WrapValue(focus, kRowName, lastRow());
        if (keys.left) left();
        if (keys.right) right(keys.mouse1);
        if (keys.space) random();
    }
    keepInRange();
    if (keys.crowd && repeat.ready()) {
        repeat.hold(kCrowdRepeat);
        plat::playSound(sCrowd[charHeel[saver] == 1 ? 3 : 2]);
    }
}

void ProfilePage::typeName() {
    if (focus == kRowName) {
        tempName = Wordprocess(tempName).substr(0, kNameShown);
    } else {
        // A Space for a random pick or a P for the crowd on another row would otherwise
        // wait, and go into the name when the focus comes back to it.
        DiscardTyping();
    }
}

void ProfilePage::settleAbove() {
    if (focus == kRowLegs + 1) focus = kRowStamina;
    else if (focus == kRowStamina - 1) focus = kRowLegs;
}

void ProfilePage::settleBelow() {
    if (focus == kRowSpeed + 1) focus = kRowProceed;
    else if (focus == kRowProceed - 1) focus = kRowSpeed;
}

bool ProfilePage::leave() const {
    if (go < 0) {
        screen = ProfileExitScreen();
        plat::playSound(sMenuBack);
        return true;
    }
    plat::playSound(sMenuGo);
    StoreProfile(saver);
    if (focus == kRowProceed) {
        screen = kScreenStyle;
    } else if (focus == kRowSave) {
        // Where nothing can be saved at all, the title said so and the page goes on.
        if (!Save() && UserFolderKept()) return false;
        screen = ProfileExitScreen();
    }
    return true;
}

void ProfilePage::draw() {
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gFrame3, wide(208), 272);
    DrawPicture(gFrame4, kAttributePanelX, 264);
    DrawPicture(gHeader3, wide(400), 24);
    DrawStatusStrip();
    DrawCostumeDoll(tempHead1, tempBody1, tempLegs1, kDollX, kDollY);

    setfont(font3);
    DrawShadowed({kNameX, 180, tempName.substr(0, kNameShown), RowShade(focus == kRowName)});
    setfont(font1);
    if (focus == kRowName) DrawShadowed({kNameX, 205, "(Edit name)", kHelpGrey});
    const ShadowedText appearance[] = {
        {kNameX, 240, "APPEARANCE", RowShade(focus >= kRowHead && focus <= kRowLegs)},
        {kLabelX, 270, "HEAD:", RowShade(focus == kRowHead)},
        {kLabelX, 300, "BODY:", RowShade(focus == kRowBody)},
        {kLabelX, 330, "LEGS:", RowShade(focus == kRowLegs)},
    };
    DrawShadowed(appearance);
    settleAbove();

    std::vector<ShadowedText> rows;
    for (const ValueRow& a : kAttributes)
        rows.push_back({kColumnX, a.y, a.label + std::to_string(*a.value), RowShade(focus == a.row)});
    DrawShadowed(rows, 0, 0);
    settleBelow();
    const ShadowedText exits[] = {
        {kColumnX, kProceedY, "PROCEED TO STYLE >>>", RowShade(focus == kRowProceed)},
        {kColumnX, kSaveY, "SAVE CHANGES & EXIT", RowShade(focus == kRowSave)},
    };
    DrawShadowed(exits, 0, 0);

    if (InCareer() && focus >= kRowStamina - 1 && focus <= kRowSpeed)
        DrawShadowed({kPointsX, 180, std::to_string(points - pntsSpent) + " Points Remaining", kPointsYellow});
    if (InCareer() && playslot >= 1 && playslot <= kCareerSlots && stage[playslot] > 1)
        DrawShadowed({kNameX, 385, "Take this opportunity to update your gimmick!", kWhite});
    DrawHelpLine(
        "UP/DOWN=Select option, LEFT/RIGHT=Adjust value, RETURN/BUTTON1=Proceed, SPACE/BUTTON2=Random, ESC=Exit");
    color(255, 255, 255);
}

void CreateProfile() {
    ProfilePage page;
    page.open();
    for (;;) {
        // The name takes one edit a frame, after the frame's ticks.
        RunMenuFrames([&](const MenuKeys& keys) { page.tick(keys); },
                      [&] {
                          page.typeName();
                          page.draw();
                      },
                      QuitRule::OpenExitScreen);
        if (page.leave()) return;
        // The save did not land: the page goes on with its edits, and its leave keys wait
        // again, so that a Return still held does not try at once.
        OpenScreen();
    }
}
