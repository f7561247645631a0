/*
 * Picks a slot's pain sound from its character's head: heads 51 to 66 draw from the female series,
 * every other head from the male one.
 */
#include "combat/pain_cries.h"

#include "platform/audio.h"
#include "platform/random.h"
#include "state/lookup.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"

namespace {

constexpr int kFirstFemaleHead = 51, kLastFemaleHead = 66;

}  // namespace

void PainCry(int cyc, int n) {
    const int head = Lookup(charHead1, pChar[cyc]);
    const bool female = head >= kFirstFemaleHead && head <= kLastFemaleHead;
    plat::playSound(Lookup(female ? sPainF : sPainM, n));
}

void PainCryHalfTheTime(int cyc, int n) {
    if (TruncRnd(0.0f, 2.0f) == 0) PainCry(cyc, n);
}
