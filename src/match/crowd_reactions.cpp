#include "match/crowd_reactions.h"

#include "match/match_settings.h"
#include "match/match_state.h"
#include "match/match_rolls.h"
#include "platform/random.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"

// The loudness asked for has no audible effect: every reaction plays at its sample's own
// loudness, so vol is not used.
void Pop(int cyc, int sound, float) {
    if (cyc > 0 && (sound == 2 || sound == 3)) sound = 2 + pHeel[cyc];
    if (cyc > 0) {
        vTCrowd += static_cast<float>(attPop[cyc]) / 1000.0f;
        pTCrowd += static_cast<float>(attPop[cyc]);
    } else {
        vTCrowd += 0.05f;
        pTCrowd += 50.0f;
    }
    if (playing == 1 && optCrowd > 0 && sound >= 1 && sound <= 7) plat::playSound(sCrowd[sound]);
}

void CrowdReaction(int a) {
    const int sound = TruncRnd(2.0f, 5.0f);
    Pop(a, sound, Rnd(0.1f, static_cast<float>(attPop[a]) / 100.0f));
}
