// The computer's half of a slot's controls: it never moves a slot itself, it presses the
// same twelve flags a player's keys press. A walk attitude and a focus become a target
// box every tick; the box is routed through the ropes (crossing_route.cpp); the slot
// steers into it and rests there. The attacks, taunts, the climb and the referee's
// choices are steps of the same pass; its last step turns a blocked step into a way out
// (way_out.cpp), and the hold-off keeps a slot from turning straight back (presses.cpp).
#include "match/ai/computer_control.h"

#include <algorithm>

#include "match/ai/computer_attacks.h"
#include "match/ai/computer_climbing.h"
#include "match/ai/computer_props.h"
#include "match/ai/computer_referee.h"
#include "match/ai/crossing_route.h"
#include "match/ai/focus_draw.h"
#include "match/ai/getting_free.h"
#include "match/ai/man_outside.h"
#include "match/ai/perched_man.h"
#include "match/ai/presses.h"
#include "match/ai/way_out.h"
#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/items.h"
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

constexpr int kRestTicks = 20;
// The ring's floor, where falls count when the rules keep them in the ring.
constexpr float kSpot = 10.0f;          // roam and tag boxes are 10 by 10

// The box each approach attitude draws around the focus: half-widths in x and depth, the
// depth measured on the focus's layer or on its real depth, and whether a downed focus
// turns the approach into closing in.
struct FocusBox {
    int attitude;
    float halfX, halfDepth;
    bool onLayer;
    bool closeInOnDowned;
};
constexpr FocusBox kFocusBoxes[] = {
    {kWalkCloseIn, 20, 5, true, false},   {kWalkStrikingRange, 30, 5, true, false},
    {kWalkNear, 35, 15, false, true},      {kWalkNearFocus, 40, 10, false, true},
    {kWalkAtADistance, 55, 10, true, true}, {kWalkLooseFollow, 200, 100, false, false},
};

// Apron position spots (upper-left corner of a 10 by 10 box) by team and position, from
// inside the ring (just past the ropes, so the slot presses outwards into the tag zone)
// and from outside (in the ring, so a slot on the floor first walks back in).
struct TagSpot {
    float x, y;
};
constexpr TagSpot kTagSpotsInside[3][5] = {
    {},
    {{}, {-215, 295}, {-200, 320}, {-190, 320}, {-215, 260}},
    {{}, {205, 170}, {185, 155}, {205, 185}, {142, 155}},
};
constexpr TagSpot kTagSpotsOutside[3][5] = {
    {},
    {{}, {-180, 295}, {-180, 295}, {-170, 295}, {-170, 260}},
    {{}, {170, 200}, {170, 200}, {170, 200}, {150, 200}},
};

int* const kTagPositions[] = {nullptr, tmPos1, tmPos2, tmPos3, tmPos4};

int team(int i) { return pTeam[i] >= 0 && pTeam[i] < kTeamEntries ? pTeam[i] : 0; }
int tagPosition(int t, int n) { return kTagPositions[n][t]; }

void setTagSpot(int i, int t, int n) {
    if (t < 1 || t > 2) return;
    const TagSpot& s = pInside[i] == 1 ? kTagSpotsInside[t][n] : kTagSpotsOutside[t][n];
    wTX1[i] = s.x;
    pTY1[i] = s.y;
}

void countDown(int& v) { v = v > 1 ? v - 1 : 0; }

void timers(int i) {
    countDown(cUpTim[i]);
    countDown(cDownTim[i]);
    countDown(cLeftTim[i]);
    countDown(cRightTim[i]);
    countDown(pSatisfied[i]);
    countDown(pDetour[i]);
}

bool legalMan(int i) { return tmLegal[team(i)] == i; }

// The legal man of a tag team now and then heads for the first partner standing on the
// apron at or after a drawn position, or roams when nobody stands there.
void tagOut(int i) {
    if (!OneIn(5)) return;
    const int t = team(i);
    if (teams != kTagTeams || !legalMan(i) || tmGuys[t] <= 1 || pChaosTim[i] != 0 || pJob[i] != kJobWrestler ||
        pMatchState[i] >= 2 || pWalkAtt[i] >= 8)
        return;
    pWalkAtt[i] = TruncRnd(10, 13);
    for (int n = 1; n <= 4; ++n)
        if (tagPosition(t, n) == 0 && pWalkAtt[i] == kWalkToFirstTagSpot + n - 1)
            pWalkAtt[i] = n < 4 ? kWalkToFirstTagSpot + n : kWalkRoam;
}

void attitudeReroll(int i) {
    if (!OneIn(150) || pOutTim[i] != 0) return;
    pWalkAtt[i] = TruncRnd(0, no_atts);
    if (pJob[i] == kJobInterferer) pWalkAtt[i] = kWalkStrikingRange;
    if (no_weaps > 0) pWalkAtt[i] = kWalkForAWeapon;
    if (pJob[i] == kJobManager && pInside[i] == 0 && matchstate == 1) pWalkAtt[i] = 0;
    tagOut(i);
    BreakUpChoice(i);
}

void attitudeOverrides(int i) {
    const bool approaching = pWalkAtt[i] >= 2 && pWalkAtt[i] <= 5;
    if (matchstate != 1 && approaching) pWalkAtt[i] = kWalkRoam;
    if (pMatchState[i] == 2 && approaching) pWalkAtt[i] = kWalkRoam;
    // A slot that gave his target up keeps to his roam for a while (way_out.cpp): the
    // special state would turn it straight back at the man, into whoever stood between.
    if (pSpecial[i] == 1 && pWalkAtt[i] != kWalkCloseIn && pWalkAtt[i] != kWalkStrikingRange && pDetour[i] == 0)
        pWalkAtt[i] = kWalkStrikingRange;
}

void focusRechoice(int i) {
    if (!OneIn(150)) return;
    if (pJob[i] == kJobReferee) {
        RefereeFocusDraw(i);
        return;
    }
    // Drawn before the bell as well, when nobody takes part yet.
    pFoc[i] = DrawSlotWhere(pFoc[i], [i](int v) { return OpponentNotOut(i, v); });
    if (teams == kTagTeams && pJob[i] == kJobWrestler && pChaosTim[i] == 0) pFoc[i] = tmLegal[tmEnemy[team(i)]];
    pWalkAtt[i] = TruncRnd(2, 5);
}

// README, Known limits: 'A player's man who stays out of the ring on his feet for a few
// seconds is gone for by the nearest computer man who may fight him, who keeps to him out
// there whoever else stands in his reach (where falls count only in the ring, while he
// stays out there on his feet).'
// By the rules a man outside is gone for only when a focus drawn now and then falls on
// him, and an attack on whoever stands in reach takes it away again: in a match of three
// or four the computer men fought each other in the ring while a player outside was left
// alone for minutes. Where falls count only in the ring the wait at the ropes, counted
// from the computer man's focus, also started over every time (in a tag match the partner
// on the apron beside the player's man took the focus, and the opposing legal man climbed
// out and back in again and again). The wait is the player's own now (man_outside.h);
// once it is over, the nearest computer man who may fight him goes for him and closes in.
void goesForTheManOutside(int i) {
    const int f = SoughtOutside(i);
    if (f == 0) return;
    pFoc[i] = f;
    if (pWalkAtt[i] != kWalkCloseIn && pWalkAtt[i] != kWalkStrikingRange) pWalkAtt[i] = kWalkStrikingRange;
}

void focusBox(int i) {
    const int f = pFoc[i];
    if (f < 0 || f >= kSlotEntries) return;
    for (const FocusBox& b : kFocusBoxes) {
        if (b.attitude != pWalkAtt[i]) continue;
        const float depth = b.onLayer ? static_cast<float>(pZ[f]) : pY[f];
        wTX1[i] = wX[f] - b.halfX;
        wTX2[i] = wX[f] + b.halfX;
        pTY1[i] = depth - b.halfDepth;
        pTY2[i] = depth + b.halfDepth;
        if (b.closeInOnDowned && pDown[f] == 1 && pJob[i] == kJobWrestler) pWalkAtt[i] = kWalkCloseIn;
        return;
    }
}

// README, Known limits: 'Where falls count only in the ring, a computer wrestler waits
// at the ropes for a man outside, and goes out after a player's man who stays out on his
// feet; a player's man who lies out there, or gets in (his steps taking him nearer a way
// into the ring, his push further through the ropes, or over them), he lets come back
// in, striking him no more outside and going back in himself to wait at the ropes ...'
// The fight is taken back to the ring: the approach box around a man on the floor is
// moved into the ring, so he waits at the ropes and a man outside climbs back in after
// him. Following his man out instead, two computer wrestlers could brawl on the floor,
// where no fall ends the match, for as long as it lasts. A player is no computer man who
// climbs back in: left to stand out there, he met a match in which nothing happened for
// as long as he stayed; but once he lies out there, or gets in, the box goes into the
// ring again (man_outside.h, LetBackIn), and the fight with it. Closing in on a
// man who stands in the ring himself, on its edge, the box is only cut at the ring's edge:
// moved in whole, its far side would lie as far from him as the box is deep, out of reach
// of a blow, and the two would stand there for good.
void keepTheFightInTheRing(int i) {
    if (rules == 0 || matchstate != 1 || pJob[i] != kJobWrestler || !TakingPart(i)) return;
    if (pWalkAtt[i] < kWalkCloseIn || pWalkAtt[i] > kWalkLooseFollow) return;
    const int f = pFoc[i];
    const bool aMan = f > 0 && f < kSlotEntries;
    if (aMan && FollowsHimOut(i, f)) return;
    const bool closing = pWalkAtt[i] == kWalkCloseIn || pWalkAtt[i] == kWalkStrikingRange;
    if (closing && aMan && AreaAt(wX[f], pY[f]) == ArenaArea::Ring) {
        wTX1[i] = std::max(wTX1[i], static_cast<float>(kRingLeft));
        wTX2[i] = std::min(wTX2[i], static_cast<float>(kRingRight));
        pTY1[i] = std::max(pTY1[i], static_cast<float>(kRingBack));
        pTY2[i] = std::min(pTY2[i], static_cast<float>(kRingFront));
        return;
    }
    FitInto(wTX1[i], wTX2[i], kRingLeft, kRingRight);
    FitInto(pTY1[i], pTY2[i], kRingBack, kRingFront);
}

void holdAround(int i, float x, float depth) {
    wTX1[i] = x - kSpot / 2;
    wTX2[i] = x + kSpot / 2;
    pTY1[i] = depth - kSpot / 2;
    pTY2[i] = depth + kSpot / 2;
}

// README, Known limits: '... a dip into the ring and out again starts none of it again,
// for he is in once he has stood in the ring for a second, and the computer man out there
// after him waits out there meanwhile.' (man_outside.h, WaitsOutThere) Where he stands:
// the man comes out again over the ropes he went in by, most often beside him.
void waitOutThere(int i) {
    if (pJob[i] == kJobWrestler && WaitsOutThere(i)) holdAround(i, wX[i], pY[i]);
}

// One side's half of the ring, or the whole of it without teams.
// README, Known limits: 'Before the bell a referee roams in the ring, in a team match as
// in any other.' A referee is of neither side: by the rules a roam (a blow he sells
// starts one) kept the x drawn for him anywhere across the arena, and with weapons about
// every new attitude of his holds that box until the bell. A box in the gap beside the
// ring had him out through the side ropes and back in again every few seconds for as long
// as the entrances lasted (Two on Two 15001025 of soak series 15: four minutes).
float sideX(int i, float whole0, float whole1, float left0, float left1, float right0, float right1) {
    if (teams == 0 || pJob[i] == kJobReferee) return Rnd(whole0, whole1);
    if (pTeam[i] == 1) return Rnd(left0, left1);
    if (pTeam[i] == 2) return Rnd(right0, right1);
    return wTX1[i];
}

// README, Known limits: '... gives his target up and roams a while, a referee on his own
// side of the ropes; ...' His roam drawn anywhere across the arena took a referee who got
// nowhere through the ropes, where he got nowhere again and roamed back through them: in
// eight-man royals nearly every run of crossings to and fro was a referee's roams. A
// referee who gave his target up roams within the limits of the part he stands in.
void keepToHisSide(int i) {
    if (pJob[i] != kJobReferee || pDetour[i] == 0) return;
    wTX1[i] = Rnd(static_cast<float>(lLeft[i]), static_cast<float>(lRight[i]) - kSpot);
    pTY1[i] = Rnd(static_cast<float>(lTop[i]), static_cast<float>(lBot[i]) - kSpot);
}

void roam(int i) {
    if (pWalkAtt[i] != kWalkRoam) return;
    wTX1[i] = Rnd(-800, 790);
    pTY1[i] = Rnd(140, 545);
    if (pMatchState[i] == 0) {
        wTX1[i] = sideX(i, kRingLeft, kRingRight - kSpot, kRingLeft, -kTeamSideGap, kTeamSideGap, kRingRight - kSpot);
        pTY1[i] = Rnd(kRingBack, kRingFront - kSpot);
        if (pJob[i] == kJobManager) {
            const int c = pManaging[i] >= 0 && pManaging[i] < kSlotEntries ? pManaging[i] : 0;
            wTX1[i] = Rnd(wX[c] - 60, wX[c] + 60);
            pTY1[i] = Rnd(pY[c] - 30, pY[c] + 30);
        }
    }
    const int r5 = TruncRnd(0, 5);
    if (TakingPart(i) && (rules > 0 || r5 == 0)) {
        wTX1[i] = Rnd(kRingLeft, kRingRight - kSpot);
        pTY1[i] = Rnd(kRingBack, kRingFront - kSpot);
    }
    if (matchstate == 1 && pMatchState[i] == 2) {
        pTY1[i] = Rnd(kFrontStripTop, kFrontStripBottom);
        wTX1[i] = sideX(i, -350, 350, -350, 0, 0, 350);
    }
    keepToHisSide(i);
    wTX2[i] = wTX1[i] + kSpot;
    pTY2[i] = pTY1[i] + kSpot;
    pWalkAtt[i] = kWalkKeepTheBox;
}

void tagPositions(int i) {
    if (teams != kTagTeams || pChaosTim[i] != 0 || pJob[i] != kJobWrestler || pMatchState[i] >= 2) return;
    const int t = team(i);
    if (!legalMan(i)) {
        pWalkAtt[i] = kWalkKeepTheBox;
        for (int n = 4; n >= 1; --n)
            if (tagPosition(t, n) == 0) setTagSpot(i, t, n);
    } else {
        if (tmGuys[t] <= 1 || pWalkAtt[i] < kWalkToFirstTagSpot) return;
        for (int n = 4; n >= 1; --n)
            if (tagPosition(t, n) > 0 && pWalkAtt[i] == kWalkToFirstTagSpot + n - 1) setTagSpot(i, t, n);
    }
    wTX2[i] = wTX1[i] + kSpot;
    pTY2[i] = pTY1[i] + kSpot;
}

// A hold keeps the last box wherever it was drawn: round a man crossing the ropes, say,
// in the gap between the ring and the floor, or round one up on a post behind the ring,
// where nobody can stand. Pressing on for it, a wrestler walked on the spot at the back
// rope, or went out through the front ropes and back in again, for as long as he held.
// He holds where he stands instead. In a tag match the apron spots lie there on purpose.
// A wrestler going for a prop (8, 9) is no holder: his box is drawn afresh every tick
// where he can reach the prop from (computer_props), and holding there kept him standing
// by a weapon dropped over the ropes for as long as he wanted it.
void holdWhereHeCanStand(int i) {
    if (matchstate != 1 || teams == kTagTeams || pJob[i] != kJobWrestler || !TakingPart(i)) return;
    if (pWalkAtt[i] != kWalkKeepTheBox) return;
    if (AreaAt((wTX1[i] + wTX2[i]) / 2, (pTY1[i] + pTY2[i]) / 2) != ArenaArea::Anywhere) return;
    holdAround(i, wX[i], pY[i]);
}

// A box reaching above the ring's back edge is cut there, leaving it inverted when it lay
// wholly above: the slot then presses up at the back rope for good, which is how team 2's
// partners get out to their apron positions behind the ring.
void steer(int i) {
    if (pTY1[i] < kRingBack) pTY1[i] = kRingBack;
    if (pSatisfied[i] == 0) {
        if (pY[i] > pTY2[i]) Press(i, Arrow::Up);
        if (pY[i] < pTY1[i]) Press(i, Arrow::Down);
        if (wX[i] > wTX2[i]) Press(i, Arrow::Left);
        if (wX[i] < wTX1[i]) Press(i, Arrow::Right);
    }
    const bool insideX = wTX1[i] < wX[i] && wX[i] < wTX2[i];
    const bool insideY = pTY1[i] < pY[i] && pY[i] < pTY2[i];
    if (insideX) cLeft[i] = cRight[i] = 0;
    if (insideY) cUp[i] = cDown[i] = 0;
    if (insideX && insideY) pSatisfied[i] = kRestTicks;
}

}  // namespace

void ComputerControl(int i) {
    timers(i);
    attitudeReroll(i);
    attitudeOverrides(i);
    focusRechoice(i);
    goesForTheManOutside(i);
    focusBox(i);
    keepTheFightInTheRing(i);
    waitOutThere(i);
    PropTargets(i);
    roam(i);
    if (pJob[i] == kJobReferee) RefereeClearsProps(i);
    tagPositions(i);
    holdWhereHeCanStand(i);
    WeaponDropBeforeReferee(i);
    if (pJob[i] == kJobReferee) RefereeCountRequests(i);
    GoesUpAfterThePercher(i);
    RouteThroughCrossings(i);
    steer(i);
    ComputerTaunts(i);
    AttackScan(i);
    ComputerClimbing(i);
    WayOut(i);
    GetFree(i);
    HoldOffTurns(i);
}
