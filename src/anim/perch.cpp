#include "anim/perch.h"

#include <cmath>

#include "anim/turnbuckles.h"
#include "combat/crowd_reactions.h"
#include "combat/harm.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/held_weapon.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/walk_attitudes.h"

namespace {

constexpr int kPerchFrame = 402;
constexpr int kPerchedWeaponPose = 7;
constexpr int kShockSound = 5;   // the crowd's gasp when he picks his dive
// Computer's roll per tick, out of 400: a dive, a splash, or back down.
constexpr float kRollRange = 400.0f;
constexpr int kDiveRollMax = 5, kSplashRoll = 10, kClimbDownRollMin = 395;
// Take-off lines below the perch, before agility: away from the ring or into it from a
// back post, and off a front post either way.
constexpr int kBackAway = 120, kBackInto = 70, kFrontOff = 170;
constexpr float kBackPostsFrom = 100.0f;   // |x| beyond this is past the ring's middle

struct Post {
    float x, y;
    int climbDown;
    int intoRing;   // the facing that looks into the ring
};
const Post kPosts[] = {
    {kBackPerchX, kBackPerchDepth, kAnimDownBackRight, 1},
    {-kBackPerchX, kBackPerchDepth, kAnimDownBackLeft, 0},
    {kFrontPerchX, kFrontPerchDepth, kAnimDownFrontRight, 1},
    {-kFrontPerchX, kFrontPerchDepth, kAnimDownFrontLeft, 0},
};

// The post he sits on, by his exact perch; nullptr when he is not at one.
const Post* postOf(int cyc) {
    for (const Post& p : kPosts)
        if (wX[cyc] == p.x && pY[cyc] == p.y) return &p;
    return nullptr;
}

void computerChoice(int cyc) {
    cDown[cyc] = 0;
    const int r = TruncRnd(0.0f, kRollRange);
    if (r <= kDiveRollMax) cPunch[cyc] = 1;
    if (r == kSplashRoll) cKick[cyc] = 1;
    if (r >= kClimbDownRollMin) cDown[cyc] = 1;
    // A referee has no business up there in a cage.
    if (optCage == 1 && pJob[cyc] == kJobReferee) {
        cDown[cyc] = 1;
        cPunch[cyc] = cKick[cyc] = 0;
    }
}

bool illegalInTag(int cyc) {
    return teams == kTagTeams && Lookup(tmLegal, pTeam[cyc]) != cyc && pChaosTim[cyc] == 0;
}

void leave(int cyc, int anim) {
    pAnimTim[cyc] = 0;
    pReady[cyc] = 0;
    pAnim[cyc] = anim;
}

void takeOff(int cyc, int anim) {
    Pop(cyc, kShockSound, Rnd(0.1f, static_cast<float>(attPop[cyc]) / 100.0f));
    leave(cyc, anim);
    pGround[cyc] = TakeOffLine(cyc);
}

}  // namespace

int TakeOffLine(int cyc) {
    const int a = attAgl[cyc] / 2;
    const int top = static_cast<int>(std::trunc(pY[cyc]));
    if (pY[cyc] != kBackPerchDepth) return top + a + kFrontOff;
    const bool away = (wX[cyc] < -kBackPostsFrom && pDir[cyc] == 1) || (wX[cyc] > kBackPostsFrom && pDir[cyc] == 0);
    return top + a + (away ? kBackAway : kBackInto);
}

void Perch(int cyc) {
    pFrame[cyc] = pHolding[cyc] > 0 ? HeldPose(cyc, kPerchedWeaponPose) : kPerchFrame;
    if (cLeft[cyc] == 1) pDir[cyc] = 1;
    if (cRight[cyc] == 1) pDir[cyc] = 0;
    const Post* post = postOf(cyc);
    // The only way off the top in a cage is back into the ring.
    if (optCage == 1 && post) pDir[cyc] = post->intoRing;
    if (pControl[cyc] == 0) computerChoice(cyc);
    if (illegalInTag(cyc)) cPunch[cyc] = cKick[cyc] = cBig[cyc] = 0;

    // Later choices replace earlier ones: the chair beats the splash, the splash the dive,
    // the dive the way down.
    if (cDown[cyc] == 1) {
        pAnimTim[cyc] = 0;
        pReady[cyc] = 0;
        if (post) pAnim[cyc] = post->climbDown;
        pWalkAtt[cyc] = kWalkRoam;
    }
    const bool armed = pHolding[cyc] > 0;
    if (cPunch[cyc] == 1) takeOff(cyc, armed ? kAnimWeaponDive : kAnimFlyingAttack);
    if (cKick[cyc] == 1) {
        Pop(cyc, kShockSound, Rnd(0.1f, static_cast<float>(attPop[cyc]) / 100.0f));
        leave(cyc, armed ? kAnimWeaponSplash : kAnimSplash);
        // A body splash leaves him short of breath: unless the splash lands well, he
        // goes down with it.
        SetStun(cyc, 1);
        pGround[cyc] = TakeOffLine(cyc);
    }
    if (cBig[cyc] == 1 && HeldKind(cyc) == kWeaponChair) takeOff(cyc, kAnimChairDive);
    if (optCage == 1 && pGround[cyc] > kCageLine) pGround[cyc] = kCageLine;
}
