#include "stepping/anim_chain.h"

#include "state/slot_figure.h"

void RunAnimChain(std::span<const AnimBlock> chain, int cyc) {
    // The number is read afresh at every block: what an earlier block set is what a
    // later one sees.
    for (const AnimBlock& block : chain)
        if (block.anim == kEveryAnim || block.anim == pAnim[cyc]) block.run(cyc);
}

bool InChain(std::span<const AnimBlock> chain, int anim) {
    for (const AnimBlock& b : chain)
        if (b.anim == anim) return true;
    return false;
}
