#include "match/tag_corners.h"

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
bool mayUse(int cyc, const ApronPosition& p) {
    return teams == kTagTeams && matchstate < 2 && pTeam[cyc] == p.team && pInside[cyc] == 1 &&
           pMatchState[cyc] < 2 && pJob[cyc] == kJobWrestler && pAnim[cyc] == kAnimWalking && inZone(cyc, p);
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

}  // namespace

void TagCorners(int cyc) {
    for (const ApronPosition& p : ApronPositions()) {
        if (!mayUse(cyc, p)) continue;
        const int held = p.pushOut[cyc];
        if (held == 1) pFriction[cyc] += kPushStep;
        if (held != 1 || pFriction[cyc] <= kApronPushToStart) continue;
        int& holder = ApronHolder(p);
        const bool legal = tmLegal[p.team] == cyc;
        if (holder > 0 && legal) {
            tag(cyc, holder, p);
        } else if (holder == 0 && !legal) {
            start(cyc, p.firstAnim + kApronGoOut);
            holder = cyc;
        }
    }
}
