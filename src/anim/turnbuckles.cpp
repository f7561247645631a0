#include "anim/turnbuckles.h"

#include <cmath>
#include <span>

#include "combat/blow.h"
#include "combat/drop.h"
#include "combat/harm.h"
#include "platform/audio.h"
#include "state/held_weapon.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/weapons.h"
#include "stepping/pose_rows.h"

namespace {

using pose::Row;

// Back posts are climbed just in front of the ring picture; front posts behind the front
// ropes, and the top of a front post stands in front of them (but behind the cage).
constexpr int kBackLayer = 170, kFrontLayer = 310, kFrontTopLayer = 403;

constexpr int kPerchedTick = 55, kDownTick = 65;
constexpr float kKnockOffReach = 60.0f;
constexpr int kKnockOffDamage = 5;
constexpr int kKnockedOffStun = 1;
constexpr int kKnockOffThud = 3;   // its sHit
// A man perched on a post knocked off it by the climber; he falls outward, below.
constexpr blow::Effect kKnockedOff[] = {
    blow::Sound(blow::Noise::Hit, kKnockOffThud),
    blow::Cry(3),
    blow::Hurt(blow::Points(kKnockOffDamage)),
    // Below the two stun points a landing costs: he lands and goes down.
    blow::SetStun(kKnockedOffStun),
};
// How far below the top a knocked-off wrestler comes down: outside the ring, or inside
// it in a cage (the front post's line inside is a fixed depth).
constexpr int kBackFallOutside = 150, kFrontFallOutside = 200, kBackFallInCage = 100;
constexpr int kFrontLineInCage = 300;

void knockOffTest(int cyc);

// At the top he perches, held there until he dives or climbs down.
constexpr Row kPerched{.from = kPerchedTick, .next = kAnimPerch};

// A climb's path, from the foot of the post up (or from the top down): x is for a right
// post and mirrored for a left one. On the way up he knocks off whoever is perched on top.
constexpr Row kBackUp[] = {
    {0, {21, 195, 165, kBackLayer}}, {16, {23, 199, 150, kBackLayer}}, {kKnockOffTick, {}, knockOffTest},
    {31, {22, 206, 133, kBackLayer}}, {46, {402, kBackPerchX, kBackPerchDepth, kBackLayer}}, kPerched,
};
constexpr Row kFrontUp[] = {
    {0, {21, 229, 309, kFrontLayer}}, {16, {23, 235, 293, kFrontLayer}}, {kKnockOffTick, {}, knockOffTest},
    {31, {22, 240, 269, kFrontLayer}}, {46, {402, kFrontPerchX, kFrontPerchDepth, kFrontTopLayer}}, kPerched,
};
constexpr Row kBackDown[] = {
    {0, {402, kBackPerchX, kBackPerchDepth, kBackLayer}}, {16, {22, 206, 133, kBackLayer}},
    {31, {23, 199, 150, kBackLayer}}, {46, {21, 195, 170, kBackLayer}}, pose::StandFree(kDownTick),
};
constexpr Row kFrontDown[] = {
    {0, {402, kFrontPerchX, kFrontPerchDepth, kFrontTopLayer}}, {16, {22, 240, 269, kFrontLayer}},
    {31, {23, 230, 293, kFrontLayer}}, {46, {21, 210, 309, kFrontLayer}}, pose::StandFree(kDownTick),
};

struct Climb {
    int anim;
    std::span<const Row> path;
    bool up;
    bool back;
    int side;   // 1 right post, -1 left post
};

const Climb kClimbs[] = {
    {kAnimUpBackRight, kBackUp, true, true, 1},      {kAnimDownBackRight, kBackDown, false, true, 1},
    {kAnimUpBackLeft, kBackUp, true, true, -1},     {kAnimDownBackLeft, kBackDown, false, true, -1},
    {kAnimUpFrontRight, kFrontUp, true, false, 1},    {kAnimDownFrontRight, kFrontDown, false, false, 1},
    {kAnimUpFrontLeft, kFrontUp, true, false, -1},   {kAnimDownFrontLeft, kFrontDown, false, false, -1},
};

const Climb* climbOf(int anim) {
    for (const Climb& c : kClimbs)
        if (c.anim == anim) return &c;
    return nullptr;
}

// Facing the post while climbing is facing out of the ring.
int outward(int side) { return side > 0 ? 0 : 1; }

void knockOff(int cyc, const Climb& c, int v) {
    pFoc[v] = cyc;
    pDir[v] = outward(c.side);
    DealBlow(kKnockedOff, {.attacker = cyc, .victim = v, .cause = pAnim[cyc]});
    pAnimTim[v] = 0;
    pReady[v] = 0;
    const int top = static_cast<int>(std::trunc(pY[v]));
    pGround[v] = top + (c.back ? kBackFallOutside : kFrontFallOutside);
    pAnim[v] = pHolding[v] > 0 ? kAnimWeaponDive : kAnimFlyingAttack;
    if (optCage == 1) {
        pDir[v] = 1 - outward(c.side);
        pGround[v] = c.back ? top + kBackFallInCage : kFrontLineInCage;
    }
}

// Everyone perched on this post is knocked off, whoever he is; only the test's tick is
// checked, so a wrestler who perches after it stays up beside the climber.
void knockOffTest(int cyc) {
    const Climb& c = *climbOf(pAnim[cyc]);
    const float perchDepth = c.back ? kBackPerchDepth : kFrontPerchDepth;
    for (int v = 1; v <= no_plays; ++v) {
        if (v == cyc || pAnim[v] != kAnimPerch || pY[v] != perchDepth) continue;
        if (wX[v] - kKnockOffReach < wX[cyc] && wX[cyc] < wX[v] + kKnockOffReach) knockOff(cyc, c, v);
    }
}

void climb(int cyc, const Climb& c) {
    // Only the kinds a wrestler can climb with stay in hand.
    if (c.up && pHolding[cyc] > 0 && Lookup(weapClimbable, HeldKind(cyc)) == 0) Drop(cyc);
    pDir[cyc] = outward(c.side);
    pose::Step(c.path, cyc, {.dir = pDir[cyc]});
}

}  // namespace

void TurnbuckleClimb(int cyc) {
    if (const Climb* c = climbOf(pAnim[cyc])) climb(cyc, *c);
}
