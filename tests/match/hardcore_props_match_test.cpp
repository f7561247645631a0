// A no-rules match with every item and weapon kind lying about, title belts and weapons
// brought in: the computer wrestlers take them up and use them, and no tick ever leaves
// a prop and its holder disagreeing.
#include <string>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kLastWeaponKind = 11, kLastItemKind = 9;

struct Tally {
    int faults = 0;
    std::string firstFault;
    int weaponsTaken = 0, swings = 0;
    int held[kSlotEntries] = {};
};
Tally tally;

void fault(const std::string& what) {
    if (tally.faults++ == 0) tally.firstFault = what + " at tick " + std::to_string(matchtim);
}

// Every link between a slot and a prop points both ways, and nobody has two things.
void checkTick() {
    if (no_items > kMaxItems || no_weaps > kMaxWeapons) fault("counts past the tables");
    for (int s = 1; s <= no_plays; ++s) {
        const int w = pHolding[s], k = pCarrying[s];
        if (w > 0 && k > 0) fault("holds and carries");
        if (w > 0 && (w > no_weaps || weapCarrier[w] != s)) fault("weapon link of slot " + std::to_string(s));
        if (k > 0 && (k > no_items || iCarrier[k] != s)) fault("item link of slot " + std::to_string(s));
        if (w > 0 && tally.held[s] != w) ++tally.weaponsTaken;
        tally.held[s] = w;
        if (pAnim[s] == kAnimWeaponSwing && pAnimTim[s] == 1) ++tally.swings;
    }
    for (int w = 1; w <= no_weaps; ++w) {
        const int c = weapCarrier[w];
        if (c < 0 || c > no_plays || (c > 0 && pHolding[c] != w)) fault("weapon " + std::to_string(w) + " carrier");
        if (weapType[w] < 1 || weapType[w] > kLastWeaponKind) fault("weapon kind");
    }
    for (int k = 1; k <= no_items; ++k) {
        const int c = iCarrier[k];
        if (c < 0 || c > no_plays || (c > 0 && pCarrying[c] != k)) fault("item " + std::to_string(k) + " carrier");
        if (iState[k] < 0 || iState[k] > 2) fault("item state");
    }
}

class HardcoreProps : public MatchTest {};

}  // namespace

TEST_F(HardcoreProps, EveryKindTheArenaAllowsIsTakenUpAndUsedWithoutAFault) {
    Card(4, 1);
    rules = 0;
    optChamps = 4;   // two Tag belts at ringside
    optRailings = 1;
    optItemLoc = 4;
    optItems = 0;
    optWeaps = 0;
    no_items = 20;
    no_weaps = 20;
    plat::seedRandom(2024);
    SetUpMatch();
    // Every wrestler brings one of the four kinds a wrestler may bring: a chair, a sign, a
    // microphone and the World belt (whoever brought his own already keeps it).
    for (int s = 1; s <= no_plays; ++s) attWeapon[s] = s <= 4 && pHolding[s] == 0 ? s : 0;
    HandOutBroughtWeapons();
    // Every kind on the floor: the loose weapons and the items cycle through the kinds.
    for (int w = 3; w <= 22; ++w) weapType[w] = 1 + (w - 3) % kLastWeaponKind;   // after the two Tag belts
    for (int k = 2; k <= 21; ++k) iType[k] = 1 + (k - 2) % kLastItemKind;
    ASSERT_GE(no_weaps, 2 + 20 + 4);
    for (int s = 1; s <= 4; ++s) EXPECT_GT(pHolding[s], 0) << "slot " << s << " brings his own";

    tally = {};
    matchTickObserver = checkTick;
    for (int f = 0; f < 6000 && go == 0; ++f) MatchFrame(false);
    matchTickObserver = nullptr;
    go = -1;
    LeaveMatch();

    EXPECT_EQ(tally.faults, 0) << tally.firstFault;
    EXPECT_GT(tally.weaponsTaken, 4) << "weapons are picked up off the floor";
    EXPECT_GT(tally.swings, 0);
}
