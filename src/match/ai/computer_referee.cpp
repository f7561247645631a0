#include "match/ai/computer_referee.h"

#include "combat/referee_calls.h"
#include "match/ai/focus_draw.h"
#include "match/referee_counts.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

namespace {

constexpr int kKnockOutDownTime = 200, kKnockOutHealth = 20;

struct Box {
    float x1, x2, y1, y2;
};
constexpr Box kPropDropFloor = {-300, 300, kFrontStripTop, kFrontStripBottom};
constexpr Box kPropDropInCage = {-300, 300, 290, 350};

int team(int v) { return Lookup(pTeam, v); }
bool slotIndex(int v) { return v > 0 && v < kSlotEntries; }

bool pinRequest(int v) {
    const int p = pPinning[v];
    return slotIndex(p) && pins == 1 && TakingPart(p) && !SameSide(v, p) &&
           (teams != kTagTeams || (IsLegalMan(v) && IsLegalMan(p)));
}
bool holdRequest(int v) {
    const int h = pSubmitting[v];
    return slotIndex(h) && subs == 1 && TakingPart(h) && !SameSide(v, h) && (teams != kTagTeams || IsLegalMan(v));
}
bool lying(int v) { return pAnim[v] == kAnimLying; }
bool knockOutRequest(int v) {
    return kos == 1 && pDT[v] > kKnockOutDownTime && pHealth[v] < kKnockOutHealth && lying(v);
}
bool injuryRequest(int v) { return injs == 1 && lying(v) && pInjured[v] > 0; }
bool bloodRequest(int v) { return bleeds == 1 && lying(v) && pBloody[v] == 1; }

// A wrestler in the match where a fall counts, whom referee i may be asked to see while
// nobody sees to him.
bool askable(int v) { return TakingPart(v) && pJob[v] == kJobWrestler && FallCountsAt(v); }
bool countable(int i, int v) { return v != i && pCounter[v] == 0 && askable(v); }

void request(int i, int focus) {
    cPin[i] = 1;
    // A referee who got stuck on his way (against a table on the floor, say) keeps to
    // the roam his first way to get free gave him for a while, as a wrestler in the
    // special state does: aimed at the fall again on the next tick, he walked back into
    // the same stop for as long as the fall lasted.
    if (pDetour[i] > 0) return;
    pFoc[i] = focus;
    pWalkAtt[i] = kWalkStrikingRange;
}

// README, Known limits: '... once on his way to a man lying outside, he goes on until he
// has looked at him, while the man is still down.' A knocked-out man is asked for only
// while he lies still with his down time above the mark: a stomp that set him selling, or
// his down time running below it, dropped the request and with it the referee's one reason
// to be out of the ring, and he turned back on the way, or stood a few steps inside the
// ropes, while the man lay out there (deathmatches of two ran a minute longer, and the men
// knocked out on the floor were looked at in a third of the cases). The man he set out to
// stays his fall until he has looked at him, the man is on his feet, another referee sees
// to him or a fall called now comes first.
bool stillToLookAt(int i, int v) { return slotIndex(v) && countable(i, v) && pDown[v] == 1; }

}  // namespace

void RefereeFocusDraw(int i) {
    pFoc[i] = DrawSlotWhere(pFoc[i], [i](int v) { return v != i && pJob[v] == kJobWrestler; });
    if (teams == kTagTeams && pChaosTim[i] == 0) pFoc[i] = Lookup(tmLegal, team(pFoc[i]));
}

void RefereeClearsProps(int i) {
    if (pCarrying[i] <= 0 && pHolding[i] <= 0) return;
    const Box& b = optCage == 1 ? kPropDropInCage : kPropDropFloor;
    wTX1[i] = b.x1;
    wTX2[i] = b.x2;
    pTY1[i] = b.y1;
    pTY2[i] = b.y2;
    if (wX[i] < b.x1 || wX[i] > b.x2 || pY[i] < b.y1 || pY[i] > b.y2) return;
    cPick[i] = 1;
    if (pCarrying[i] <= 0) cTaunt[i] = pTauntAtt[i] = pTaunter[i] = 0;
    pWalkAtt[i] = TruncRnd(0, no_atts);
}

bool KnockOutToLookAt(int v) { return askable(v) && knockOutRequest(v); }

void RefereeCountRequests(int i) {
    const int setOutTo = pSetOutTo[i];
    pSetOutTo[i] = 0;
    if (pCounting[i] != 0 || matchstate != 1) return;
    int fall = 0, lookAt = 0;
    const int plays = no_plays;
    for (int v = 1; v <= plays; ++v) {
        if (!countable(i, v)) continue;
        if (pinRequest(v)) fall = v, lookAt = 0;
        if (holdRequest(v)) fall = pSubmitting[v], lookAt = 0;
        if (knockOutRequest(v) || injuryRequest(v) || bloodRequest(v)) fall = lookAt = v;
    }
    if (fall == 0 && stillToLookAt(i, setOutTo)) fall = lookAt = setOutTo;
    if (fall == 0) return;
    request(i, fall);
    if (lookAt != 0 && (lookAt == setOutTo || pInside[lookAt] == 0)) pSetOutTo[i] = lookAt;
}
