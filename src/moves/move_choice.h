// What follows a lock-up: the attacker's buttons (a human) or dice (the computer) choose a
// break-off, a throw, a move of his move set, a hold or a special move.
#pragma once

// No choice this tick.
constexpr int kNoChoice = 0;

// The human attacker a's choice by his held direction and button, victim v.
int HumanChoice(int a, int v);
// The computer attacker a's choice, victim v (one draw of its rate every tick).
int ComputerChoice(int a, int v);
