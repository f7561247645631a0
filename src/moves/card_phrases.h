// Phrases the cards of the standing moves from 127 on share: their botch, and a shared
// opening joined onto a move's own steps, so a lift that several moves start the same
// way is written once.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "moves/move_card.h"

namespace card {

// The roll is drawn on every tick the step is reached and counts on its own tick; a
// botched pair falls with both wrestlers facing +x.
constexpr Step Slip(int tick, Attr attr, int divisor) {
    return Botch(tick, attr, divisor, BotchDraw::EveryTick, BotchFacing::Zero);
}

// The opening's steps, then the move's own.
template <std::size_t N, std::size_t M>
constexpr std::array<Step, N + M> Join(const std::array<Step, N>& opening, const Step (&rest)[M]) {
    std::array<Step, N + M> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = opening[i];
    for (std::size_t i = 0; i < M; ++i) all[N + i] = rest[i];
    return all;
}

template <std::size_t N>
constexpr std::array<Step, N> Steps(const Step (&steps)[N]) {
    std::array<Step, N> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = steps[i];
    return all;
}

// Parts joined in the order given: an opening, a landing several moves share, a move's
// own steps.
template <std::size_t... N>
constexpr std::array<Step, (N + ...)> Concat(const std::array<Step, N>&... parts) {
    std::array<Step, (N + ...)> all{};
    std::size_t at = 0;
    for (std::span<const Step> part : {std::span<const Step>(parts)...})
        for (const Step& s : part) all[at++] = s;
    return all;
}

}  // namespace card
