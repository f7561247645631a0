/*
 * Runs the career menu as a single screen object. Open puts the focus on slot 1 and clears
 * anything left pending. Each frame, tick reads the keys to move the focus, erase a slot or ask
 * for a new wrestler, and draw paints the slots and hints from that same state. Leave then turns
 * go and createNew into the next screen number. CareerMenu calls them in that order.
 */
#include "career/career_menu.h"

#include "career/career_slots.h"
#include "frontend/profile_card.h"
#include "platform/audio.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/image_catalogue.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/sound_catalogue.h"
#include "storage/progress_file.h"

namespace {
constexpr Shade kSlotFill{0, 0, 30};
constexpr Shade kSlotEdge{100, 100, 100};
constexpr int kSlotLeft = 300, kSlotWidth = 200, kSlotHeight = 30;
constexpr int kSlotTop = 235, kSlotStep = 50, kSlotTextDrop = 15;
constexpr int kHintY = 455, kHintStep = 25;

// Zero or below counts as empty, and the hint about an unreadable career is drawn only when this
// test holds.
bool FocusedSlotEmpty() { return player[playslot] <= 0; }
}  // namespace

// The held check comes first, so an unreadable slot never shows a name; a wrestler number outside
// 1..kRosterSize-1 reads as EMPTY instead of indexing charName out of range.
std::string CareerSlotLine(int s) {
    const std::string number = std::to_string(s) + ". ";
    if (CareerSlotHeld(s)) return number + "CANNOT BE READ";
    const int c = player[s];
    if (c <= 0 || c >= kRosterSize) return number + "EMPTY";
    return number + charName[c] + " (Round " + std::to_string(stage[s]) + ")";
}

// The second test keeps no_chars + 1, the entry that leave gives the editor as saver, inside the
// roster arrays.
bool RosterHasRoom() { return no_chars < charlimit && no_chars + 1 < kRosterSize; }

// Every visit starts on slot 1 with finalStarted cleared, so a final begun earlier is not taken
// later as just won.
void CareerMenuScreen::open() {
    OpenScreen();
    playslot = 1;
    repeat = {};
    createNew = false;
    finalStarted = 0;
    creatingFor = 0;
}

void CareerMenuScreen::tick(const CareerKeys& keys) {
    repeat.tick();
    CountScreenTick();
    ReadLeaveKeys(keys.menu);
    // N counts only while no leave has been chosen, once the leave delay has passed, on an empty
    // focused slot, and while the roster has room; it then leaves through go = 1.
    if (go == 0 && LeaveKeysOpen() && keys.newWrestler && FocusedSlotEmpty() && RosterHasRoom()) {
        createNew = true;
        go = 1;
    }
    // The slot keys do not wait for the leave delay: only Esc and Return do.
    if (repeat.ready()) {
        StepFocus(playslot, keys.menu, repeat);
        // Wrapped before the erase, so the erase always lands on a slot in 1..kCareerSlots.
        playslot = WrapValue(playslot, 1, kCareerSlots);
        if (keys.erase) {
            // Erasing a slot that could not be read is the player's own word over it.
            LetCareerSlotGo(playslot);
            EmptyCareerSlot(playslot);
            plat::playSound(sTrash);
            repeat.hold();
        }
    }
    // Wrapped again on ticks the repeat counter holds back, so the slot that draw and leave read
    // stays in range.
    playslot = WrapValue(playslot, 1, kCareerSlots);
}

void CareerMenuScreen::leave() const {
    // A negative go returns to the title with the back sound.
    if (go < 0) {
        screen = kScreenTitles;
        plat::playSound(sMenuBack);
        return;
    }
    plat::playSound(sMenuGo);
    if (createNew) {
        // The editor's profile page makes the wrestler; its save, by way of the style
        // page, leads to the tournament browser, which takes him into the slot.
        game = 1;
        // The next roster entry, already checked by RosterHasRoom; creatingFor keeps the slot for
        // the browser to fill.
        saver = no_chars + 1;
        creatingFor = playslot;
        screen = kScreenProfile;
        return;
    }
    // A slot in use opens its tournament, and an empty one opens the wrestler selection.
    screen = player[playslot] > 0 ? kScreenTournament : kScreenWrestlers;
}

void CareerMenuScreen::draw() const {
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gHeader5, wide(400), 24);
    DrawStatusStrip();
    if (player[playslot] > 0) DrawWrestler(player[playslot]);
    setfont(font1);
    for (int s = 1; s <= kCareerSlots; ++s) {
        // Rows step down from kSlotTop: slot 1 sits at 285 and slot 3 at 385.
        const int top = kSlotTop + kSlotStep * s;
        color(kSlotFill.r, kSlotFill.g, kSlotFill.b);
        // Filled first and then outlined, with the focused slot's edge and text in white.
        Rect(wide(kSlotLeft), top, wide(kSlotWidth), kSlotHeight, 1);
        const Shade edge = s == playslot ? kWhite : kSlotEdge;
        color(edge.r, edge.g, edge.b);
        Rect(wide(kSlotLeft), top, wide(kSlotWidth), kSlotHeight, 0);
        DrawText(wide(400), top + kSlotTextDrop, CareerSlotLine(s), edge);
    }
    if (FocusedSlotEmpty()) {
        const bool held = CareerSlotHeld(playslot);
        if (held) DrawShadowed({wide(400), kHintY, "This career could not be read, and is kept as it stands.", kWhite});
        const std::string choose =
            RosterHasRoom() ? "RETURN=Choose a wrestler, N=Create a new one" : "RETURN=Choose a wrestler";
        // When the unreadable line takes kHintY, the choice line drops one kHintStep below it, to
        // 480.
        DrawShadowed({wide(400), held ? kHintY + kHintStep : kHintY,
                      held ? choose + ": a new career replaces it" : choose, kHelpGrey});
    }
    DrawHelpLine("UP/DOWN=Select slot, DELETE=Erase, RETURN/BUTTON1=Proceed, ESC=Exit");
    // Leaves the draw colour white for whatever draws after the menu.
    color(255, 255, 255);
}

void CareerMenu() {
    CareerMenuScreen menu;
    menu.open();
    // Calls tick and draw each frame until the loop ends under the exit-screen quit rule; leave
    // then sets the next screen.
    RunMenuFrames([&](const CareerKeys& keys) { menu.tick(keys); }, [&] { menu.draw(); },
                  QuitRule::OpenExitScreen, ReadCareerKeys);
    menu.leave();
}
