/*
 * Runs the editor grid. open loads the roster and lays out one box for each character, plus a last
 * box for a new entry. tick moves the focus around the wrapping grid, and Space marks a copy
 * source and then a target. leave then chooses the next screen: the titles on Esc, the copy screen
 * when go is 2, or otherwise the profile page of the focused box. draw shows the focused box's
 * card above the grid.
 */
#include "frontend/roster_grid.h"

#include <string>

#include "frontend/editor_state.h"
#include "frontend/profile_card.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "shell/screen_numbers.h"
#include "state/image_catalogue.h"
#include "state/roster.h"
#include "state/selection_grid.h"
#include "state/sound_catalogue.h"
#include "storage/roster_record.h"
#include "storage/wrestler_file.h"

namespace {
constexpr int kGridColumns = 9;
constexpr Shade kCellGrey{175, 175, 175};
constexpr Shade kCopyMark{255, 255, 0};
constexpr Shade kOutlineGrey{100, 100, 100};
}  // namespace

void RosterGrid::open() {
    Load();
    OpenScreen();
    // The extra slot past the characters is the "New" or "Full" box.
    no_slots = no_chars + 1;
    for (int i = 1; i <= no_chars; ++i) slotChar[i] = i;
    copysource = 0;
    copytarget = 0;
    // The focus goes back to saver when it is in range, and otherwise to the last box: with 20
    // characters and saver 0 the focus is 21.
    focus = saver > 0 && saver <= no_slots ? saver : no_slots;
    repeat = {};
}

void RosterGrid::tick(const MenuKeys& keys) {
    repeat.tick();
    if (!CountScreenTick()) return;
    // The leave keys are passed true only while no copy source is marked and the focus is at or
    // below charlimit.
    ReadLeaveKeys(keys, copysource == 0 && focus <= charlimit);
    if (!repeat.ready()) return;
    // Opposite directions held together cancel out; each one held still holds the counter.
    const struct {
        bool held;
        int step;
    } moves[] = {{keys.up, -kGridColumns}, {keys.down, kGridColumns}, {keys.left, -1}, {keys.right, 1}};
    for (const auto& move : moves) {
        if (!move.held) continue;
        focus += move.step;
        repeat.hold();
    }
    // Past either end of the whole grid the focus comes round to the other end.
    focus = WrapValue(focus, 1, no_slots);
    // Space acts only on a wrestler's box, never on the last box.
    if (!onWrestler() || !keys.space) return;
    repeat.hold();
    const int c = slotChar[focus];
    // The first Space marks the source. Space on a different wrestler sets the target and leads to
    // the copy screen. Space on the source again clears the marks.
    if (copysource == 0) {
        plat::playSound(sMic);
        copysource = c;
    } else if (copysource != c) {
        plat::playSound(sMic);
        copytarget = c;
        go = 2;
    } else {
        plat::playSound(sMenuBack);
        copysource = 0;
        copytarget = 0;
    }
}

void RosterGrid::leave() const {
    if (go < 0) {
        screen = kScreenTitles;
        plat::playSound(sMenuBack);
        return;
    }
    plat::playSound(sMenuGo);
    if (go == 2) {
        screen = kScreenCopy;
        return;
    }
    // Since open sets slotChar[i] = i, the box number is also the character number.
    saver = focus;
    // A new entry starts from a new wrestler's values; the profile and style pages then
    // keep its edits in the roster arrays until it is saved or the grid reloads.
    if (saver > no_chars) StoreEntry(saver, NewWrestlerEntry());
    setfont(font2);
    DrawShadowed({wide(400), 550, "Loading.", FlickerShade()});
    color(255, 255, 255);
    // The flip shows "Loading." at once, before the profile screen opens.
    plat::flip();
    screen = kScreenProfile;
}

void RosterGrid::draw(bool showFileName) const {
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gSelection, wide(400), 370);
    DrawPicture(gHeader3, wide(400), 24);
    DrawStatusStrip();
    // The "Full" box opens no one, so it shows no card: an empty one would be a blank.
    if (onWrestler() || focus <= charlimit) DrawPicture(gProfile, 238, 145);
    if (onWrestler()) {
        const int c = slotChar[focus];
        DrawPicture(gPortraits, 292, 135, HeadCell(charHead1[c]));
        DrawCardTexts(c);
    } else if (focus <= charlimit) {
        DrawNewWrestlerCard();
    }
    for (int i = 1; i <= no_slots; ++i) {
        const bool focused = i == focus;
        // i < no_slots keeps out the last box, whose slotChar entry open never sets.
        const bool marked = i < no_slots && copysource > 0 && slotChar[i] == copysource;
        const Shade fill = marked ? kCopyMark : kCellGrey;
        const int x = wide(float(slotX[i])), w = wide(kGridBoxWidth);
        color(fill.r, fill.g, fill.b);
        Rect(x, slotY[i], w, kGridBoxHeight, 1);
        const Shade edge = focused ? FlickerShade() : kOutlineGrey;
        color(edge.r, edge.g, edge.b);
        Rect(x, slotY[i], w, kGridBoxHeight, 0);
        setfont(font1);
        if (i < no_slots) {
            DrawPicture(gSelect, wide(float(slotX[i] + 25)), slotY[i] + 15, HeadCell(charHead1[slotChar[i]]));
        } else {
            const Shade pen = focused ? FlickerShade() : kRowGrey;
            // The last box is charlimit + 1, and so reads "Full", only when no_chars equals
            // charlimit; otherwise it reads "New".
            DrawText(wide(float(slotX[i] + 30)), slotY[i] + 17, i == charlimit + 1 ? "Full" : "New", pen);
        }
    }
    DrawHelpLine("DIRECTION=Select character, RETURN/BUTTON1=Proceed, SPACE/BUTTON2=Copy & Paste, ESC=Exit");
    if (showFileName && onWrestler()) {
        // A new grey is picked between 155 and 255 every frame, which makes the file name flicker.
        const int grey = int(plat::drawRnd(155, 255));
        setfont(font4);
        DrawText(85, 60, WrestlerFileName(focus), {grey, grey, grey});
    }
    color(255, 255, 255);
}

void CreateMenu() {
    RosterGrid grid;
    grid.open();
    RunMenuFrames([&](const MenuKeys& keys) { grid.tick(keys); },
                  [&] { grid.draw(VKeyDown(scan::D) != 0); }, QuitRule::OpenExitScreen);
    grid.leave();
}
