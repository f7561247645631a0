#include "moves/card_registry.h"

#include <array>
#include <vector>

#include "moves/card_interpreter.h"

namespace {

constexpr int kMoveNumbers = 606;   // animation numbers a card can carry: 0..605

struct Registry {
    std::vector<card::MoveCard> all;
    std::array<const card::MoveCard*, kMoveNumbers> byMove{};
};

const Registry& registry() {
    static const Registry r = [] {
        Registry built;
        for (std::span<const card::MoveCard> group :
             {ThrowCards(), SlamCards(), SuplexCards(), DriverCards(), PressCards(), LeapCards(), PowerbombLiftCards(),
              OverTheBackCards(), NeckDropCards(), TakedownCards(), SideLiftCards(), SpecialBlowCards(),
              SpecialBackdropCards(), SpecialPowerbombCards(), SpecialSuplexCards(), SpecialOverheadSlamCards(),
              SpecialDriverCards(), SpecialDiveCards(), FinisherFaceFirstCards(), FinisherLiftCards(),
              FinisherTakedownCards()})
            built.all.insert(built.all.end(), group.begin(), group.end());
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

const card::MoveCard* FindCard(int move) {
    if (move < 0 || move >= kMoveNumbers) return nullptr;
    return registry().byMove[move];
}
