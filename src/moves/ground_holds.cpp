/*
 * Holds on a downed man are rows of one table, each naming its move, its settled and wrench
 * stages, its damage, tap factor and extras, and a family descriptor ties that table to the hold
 * engine. Each tick, GroundHold hands the holder to RunHold. RunHold picks the row whose move
 * equals the holder's animation and runs the upkeep. It then shows the hold stage from the settled
 * tick, squeezes once per wrench cycle, shows the wrench stage after it and loops back. When the
 * timer runs out, it applies the shared release.
 */
#include "moves/ground_holds.h"

#include "state/anim_numbers.h"
#include "state/move_numbers.h"

using enum card::Face;

namespace {

// The crowd reaction comes on tick 10 exactly, before the hold settles at 16. With the normal
// cycle of 55, the squeeze falls on tick 55, the wrench pose shows from 56, and the loop on 111
// sends the timer back to 16. With the special cycle of 35, these ticks are 35, 36 and 71.
constexpr int kSettledFrom = 16, kCrowdTick = 10;
// The holder's rising frame goes through OwnFrame. The victim's frame 372 is the same lying frame
// as the ground let-go's.
constexpr int kHolderReleaseFrame = 402, kVictimReleaseFrame = 372;

// The engine adds one to the victim's layer when the holder's slot is the higher. For example,
// holder 3 over victim 1 turns a victim layer of -1 into 0, counted from the holder's start layer.
constexpr bool kBySlot = true;   // the victim's layer one further forward from the higher slot

// A kOne squeeze takes exactly one point, which the engine marks with its whole-point bit. A
// squeeze on any other row deals the engine's Rolled(0, 1) hurt instead.
constexpr HoldDamage kOne = HoldDamage::OnePoint, kAbove0 = HoldDamage::OnePointWhileAboveZero;
// After the squeeze comes a hit sound, and the victim is landed on its start depth. The timer also
// wears one extra tick every tick, so the hold runs out in about half the time.
constexpr unsigned kSmash = kHoldHitAndLandAfterSqueeze | kHoldDoubleWear;
// After the squeeze comes a hit sound, then a cut roll with chance argument 10. It has the same
// double wear.
constexpr unsigned kButt = kHoldHitAndBladeAfterSqueeze | kHoldDoubleWear;

// {move, hold {holder, victim}, wrench {holder, victim}, damage, tap factor, extras}; a cell
// is {frame, dx, dy, layer, facing}, the facing measured from the holder's start facing
// (the way the victim lay when the hold started).
constexpr HoldCard kCards[] = {
    // At the head.
    {kMoveLowCamelClutch, {{761, 2, 22, 1, Opp}, {862, -2, 12, -1, Opp}}, {{759, 2, 22, 1, Opp}, {887, 2, 8, -1, Opp}},
     kAbove0, 3, kHoldTapCryEveryLoop},
    {kMoveMightyHeadSmash, {{781, -16, 21, 1, Opp}, {766, -15, 8, -1, Same}},
     {{778, -16, 21, 1, Opp}, {829, -3, 14, -1, Same}}, kOne, 2, kSmash},
    {kMoveHeadlock, {{793, -26, 20, 1, Same}, {817, -1, 47, -1, Same}},
     {{792, -26, 20, 1, Same}, {805, -2, 48, -1, Same}}, kAbove0, 10},
    {kMoveViciousHeadlock, {{793, -26, 20, 1, Same}, {817, -1, 48, -1, Same}},
     {{788, -26, 20, 1, Same}, {840, -1, -8, -1, Same}}, kAbove0, 3},
    {kMoveVerticalArmWrench, {{795, -26, 20, 1, Same}, {817, -1, 48, -1, Same}},
     {{788, -26, 20, 1, Same}, {816, -1, 48, -1, Same}}, kAbove0, 3},
    {kMoveGroundViciousChokeHold, {{793, 0, 20, 1, Opp}, {839, -21, -2, -1, Same}},
     {{795, 0, 20, 1, Opp}, {829, -3, 12, -1, Same}}, kAbove0, 3},
    {kMoveHeadSmash, {{771, -16, 21, 1, Opp}, {839, -13, -2, -1, Same}},
     {{778, -16, 21, 1, Opp}, {829, -3, 14, -1, Same}}, kAbove0, 3, kSmash},
    {kMoveKneelingCamelClutch, {{761, 2, 21, 1, Opp}, {876, 4, 0, -1, Opp}},
     {{759, 2, 21, 1, Opp}, {878, 4, 0, -1, Opp}}, kAbove0, 3},
    {kMoveCrossface, {{911, 7, 20, 1, Opp}, {882, 1, 12, -1, Opp}}, {{910, 7, 20, 1, Opp}, {861, 1, 12, -1, Opp}},
     kOne, 2},
    {kMoveGroundChokeHold, {{760, -1, 24, 1, Opp}, {372, -8, 0, -1, Same}},
     {{761, -1, 24, 1, Opp}, {373, -8, 0, -1, Same}}, kAbove0, 3},
    {kMoveLegScissors, {{262, -51, 59, 1, Same}, {373, -8, 0, 1, Same, kBySlot}},
     {{400, -46, 1, 1, Same}, {372, -8, 0, -1, Same, kBySlot}}, kAbove0, 3},
    {kMoveLyingHeadlock, {{372, -18, -4, 1, Same}, {371, 0, 0, 0, Same, kBySlot}},
     {{370, -18, -4, 1, Same}, {370, -2, 0, 0, Same, kBySlot}}, kAbove0, 3},
    {kMoveDragonSleeper, {{908, -44, 2, 1, Same}, {815, 0, 48, -1, Same}},
     {{908, -44, 0, 1, Same}, {839, -4, 4, -1, Same}}, kAbove0, 3},
    {kMoveHorizontalArmWrench, {{809, -74, 48, 1, Same}, {843, 9, 0, -1, Same}},
     {{807, -74, 48, 1, Same}, {842, 0, -10, -1, Same}}, kAbove0, 3},
    {kMoveKneeToFace, {{796, -46, 20, 1, Same}, {775, 1, 12, -1, Opp}},
     {{792, -46, 20, 1, Same}, {876, 8, -1, -1, Opp}}, kAbove0, 3, kButt},
    {kMoveHeadbutt, {{790, -40, 20, 1, Same}, {778, 14, 22, -1, Opp}},
     {{792, -40, 20, 1, Same}, {777, 17, 22, -1, Opp}}, kOne, 3, kButt},
    {kMoveBackTorture, {{788, -11, 20, 1, Same}, {836, 0, -23, 1, Same, kBySlot}},
     {{795, -11, 20, 1, Same}, {842, 0, -12, 1, Same, kBySlot}}, kOne, 2},
    {kMoveFrontFacelock, {{795, -49, 22, 1, Same}, {876, 2, -1, -1, Opp}},
     {{793, -49, 22, 1, Same}, {875, 2, -1, -1, Opp}}, kAbove0, 3},
    {kMoveShoulderHold, {{795, -37, 20, 1, Same}, {876, -2, -2, 0, Opp, kBySlot}},
     {{800, -37, 20, 1, Same}, {878, -2, -2, 0, Opp, kBySlot}}, kAbove0, 3},
    {kMoveInvertedFacelock, {{809, -44, 48, 1, Same}, {843, -1, 0, -1, Same}},
     {{807, -44, 48, 1, Same}, {842, -10, -10, -1, Same}}, kAbove0, 2},
    // At the legs.
    {kMoveAnkleLock, {{792, 61, 20, 1, Opp}, {884, -1, -6, -1, Opp}}, {{790, 61, 20, 1, Opp}, {889, 13, -27, -1, Opp}},
     kOne, 2},
    {kMoveFigure4Leglock, {{817, 69, 46, 1, Opp}, {829, -3, 16, -1, Same}},
     {{818, 69, 46, 1, Opp}, {825, -3, 16, -1, Same}}, kOne, 2},
    {kMoveVerticalLegWrench, {{793, 40, 20, 1, Opp}, {851, -4, 16, -1, Same}},
     {{791, 40, 20, 1, Opp}, {849, 4, -8, -1, Same}}, kAbove0, 3},
    {kMoveBostonCrab, {{761, 11, 20, 1, Same}, {885, 0, -4, -1, Opp}},
     {{756, 11, 20, 1, Same}, {889, -10, -28, -1, Opp}}, kOne, 2},
    {kMoveElevatedBostonCrab, {{788, 18, 22, 1, Same}, {903, 28, -4, -2, Opp}},
     {{791, 18, 22, 1, Same}, {901, 28, -9, -2, Opp}}, kOne, 2},
    {kMoveStandingBostonCrab, {{732, 28, 1, 1, Same}, {901, 32, -6, -2, Opp}},
     {{733, 28, 1, 1, Same}, {903, 33, -9, -2, Opp}}, kOne, 2},
    {kMoveThighStrain, {{752, 54, 2, 1, Opp}, {893, 9, -8, -2, Same}}, {{742, 54, 2, 1, Opp}, {901, 9, -8, -2, Same}},
     kAbove0, 3},
    {kMoveScorpionLock, {{759, 25, 20, 1, Same}, {883, 17, -14, -2, Opp}},
     {{756, 25, 20, 1, Same}, {901, 32, -8, -2, Opp}}, kOne, 2},
    {kMoveMexicanSurfboard, {{852, 27, 14, 2, Same}, {844, 7, -20, -2, Same}},
     {{848, 27, 7, 2, Same}, {842, 9, -33, -2, Same}}, kOne, 2},
    {kMoveHorizontalLegWrench, {{809, 72, 48, 1, Opp}, {836, 3, 16, -1, Same}},
     {{807, 72, 48, 1, Opp}, {828, 3, -2, -1, Same}}, kAbove0, 3},
    {kMoveKneeHold, {{792, 44, 22, 1, Opp}, {824, 3, -6, 1, Same}}, {{794, 44, 22, 1, Opp}, {842, 0, -6, 1, Same}},
     kAbove0, 3},
    {kMoveKneeSmash, {{796, 68, 21, 1, Opp}, {889, 13, -29, -1, Opp}}, {{795, 68, 21, 1, Opp}, {875, 8, -1, -1, Opp}},
     kAbove0, 3, kHoldHitAndLandAfterSqueeze},
    {kMoveHeelSmash, {{796, 67, 22, 1, Opp}, {857, 21, -17, -1, Same}},
     {{795, 67, 22, 1, Opp}, {822, -5, 16, -1, Same}}, kAbove0, 3, kHoldHitAndLandAfterSqueeze},
};

// The holder gets up from its knees; the victim is left lying, turned back the way it lay,
// for a while that its health decides.
constexpr HoldRelease kRelease{.holderFrame = kHolderReleaseFrame,
                               .holderAnim = kAnimRiseAfterHold,
                               .holderReady = 0,
                               .victimFrame = kVictimReleaseFrame,
                               .victimAnim = kAnimLying,
                               .victimReady = 0,
                               .victimFacesStart = true,
                               .victimStunned = false,
                               .victimDownTimeDrawn = true,
                               .shuffleSound = true};

// Every x is taken from the victim's start x, and the base pose puts the victim back there each
// tick. The holder is not pinned, so his start x follows him. A row's tap roll is one in (health +
// 5) x tapFactor. For example, at health 15, a factor-3 hold taps one time in 60 and a factor-2
// hold one in 40. An injured victim taps one time in 2 whatever the row.
constexpr HoldFamily kFamily{.settledFrom = kSettledFrom,
                             .crowdTick = kCrowdTick,
                             .anchorOnVictim = true,
                             .holderPinnedToStart = false,
                             .holderBaseFrame = kGroundHolderBaseFrame,
                             .victimBaseFrame = kGroundVictimBaseFrame,
                             .release = kRelease,
                             .cards = kCards};

}  // namespace

// This is handed, with GroundHold, to the builder of the ground chain.
const HoldFamily& GroundHoldFamily() { return kFamily; }

// A holder whose animation matches no row is left untouched.
void GroundHold(int cyc) { RunHold(kFamily, cyc); }
