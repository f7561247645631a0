/*
 * Runs the style page. open loads the strips and working copies, and each tick reads the keys,
 * wraps every value into its row's range and poses the preview figures. draw sizes panels to the
 * row text and stacks the figures by layer. leave either restores the stats and goes back, or
 * stores and saves; CreateStyle keeps the page running while a save fails and the folder still
 * stands.
 */
#include "frontend/style_editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "anim/anims.h"
#include "frontend/editor_fields.h"
#include "frontend/editor_state.h"
#include "frontend/style_rows.h"
#include "moves/standing_moves.h"
#include "platform/audio.h"
#include "shell/outline.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/frame_table.h"
#include "state/image_catalogue.h"
#include "state/roster.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/sound_catalogue.h"
#include "state/sprite_composition.h"
#include "storage/folders.h"
#include "storage/wrestler_file.h"

namespace {

// These are the slot indices of the two preview figures in the match's per-wrestler arrays.
constexpr int kFigure = 1, kPartner = 2;
constexpr float kFigureX = 220, kPartnerX = 250, kFigureY = 150;
constexpr int kPoseCycle = 50, kFirstFrameTicks = 25;
constexpr int kPreviewPower = 1000;   // the figure never fails a move for want of strength
constexpr int kPreviewWrench = 100;
constexpr int kLowestLayer = -5, kHighestLayer = 5;
constexpr int kWeaponRow = 7;
constexpr Shade kNoticeRed{200, 0, 0};
constexpr Shade kShadow = kBlack;
// Below the header, where a failed save's notice hangs on this page.
constexpr int kSaveNoticeTop = 52;
// These are the start stand and run styles for an entry that never had a style; its other rows are
// drawn at random.
constexpr int kNewStand = 2, kNewRun = 1;
constexpr int kThemePreviewPitchLo = 5000;

int W(int x) { return wide(float(x)); }

// Flips at once, so the line is on screen before the slow step that follows it.
void Notice(const char* line) {
    setfont(font3);
    DrawText(wide(400) + 1, 301, line, kShadow);
    DrawText(wide(400), 300, line, kNoticeRed);
    color(255, 255, 255);
    plat::flip();
}

// Row r's working copy is StyleFields()[r - 1], so r must be 1..kStyleRows.
int Value(int row) { return *StyleFields()[std::size_t(row - 1)].temp; }
int& ValueRef(int row) { return *StyleFields()[std::size_t(row - 1)].temp; }

// Draws only the parts on `layer`, so the caller's sweep from lowest to highest layer stacks them.
// A pDir of 1 mirrors the figure, and legs frames past kLastLegsCell are not drawn.
void DrawFigure(int s, plat::Image head, plat::Image body, plat::Image legs, int layer) {
    const float facing = pDir[s] == 1 ? -1.0f : 1.0f;
    // The figures stand in the 800-wide layout's place; the wide modes move them with it.
    const float shift = float(W(int(kFigureX)) - int(kFigureX));
    if (pHeadZ[s] == layer) plat::drawImageEx(head, pHeadX[s] + shift, pHeadY[s], pHeadF[s], facing, 1.0f);
    if (pBodyZ[s] == layer) plat::drawImageEx(body, pBodyX[s] + shift, pBodyY[s], pBodyF[s], facing, 1.0f);
    if (pLegsZ[s] == layer && pLegsF[s] <= kLastLegsCell)
        plat::drawImageEx(legs, pLegsX[s] + shift, pLegsY[s], pLegsF[s], facing, 1.0f);
}

constexpr int kMoveColumn = 420;
constexpr int kPanelMargin = 14;

// A panel stretched across, so the longest label of its column (the move column, or the
// two style columns left of it) stays inside it, whatever the names it shows.
void DrawPanelAround(plat::Image panel, const std::vector<ShadowedText>& rows, bool moveColumn, int y) {
    if (panel == 0) return;
    int left = 0, right = 0;
    bool any = false;
    for (const ShadowedText& t : rows) {
        if ((t.x >= W(kMoveColumn)) != moveColumn) continue;
        const int end = t.x + plat::textWidth(t.text);
        left = any ? std::min(left, t.x) : t.x;
        right = any ? std::max(right, end) : end;
        any = true;
    }
    if (!any) return;
    const int width = right - left + 2 * kPanelMargin;
    const float scale = std::max(1.0f, float(width) / float(plat::imageWidth(panel)));
    const float centre = moveColumn ? float(left - kPanelMargin) + float(plat::imageWidth(panel)) * scale / 2
                                    : float(right + kPanelMargin) - float(plat::imageWidth(panel)) * scale / 2;
    plat::drawImageEx(panel, centre, float(y), 0, scale, 1.0f);
}

}  // namespace

bool MoveScripted(int id) {
    return id > 0 && HasMoveBlock(id);
}

void StylePage::open() {
    setfont(font3);
    Outline("Please Wait.", wide(400), 300, 0, 0, 0, 200, 0, 0);
    plat::flip();
    head = LoadHeadStrip(charHead1[saver]);
    body = LoadBodyStrip(charBody1[saver]);
    legs = LoadLegsStrip(charLegs1[saver]);
    arena = std::make_unique<PreviewArena>();
    pChar[kFigure] = pChar[kPartner] = saver;
    pX[kFigure] = wX[kFigure] = kFigureX;
    pX[kPartner] = wX[kPartner] = kPartnerX;
    pY[kFigure] = pY[kPartner] = kFigureY;
    pZ[kFigure] = pZ[kPartner] = 0;
    // An entry with a stand style keeps its stored rows; one without gets one random draw for each
    // of rows 1..45.
    if (charStandStyle[saver] > 0) {
        FetchStyle(saver);
    } else {
        for (int row = 1; row <= kStyleRows; ++row) RandomMoves(row);
        tempStandStyle = kNewStand;
        tempRunStyle = kNewRun;
        tempWeapon = 0;
    }
    OpenScreen();
    focus = 1;
    repeat = {};
    poseTim = 0;
    talkingFace = 0;
}

// Hidden rows are passed over in the step's direction: down from 6 lands on 8, and up from 15
// passes 14 and 13 to reach 12. The loop stops once focus leaves 1..45, and WrapValue then handles
// it.
void StylePage::stepFocus(int step) {
    focus += step;
    // The rows the page does not show are passed over at once.
    while (focus >= 1 && focus < kStyleSaveRow && HiddenStyleRow(focus)) focus += step;
    focus = WrapValue(focus, 1, kStyleSaveRow);
    repeat.hold();
}

void StylePage::keepInRange() {
    for (int row = 1; row <= kStyleRows; ++row) {
        const StyleRow& r = StyleRowAt(row);
        if (r.lo <= r.hi) ValueRef(row) = WrapValue(Value(row), r.lo, r.hi);
    }
}

void StylePage::tick(const MenuKeys& keys) {
    repeat.tick();
    CountScreenTick();
    // Leaving needs LeaveKeysOpen as well as the repeat. Esc leaves without saving, while Return
    // saves only on SAVE & EXIT.
    if (LeaveKeysOpen() && repeat.ready()) {
        if (keys.back) go = -1;
        if (keys.proceed && focus == kStyleSaveRow) go = 1;
    }
    if (repeat.ready()) {
        // Return on any other row jumps to SAVE & EXIT and holds the repeat, so a second press is
        // needed to save.
        if (keys.proceed && focus != kStyleSaveRow) {
            focus = kStyleSaveRow;
            repeat.hold();
        }
        if (keys.up) stepFocus(-1);
        if (keys.down) stepFocus(1);
        for (const int step : {keys.left ? -1 : 0, keys.right ? 1 : 0}) {
            if (step == 0 || focus == kStyleSaveRow) continue;
            // Left and right never change the weapon row, which only Space redraws. Holding both
            // keys steps -1 and then +1.
            if (focus != kWeaponRow) ValueRef(focus) += step;
            repeat.hold();
        }
        if (keys.space) {
            RandomMoves(focus);
            repeat.hold();
        }
    }
    keepInRange();
    preview();
}

void StylePage::preview() {
    pDir[kFigure] = 0;
    PosePair pose = StandPair();
    const StyleRow& row = StyleRowAt(focus);
    // Move rows have no pose function, so they keep the stand pair.
    if (focus <= kStyleRows && row.pose) pose = row.pose(Value(focus));
    // poseTim runs 0..50: the first frame shows for the 26 values 0..25, and the second frame for
    // the 25 values after them.
    if (++poseTim > kPoseCycle) poseTim = 0;
    pFrame[kFigure] = poseTim <= kFirstFrameTicks ? pose.first : pose.second;
    const int move = onMoveRow() ? row.move(Value(focus)) : 0;
    // A scripted move starts from fixed places with the figures facing each other, strength, skill
    // and agility at 1000 and the partner grappled. Anims then steps it once, and each figure's
    // world x is copied into its drawn x.
    if (MoveScripted(move)) {
        pInitX[kFigure] = kFigureX;
        pInitY[kFigure] = kFigureY;
        pInitZ[kFigure] = 0;
        pInitDir[kFigure] = 0;
        pInitX[kPartner] = kPartnerX;
        pInitY[kPartner] = kFigureY;
        pInitDir[kPartner] = 1;
        attStr[kFigure] = attSkl[kFigure] = attAgl[kFigure] = kPreviewPower;
        pGrappling[kFigure] = kPartner;
        pWrenchTim[kFigure] = kPreviewWrench;
        pAnim[kFigure] = move;
        Anims(kFigure);
        pX[kFigure] = wX[kFigure];
        pX[kPartner] = wX[kPartner];
    } else {
        // A move without its script yet: the two stand face to face.
        pX[kFigure] = kFigureX;
        pX[kPartner] = kPartnerX;
        pDir[kPartner] = 1;
        pFrame[kPartner] = pose.first;
    }
    ComposePreviewSprite(kFigure, talkingFace, tempHeel);
    if (onMoveRow()) ComposePreviewPartner(kPartner);
}

void StylePage::close() {
    // Each strip is zeroed after it is freed, so a second call frees nothing.
    for (plat::Image* strip : {&head, &body, &legs}) {
        if (*strip != 0) plat::freeImage(*strip);
        *strip = 0;
    }
    arena.reset();
}

bool StylePage::leave() {
    Notice("Saving.");
    if (go < 0) {
        close();
        plat::playSound(sMenuBack);
        screen = kScreenProfile;
        // Going back restores popularity and the four other stats from their orig values and saves
        // nothing.
        charPop[saver] = origPop;
        charEnd[saver] = origEnd;
        charStr[saver] = origStr;
        charSkl[saver] = origSkl;
        charAgl[saver] = origAgl;
        return true;
    }
    plat::playSound(sMenuGo);
    StoreStyle(saver);
    // Where nothing can be saved at all, the title said so and the page goes on.
    if (!Save() && UserFolderKept()) return false;
    close();
    screen = game == 1 ? kScreenTournament : kScreenEditorGrid;
    return true;
}

void StylePage::draw() const {
    plat::cls();
    DrawMenuBackdrop();
    setfont(font1);
    std::vector<ShadowedText> rows;
    for (int r = 1; r <= kStyleRows; ++r) {
        const StyleRow& row = StyleRowAt(r);
        if (!row.label) continue;
        rows.push_back({W(row.x), row.y, row.label + row.shown(Value(r)), RowShade(r == focus)});
    }
    rows.push_back({W(kMoveColumn), 510, "SAVE & EXIT", RowShade(focus == kStyleSaveRow)});
    DrawPanelAround(gFrame6, rows, false, 339);
    DrawPanelAround(gFrame5, rows, true, 340);
    DrawPicture(gHeader3, wide(400), 24);
    DrawStatusStrip();
    for (int layer = kLowestLayer; layer <= kHighestLayer; ++layer) {
        DrawFigure(kFigure, head, body, legs, layer);
        if (onMoveRow()) DrawFigure(kPartner, head, body, legs, layer);
    }
    setfont(font1);
    DrawShadowed(rows, 0, 0);
    DrawHelpLine(
        "UP/DOWN=Select option, LEFT/RIGHT=Adjust value, RETURN/BUTTON1=Proceed, SPACE/BUTTON2=Random, ESC=Exit");
    // The rows reach down to SAVE & EXIT: a failed save's notice stands below the header,
    // over the preview, and leaves the row it reports on in sight.
    HangSaveNoticeFrom(kSaveNoticeTop);
    color(255, 255, 255);
}

void CreateStyle() {
    StylePage page;
    page.open();
    for (;;) {
        RunMenuFrames([&](const MenuKeys& keys) { page.tick(keys); }, [&] { page.draw(); },
                      QuitRule::OpenExitScreen);
        if (page.leave()) return;
        // The save did not land: the page goes on with its edits, and its leave keys wait
        // again, so that a Return still held does not try at once.
        OpenScreen();
    }
}

int PlayTheme() {
    // A theme below 0 wraps to no_themes, and one above no_themes wraps to 0; the pitch is held to
    // 5000..kPitchHi.
    tempTheme = tempTheme < 0 ? no_themes : tempTheme > no_themes ? 0 : tempTheme;
    tempPitch = std::clamp(tempPitch, kThemePreviewPitchLo, kPitchHi);
    plat::stopChannel(chSong);
    chSong = plat::playSound(sTheme[tempTheme]);
    return 0;
}
