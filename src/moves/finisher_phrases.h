// Phrases the special moves from 272 on share. Their events come after all their rows,
// so an event sees the pose of every row that applies on its tick, and a steering window
// written after the rows turns the move from the next tick on.
#pragma once

#include <array>
#include <cstddef>

#include "moves/move_card.h"

namespace card {

// The parts one after the other.
template <std::size_t... N>
constexpr std::array<Step, (N + ...)> Append(const std::array<Step, N>&... parts) {
    std::array<Step, (N + ...)> all{};
    std::size_t i = 0;
    (
        [&] {
            for (const Step& s : parts) all[i++] = s;
        }(),
        ...);
    return all;
}

// A kick to the gut before the lift: only frames and layers change.
constexpr std::array<Step, 1> kGutKick = {
    Row(10, P(231, kDash, kDash, 1, Face::Keep), P(300, kDash, kDash, -2, Face::Keep)),
};
constexpr std::array<Step, 3> kGutKickLands = {At(11), Pain(2), Sound(Snd::Hit, 3)};

// A finisher that drives the victim face or head first into the mat: both land, the
// damage before the landings so what lies under him adds to the down time.
constexpr std::array<Step, 15> HeadFirstFinish(int tick, int pain, int damage, int cut) {
    return {At(tick),    Sound(Snd::Hit, 1),     Sound(Snd::Fall), FinisherPop(), Pain(pain),
            StunOut(),   Damage(damage),         Down(),           DownTime(220, 4), Smash(Who::Attacker),
            Smash(),     Heat(0, 10),            Cut(cut),         DeadFrame(375), FinisherCost()};
}

}  // namespace card
