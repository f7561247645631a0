/*
 * Sets up each fight test by clearing all fight state, seeding the random source with a fixed
 * value so runs repeat, and standing three wrestlers in a row; Start and Steps then drive
 * animations tick by tick.
 */
#include "fight_fixture.h"

#include "anim/anims.h"
#include "platform/random.h"
#include "state/attack_viability.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/weapons.h"
#include "fight_setup/standing_wrestler.h"

void Fight::SetUp() {
    fight_setup::ClearForAFight();
    plat::seedRandom(7);
    no_plays = 3;
    matchstate = 1;
    // Slots 1 to 3 stand at x 400, 500 and 600, all at depth 250 and facing direction 0.
    for (int s = 1; s <= no_plays; ++s) Place(s, 300.0f + 100.0f * s, 250.0f, 0);
}

void Fight::Place(int slot, float x, float y, int dir) {
    fight_setup::PlaceStandingWrestler(slot, x, y, dir);
}

void Fight::Start(int slot, int anim) {
    pAnimTim[slot] = 0;
    pAnim[slot] = anim;
    pReady[slot] = 0;
}

void Fight::Steps(int ticks) {
    for (int t = 0; t < ticks; ++t)
        for (int s = 1; s <= no_plays; ++s) Anims(s);
}
