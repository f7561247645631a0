/*
 * Builds, once and on first use, one table of every move card, then answers every query from it.
 * The cards are gathered chain by chain in kChains order, and within a chain in kGroups order.
 * Each chain's run is kept as a span into that single vector. The first card of each move number
 * is indexed for lookup. LockUpCards relies on the Standing cards being followed directly by the
 * Special cards.
 */
#include "moves/card_registry.h"

#include <array>
#include <vector>

namespace {

constexpr int kMoveNumbers = 606;   // animation numbers a card can carry: 0..605

// One registry entry: the function that yields a group's cards, and the chain they belong to.
struct CardGroup {
    std::span<const card::MoveCard> (*cards)();
    CardChain chain;
};

// The registry: every group once, with the routine that plays it.
constexpr CardGroup kGroups[] = {
    {ThrowCards, CardChain::Standing},
    {SlamCards, CardChain::Standing},
    {SuplexCards, CardChain::Standing},
    {DriverCards, CardChain::Standing},
    {PressCards, CardChain::Standing},
    {LeapCards, CardChain::Standing},
    {PowerbombLiftCards, CardChain::Standing},
    {OverTheBackCards, CardChain::Standing},
    {NeckDropCards, CardChain::Standing},
    {TakedownCards, CardChain::Standing},
    {SideLiftCards, CardChain::Standing},
    {SpecialBlowCards, CardChain::Special},
    {SpecialBackdropCards, CardChain::Special},
    {SpecialPowerbombCards, CardChain::Special},
    {SpecialSuplexCards, CardChain::Special},
    {SpecialOverheadSlamCards, CardChain::Special},
    {SpecialDriverCards, CardChain::Special},
    {SpecialDiveCards, CardChain::Special},
    {SpecialFaceFirstCards, CardChain::Special},
    {SpecialLiftCards, CardChain::Special},
    {SpecialTakedownCards, CardChain::Special},
    {GroundThrowCards, CardChain::Ground},
};

constexpr std::array kChains = {CardChain::Standing, CardChain::Special, CardChain::Ground};

struct Registry {
    std::vector<card::MoveCard> all;   // routine by routine, each in the registry's order
    std::array<std::span<const card::MoveCard>, kChains.size()> byChain{};
    std::array<const card::MoveCard*, kMoveNumbers> byMove{};
};

const Registry& registry() {
    // A function-local static, so the build runs once however many accessors call it first.
    static const Registry r = [] {
        Registry built;
        // from[c] is where chain c starts in all, and from[c + 1] is where it ends; from[0] stays
        // 0. With 40 standing and 25 special cards it reads {0, 40, 65, …}.
        std::array<std::size_t, kChains.size() + 1> from{};
        for (CardChain chain : kChains) {
            for (const CardGroup& group : kGroups)
                if (group.chain == chain) {
                    const std::span<const card::MoveCard> cards = group.cards();
                    built.all.insert(built.all.end(), cards.begin(), cards.end());
                }
            from[static_cast<std::size_t>(chain) + 1] = built.all.size();
        }
        // The chain spans are taken only after every insert, since growing the vector could move
        // its cards and leave earlier spans dangling.
        const std::span<const card::MoveCard> all = built.all;
        for (CardChain chain : kChains) {
            const auto c = static_cast<std::size_t>(chain);
            built.byChain[c] = all.subspan(from[c], from[c + 1] - from[c]);
        }
        // The first card of a number wins; the validation test rejects a second one.
        for (const card::MoveCard& c : built.all)
            if (c.move >= 0 && c.move < kMoveNumbers && built.byMove[c.move] == nullptr)
                built.byMove[c.move] = &c;
        return built;
    }();
    return r;
}

}  // namespace

std::span<const card::MoveCard> AllCards() { return registry().all; }

// Standing and Special are adjacent in all, so widening the standing span covers both; with 40 and
// 25 cards this gives 65 from the first standing card.
std::span<const card::MoveCard> LockUpCards() {
    const std::span<const card::MoveCard> standing = CardsOf(CardChain::Standing);
    return {standing.data(), standing.size() + CardsOf(CardChain::Special).size()};
}

std::span<const card::MoveCard> CardsOf(CardChain chain) { return registry().byChain[static_cast<std::size_t>(chain)]; }

const card::MoveCard* FindCard(int move) {
    // Numbers outside the table, negative ones included, have no card rather than reading past
    // byMove.
    if (move < 0 || move >= kMoveNumbers) return nullptr;
    return registry().byMove[move];
}
