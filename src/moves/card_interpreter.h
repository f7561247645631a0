// The one player of move cards: every standing move, every special move and the ground
// throws are cards run here, one tick per call, exactly in the card's order.
#pragma once

#include <span>

#include "moves/card_registry.h"
#include "moves/move_card.h"

// One tick of card for attacker cyc (the slot whose animation number is the card's
// move); the victim is pGrappling(cyc), read once at the head of the tick.
void RunCard(const card::MoveCard& c, int cyc);

// The q of a botch step for attacker cyc: the move botches with one chance in q, and
// always when q is 0 or 1.
int BotchQuotient(const card::Step& botch, int cyc);

// The chain block of every card move: plays the card of the slot's animation number.
void CardBlock(int cyc);
