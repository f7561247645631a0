#include "match/ai/computer_climbing.h"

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

namespace {

constexpr int kNearFocus = 5;       // the walk attitude that goes for his man again
constexpr int kOddsPerTick = 300;   // one chance in this, per tick his man lies down
// and one in this, per tick on the way, that he thinks better of it (someone may stand
// in the corner for good)
constexpr int kGiveUpOdds = 600;
constexpr float kClose = 2.0f;      // near enough to a spot on the way
constexpr int kHysteresisTicks = 10;

bool mayFly(int i) {
    if (pJob[i] != kJobWrestler || pMatchState[i] >= 2 || matchstate != 1 || pInside[i] != 1) return false;
    // An illegal tag partner could only climb back down.
    return teams != kTagTeams || Lookup(tmLegal, pTeam[i]) == i || pChaosTim[i] > 0;
}

bool focusDown(int i) {
    const int f = pFoc[i];
    return f > 0 && f < kSlotEntries && f != i && pDown[f] == 1;
}

// Presses one direction of a pair towards the spot, as the walk's steering presses it.
void pressTowards(int i, float from, float to, int* less, int* lessTim, int* more, int* moreTim) {
    less[i] = more[i] = 0;
    if (from < to - kClose) {
        more[i] = 1;
        moreTim[i] = kHysteresisTicks;
        lessTim[i] = 0;
    } else if (from > to + kClose) {
        less[i] = 1;
        lessTim[i] = kHysteresisTicks;
        moreTim[i] = 0;
    }
}

}  // namespace

void ComputerClimbing(int i) {
    if (pAnim[i] >= kFirstAnimClimb && pAnim[i] <= kLastAnimDive) {
        // Up there, or on the way: look for the man again, which turns him on the perch.
        if (pClimbAim[i] == 1) pWalkAtt[i] = kNearFocus;
        pClimbAim[i] = 0;
        return;
    }
    if (!mayFly(i)) {
        pClimbAim[i] = 0;
        return;
    }
    // On his way round after getting stuck he thinks of no post (computer_control).
    if (pClimbAim[i] == 0 && pCarrying[i] == 0 && pDetour[i] == 0 && focusDown(i) && OneIn(kOddsPerTick))
        pClimbAim[i] = 1;
    else if (pClimbAim[i] == 1 && OneIn(kGiveUpOdds))
        pClimbAim[i] = 0;
    if (pClimbAim[i] == 0) return;
    // Set on it: he leaves his man alone and walks.
    for (int* flag : {cPunch, cKick, cBig, cGrab, cPin, cPick, cBurn, cTaunt}) flag[i] = 0;
    const PostAim aim = PostAimFrom(wX[i], pY[i]);
    pressTowards(i, wX[i], aim.x, cLeft, cLeftTim, cRight, cRightTim);
    pressTowards(i, pY[i], aim.depth, cUp, cUpTim, cDown, cDownTim);
}
