#include "moves/throw_ropes.h"

#include "combat/blow.h"
#include "combat/harm.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/move_numbers.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"

namespace {

constexpr int kEitherWay = -1;

// One way through the ropes. x is the attacker's (the throw behind) or the victim's (the others),
// bounds included; depth is the victim's, with its open ends marked.
struct RopeRow {
    int move;
    int dir;             // the move direction it needs, or kEitherWay
    bool attackersX;
    float xFrom, xTo;
    float yFrom, yTo;
    bool yFromOpen, yToOpen;
    int crossing;
    int attackerStun;    // stun points the attacker loses on this exit
};

constexpr RopeRow kRopeRows[] = {
    {kMoveThrowBehind, 0, true, -215, -190, 175, 290, false, true, kAnimLeftOut, 0},
    {kMoveThrowBehind, 0, true, 300, 325, 215, 350, false, true, kAnimRightIn, 0},
    {kMoveThrowBehind, 1, true, 190, 215, 175, 290, false, true, kAnimRightOut, 1},
    {kMoveThrowBehind, 1, true, -325, -300, 215, 350, false, true, kAnimLeftIn, 0},
    {kMoveThrowUp, kEitherWay, false, kRingLeft, kRingRight, 390, kFrontFloorTop, true, false, kAnimFrontIn, 0},
    {kMoveThrowDown, kEitherWay, false, kRingLeft, kRingRight, kRingFront, 320, false, true, kAnimFrontOut, 0},
    {kMoveThrowForward, 1, false, -215, -190, 175, 290, false, true, kAnimLeftOut, 0},
    {kMoveThrowForward, 1, false, 300, 325, 215, 350, false, true, kAnimRightIn, 0},
    {kMoveThrowForward, 0, false, 190, 215, 175, 290, false, true, kAnimRightOut, 0},
    {kMoveThrowForward, 0, false, -325, -300, 215, 350, false, true, kAnimLeftIn, 0},
};

constexpr float kDazeFrom = 50, kDazeTo = 250;

bool passes(const RopeRow& r, int a, int v) {
    if (r.dir != kEitherWay && r.dir != pInitDir[a]) return false;
    const float x = r.attackersX ? wX[a] : wX[v];
    if (x < r.xFrom || x > r.xTo) return false;
    const float y = pY[v];
    if (r.yFromOpen ? y <= r.yFrom : y < r.yFrom) return false;
    if (r.yToOpen ? y >= r.yTo : y > r.yTo) return false;
    return true;
}

}  // namespace

bool ThrowRopeExit(int move, int a, int v) {
    if (optCage != 0 || v <= 0) return false;
    for (const RopeRow& r : kRopeRows) {
        // After the first pass the link is gone, so no later row can pass.
        if (r.move != move || pGrappling[a] == 0 || !passes(r, a, v)) continue;
        pAnim[a] = kAnimStanding;
        pReady[a] = 1;
        pY[a] = pInitY[a];
        pAnimTim[v] = 0;
        pAnim[v] = r.crossing;
        pReady[v] = 0;
        // The throw costs the thrower his stun points; the thrown man crosses dazed.
        const blow::Effect over[] = {blow::Stun(blow::Points(r.attackerStun)).On(blow::Who::Attacker),
                                     blow::Daze(kDazeFrom, kDazeTo)};
        DealBlow(over, {.attacker = a, .victim = v, .cause = move});
        pGrappler[v] = 0;
        pGrappling[a] = 0;
        return true;
    }
    return false;
}
