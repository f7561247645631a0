/*
 * Fixture helpers for grapple tests: SetUp clears the fight state, fixes the random seed and
 * stands two wrestlers 30 apart, facing each other. StartLinkedMove and the stepping helpers then
 * drive moves through the per-slot animation tick, and BotchOf looks up a card's botch roll.
 */
#include "grapple_fixture.h"

#include "anim/anims.h"
#include "moves/card_interpreter.h"
#include "moves/special_moves.h"
#include "moves/move_start.h"
#include "moves/standing_moves.h"
#include "platform/random.h"
#include "state/attack_viability.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/weapons.h"
#include "fight_setup/standing_wrestler.h"

void Grapple::SetUp() {
    fight_setup::ClearForAFight();
    plat::seedRandom(11);
    // Steps animates slots 1 through no_plays, so only these two wrestlers tick.
    no_plays = 2;
    matchstate = 1;
    optCage = 0;
    Place(1, 0, 250, 0);
    Place(2, 30, 250, 1);
}

void Grapple::Place(int slot, float x, float y, int dir) {
    fight_setup::PlaceStandingWrestler(slot, x, y, dir);
    // Sure hands: the rolls on these attributes rarely fail.
    attStr[slot] = attSkl[slot] = attAgl[slot] = 100;
}

void Grapple::StartLinkedMove(int a, int v, int m) {
    // The link is set both ways before StartMove, so the move's first tick already sees its
    // victim.
    pGrappling[a] = v;
    pGrappler[v] = a;
    StartMove(a, m);
    Moves(a);
    MovesSpec(a);
}

void Grapple::Steps(int ticks) {
    for (int t = 0; t < ticks; ++t)
        for (int s = 1; s <= no_plays; ++s) Anims(s);
}

void Grapple::PlayOut(int a, int m, int ticks) {
    // Stops as soon as pAnim[a] leaves m, so ticks is only an upper bound.
    for (int i = 0; i < ticks && pAnim[a] == m; ++i) Steps(1);
}

const card::Step& Grapple::BotchOf(int m) {
    for (const card::Step& s : FindCard(m)->steps)
        if (s.op == card::Op::Botch) return s;
    // ADD_FAILURE marks the test failed without aborting, so a step must still be returned.
    ADD_FAILURE() << "move " << m << " has no botch roll";
    return FindCard(m)->steps[0];
}
