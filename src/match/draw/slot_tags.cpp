#include "match/draw/slot_tags.h"

#include <cmath>

#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace {

// A colour part, fixed when lo = hi, else a flicker drawn anew every frame in [lo, hi).
struct Shade {
    int lo, hi;
    int pick() const { return lo == hi ? lo : int(std::trunc(plat::drawRnd(float(lo), float(hi)))); }
};
constexpr Shade fixed(int v) { return {v, v}; }

bool insideRing(int i) { return wX[i] >= kRingLeft && wX[i] <= kRingRight && pY[i] >= kRingBack && pY[i] <= kRingFront; }
bool tagMatchRunning() { return teams == kTagTeams && matchstate == 1; }
bool legal(int i) { return tmLegal[pTeam[i]] == i; }
bool wrestler(int i) { return pJob[i] == 0; }

struct TagRule {
    bool (*holds)(int i);
    const char* text;   // nullptr: the slot's name
    Shade r, g, b;
    bool specialView = false;
};

const TagRule kRules[] = {
    {[](int i) { return pInjured[i] > 0 && pSpecial[i] == 0 && pInjured[i] != kBadlyInjured; }, "INJURED!", {150, 250},
     fixed(0), fixed(0)},
    // Badly hurt: a steady red, where a lesser injury flickers. A dark red would be lost
    // on the crowd and the dark seats even on the tag's plate.
    {[](int i) { return pInjured[i] == kBadlyInjured && pSpecial[i] == 0; }, "INJURED!", fixed(235), fixed(40), fixed(40)},
    // Only a wrestler still in the match can spend his special state: one eliminated in
    // it would otherwise keep the view closed in for the rest of the match.
    {[](int i) { return pSpecial[i] == 1 && pMatchState[i] < 2; }, "SPECIAL!", fixed(255), {150, 230}, fixed(0),
     true},
    {[](int i) { return teams == 0 && matchstate == 2 && winner == i && wrestler(i); }, "WINNER!", fixed(0),
     {150, 230}, fixed(0)},
    {[](int i) { return teams > 0 && matchstate == 2 && pTeam[winner] == pTeam[i] && wrestler(i); }, "WINNER!",
     fixed(0), {150, 230}, fixed(0)},
    // A pale grey: out of the fight, and still readable on the dark apron and floor.
    {[](int i) { return pMatchState[i] == kSlotOut && matchstate == 1 && wrestler(i); }, "ELIMINATED!", fixed(175),
     fixed(175), fixed(185)},
    {[](int i) {
         return tagMatchRunning() && !legal(i) && pChaosTim[i] == 0 && wrestler(i) && TakingPart(i) &&
                insideRing(i);
     },
     "GET OUT!", fixed(255), {50, 130}, fixed(0)},
    {[](int i) {
         return tagMatchRunning() && !legal(i) && pChaosTim[i] > 0 && wrestler(i) && TakingPart(i) &&
                OnApron(pAnim[i]) && pWatched[i] == 0;
     },
     "GET IN!", fixed(0), {130, 230}, fixed(0)},
    {[](int i) { return tagMatchRunning() && legal(i) && pChaosTim[i] > 0; }, "LEGAL", fixed(255), fixed(255),
     fixed(0)},
    {[](int i) { return matchtype == 5 && leader == i && matchstate == 1; }, "LEADER", fixed(0), fixed(200),
     fixed(0)},
    {[](int i) { return pOutTim[i] > 0; }, nullptr, fixed(255), fixed(255), fixed(255)},
    {[](int i) {
         return dqs == 1 && pInside[i] == 1 && pWatched[i] == 1 && pHolding[i] > 0 && wrestler(i) &&
                pInside[pWatcher[i]] == 1 && matchstate == 1;
     },
     "DON'T DO IT!", {150, 255}, fixed(0), fixed(0)},
};

std::string textOf(const TagRule& rule, int i) { return rule.text ? rule.text : pName[i].substr(0, kTagNameLength); }

}  // namespace

SlotTag ChooseTag(int i) {
    SlotTag tag;
    for (const TagRule& rule : kRules) {
        if (!rule.holds(i)) continue;
        tag.text = textOf(rule, i);
        tag.r = rule.r.pick();
        tag.g = rule.g.pick();
        tag.b = rule.b.pick();
        tag.specialView = tag.specialView || rule.specialView;
    }
    return tag;
}

std::string TagText(int i) {
    std::string text;
    for (const TagRule& rule : kRules)
        if (rule.holds(i)) text = textOf(rule, i);
    return text;
}

bool TagClosesViewIn(int i) {
    for (const TagRule& rule : kRules)
        if (rule.specialView && rule.holds(i)) return true;
    return false;
}
