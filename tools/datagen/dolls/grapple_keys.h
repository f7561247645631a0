// Where the grapple moves put the attacker and the victim, stage by stage.
#pragma once

#include <vector>

namespace dolls {

struct KeyPose {
    int frame, x, y, layer, facing;
};

struct GrappleKey {
    int move;
    int tick;   // the stage applies after this tick
    KeyPose attacker, victim;
};

const std::vector<GrappleKey>& grappleKeys();

}  // namespace dolls
