// The move routines' chains as the registries build them: after a routine's own states,
// one block for every card and every hold row its registries give it, in number order,
// so a move is in exactly one routine and a hand-over to a higher number runs in the same
// step.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <vector>

#include "moves/card_interpreter.h"
#include "moves/ground_holds.h"
#include "moves/ground_moves.h"
#include "moves/special_moves.h"
#include "moves/standing_holds.h"
#include "moves/standing_moves.h"
#include "state/anim_numbers.h"
#include "state/move_numbers.h"

namespace {

struct Routine {
    const char* name;
    std::span<const AnimBlock> chain;
    CardChain cards;
    const HoldFamily* holds;
    void (*holdBlock)(int);
    int firstCard, lastCard;   // where its cards' numbers lie
};

TEST(MoveChains, EveryCardAndHoldRowHasOneBlockInItsRoutineInNumberOrder) {
    const Routine routines[] = {
        {"standing", MovesChain(), CardChain::Standing, &StandingHoldFamily(), StandingHold, kFirstAnimStandingMove,
         kLastAnimStandingMove},
        {"special", MovesSpecChain(), CardChain::Special, nullptr, nullptr, kFirstAnimSpecialMove,
         kLastAnimSpecialMove},
        {"ground", MovesGroundChain(), CardChain::Ground, &GroundHoldFamily(), GroundHold, kMoveSlingshot,
         kMoveSlingshot},
    };
    std::map<int, int> blocks;   // number -> blocks over all routines
    for (const Routine& r : routines)
        for (const AnimBlock& b : r.chain) ++blocks[b.anim];
    for (const Routine& r : routines) {
        SCOPED_TRACE(r.name);
        std::map<int, void (*)(int)> moves;
        for (const card::MoveCard& c : CardsOf(r.cards)) {
            moves[c.move] = CardBlock;
            EXPECT_TRUE(c.move >= r.firstCard && c.move <= r.lastCard) << "card " << c.move;
        }
        if (r.holds != nullptr) {
            for (const HoldCard& h : r.holds->cards) EXPECT_TRUE(moves.emplace(h.anim, r.holdBlock).second) << h.anim;
        }
        ASSERT_GE(r.chain.size(), moves.size());
        const std::size_t states = r.chain.size() - moves.size();
        for (std::size_t i = 0; i < states; ++i) EXPECT_FALSE(moves.contains(r.chain[i].anim)) << r.chain[i].anim;
        // std::map walks the numbers in order: the chain's tail is that walk.
        std::size_t i = states;
        for (const auto& [move, run] : moves) {
            EXPECT_EQ(r.chain[i].anim, move);
            EXPECT_EQ(r.chain[i].run, run) << "move " << move;
            EXPECT_EQ(blocks[move], 1) << "move " << move << " in another routine too";
            ++i;
        }
    }
    for (const card::MoveCard& c : AllCards()) EXPECT_EQ(blocks[c.move], 1) << "card " << c.move;
}

}  // namespace
