#include "match/ai/computer_climbing.h"

#include "match/ai/perched_man.h"
#include "match/ai/presses.h"
#include "match/corner_posts.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_control.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/walk_attitudes.h"

namespace {

constexpr int kOddsPerTick = 300;   // one chance in this, per tick his man lies down
// and one in this, per tick on the way, that he thinks better of it (someone may stand
// in the corner for good)
constexpr int kGiveUpOdds = 600;
constexpr float kClose = 2.0f;      // near enough to a spot on the way

// README, Known limits: 'A dazed computer wrestler thinks of no corner post.' He staggers
// back from where he presses: set on the nearer post he staggered away from it, to the
// ring's middle, where the other post on that side is as near, and pressing for the one
// and then the other he stepped to and fro across the middle, his facing flipping tick
// after tick (a Two on Two, 22036 in the ledger: five seconds).
bool mayFly(int i) {
    if (pJob[i] != kJobWrestler || pMatchState[i] >= 2 || matchstate != 1 || pInside[i] != 1 || pDazed[i] == 1)
        return false;
    // An illegal tag partner could only climb back down.
    return teams != kTagTeams || Lookup(tmLegal, pTeam[i]) == i || pChaosTim[i] > 0;
}

bool focusDown(int i) {
    const int f = pFoc[i];
    return f > 0 && f < kSlotEntries && f != i && pDown[f] == 1;
}

// Presses the one way of a pair that leads towards the spot, whatever was pressed before,
// or neither way once he is there.
void pressTowards(int i, float from, float to, Arrow less, Arrow more) {
    Release(i, less);
    if (from < to - kClose) PressAnyway(i, more);
    else if (from > to + kClose) PressAnyway(i, less);
}

}  // namespace

void ComputerClimbing(int i) {
    if (pAnim[i] >= kFirstAnimClimb && pAnim[i] <= kLastAnimDive) {
        // Up there, or on the way: look for the man again, which turns him on the perch.
        if (pClimbAim[i] != kNoClimb) pWalkAtt[i] = kWalkNearFocus;
        pClimbAim[i] = kNoClimb;
        return;
    }
    // Going up after a man on a post (perched_man.h) he rolls for no flight of his own.
    const CornerPost* knockOff = pClimbAim[i] == kClimbToKnockOff ? PostToKnockOff(i) : nullptr;
    if (knockOff == nullptr) {
        if (!mayFly(i)) {
            pClimbAim[i] = kNoClimb;
            return;
        }
        if (pClimbAim[i] == kClimbToKnockOff) pClimbAim[i] = kNoClimb;
        // Roaming after he gave his target up he thinks of no post (way_out.cpp).
        if (pClimbAim[i] == kNoClimb && pCarrying[i] == 0 && pDetour[i] == 0 && focusDown(i) &&
            OneIn(kOddsPerTick))
            pClimbAim[i] = kClimbToFly;
        else if (pClimbAim[i] == kClimbToFly && OneIn(kGiveUpOdds))
            pClimbAim[i] = kNoClimb;
        if (pClimbAim[i] == kNoClimb) return;
    }
    // Set on it: he leaves his man alone and walks.
    for (int* flag : {cPunch, cKick, cBig, cGrab, cPin, cPick, cBurn, cTaunt}) flag[i] = 0;
    // Up after a man on a post he first puts down what he carries: a man who means to fly
    // never sets off with an item in his arms.
    if (knockOff != nullptr && pCarrying[i] > 0) cPick[i] = 1;
    // Out of the ring his box (perched_man.h) takes him in over the ropes, and a blocked
    // step of his there is any walker's (way_out.h): only at the post does he push where he
    // gets nowhere on purpose.
    if (pInside[i] != 1) {
        pClimbAim[i] = kNoClimb;
        return;
    }
    const PostAim aim = knockOff != nullptr ? PostAimTo(*knockOff, wX[i], pY[i]) : PostAimFrom(wX[i], pY[i]);
    pressTowards(i, wX[i], aim.x, Arrow::Left, Arrow::Right);
    pressTowards(i, pY[i], aim.depth, Arrow::Up, Arrow::Down);
}
