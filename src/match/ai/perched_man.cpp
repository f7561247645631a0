#include "match/ai/perched_man.h"

#include <cmath>

#include "combat/referee_calls.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"

namespace {

constexpr float kAimHalfSize = 5.0f;   // the box round the spot he walks to

// The perch takes the climb's counter on: a perched man's counts his ticks up the post.
int ticksUpThePost(int v) { return pAnimTim[v]; }

// A computer wrestler who may set off now: on his feet, clear-headed, in no grapple, move
// or climb, and not roaming a while after a target he gave up (getting_free.h), which going
// straight back would undo.
bool freeToGoUp(int c) {
    return pControl[c] == kComputerControl && pJob[c] == kJobWrestler && pDown[c] == 0 && pDazed[c] == 0 &&
           pDetour[c] == 0 && pAnim[c] < kAnimGrab;
}

// Somebody climbs post p already: his climb knocks the man off, or he perches beside him
// and his own perch's choice takes him off again.
bool onHisWayUp(const CornerPost& p) {
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s)
        if (pAnim[s] == p.climb) return true;
    return false;
}

float apart(int c, int v) { return std::fabs(wX[c] - wX[v]) + std::fabs(pY[c] - pY[v]); }

// Of the computer men free to go up who may fight v, i stands nearest him (on a tie, the
// first of them by slot).
bool nearestToGoUp(int i, int v) {
    const float his = apart(i, v);
    for (int c = 1; c <= no_plays && c < kSlotEntries; ++c) {
        if (c == i || !freeToGoUp(c) || !MayFightNow(c, v)) continue;
        if (apart(c, v) < his || (apart(c, v) == his && c < i)) return false;
    }
    return true;
}

// The man on top of a post whom i goes up after, and that post.
struct Percher {
    int man = 0;
    const CornerPost* post = nullptr;
};

Percher percherFor(int i) {
    if (matchstate != 1 || !freeToGoUp(i)) return {};
    // Asked of every computer man every tick, and seldom of use: the perch itself first.
    for (int v = 1; v <= no_plays && v < kSlotEntries; ++v) {
        if (pAnim[v] != kAnimPerch) continue;
        const CornerPost* p = PostPerchedOn(v);
        if (p == nullptr || ticksUpThePost(v) < kPerchLeftAlone || !MayFightNow(i, v)) continue;
        if (!onHisWayUp(*p) && nearestToGoUp(i, v)) return {v, p};
    }
    return {};
}

}  // namespace

const CornerPost* PostToKnockOff(int i) { return percherFor(i).post; }

void GoesUpAfterThePercher(int i) {
    const Percher up = percherFor(i);
    if (up.post == nullptr) {
        if (pClimbAim[i] == kClimbToKnockOff) pClimbAim[i] = kNoClimb;
        return;
    }
    pClimbAim[i] = kClimbToKnockOff;
    // Should the man leave the post before he is up, he is the man to go for down here.
    pFoc[i] = up.man;
    if (pWalkAtt[i] != kWalkCloseIn) pWalkAtt[i] = kWalkStrikingRange;
    // The corner, in the ring: the push at the post past it is the climb's own.
    const PostAim aim = CornerSpotOf(*up.post);
    wTX1[i] = aim.x - kAimHalfSize;
    wTX2[i] = aim.x + kAimHalfSize;
    pTY1[i] = aim.depth - kAimHalfSize;
    pTY2[i] = aim.depth + kAimHalfSize;
}
