/*
 * Runs the copy screen between the grid's chosen source and target wrestlers. open resets the
 * focus and the repeat counter, tick reads the keys each frame, and leave acts on the choice once
 * the frame loop ends. copysource, copytarget and saver are shared with the grid. leave applies
 * the chosen row's three flags as copy calls and then saves with saver set to the target.
 */
#include "frontend/roster_copy.h"

#include "frontend/costume_doll.h"
#include "frontend/editor_fields.h"
#include "frontend/editor_state.h"
#include "frontend/profile_card.h"
#include "platform/audio.h"
#include "shell/screen_numbers.h"
#include "state/image_catalogue.h"
#include "state/roster.h"
#include "state/sound_catalogue.h"
#include "storage/wrestler_file.h"

namespace {

struct CopyChoice {
    const char* text;
    int y;
    bool profile, style, moves;
};
// Entry 0 is blank so that the focus number indexes the table directly; "Just copy the Style"
// copies the move set as well.
const CopyChoice kChoices[kCopyChoices + 1] = {
    {"", 0, false, false, false},
    {"Copy everything", 320, true, true, true},
    {"Just copy the Profile", 340, true, false, false},
    {"Just copy the Style", 360, false, true, true},
    {"Just copy the Move Set", 380, false, false, true},
    {"Cancel", 400, false, false, false},
};

// Where a wrestler in his ring attire stands: the point his figure is composed around.
constexpr int kDollY = 349;
void DrawCostume(int c, int x) { DrawCostumeDoll(charHead1[c], charBody1[c], charLegs1[c], x, kDollY); }

// Only entries 1 to no_chars count; 0 means no wrestler was chosen.
bool ValidEntry(int c) { return c >= 1 && c <= no_chars; }

}  // namespace

void CopyMenu::open() {
    OpenScreen();
    focus = 1;
    repeat = {};
    confirmReleased = false;
}

void CopyMenu::tick(const MenuKeys& keys) {
    repeat.tick();
    const bool confirm = keys.proceed || keys.space;
    // This is set before the screen-tick check, so a key let go while the screen is still opening
    // counts as released.
    if (!confirm) confirmReleased = true;
    // Until CountScreenTick allows it, no key sets go and the focus stays put.
    if (!CountScreenTick()) return;
    if (keys.back) go = -1;
    if (confirm && confirmReleased) go = 1;
    if (!repeat.ready()) return;
    StepFocus(focus, keys, repeat);
    focus = WrapValue(focus, 1, kCopyChoices);
}

void CopyMenu::leave() const {
    screen = kScreenEditorGrid;
    // None of these cases copies or saves. Esc leaves source and target as they were. A confirmed
    // Cancel clears both, and puts saver on the target when the target is a valid entry.
    if (go < 0 || focus == kCopyCancel || !ValidEntry(copysource) || !ValidEntry(copytarget)) {
        plat::playSound(sMenuBack);
        if (go > 0 && ValidEntry(copytarget)) saver = copytarget;
        if (go > 0) copysource = copytarget = 0;
        return;
    }
    // Choices 1 to 3 play the mic sound; choice 4, the move set alone, plays the back sound.
    plat::playSound(focus <= 3 ? sMic : sMenuBack);
    const CopyChoice& choice = kChoices[focus];
    if (choice.profile) CopyProfile(copysource, copytarget);
    if (choice.style) CopyStyle(copysource, copytarget);
    if (choice.moves) CopyMoveSet(copysource, copytarget);
    saver = copytarget;
    Save();
    copysource = 0;
    copytarget = 0;
}

void CopyMenu::draw() const {
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gHeader3, wide(400), 24);
    DrawStatusStrip();
    if (ValidEntry(copysource)) DrawCostume(copysource, 299);
    if (ValidEntry(copytarget)) DrawCostume(copytarget, 649);
    setfont(font1);
    for (int n = 1; n <= kCopyChoices; ++n) DrawText(wide(400), kChoices[n].y, kChoices[n].text, RowShade(n == focus));
    // The arrow row is dimmed while Cancel has the focus and flickers otherwise.
    DrawText(wide(400), 300, "> > > > > > > > > > > > >", focus == kCopyCancel ? Shade{55, 55, 55} : FlickerShade());
    DrawHelpLine("UP/DOWN=Select option, RETURN/BUTTON1=Proceed, ESC=Exit");
    color(255, 255, 255);
}

void CreateCopy() {
    CopyMenu menu;
    menu.open();
    RunMenuFrames([&](const MenuKeys& keys) { menu.tick(keys); }, [&] { menu.draw(); }, QuitRule::OpenExitScreen);
    menu.leave();
}
