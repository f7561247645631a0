// An animation chain: blocks tested in a fixed order against a slot's animation number.
// Each block is looked at once per step and runs when the slot's number matches it at
// that moment, so a block that hands the slot to a number further down lets that block
// run in the same step, while a number further up waits for the next step. That is why
// the chain is an ordered table and not a switch.
#pragma once

#include <span>

struct AnimBlock {
    int anim;                  // the animation number it runs for, or kEveryAnim
    void (*run)(int cyc);
};

// A block that runs for every slot whatever its number (clean-ups that test for
// themselves what they apply to).
constexpr int kEveryAnim = -1;

// Whether the chain has a block of its own for animation number anim.
bool InChain(std::span<const AnimBlock> chain, int anim);

// Walks the chain once for play slot cyc.
void RunAnimChain(std::span<const AnimBlock> chain, int cyc);
