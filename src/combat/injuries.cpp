#include "combat/injuries.h"

#include <algorithm>

#include "combat/blood.h"
#include "combat/crowd_reactions.h"
#include "combat/harm.h"
#include "combat/pain_cries.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"

namespace {

constexpr int kInjuryHurt = 50;

// README, Known limits: 'Where only blood can end a match, the odds of a cut halve at ten
// minutes on the clock and each minute after.' One that nobody bleeds in would go on for
// good between men whose blows rarely cut. Most such matches end well within ten
// minutes; a few minutes after, any blow that can cut, cuts.
constexpr int kBloodlessMinutes = 10;
constexpr int kMostHalvings = 16;   // past any odds a blow is given

int cutOdds(int cyc, int chance) {
    const int odds = chance + RollAttribute(attEnd[cyc]) / 5;
    if (!OnlyBloodEnds() || rMins < kBloodlessMinutes) return odds;
    return odds >> std::min(rMins - kBloodlessMinutes + 1, kMostHalvings);
}

}  // namespace

void Injure(int cyc) {
    if (playing == 0) return;
    if (!OneIn(3 * RollAttribute(attEnd[cyc]))) return;
    if (pInjured[cyc] == kMildlyInjured) pInjured[cyc] = kBadlyInjured;
    if (pInjured[cyc] == 0) pInjured[cyc] = kMildlyInjured;
    if (OneIn(5) && pJob[cyc] != kJobReferee) pInjured[cyc] = kBadlyInjured;
    StunOut(cyc);
    Hurt(cyc, kInjuryHurt, 0, kHarmInjury);
    Pop(cyc, kCrowdShock, Popularity(cyc));
    PainCry(cyc, 4);
}

void Blade(int cyc, int chance) {
    // The style editor's preview runs the same animations outside a match: nobody there
    // bleeds, and nothing lands on the floor of the match it stands in for.
    if (playing == 0) return;
    if (!OneIn(cutOdds(cyc, chance))) return;
    pBloody[cyc] = 1;
    BleedGore(cyc, TruncRnd(50.0f, 150.0f), static_cast<int>(pY[cyc]));
    plat::playSound(sBleed);
    Pop(cyc, kCrowdShock, 1.0f);
    pDazed[cyc] = 1;
    pDazeTim[cyc] = TruncRnd(200.0f, 500.0f);
}

void BleedSpurt(int cyc) {
    if (playing == 0) return;
    typ_blood::add(cyc);
    BleedGore(cyc, TruncRnd(50.0f, 150.0f), static_cast<int>(pY[cyc]));
}

void BleedGore(int cyc, int amount, int y) {
    if (playing == 0) return;
    typ_gore::add(cyc, amount, y);
}
