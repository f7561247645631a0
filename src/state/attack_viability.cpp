#include "state/attack_viability.h"

#include "state/anim_numbers.h"

int AttackViable[601];

namespace {

struct Run {
    int first, last, value;
};

const Run kRuns[] = {
    // standing targets: standing, walking, own strikes, selling, falling, pinning, the
    // referee's counts and checks, item handling, taunts, grappling, applying holds
    {0, 1, kViableStanding},     {10, 17, kViableStanding},   {20, 21, kViableStanding},
    {24, 24, kViableStanding},   {40, 40, kViableStanding},   {44, 45, kViableStanding},
    {47, 54, kViableStanding},   {60, 62, kViableStanding},   {70, 74, kViableStanding},
    {76, 76, kViableStanding},   {80, 81, kViableStanding},   {kFirstAnimStandingHold, 325, kViableStanding},
    {kFirstAnimGroundHold, 450, kViableStanding},
    // downed targets: hurt while down, lying, held down at the head or the legs
    {22, 22, kViableDowned},     {25, 25, kViableDowned},     {75, 75, kViableDowned},
    {77, 77, kViableDowned},
};

}  // namespace

void FillAttackViability() {
    for (int& v : AttackViable) v = 0;
    for (const Run& r : kRuns)
        for (int a = r.first; a <= r.last; ++a) AttackViable[a] = r.value;
}
