/*
 * Holds the style page's 45 rows as one table. Each row carries its label, wrap range, layout
 * place and random range, plus functions that turn its value into the text shown after the label
 * and into either the preview's pose pair or the move it performs. Row 0 answers for any row
 * number out of range. The three unlabelled rows still get a random value when drawn.
 */
#include "frontend/style_rows.h"

#include "frontend/editor_fields.h"
#include "frontend/editor_state.h"
#include "platform/random.h"
#include "state/frame_numbers.h"
#include "state/move_catalogue.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

constexpr int kBeltStyles = 4;
// This is the first frame of every sell row's preview pair; the row's own value gives the second
// frame.
constexpr int kPunchedPose = 349;
// This is the weapon row, whose random draw goes up to weaps_available rather than to its own
// empty range.
constexpr int kWeaponRow = 7;   // the frame a sell's preview starts from

// Table look-ups held to the table, so a value not yet wrapped draws nothing odd.
int At(const int* table, int count, int v) { return v >= 0 && v <= count ? table[v] : 0; }

std::string Number(int v) { return std::to_string(v); }
std::string FaceOrHeel(int v) { return v == 1 ? "Heel" : "Face"; }
// Counts from the first sell frame: kFirstSellFrame shows as 0, and the frame after it shows as 1.
std::string SellNumber(int v) { return std::to_string(v - kFirstSellFrame); }
// Counts from one: kFirstPinFrame shows as 1.
std::string PinNumber(int v) { return std::to_string(v - (kFirstPinFrame - 1)); }
// An id of 0 or below, or one past the end of movName, shows as an empty name.
std::string MoveName(int id) { return id > 0 && id < int(std::size(movName)) ? movName[id] : ""; }
std::string SpecialName(int v) { return MoveName(SpecialMove(v)); }
std::string GrappleName(int v) { return MoveName(NormMove(v)); }
std::string HeadName(int v) { return MoveName(HeadMove(v)); }
std::string LegsName(int v) { return MoveName(LegsMove(v)); }

// Ignores its value: the preview shows the edited stand style.
PosePair Stand(int) { return StandPair(); }
// Pairs stance frame v with the frame two on; Still pairs it with the frame three on.
PosePair Run(int v) { return {At(Stance, no_stances, v), At(Stance, no_stances, v) + 2}; }
PosePair Still(int v) { return {At(Stance, no_stances, v), At(Stance, no_stances, v) + 3}; }
PosePair Belt(int v) { return {At(BeltStance, kBeltStyles, v), At(BeltStance, kBeltStyles, v) + 3}; }
// Punch and the other attack rows pair frame A with frame B from their own tables.
PosePair Punch(int v) { return {At(PunchFrameA, no_punches, v), At(PunchFrameB, no_punches, v)}; }
PosePair Kick(int v) { return {At(KickFrameA, no_kicks, v), At(KickFrameB, no_kicks, v)}; }
PosePair Big(int v) { return {At(BigFrameA, no_bigs, v), At(BigFrameB, no_bigs, v)}; }
PosePair Stomp(int v) { return {At(StompFrameA, no_stomps, v), At(StompFrameB, no_stomps, v)}; }
PosePair Crush(int v) { return {At(CrushFrameA, no_crushes, v), At(CrushFrameB, no_crushes, v)}; }
PosePair Sell(int v) { return {kPunchedPose, v}; }
// Uses one frame twice, so a pin's preview holds still.
PosePair Pin(int v) { return {v, v}; }
PosePair Taunt(int v) { return {At(TauntFrameA, no_taunts, v), At(TauntFrameB, no_taunts, v)}; }

constexpr int kNoRange = 1, kNone = 0;   // lo above hi: the weapon row has no range

// Pose rows take no move. Every move row is drawn at x 420, wraps and draws from 1 up to its
// count, and takes no pose.
#define POSE(label, lo, hi, x, y, rlo, rhi, shown, pose) {label, lo, hi, x, y, rlo, rhi, shown, pose, nullptr}
#define MOVE(label, hi, y, shown, move) {label, 1, hi, 420, y, 1, hi, shown, nullptr, move}

// Index 0 is an empty row, and rows 1..45 follow in page order. Rows 7, 13 and 14 are unlabelled,
// 15..23 are the sells, pin and taunts, and 24..45 are the move rows.
const StyleRow kRows[46] = {
    {},
    POSE("Style: ", 0, 1, 100, 250, 0, 1, FaceOrHeel, Stand),
    POSE("Run: ", 1, no_stances, 100, 265, 1, no_stances, Number, Run),
    POSE("Stand: ", 1, no_stances, 100, 280, 1, no_stances, Number, Stand),
    POSE("Special Run: ", 1, no_stances, 100, 295, 1, no_stances, Number, Run),
    POSE("Special Stand: ", 1, no_stances, 100, 310, 1, no_stances, Number, Still),
    POSE("Belt Carry: ", 1, kBeltStyles, 100, 325, 1, kBeltStyles, Number, Belt),
    POSE(nullptr, kNoRange, kNone, 0, 0, 0, 0, Number, Stand),   // drawn from weaps_available
    POSE("Punch: ", 1, no_punches, 100, 345, 1, no_punches, Number, Punch),
    POSE("Kick: ", 1, no_kicks, 100, 360, 1, no_kicks, Number, Kick),
    POSE("Big Attack: ", 1, no_bigs, 100, 375, 1, no_bigs, Number, Big),
    POSE("Stomp: ", 1, no_stomps, 100, 390, 1, no_stomps, Number, Stomp),
    POSE("Crush: ", 1, no_crushes, 100, 405, 1, no_crushes, Number, Crush),
    POSE(nullptr, 1, no_bigs, 0, 0, 1, no_bigs, Number, Big),
    POSE(nullptr, 1, no_crushes, 0, 0, 1, no_crushes, Number, Crush),
    POSE("Punched: ", kFirstSellFrame, kLastSellFrame, 250, 280, kFirstSellFrame, kLastSellFrame, SellNumber, Sell),
    POSE("Kicked: ", kFirstSellFrame, kLastSellFrame, 250, 295, kFirstSellFrame, kLastSellFrame, SellNumber, Sell),
    POSE("Unique Pin: ", kFirstPinFrame, kLastPinFrame, 250, 310, kFirstPinFrame, kLastPinFrame, PinNumber, Pin),
    POSE("Main Taunt: ", 1, no_taunts, 250, 330, 1, no_taunts, Number, Taunt),
    POSE("Left Taunt: ", 1, no_taunts, 250, 345, 1, no_taunts, Number, Taunt),
    POSE("Right Taunt: ", 1, no_taunts, 250, 360, 1, no_taunts, Number, Taunt),
    POSE("Up Taunt: ", 1, no_taunts, 250, 375, 1, no_taunts, Number, Taunt),
    POSE("Down Taunt: ", 1, no_taunts, 250, 390, 1, no_taunts, Number, Taunt),
    POSE("Special Taunt: ", 1, no_taunts, 250, 405, 1, no_taunts, Number, Taunt),
    MOVE("Special Move: ", no_specials, 150, SpecialName, SpecialMove),
    MOVE("Grappling Move A: ", no_moves, 170, GrappleName, NormMove),
    MOVE("Grappling Move A Up: ", no_moves, 185, GrappleName, NormMove),
    MOVE("Grappling Move A Down: ", no_moves, 200, GrappleName, NormMove),
    MOVE("Grappling Move A Left: ", no_moves, 215, GrappleName, NormMove),
    MOVE("Grappling Move A Right: ", no_moves, 230, GrappleName, NormMove),
    MOVE("Grappling Move B: ", no_moves, 250, GrappleName, NormMove),
    MOVE("Grappling Move B Up: ", no_moves, 265, GrappleName, NormMove),
    MOVE("Grappling Move B Down: ", no_moves, 280, GrappleName, NormMove),
    MOVE("Grappling Move B Left: ", no_moves, 295, GrappleName, NormMove),
    MOVE("Grappling Move B Right: ", no_moves, 310, GrappleName, NormMove),
    MOVE("Grappling Move C: ", no_moves, 330, GrappleName, NormMove),
    MOVE("Grappling Move C Up: ", no_moves, 345, GrappleName, NormMove),
    MOVE("Grappling Move C Down: ", no_moves, 360, GrappleName, NormMove),
    MOVE("Grappling Move C Left: ", no_moves, 375, GrappleName, NormMove),
    MOVE("Grappling Move C Right: ", no_moves, 390, GrappleName, NormMove),
    MOVE("Ground Head Move A: ", no_subshead, 410, HeadName, HeadMove),
    MOVE("Ground Head Move B: ", no_subshead, 425, HeadName, HeadMove),
    MOVE("Ground Head Move C: ", no_subshead, 440, HeadName, HeadMove),
    MOVE("Ground Legs Move A: ", no_subslegs, 460, LegsName, LegsMove),
    MOVE("Ground Legs Move B: ", no_subslegs, 475, LegsName, LegsMove),
    MOVE("Ground Legs Move C: ", no_subslegs, 490, LegsName, LegsMove),
};

#undef POSE
#undef MOVE

}  // namespace

// Any r outside 1..45, including the save row 46, gets row 0, which has no label, range 0..0 and
// no functions, so HiddenStyleRow is true for it.
const StyleRow& StyleRowAt(int r) { return kRows[r >= 1 && r <= kStyleRows ? r : 0]; }
bool HiddenStyleRow(int r) { return StyleRowAt(r).label == nullptr; }

// Pairs stance frame tempStandStyle with the frame three on.
PosePair StandPair() { return Still(tempStandStyle); }

// Rows outside 1..45 draw nothing; the result is 0 in every case.
int RandomMoves(int row) {
    if (row < 1 || row > kStyleRows) return 0;
    const StyleRow& r = kRows[row];
    // The weapon kinds a wrestler may bring are counted at start-up.
    const int hi = row == kWeaponRow ? weaps_available : r.randomHi;
    *StyleFields()[std::size_t(row - 1)].temp = TruncRnd(float(r.randomLo), float(hi));
    return 0;
}
