// Every move card, standing hold, ground hold and the slingshot played from start to end
// between two wrestlers in a fixed ring, both ways round, recording where each figure
// stands and which frame it shows on every tick: what the contact sheets draw and what
// the frame checks measure. The same set-up as the kept card traces, so the figures are
// the ones the game shows.
#pragma once

#include <vector>

namespace dolls {

struct PlayedFigure {
    int frame = 0;
    float x = 0, y = 0;   // the position point
    int layer = 0, facing = 0;
    bool down = false;    // lying on the mat, as the rules see it
};

struct PlayedTick {
    int tick = 0;
    PlayedFigure attacker, victim;
};

struct PlayedMove {
    int move = 0;
    int facing = 0;       // the attacker's facing at the start
    bool hold = false;    // a hold row rather than a card
    std::vector<PlayedTick> ticks;
};

// The depth both wrestlers start at: their soles touch the floor 60 below it.
constexpr float kPlayedDepth = 250;

std::vector<PlayedMove> playEveryMove();

}  // namespace dolls
