/*
 * Draws a roster character's profile card, or the card of a new entry. DrawWrestler adds the panel
 * and the ring portrait, then calls DrawCardFace, which draws the portrait, the texts, the record
 * and the champion mark. DrawNewWrestlerCard fills the same texts from the record fields' starting
 * values. Both paths end in the local DrawCardTexts, which draws each text twice: a black copy one
 * pixel down and right, then the coloured copy over it, so the first copy shows as a shadow.
 */
#include "frontend/profile_card.h"

#include <string>

#include "frontend/menu_kit.h"
#include "state/image_catalogue.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/roster_record.h"

// Head numbers count from 1 and strip cells from 0, so head 3 gives cell 2, and head 0 or below
// gives -1.
int HeadCell(int head) { return head >= 1 ? head - 1 : -1; }

namespace {
constexpr int kAttributes = 5;

void DrawCardTexts(const std::string& name, const int (&values)[kAttributes]) {
    const char* const labels[] = {"Fans:", "Stamina:", "Power:", "Technique:", "Speed:"};
    // Technique's label sits one pixel further left than the others.
    const int labelX[] = {112, 112, 112, 111, 112};
    setfont(font3);
    DrawText(171, 86, name, kBlack);
    setfont(font1);
    for (int n = 0; n < 5; ++n) {
        DrawText(labelX[n], 104 + 16 * n, labels[n], kBlack, 0, 0);
        DrawText(203, 104 + 16 * n, std::to_string(values[n]), kBlack, 0, 0);
    }
    setfont(font3);
    DrawText(170, 85, name, {255, 10, 10});
    setfont(font1);
    for (int n = 0; n < 5; ++n) DrawText(labelX[n] - 1, 103 + 16 * n, labels[n], {30, 30, 30}, 0, 0);
    for (int n = 0; n < 5; ++n) DrawText(202, 103 + 16 * n, std::to_string(values[n]), {255, 180, 0}, 0, 0);
}

// Matches the record field whose array pointer is this very roster array and returns its new
// value; an array no field names gives 0.
int NewValueOf(const int* array) {
    for (const RecordField& f : RecordFields())
        if (f.array == array) return f.newValue;
    return 0;
}
}  // namespace

void DrawCardTexts(int c) {
    const int values[kAttributes] = {charPop[c], charEnd[c], charStr[c], charSkl[c], charAgl[c]};
    DrawCardTexts(charName[c], values);
}

void DrawNewWrestlerCard() {
    DrawPicture(gMystery, 292, 135);
    const int values[kAttributes] = {NewValueOf(charPop), NewValueOf(charEnd), NewValueOf(charStr),
                                     NewValueOf(charSkl), NewValueOf(charAgl)};
    DrawCardTexts(NewWrestlerEntry().name, values);
    color(255, 255, 255);
}

void DrawCardFace(int c, int portraitCell) {
    if (c < 0 || c >= kRosterSize) return;
    DrawPicture(gPortraits, 292, 135, portraitCell);
    DrawCardTexts(c);
    // Only characters below kRecordSize get the line of wins, draws and losses.
    if (c < kRecordSize) {
        DrawText(104, 198,
                 "Wins: " + std::to_string(charWin[c]) + " Draws: " + std::to_string(charDraw[c]) +
                     " Losses: " + std::to_string(charLose[c]),
                 kWhite, 0, 0);
    }
    if (c == champWorld) DrawPicture(gChamp, 356, 136);
    color(255, 255, 255);
}

void DrawWrestler(int c) {
    if (c < 0 || c >= kRosterSize) return;
    DrawPicture(gProfile, 238, 145);
    DrawCardFace(c, HeadCell(charHead1[c]));
}
