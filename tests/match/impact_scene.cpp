/*
 * Builds a fixed scene before each impact test and empties it afterwards, using the shared global
 * slot, item, weapon and blood tables. SetUp must run first, since PlaceItem and PlaceWeapon count
 * up from the zeroed no_items and no_weaps, so the first prop of each kind gets slot 1. Stand and
 * LieDown reposition a wrestler between steps of a test. LostHealth compares health against
 * kSceneHealth, which SetUp gives every wrestler.
 */
#include "impact_scene.h"

#include "combat/blood.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/explosions.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/weapons.h"

void ImpactScene::SetUp() {
    CreateSlotArrays();
    CreateExplosionSlots();
    FillItemTables();
    FillWeaponTables();
    typ_blood::clear();
    typ_gore::clear();
    plat::seedRandom(5);
    playing = 1;
    matchstate = 1;
    optCage = optFocus = 0;
    no_items = no_weaps = 0;
    exSlot = 1;
    no_plays = 3;
    // Slots 1 to 3 start at x -300, -200 and -100, depth 400, then slot 1 is moved to the middle
    // at (0, 250), so the other two stay away from it.
    for (int s = 1; s <= no_plays; ++s) {
        pChar[s] = s;
        attEnd[s] = 100;
        attPop[s] = 50;
        pHealth[s] = kSceneHealth;
        pHP[s] = kSceneStun;
        Stand(s, -400.0f + 100.0f * s, 400.0f);   // out of each other's way
    }
    Stand(1, 0.0f, 250.0f);
}

// The blood lists are emptied again so that the next test starts with both of them empty.
void ImpactScene::TearDown() {
    typ_blood::clear();
    typ_gore::clear();
    playing = 0;
    matchstate = 0;
}

namespace {

// A prop put down on the floor, facing away from its default so a knock shows.
void lay(float& x, float& y, int& dir, int& carrier, float atX, float atY) {
    // Carrier 0 marks the prop as lying loose rather than held by a slot.
    x = atX, y = atY, dir = 1, carrier = 0;
}

}  // namespace

int ImpactScene::PlaceItem(int kind, float x, float y, int state) {
    // Pre-increment makes each call take the next free slot: the first item after SetUp is 1, the
    // second 2.
    const int k = ++no_items;
    iType[k] = kind;
    iState[k] = state;
    lay(iX[k], iY[k], iDir[k], iCarrier[k], x, y);
    return k;
}

int ImpactScene::PlaceWeapon(int kind, float x, float y) {
    const int w = ++no_weaps;
    weapType[w] = kind;
    lay(weapX[w], weapY[w], weapDir[w], weapCarrier[w], x, y);
    return w;
}

void ImpactScene::Stand(int s, float x, float y) {
    wX[s] = x;
    pY[s] = y;
    // The integer depth is kept in step with the float one, e.g. 250.0 becomes 250.
    pZ[s] = static_cast<int>(y);
    pDown[s] = 0;
    pAnim[s] = kAnimStanding;
    pReady[s] = 1;
}

void ImpactScene::LieDown(int s, float x, float y) {
    // Stand sets position, depth and pZ, and the three lines after it replace only the standing
    // state with the lying one.
    Stand(s, x, y);
    pDown[s] = 1;
    pAnim[s] = kAnimLying;
    pReady[s] = 0;
}

::testing::AssertionResult LostHealth(int s, int expected) {
    const int lost = kSceneHealth - pHealth[s];
    // Only whole injuries of 50 on top of the expected loss pass: with expected 20, a loss of 20
    // or 70 passes, while 40 or 10 fails.
    if (lost >= expected && (lost - expected) % 50 == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "slot " << s << " lost " << lost << ", expected " << expected
                                         << " plus 50 per injury";
}
