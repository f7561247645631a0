#include "combat/crowd_reactions.h"

#include "platform/random.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"

// The loudness asked for has no audible effect: every reaction plays at its sample's own
// loudness, so vol is not used.
void Pop(int cyc, int sound, float) {
    if (cyc > 0 && (sound == kCrowdCheer || sound == kCrowdBoos)) sound = kCrowdCheer + pHeel[cyc];
    if (cyc > 0) {
        vTCrowd += static_cast<float>(attPop[cyc]) / 1000.0f;
        pTCrowd += static_cast<float>(attPop[cyc]);
    } else {
        vTCrowd += 0.05f;
        pTCrowd += 50.0f;
    }
    if (playing == 1 && optCrowd > 0 && sound >= kCrowdNoise && sound <= kCrowdFinal) plat::playSound(sCrowd[sound]);
}

void CrowdReaction(int a) {
    const int sound = TruncRnd(2.0f, 5.0f);
    Pop(a, sound, Rnd(kCrowdLowest, Popularity(a)));
}

void MoveCrowdReaction(int a, float low) {
    const float volume = Rnd(low, Popularity(a));
    const int sound = TruncRnd(2.0f, 5.0f);
    Pop(a, sound, volume);
}

float Popularity(int s) { return static_cast<float>(attPop[s]) / 100.0f; }
