// The computer presses the four arrows a player's keys press. A press of one arrow holds
// the opposite one off for a few ticks, so that a slot steering into its box does not
// turn straight back at the first tick it overshoots.
#pragma once

enum class Arrow { Left, Right, Up, Down };

// How long a press of one arrow holds the opposite one off.
constexpr int kHysteresisTicks = 10;

Arrow Opposite(Arrow a);

// Presses arrow a; the hold-off (HoldOffTurns) takes it back if the opposite arrow was
// pressed these last ticks.
void Press(int i, Arrow a);
// Presses arrow a whatever was pressed before: the opposite arrow's press and its
// hold-off go. A way out and the climb's aim mean their way.
void PressAnyway(int i, Arrow a);
// Lets go of both arrows of the pair a belongs to.
void Release(int i, Arrow a);
// Whether arrow a is pressed and the hold-off lets it stand.
bool PressStands(int i, Arrow a);
// Takes back every press made against the hold-off.
void HoldOffTurns(int i);
