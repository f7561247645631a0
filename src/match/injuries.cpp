// The cut is built; the drops and stains wait for the blood particles, so BleedGore
// leaves nothing on the floor yet.
#include "match/injuries.h"

#include "match/crowd_reactions.h"
#include "platform/audio.h"
#include "match/match_rolls.h"
#include "platform/random.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"

namespace {

constexpr int kShock = 5;

}  // namespace

void Blade(int cyc, int chance) {
    if (!OneIn(chance + RollAttribute(attEnd[cyc]) / 5)) return;
    pBloody[cyc] = 1;
    BleedGore(cyc, TruncRnd(50.0f, 150.0f), static_cast<int>(pY[cyc]));
    plat::playSound(sBleed);
    Pop(cyc, kShock, 1.0f);
    pDazed[cyc] = 1;
    pDazeTim[cyc] = TruncRnd(200.0f, 500.0f);
}

void BleedSpurt(int cyc) { BleedGore(cyc, TruncRnd(50.0f, 150.0f), static_cast<int>(pY[cyc])); }

void BleedGore(int, int, int) {}
