#include "match/tag_corners.h"

#include <cmath>

#include "anim/apron_positions.h"
#include "combat/crowd_reactions.h"
#include "match/match_end_rules.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/teams.h"

namespace {

constexpr int kPushStep = 2;   // per tick of pushing; the slot's upkeep takes 1 back
constexpr int kSlapSound = 1;  // of sHit

bool inZone(int cyc, const ApronPosition& p) {
    return wX[cyc] >= p.left && wX[cyc] <= p.right && pY[cyc] >= p.top && pY[cyc] <= p.bottom;
}

// A wrestler still in the match, walking in the ring by his own corner of a tag match
// that is not over.
bool mayPush(int cyc, int team) {
    return teams == kTagTeams && matchstate < 2 && pTeam[cyc] == team && pInside[cyc] == 1 &&
           pMatchState[cyc] < 2 && pJob[cyc] == kJobWrestler && pAnim[cyc] == kAnimWalking;
}

void start(int cyc, int anim) {
    pAnimTim[cyc] = 0;
    pAnim[cyc] = anim;
    pReady[cyc] = 0;
}

// The crowd answers for the partner coming in, as loud as he is popular.
void tag(int cyc, int partner, const ApronPosition& p) {
    plat::playSound(sHit[kSlapSound]);
    const int sound = TruncRnd(2, 5);
    const float volume = Rnd(0.1f, float(attPop[partner]) / 100.0f);
    Pop(partner, sound, volume);
    start(cyc, kAnimTagSlap);
    start(partner, p.firstAnim + kApronTakeTag);
    SwapControls(cyc, partner);
    tmLegal[p.team] = partner;
}

// What the push at a position does once the counter is full: the legal man tags the
// partner waiting there, a partner goes out to it while it is free.
void act(int cyc, const ApronPosition& p) {
    int& holder = ApronHolder(p);
    const bool legal = tmLegal[p.team] == cyc;
    if (holder > 0 && legal) {
        tag(cyc, holder, p);
    } else if (holder == 0 && !legal) {
        start(cyc, p.firstAnim + kApronGoOut);
        holder = cyc;
    }
}

// The computer walks to the spot of a position and pushes in its zone, each zone filling
// the counter on its own.
void computerCorners(int cyc) {
    for (const ApronPosition& p : ApronPositions()) {
        if (!mayPush(cyc, p.team) || !inZone(cyc, p)) continue;
        const int held = p.pushOut[cyc];
        if (held == 1) pFriction[cyc] += kPushStep;
        if (held != 1 || pFriction[cyc] <= kApronPushToStart) continue;
        act(cyc, p);
    }
}

// How far along the rope from the man on the apron (or from a free waiting spot) a
// player is taken to push at him.
float offAlongTheRope(int cyc, const ApronPosition& p) {
    const bool sideRope = p.pushOut == cLeft || p.pushOut == cRight;
    return sideRope ? std::fabs(pY[cyc] - p.waitY) : std::fabs(wX[cyc] - p.waitX);
}

// Where on the ropes a player pushes to reach the position: its zone, or the rope it lies
// behind as far as kPlayerApronReach either way of its waiting spot.
bool inPlayersReach(int cyc, const ApronPosition& p) {
    if (inZone(cyc, p)) return true;
    const bool sideRope = p.pushOut == cLeft || p.pushOut == cRight;
    const bool atRope = sideRope ? wX[cyc] >= p.left && wX[cyc] <= p.right : pY[cyc] >= p.top && pY[cyc] <= p.bottom;
    return atRope && offAlongTheRope(cyc, p) <= kPlayerApronReach;
}

// A player sees his partner on the apron and pushes into the ropes in front of him, or
// walks into the ropes by his corner to go out: the zones themselves are narrow bands
// that the eye cannot tell apart (team 2's first and third lie 10 apart in depth, and
// team 1's third begins 6 past where its man stands), and a push by the wrong one of
// two neighbours started nothing until it took him out through the ropes. So a player
// reaches the nearest position that answers his push: for the legal man the nearest
// where a partner waits, for a partner the nearest free one. The counter fills as the
// computer's does, once a tick of pushing.
void playerCorners(int cyc) {
    if (!mayPush(cyc, pTeam[cyc])) return;
    const bool legal = tmLegal[pTeam[cyc]] == cyc;
    const ApronPosition* nearest = nullptr;
    for (const ApronPosition& p : ApronPositions()) {
        if (p.team != pTeam[cyc] || p.pushOut[cyc] != 1 || !inPlayersReach(cyc, p)) continue;
        if ((ApronHolder(p) > 0) != legal) continue;
        if (!nearest || offAlongTheRope(cyc, p) < offAlongTheRope(cyc, *nearest)) nearest = &p;
    }
    if (!nearest) {
        // The legal man by a free position, or a partner by a taken one: the push counts
        // as the computer's does, and may take him out through the ropes.
        computerCorners(cyc);
        return;
    }
    pFriction[cyc] += kPushStep;
    if (pFriction[cyc] > kApronPushToStart) act(cyc, *nearest);
}

}  // namespace

void TagCorners(int cyc) {
    if (pControl[cyc] == 0) computerCorners(cyc);
    else playerCorners(cyc);
}
