// The card groups, each in its own file named by what it holds, and the registry that
// lists them (card_registry.cpp) with the move routine that plays each group. A new
// group adds one declaration here and one line there; the routines' chains are built
// from the registry (registry_chain.h).
#pragma once

#include <cstdint>
#include <span>

#include "moves/move_card.h"

std::span<const card::MoveCard> ThrowCards();      // the four directional throws
std::span<const card::MoveCard> SlamCards();       // slams and breakers down in front
std::span<const card::MoveCard> SuplexCards();     // suplexes, the brainbuster, belly-to-belly
std::span<const card::MoveCard> DriverCards();     // DDT, piledriver, inverted slam, powerbombs
std::span<const card::MoveCard> PressCards();      // the overhead press slams
std::span<const card::MoveCard> LeapCards();       // frankensteiner, body press, spear
std::span<const card::MoveCard> PowerbombLiftCards();   // lifts from bent over in front
std::span<const card::MoveCard> OverTheBackCards();     // carried over to land behind
std::span<const card::MoveCard> NeckDropCards();        // neckbreakers, bulldog, DDTs
std::span<const card::MoveCard> TakedownCards();        // taken down without a lift
std::span<const card::MoveCard> SideLiftCards();        // lifted from the victim's side
std::span<const card::MoveCard> SpecialBlowCards();          // specials opening with a blow
std::span<const card::MoveCard> SpecialBackdropCards();      // specials landing behind the start
std::span<const card::MoveCard> SpecialPowerbombCards();     // specials hoisted from bent over
std::span<const card::MoveCard> SpecialSuplexCards();        // special suplexes down in front
std::span<const card::MoveCard> SpecialOverheadSlamCards();  // press slam, chokeslams, whip
std::span<const card::MoveCard> SpecialDriverCards();        // ducked under and driven down
std::span<const card::MoveCard> SpecialDiveCards();          // moonsault, frog splash
std::span<const card::MoveCard> SpecialFaceFirstCards();   // specials down face or head first
std::span<const card::MoveCard> SpecialLiftCards();        // specials lifted high, down on the back
std::span<const card::MoveCard> SpecialTakedownCards();    // specials taken down without a lift
std::span<const card::MoveCard> GroundThrowCards();   // thrown from a grip on a downed man

// The move routine whose chain plays a card: the standing moves and the specials are
// started from the lock-up, the ground moves from a grip on a downed man.
enum class CardChain : std::uint8_t { Standing, Special, Ground };

// Every card the game has, the lock-up's first, each routine's in the registry's order.
std::span<const card::MoveCard> AllCards();
// The cards the lock-up starts: the standing moves', then the specials'.
std::span<const card::MoveCard> LockUpCards();
// The cards of one routine.
std::span<const card::MoveCard> CardsOf(CardChain chain);
// The card of a move number, nullptr when it has none.
const card::MoveCard* FindCard(int move);
