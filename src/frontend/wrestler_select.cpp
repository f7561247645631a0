#include "frontend/wrestler_select.h"

#include <string>
#include <vector>

#include "frontend/profile_card.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/image_catalogue.h"
#include "state/match_settings.h"
#include "state/options.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/selection_grid.h"
#include "state/slot_figure.h"
#include "state/sound_catalogue.h"
#include "storage/wrestler_file.h"

namespace {

constexpr int kRandomPause = 6;

// Pick colours, by pick state + 1: not picked, computer, keyboard, gamepad.
constexpr Shade kPickShades[] = {{175, 175, 175}, {255, 0, 0}, {0, 0, 255}, {155, 0, 155}};
constexpr const char* kMethodNames[] = {"COM", "Keyboard", "Gamepad"};
// The legend's gamepad swatch and name while no pad is plugged in.
constexpr float kNotOfferedAlpha = 0.3f;
constexpr Shade kNotOfferedGrey{110, 110, 110};
// "PROCEED" once the grid is full, and while it is not: a light red that reads on the
// navy band, where pure red was hardly seen.
constexpr Shade kProceedReady{0, 255, 0}, kProceedWaiting{255, 110, 110};

// The gamepad is offered only while one is plugged in: a wrestler given to a pad nobody
// holds would stand still, and the entrances would wait for him for good.
bool PadConnected() { return plat::joyCount() > 0; }

bool InRoster(int character) { return character >= 0 && character < kRosterSize; }

int PickOf(int character) { return InRoster(character) ? charSelected[character] : kNotPicked; }

}  // namespace

bool SelectionPage::onCell() const { return focus >= 1 && focus <= no_slots; }

void SelectionPage::open(int pageKind) {
    plat::setClearColor(0, 0, 0);
    kind = pageKind;
    if (game == 1) no_wrestlers = 1;
    focus = 1;
    no_plays = no_wrestlers + no_refs;
    first = kind == 0 ? 1 : no_wrestlers + 1;
    last = kind == 0 ? no_wrestlers : no_wrestlers + no_refs;
    no_slots = no_chars;
    for (int i = 1; i <= no_chars; ++i) {
        slotChar[i] = i;
        charSelected[i] = kNotPicked;
    }
    for (int s = first; s <= last; ++s) {
        pChar[s] = 0;
        pControl[s] = 0;
    }
    picks = 0;
    repeat = {};
    go = 0;
    gotim = 0;
}

void SelectionPage::cyclePick(int c) {
    if (charSelected[c] == kNotPicked) {
        for (int s = first; s <= last; ++s) {
            if (pChar[s] == 0) {
                pChar[s] = c;
                break;
            }
        }
    }
    if (full() && charSelected[c] == kNotPicked) return;
    ++charSelected[c];
    if (charSelected[c] == 1 && keysSelected == 1) charSelected[c] = 2;
    if (charSelected[c] == 2 && (padSelected == 1 || !PadConnected())) charSelected[c] = kNotPicked;
}

void SelectionPage::jumpToRandomCell() {
    // Mostly the player wants someone not yet in the match: choose among those first.
    std::vector<int> free;
    for (int i = 1; i <= no_slots; ++i)
        if (PickOf(slotChar[i]) == kNotPicked) free.push_back(i);
    if (!free.empty()) focus = free[Rand(0, int(free.size()) - 1)];
    else if (no_slots > 0) focus = Rand(1, no_slots);
}

void SelectionPage::tick(const MenuKeys& keys) {
    repeat.tick();
    const bool keysOpen = CountScreenTick();
    const bool career = game == 1;
    if (keysOpen) {
        if (keys.back) go = -1;
        if (keys.proceed) {
            if (!career && focus == 0 && full()) go = 1;
            if (career && onCell()) {
                // The career page takes the focused wrestler at once, under computer control.
                const int c = slotChar[focus];
                charSelected[c] = 0;
                pChar[first] = c;
                player[playslot] = c;
                go = 1;
            }
        }
    }
    keysSelected = 0;
    padSelected = 0;
    for (int c = 1; c <= no_chars; ++c) {
        if (charSelected[c] == 1) keysSelected = 1;
        if (charSelected[c] == 2) padSelected = 1;
    }
    if (kind == 1) {
        for (int s = 1; s <= no_wrestlers; ++s) {
            if (pControl[s] == kKeyboardControl) keysSelected = 1;
            if (pControl[s] == kPadControl) padSelected = 1;
        }
    }
    if (career) {
        keysSelected = 1;
        padSelected = 1;
    }
    if (repeat.ready() && keysOpen) {
        if (!career) {
            for (bool vertical : {keys.up, keys.down}) {
                if (vertical && full() && focus >= 1) {
                    focus = 0;
                    repeat.hold();
                }
            }
        }
        if (keys.left) {
            --focus;
            repeat.hold();
        }
        if (keys.right) {
            ++focus;
            repeat.hold();
        }
        if (keys.space) {
            repeat.hold(kRandomPause);
            if (full()) focus = 0;
            else jumpToRandomCell();
        }
        if (keys.proceed && !career && onCell()) {
            repeat.hold();
            cyclePick(slotChar[focus]);
        }
    }
    if (full()) focus = focus < 0 ? no_slots : focus > no_slots ? 0 : focus;
    else focus = WrapValue(focus, 1, no_slots);
    // The cycle comes round to not picked before the count, so a character just let go
    // is not counted (and shown) as picked for one more frame.
    if (onCell() && charSelected[slotChar[focus]] > 2) charSelected[slotChar[focus]] = kNotPicked;
    picks = 0;
    for (int c = 1; c <= no_chars; ++c) {
        if (charSelected[c] >= 0) {
            ++picks;
            if (career) player[playslot] = c;
        }
    }
    for (int s = first; s <= last; ++s) {
        if (PickOf(pChar[s]) == kNotPicked) pChar[s] = 0;
        pControl[s] = pChar[s] == 0 ? 0 : charSelected[pChar[s]];
    }
}

void SelectionPage::leave() const {
    plat::playSound(go < 0 ? sMenuBack : sMenuGo);
    if (game == 1) {
        if (go < 0) {
            player[playslot] = 0;
            screen = kScreenCareerMenu;
        } else {
            saver = player[playslot];
            screen = kScreenTournament;
        }
        return;
    }
    if (kind == 0) screen = go < 0 ? kScreenMatchSetup : kScreenReferees;
    else if (go < 0) screen = kScreenWrestlers;
    else screen = teams == 0 ? kScreenMatch : kScreenTeams;
}

namespace {

// The card with its panel: where the focus holds no one ("PROCEED"), none is drawn.
void DrawCard(int c, int kind) {
    DrawPicture(gProfile, 238, 145);
    if (kind == 0 && InRoster(charManager[c]) && charManager[c] > 0 && optManagers == 1 && no_wrestlers <= 10)
        DrawPicture(gPortraits, 292, 135, HeadCell(charHead2[charManager[c]]));
    DrawCardFace(c, HeadCell(kind == 0 ? charHead1[c] : charHead3[c]));
}

void DrawLegend() {
    setfont(font4);
    for (int n = 0; n < 3; ++n) {
        const Shade s = kPickShades[n + 1];
        const bool offered = n != kPadControl || PadConnected();
        color(s.r, s.g, s.b);
        if (!offered) plat::setAlpha(kNotOfferedAlpha);
        Rect(wide(550), 100 + 20 * n, wide(100), 15, 1);
        plat::setAlpha(1.0f);
        DrawText(wide(600), 109 + 20 * n, offered ? kMethodNames[n] : "No gamepad", offered ? kRowGrey : kNotOfferedGrey);
    }
}

// The World champion's belt as a 24-wide badge in the empty right end of his cell, after
// his head: the championship banner shows the same picture at its own size, and anything
// wider at the cell's left end reached over his own head and into the cell before.
constexpr float kBeltBadgeWidth = 24;
constexpr int kBeltX = 47, kBeltY = 22;   // from the cell's top-left corner, 800-wide layout
void DrawChampionsBelt(int cell) {
    const int w = plat::imageWidth(gBigBelt1);
    if (w <= 0) return;
    const float scale = kBeltBadgeWidth / static_cast<float>(w);
    plat::drawImageEx(gBigBelt1, float(wide(float(slotX[cell] + kBeltX))), float(slotY[cell] + kBeltY), 0, scale, scale);
}

}  // namespace

void SelectionPage::draw() const {
    const bool career = game == 1;
    const Shade flicker = FlickerShade();
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gSelection, wide(400), 370);
    DrawPicture(gHeader2, wide(400), 24);
    DrawStatusStrip();
    if (onCell()) DrawCard(slotChar[focus], kind);
    if (!career) DrawLegend();
    for (int i = 1; i <= no_slots; ++i) {
        const int c = slotChar[i];
        const Shade box = kPickShades[StopValue(PickOf(c), kNotPicked, 2) + 1];
        color(box.r, box.g, box.b);
        Rect(wide(float(slotX[i])), slotY[i], wide(kGridBoxWidth), kGridBoxHeight, 1);
        const Shade edge = i == focus ? flicker : Shade{100, 100, 100};
        color(edge.r, edge.g, edge.b);
        Rect(wide(float(slotX[i])), slotY[i], wide(kGridBoxWidth), kGridBoxHeight, 0);
        DrawPicture(gSelect, wide(float(slotX[i] + 25)), slotY[i] + 15, HeadCell(charHead1[c]));
        if (!career && c == champWorld) DrawChampionsBelt(i);
    }
    if (!career) {
        setfont(font1);
        const std::string count = std::to_string(picks) + "/" + std::to_string(size()) +
                                  (kind == 0 ? " Wrestlers" : " Referees");
        DrawText(50, 550, count, kWhite, 0, 1);
        const Shade proceed = focus == 0 ? flicker : full() ? kProceedReady : kProceedWaiting;
        DrawShadowed({wide(400), 550, "PROCEED", proceed});
    }
    DrawHelpLine(career ? "DIRECTION=Select character, RETURN/BUTTON1=Proceed, SPACE/BUTTON2=Random, ESC=Exit"
                        : "DIRECTION=Select character, RETURN/BUTTON1=Cycle control method, "
                          "SPACE/BUTTON2=Random, ESC=Exit");
}

void WrestlerSetup(int referees) {
    Load();   // the grid shows the stored roster, records written since the last read included
    SelectionPage page;
    page.open(referees);
    RunMenuFrames([&](const MenuKeys& keys) { page.tick(keys); }, [&] { page.draw(); },
                  QuitRule::OpenExitScreen);
    page.leave();
}
