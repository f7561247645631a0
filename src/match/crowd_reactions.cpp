#include "match/crowd_reactions.h"

#include "platform/random.h"
#include "state/match_settings.h"
#include "state/match_state.h"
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

namespace {
float popularity(int a) { return static_cast<float>(attPop[a]) / 100.0f; }
}  // namespace

void CrowdReaction(int a) {
    const int sound = TruncRnd(2.0f, 5.0f);
    Pop(a, sound, Rnd(kCrowdLowest, popularity(a)));
}

void MoveCrowdReaction(int a, float low) {
    const float volume = Rnd(low, popularity(a));
    const int sound = TruncRnd(2.0f, 5.0f);
    Pop(a, sound, volume);
}
