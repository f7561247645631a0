/*
 * Builds the move catalogue at start-up from compact constant tables. FillMoveCatalogue writes
 * kNames into movName, each named move id getting its display text. It builds the four slot tables
 * from runs of consecutive ids, which fill expands so that slot s of a run holds the run's first
 * id plus s minus its first slot. NormMove, SpecialMove, HeadMove and LegsMove read the filled
 * tables through Lookup, so they give 0 until FillMoveCatalogue has run, and also for any slot
 * outside a table.
 */
#include "state/move_catalogue.h"

#include "state/lookup.h"
#include "state/move_numbers.h"

// movName takes ids up to 600, and the highest named id is 500; each slot table's size reaches
// past the last slot its runs fill.
std::string movName[601];
int movNorm[201], movSpecial[101], movHead[31], movLegs[31];

namespace {

// One named move: id is the index into movName and name is the text stored there.
struct Name {
    int id;
    const char* name;
};

// Two entries may share a display text under different ids, as the standing and the ground choke
// holds do; the throw ids 100..103 have no entry, so their names stay empty.
const Name kNames[] = {
    // standing moves
    {kMoveBodySlam, "Body Slam"}, {kMoveFallingBodySlam, "Falling Body Slam"},
    {kMoveShoulderBreaker, "Shoulder Breaker"}, {kMoveVerticalSuplex, "Vertical Suplex"},
    {kMoveSnapSuplex, "Snap Suplex"}, {kMoveBrainbuster, "Brainbuster"}, {kMoveFrontSuplex, "Front Suplex"},
    {kMoveOverheadBellyToBellySuplex, "Overhead Belly-to-Belly Suplex"}, {kMoveDdt, "DDT"},
    {kMovePiledriver, "Piledriver"}, {kMoveBellyToBackInvertedSlam, "Belly-to-Back Inverted Slam"},
    {kMoveStandingPowerbomb, "Standing Powerbomb"}, {kMoveSittingPowerbomb, "Sitting Powerbomb"},
    {kMovePressSlam, "Press Slam"}, {kMoveGorillaPressSlam, "Gorilla Press Slam"},
    {kMoveBackBreaker, "Back Breaker"}, {kMoveBellyToBellySlam, "Belly-to-Belly Slam"},
    {kMoveFrankensteiner, "Frankensteiner"}, {kMoveGermanSuplex, "German Suplex"},
    {kMoveScoopSlam, "Scoop Slam"}, {kMoveBodyPress, "Body Press"}, {kMoveSpear, "Spear"},
    {kMoveSpinebuster, "Spinebuster"}, {kMoveSquattingPowerbomb, "Squatting Powerbomb"},
    {kMoveNorthernLightsSuplex, "Northern Lights Suplex"}, {kMoveFlapjack, "Flapjack"},
    {kMoveBulldog, "Bulldog"}, {kMoveNeckbreaker, "Neckbreaker"},
    {kMoveSwingingNeckbreaker, "Swinging Neckbreaker"}, {kMovePowerjack, "Powerjack"},
    {kMoveDragonScrew, "Dragon Screw"}, {kMoveLegTakedown, "Leg Takedown"}, {kMoveEnziguri, "Enziguri"},
    {kMoveSideBackbreaker, "Side Backbreaker"}, {kMoveSidewalkSlam, "Sidewalk Slam"},
    {kMoveGutwrench, "Gutwrench"}, {kMoveSuperShoulderBreaker, "Super Shoulder Breaker"},
    {kMoveCanadianBackbreaker, "Canadian Backbreaker"}, {kMoveSnapmare, "Snapmare"},
    {kMoveStepThroughNeckbreaker, "Step-through Neckbreaker"}, {kMoveFallingReverseDdt, "Falling Reverse DDT"},
    {kMoveInvertedKestrova, "Inverted Kestrova"}, {kMoveTornadoDdt, "Tornado DDT"},
    {kMoveReverseSuplex, "Reverse Suplex"}, {kMoveRussianLegsweep, "Russian Legsweep"},
    {kMoveBackBodyDrop, "Back Body Drop"},
    // special and heavy moves
    {kMoveStunner, "Stunner"}, {kMoveSittingFrontSuplex, "Sitting Front Suplex"},
    {kMoveBellyToBellyBrainbuster, "Belly-to-Belly Brainbuster"}, {kMovePullDriver, "Pull-driver"},
    {kMoveDoubleUnderhookFacebuster, "Double Underhook Facebuster"},
    {kMoveDoubleUnderhookDdt, "Double Underhook DDT"}, {kMoveSuperPressSlam, "Super Press Slam"},
    {kMoveBurningHammer, "Burning Hammer"}, {kMoveKickInDdt, "Kick-in DDT"}, {kMoveSamboSuplex, "Sambo Suplex"},
    {kMoveQuenlitDriver, "Quenlit Driver"}, {kMoveTombstone, "Tombstone"}, {kMoveOlympicSlam, "Olympic Slam"},
    {kMoveTornadoDrop, "Tornado Drop"}, {kMoveGermanBrainbuster, "German Brainbuster"},
    {kMoveSuplexKestrova, "Suplex Kestrova"}, {kMoveChokeslam, "Chokeslam"},
    {kMoveKneelingChokeslam, "Kneeling Chokeslam"}, {kMoveHumanWhip, "Human Whip"},
    {kMoveMoonsault, "Moonsault"}, {kMoveFrogSplash, "Frog Splash"},
    {kMoveThunderFirePowerbomb, "Thunder Fire Powerbomb"}, {kMoveFacebuster, "Facebuster"},
    {kMoveTwistingCutter, "Twisting Cutter"}, {kMoveSitoutSideKestrova, "Sitout Side Kestrova"},
    {kMoveInvertedStunner, "Inverted Stunner"}, {kMoveReverseRussianLegsweep, "Reverse Russian Legsweep"},
    {kMoveLegDrop, "Leg Drop"}, {kMoveJackknifePowerbomb, "Jackknife Powerbomb"}, {kMoveLowBlow, "Low Blow"},
    {kMoveFlatliner, "Flatliner"}, {kMoveDeathValleyBomb, "Death Valley Bomb"},
    {kMoveCutieSpecial, "Cutie Special"},
    // standing holds
    {kMoveChokeHold, "Choke Hold"}, {kMoveViciousChokeHold, "Vicious Choke Hold"},
    {kMoveHeadbutts, "Headbutts"}, {kMoveViciousSleeperHold, "Vicious Sleeper Hold"},
    {kMoveSleeperHold, "Sleeper Hold"}, {kMoveBearHug, "Bear Hug"},
    // ground holds at the head
    {kMoveLowCamelClutch, "Low Camel Clutch"}, {kMoveMightyHeadSmash, "Mighty Head Smash"},
    {kMoveHeadlock, "Headlock"}, {kMoveViciousHeadlock, "Vicious Headlock"},
    {kMoveVerticalArmWrench, "Vertical Arm Wrench"}, {kMoveGroundViciousChokeHold, "Vicious Choke Hold"},
    {kMoveHeadSmash, "Head Smash"}, {kMoveKneelingCamelClutch, "Kneeling Camel Clutch"},
    {kMoveCrossface, "Crossface"}, {kMoveGroundChokeHold, "Choke Hold"}, {kMoveLegScissors, "Leg Scissors"},
    {kMoveLyingHeadlock, "Lying Headlock"}, {kMoveDragonSleeper, "Dragon Sleeper"},
    {kMoveHorizontalArmWrench, "Horizontal Arm Wrench"}, {kMoveKneeToFace, "Knee To Face"},
    {kMoveHeadbutt, "Headbutt"}, {kMoveBackTorture, "Back Torture"}, {kMoveFrontFacelock, "Front Facelock"},
    {kMoveShoulderHold, "Shoulder Hold"}, {kMoveInvertedFacelock, "Inverted Facelock"},
    // ground holds at the legs
    {kMoveAnkleLock, "Ankle Lock"}, {kMoveFigure4Leglock, "Figure 4 Leglock"},
    {kMoveVerticalLegWrench, "Vertical Leg Wrench"}, {kMoveBostonCrab, "Boston Crab"},
    {kMoveElevatedBostonCrab, "Elevated Boston Crab"}, {kMoveStandingBostonCrab, "Standing Boston Crab"},
    {kMoveThighStrain, "Thigh Strain"}, {kMoveScorpionLock, "Scorpion Lock"},
    {kMoveMexicanSurfboard, "Mexican Surfboard"}, {kMoveHorizontalLegWrench, "Horizontal Leg Wrench"},
    {kMoveKneeHold, "Knee Hold"}, {kMoveKneeSmash, "Knee Smash"}, {kMoveHeelSmash, "Heel Smash"},
    // from a hold at the legs
    {kMoveSlingshot, "Slingshot"},
};

// A run of consecutive slots holding consecutive move ids.
struct Run {
    // Slots run from firstSlot to lastSlot inclusive; lastSlot must stay below the target table's
    // size, because fill writes without a check.
    int firstSlot, lastSlot, firstId;
};

// Example: slot 12 lies in {12, 20, kMoveStandingPowerbomb}, so it holds 115 + 0 = 115, and slot
// 20 holds 123, kMoveScoopSlam. Id 114 lies in no run, so the grapple list skips it. The last
// slot, 57, equals no_moves.
const Run kNormRuns[] = {
    {1, 10, kMoveBodySlam}, {11, 11, kMoveBackBodyDrop}, {12, 20, kMoveStandingPowerbomb},
    {21, 26, kMoveChokeHold}, {27, 45, kMoveBodyPress}, {46, 46, kMoveBellyToBellyBrainbuster},
    {47, 47, kMovePullDriver}, {48, 48, kMoveGermanBrainbuster}, {49, 49, kMoveChokeslam},
    {50, 50, kMoveKneelingChokeslam}, {51, 56, kMoveStepThroughNeckbreaker}, {57, 57, kMoveSittingFrontSuplex},
};

// Ids repeat across tables: slots 36..41 hold the six lock-up holds 300..305, the same ids as
// slots 21..26 of kNormRuns. The last slot, 58, equals no_specials.
const Run kSpecialRuns[] = {
    {1, 1, kMoveStunner}, {2, 2, kMoveDeathValleyBomb}, {3, 21, kMoveBellyToBellyBrainbuster},
    {22, 22, kMovePiledriver}, {23, 23, kMoveStandingPowerbomb}, {24, 24, kMoveFlatliner},
    {25, 25, kMoveFlapjack}, {26, 26, kMoveSquattingPowerbomb}, {27, 27, kMoveSpinebuster},
    {28, 28, kMoveSpear}, {29, 29, kMoveFrankensteiner}, {30, 30, kMoveSittingPowerbomb},
    {31, 31, kMoveGorillaPressSlam}, {32, 32, kMoveJackknifePowerbomb}, {33, 33, kMoveBrainbuster},
    {34, 34, kMoveShoulderBreaker}, {35, 35, kMoveFallingBodySlam}, {36, 41, kMoveChokeHold},
    {42, 42, kMovePowerjack}, {43, 43, kMoveInvertedStunner}, {44, 44, kMoveLegDrop},
    {45, 45, kMoveSuperShoulderBreaker}, {46, 46, kMoveCanadianBackbreaker}, {47, 47, kMoveLowBlow},
    {48, 48, kMoveFallingReverseDdt}, {49, 49, kMoveInvertedKestrova}, {50, 53, kMoveThunderFirePowerbomb},
    {54, 54, kMoveTornadoDdt}, {55, 55, kMoveReverseSuplex}, {56, 56, kMoveReverseRussianLegsweep},
    {57, 57, kMoveBellyToBackInvertedSlam}, {58, 58, kMoveCutieSpecial},
};

// One run covers the whole head list, so slot s holds 400 + s; slot 20, for example, holds 420,
// kMoveInvertedFacelock.
const Run kHeadRuns[] = {{1, 20, kMoveLowCamelClutch}};

// Slot 9 breaks the run to place the Slingshot (500) between the leg holds 425..432 and the rest,
// 433..437; the last slot, 14, equals no_subslegs.
const Run kLegsRuns[] = {{1, 8, kMoveAnkleLock}, {9, 9, kMoveSlingshot}, {10, 14, kMoveMexicanSurfboard}};

// The table is zeroed before the runs are written, so slot 0 and every slot no run covers keep 0,
// the no-move id that Lookup falls back to. Where runs overlap, the later run wins.
template <std::size_t N, std::size_t R>
void fill(int (&table)[N], const Run (&runs)[R]) {
    for (int& id : table) id = 0;
    // Each slot's id is the run's first id plus its distance from the run's first slot: in {10,
    // 14, kMoveMexicanSurfboard}, slot 13 gets 433 + 3 = 436.
    for (const Run& r : runs)
        for (int s = r.firstSlot; s <= r.lastSlot; ++s) table[s] = r.firstId + (s - r.firstSlot);
}

}  // namespace

// A slot inside the array but past the filled runs, such as 100, gives 0 because fill left it
// zero; a slot above 200 or below 0 reads entry 0 through Lookup.
int NormMove(int slot) { return Lookup(movNorm, slot); }
int SpecialMove(int slot) { return Lookup(movSpecial, slot); }
int HeadMove(int slot) { return Lookup(movHead, slot); }
int LegsMove(int slot) { return Lookup(movLegs, slot); }

void FillMoveCatalogue() {
    // Clearing every name first means a repeated call leaves no text from an earlier fill under an
    // id that kNames no longer names.
    for (std::string& n : movName) n.clear();
    for (const Name& n : kNames) movName[n.id] = n.name;
    fill(movNorm, kNormRuns);
    fill(movSpecial, kSpecialRuns);
    fill(movHead, kHeadRuns);
    fill(movLegs, kLegsRuns);
}
