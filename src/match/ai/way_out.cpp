// The computer's way out of a blocked step. The blocking takes back a step into a standing
// man's box (or a lying item's) along the axis it came by, and lets a man inside such a
// box step away from its middle only; the limits of his area hold him too. Walking
// straight at his target, a computer slot whose way leads through a box would walk on the
// spot. The rule below turns his presses into the first way out that applies, each
// asked of the ring zones' probe (StepTo, StepStands) where it needs to know where a step
// would take him; the probe changes nothing.
#include "match/ai/way_out.h"

#include <algorithm>
#include <cmath>

#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "match/ai/computer_attacks.h"
#include "match/ai/presses.h"
#include "match/climbing.h"
#include "match/referee_counts.h"
#include "match/walk_step.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

// ---- the probe's answers -----------------------------------------------------------------

// The step slot i's presses make this tick, where the hold-off lets them stand.
struct PressedStep {
    float dx, dy;
};
PressedStep pressedStep(int i) {
    const WalkStep step = WalkStepOf(i);
    const float dx = PressStands(i, Arrow::Right) ? step.x : PressStands(i, Arrow::Left) ? -step.x : 0;
    const float dy = PressStands(i, Arrow::Down) ? step.depth : PressStands(i, Arrow::Up) ? -step.depth : 0;
    return {dx, dy};
}

bool movesTo(int i, const Place& p) { return p.x != wX[i] || p.depth != pY[i]; }

// ---- ways along one axis -----------------------------------------------------------------

// One axis of the walk: its two ways, the step along it and the slot's limits on it.
struct WalkAxis {
    Arrow less, more;
    bool deep;
};
constexpr WalkAxis kAcross{Arrow::Left, Arrow::Right, false}, kDeep{Arrow::Up, Arrow::Down, true};

float stepAlong(int i, const WalkAxis& a) { return a.deep ? WalkStepOf(i).depth : WalkStepOf(i).x; }
int lowLimit(int i, const WalkAxis& a) { return a.deep ? lTop[i] : lLeft[i]; }
int highLimit(int i, const WalkAxis& a) { return a.deep ? lBot[i] : lRight[i]; }
float at(int i, const WalkAxis& a) { return a.deep ? pY[i] : wX[i]; }

// A way out along one axis: the way pressed, how many steps to where it leaves the box it
// is out of, and whether his area reaches that far.
struct WayOutOf {
    Arrow way = Arrow::Left;
    bool deep = false;
    float ticks = 0;
    float edge = 0;
    bool open = false;
};

WayOutOf wayTo(int i, bool towardsMore, float edge, const WalkAxis& a) {
    const float step = stepAlong(i, a);
    WayOutOf w{towardsMore ? a.more : a.less, a.deep};
    w.ticks = std::fabs(edge - at(i, a)) / step;
    w.edge = edge;
    w.open = step > 0 && edge >= static_cast<float>(lowLimit(i, a)) && edge <= static_cast<float>(highLimit(i, a));
    return w;
}

// Whether slot i could stand where way w ends.
bool endStands(int i, const WayOutOf& w) {
    return w.deep ? StepStands(i, wX[i], w.edge) : StepStands(i, w.edge, pY[i]);
}

// Inside a box, the only way the blocking lets him step along an axis: away from its
// middle, on the side he stands.
WayOutOf awayFromTheMiddle(int i, float middle, float halfSize, const WalkAxis& a) {
    const bool towardsMore = at(i, a) >= middle;
    return wayTo(i, towardsMore, towardsMore ? middle + halfSize : middle - halfSize, a);
}

// Beside a band [lessEdge, moreEdge] on an axis, out of it on either side: the shorter
// open way whose end he could stand on. His area's limits are not all that may stand at
// the end of a way (the backstage wall, an item, another man): sent into one of those he
// would come back, and stay in the band.
WayOutOf eitherWay(int i, float lessEdge, float moreEdge, const WalkAxis& a) {
    WayOutOf less = wayTo(i, false, lessEdge, a);
    WayOutOf more = wayTo(i, true, moreEdge, a);
    less.open = less.open && endStands(i, less);
    more.open = more.open && endStands(i, more);
    return !less.open || (more.open && more.ticks < less.ticks) ? more : less;
}

// Slot i's way out of the box of a man standing at (x, depth), the shorter open one of
// the two axes: the same box round either of them holds the other.
WayOutOf outOfTheBoxAt(int i, float x, float depth) {
    const WayOutOf across = awayFromTheMiddle(i, x, kBlockHalfWidth, kAcross);
    const WayOutOf deep = awayFromTheMiddle(i, depth, kBlockHalfDepth, kDeep);
    if (!deep.open || (across.open && across.ticks <= deep.ticks)) return across;
    return deep;
}

// A way out is pressed alone, whatever the hold-off says.
void takeOnly(int i, const WayOutOf& w) {
    Release(i, Arrow::Left);
    Release(i, Arrow::Up);
    PressAnyway(i, w.way);
}

// ---- 1. the turn -------------------------------------------------------------------------

// A turn is a step towards the man. Where he stands nearer in x than a step (a few layers
// above or below, where their boxes let them pass), the step would carry the slot past
// him, facing away again, and both would pass each other tick after tick: the slot steps
// on the way he faces first, where the probe lets him, and turns from there.
// README, Known limits: 'A computer wrestler level with his man, with no room to step away
// before he turns, waits up to three seconds for the blow of a man who faces him rather
// than walk past him; then he walks past him and on, as far as the blocking keeps a man
// at his depth, and turns there.'
// Where the probe lets him take no step first (the ropes behind him, a referee's box),
// two men at the ropes each walked past the other in turn and stood back to back for a
// minute and a half. A computer man who faces him strikes within the wait; a player may
// never strike: level with him at the side floor's inner end, where a crossing out leaves
// them both, the computer man waited for as long as the player stood there (a tag match,
// 3.3 minutes). Past him, the player's back to him, he has the floor to step on. Turned a
// step from him, his attack's lunge (a grab's shuffle, a big attack's run) carried him
// past the man again, missing, and he stood level with his back at the inner end as
// before; from as far as a man at his depth stands, every attack meets him.
// How far on his turn to a man is this tick; the tick's turn is the furthest on of his
// men's, so the order counts.
enum class Turn { None, Waits, AfterTheWait };

Turn turnTo(int i, int v) {
    const bool faceRight = wX[i] <= wX[v] && pDir[i] == 1, faceLeft = wX[i] > wX[v] && pDir[i] == 0;
    if (!faceRight && !faceLeft) return Turn::None;
    const bool waited = pWaited[i] >= kWaitForHisBlow;
    const float step = WalkStepOf(i).x;
    const float tooNear = waited ? step + kBlockHalfWidth : step;
    const float away = faceRight ? -step : step;
    const bool past = std::fabs(wX[v] - wX[i]) < tooNear;
    const bool stepFirst = past && StepStands(i, wX[i] + away, pY[i]);
    if (!waited && past && !stepFirst && Faces(v, i)) return Turn::Waits;
    const Turn turn = waited ? Turn::AfterTheWait : Turn::None;
    // The wait over, the taunt he struck up standing there lets him go; held on, it would
    // take the turn's place.
    if (waited) cTaunt[i] = 0;
    if (pReady[i] != 1) return turn;
    if (faceRight) (stepFirst ? cLeft : cRight)[i] = 1;
    if (faceLeft) (stepFirst ? cRight : cLeft)[i] = 1;
    return turn;
}

// Every man he takes on in his reach behind him is turned to, unless the climb's aim has
// the presses or a man he faces keeps him as he is (below).
// README, Known limits: 'A computer wrestler turns to a man behind him in his reach only
// where he faces none there, or where he may fight that man now and none of those he
// faces.' A turn is for a man who asks more of him than every man before him; between men
// who ask alike, one on either side, each turn faced him away from the other, who had the
// next, and he stepped to and fro, his facing flipping tick after tick: in a Free for All
// between two men lying at the right rope (22182 in the ledger, eight seconds); out of a
// battle royal, where he may fight nobody now, between two men still in it on the front
// floor; as a tag partner in the ring out of turn, who may fight nobody now either,
// between two of the other side's men in the brawl while everybody came in (a Tag Team of
// ten, 71071 in the ledger, a second). A legal man facing the other side's partner in the
// ring out of turn, whom he may strike but not fight now, turns to the legal man behind
// him, whose fall decides the match.
// The wait for a blow counts on while he waits for any of them, free to act or taunting
// there (a taunt is a computer man's way of standing still: counted afresh after each,
// the wait never ran out for a man who taunted now and then), and holds while he turns
// after it.
// README, Known limits: 'A dazed computer wrestler turns to no man in his reach, and
// where his stagger would not move him he stands rather than walk on the spot.' Dazed, he
// strikes nobody, and a turn is for the blow after it: between two men in his reach, one
// on either side, each turn to one faced him away from the other, who had the next turn,
// and he staggered to and fro on one spot for as long as the daze lasted (an eight-man
// royal, five seconds at the left floor's inner end beside a man held in a move).
void turnToHisMen(int i) {
    Turn turn = Turn::None;
    const bool standing = pReady[i] == 1 || pAnim[i] == kAnimTaunt;
    if (pJob[i] != kJobReferee && matchstate > 0 && standing && pClimbAim[i] == kNoClimb && pDazed[i] != 1) {
        int behind[kSlotEntries];
        int n = 0;
        bool facesOne = false, facesOneHeMayFight = false;
        for (int v = 1; v <= no_plays && v < kSlotEntries && !facesOneHeMayFight; ++v) {
            if (!TakesOn(i, v)) continue;
            const bool mayFight = MayFightNow(i, v);
            if (Faces(i, v)) {
                facesOne = true;
                facesOneHeMayFight = mayFight;   // nobody behind him asks more
            } else {
                behind[n++] = v;
            }
        }
        for (int k = 0; k < n && !facesOneHeMayFight; ++k)
            if (!facesOne || MayFightNow(i, behind[k])) turn = std::max(turn, turnTo(i, behind[k]));
    }
    if (turn == Turn::Waits) ++pWaited[i];
    else if (turn == Turn::None) pWaited[i] = 0;
}

// ---- 2. out of a man's box ---------------------------------------------------------------

// Slot i has got nowhere for a few steps, and every way he presses leads towards the
// middle of the box of the man standing at (x, depth), which the blocking takes back.
bool heldIn(int i, float x, float depth) {
    if (pNowhere[i] <= kStuckForAFewSteps) return false;
    const bool across = cLeft[i] == 1 || cRight[i] == 1, deep = cUp[i] == 1 || cDown[i] == 1;
    const bool inwardAcross = (cLeft[i] == 1 && wX[i] > x) || (cRight[i] == 1 && wX[i] < x);
    const bool inwardDeep = (cUp[i] == 1 && pY[i] > depth) || (cDown[i] == 1 && pY[i] < depth);
    return (across || deep) && (!across || inwardAcross) && (!deep || inwardDeep);
}

// Held in a man's box, he steps out of it the short way; where his area leaves none, he
// waits for the other man to step aside (3).
bool stepOutOfHisBox(int i) {
    const int v = OverlappedBlocker(i);
    if (v == 0 || !heldIn(i, wX[v], pY[v])) return false;
    const WayOutOf out = outOfTheBoxAt(i, wX[v], pY[v]);
    if (out.open) takeOnly(i, out);
    return true;
}

// ---- 3. the other man steps aside ----------------------------------------------------------

// Slot w, held in slot i's box with no way out of it his area allows.
// Asked of every man by every computer man every tick: the cheap question first, whether
// he has got nowhere at all, before whose box he stands in.
bool heldWithNoWayOut(int w, int i) {
    return heldIn(w, wX[i], pY[i]) && OverlappedBlocker(w) == i && !outOfTheBoxAt(w, wX[i], pY[i]).open;
}

// Slot w, any man on his feet, player's or computer's, who has got nowhere for a few
// steps walking into referee i's box from outside it, and whose step the blocking takes
// back whole: one who slides along the box is on his way past.
bool walksIntoTheReferee(int w, int i) {
    if (pJob[i] != kJobReferee || pJob[w] != kJobWrestler || pNowhere[w] <= kStuckForAFewSteps ||
        OverlappedBlocker(w) != 0)
        return false;
    const WalkStep step = WalkStepOf(w);
    const float dx = cRight[w] == 1 && cLeft[w] == 0 ? step.x : cLeft[w] == 1 && cRight[w] == 0 ? -step.x : 0;
    const float dy = cDown[w] == 1 && cUp[w] == 0 ? step.depth : cUp[w] == 1 && cDown[w] == 0 ? -step.depth : 0;
    return (dx != 0 || dy != 0) && BlockerAt(w, wX[w] + dx, pY[w] + dy) == i &&
           !movesTo(w, StepTo(w, wX[w] + dx, pY[w] + dy));
}

// The referee leaves the walking man's line: out of his band of depth where he walks
// along x, else out of his column.
WayOutOf outOfHisLine(int i, int w) {
    const bool alongX = cLeft[w] != cRight[w];
    if (alongX) return eitherWay(i, pY[w] - kBlockHalfDepth, pY[w] + kBlockHalfDepth, kDeep);
    return eitherWay(i, wX[w] - kBlockHalfWidth, wX[w] + kBlockHalfWidth, kAcross);
}

bool stepAside(int i) {
    for (int w = 1; w <= no_plays; ++w) {
        if (w == i) continue;
        if (heldWithNoWayOut(w, i)) {
            const WayOutOf aside = outOfTheBoxAt(i, wX[w], pY[w]);
            if (aside.open) takeOnly(i, aside);
            return true;
        }
        if (walksIntoTheReferee(w, i)) {
            const WayOutOf aside = outOfHisLine(i, w);
            if (!aside.open) continue;
            takeOnly(i, aside);
            return true;
        }
    }
    return false;
}

// ---- 4. round a box ----------------------------------------------------------------------

// A push at the ring's edge from inside it, or through a rope where it crosses, means to
// cross, to climb a post or to tag a partner: it gets nowhere for a while on purpose.
// A push whose step the edge cuts short is one at the edge: taken round a box from a
// fraction of a step short of the ropes (a referee standing beside him there, his box
// in the way of the other half of a diagonal step), a man going out to a player on the
// side floor turned back along the ropes, round the referee and back, and never stood
// at them to cross (a tag match's legal man, a minute and more).
bool againstTheRopes(int i, float dx, float dy) {
    if (PushesThroughARope(i)) return true;
    if (pInside[i] != 1) return false;
    return (dx < 0 && wX[i] + dx < lLeft[i]) || (dx > 0 && wX[i] + dx > lRight[i]) ||
           (dy < 0 && pY[i] + dy < lTop[i]) || (dy > 0 && pY[i] + dy > lBot[i]);
}

// The box, a standing man's other than his own man's, or else a lying item's, that
// computer wrestler i's step on one axis leads into while his step on the other axis (if
// he presses that way at all) gets nowhere either. The blocking takes the step back for
// as long as he keeps within that box's band on the other axis. A man set on a corner
// post is left to the first way to get free (getting_free.h), which gives the post up.
bool boxInTheWay(int i, bool& across, BlockBox& box) {
    if (pJob[i] != kJobWrestler || pSpeed[i] <= 0 || pClimbAim[i] != kNoClimb || OverlappedBlocker(i) != 0)
        return false;
    const auto [dx, dy] = pressedStep(i);
    if (againstTheRopes(i, dx, dy)) return false;
    const bool acrossHeld = dx != 0 && (dy == 0 || !StepStands(i, wX[i], pY[i] + dy));
    const bool deepHeld = dy != 0 && (dx == 0 || !StepStands(i, wX[i] + dx, pY[i]));
    int v = acrossHeld ? BlockerAt(i, wX[i] + dx, pY[i]) : 0;
    across = v != 0;
    if (v == 0 && deepHeld) v = BlockerAt(i, wX[i], pY[i] + dy);
    if (v != 0) {
        box = SlotBox(v);
        return v != pFoc[i];
    }
    across = acrossHeld && ItemBoxAt(wX[i] + dx, pY[i], box);
    return across || (deepHeld && ItemBoxAt(wX[i], pY[i] + dy, box));
}

// A standing man's box or a lying item's that holds the point (x, depth).
bool blockingBoxAt(int i, float x, float depth, BlockBox& box) {
    const int v = BlockerAt(i, x, depth);
    if (v != 0) box = SlotBox(v);
    return v != 0 || ItemBoxAt(x, depth, box);
}

// Boxes that meet or overlap along the way round make one wall (two tables lying end to
// end, a man standing at a table's end): round the one in his way he walked into the
// next, and round that one back into the first, on the spot for good. The band he leaves
// is the whole wall's, grown box by box along the line his step is taken back on.
constexpr int kMostBoxesInAWall = 8;
constexpr float kBeyondTheEdge = 1.0f;

BlockBox wholeWall(int i, BlockBox wall, bool across) {
    const auto [dx, dy] = pressedStep(i);
    const float lineX = wX[i] + dx, lineY = pY[i] + dy;
    // The wall's two ends along the way round: in depth where his step across is taken back.
    float& less = across ? wall.top : wall.left;
    float& more = across ? wall.bottom : wall.right;
    const auto boxAt = [&](float along, BlockBox& next) {
        return across ? blockingBoxAt(i, lineX, along, next) : blockingBoxAt(i, along, lineY, next);
    };
    for (int n = 0; n < kMostBoxesInAWall; ++n) {
        const float lessBefore = less, moreBefore = more;
        BlockBox next{};
        if (boxAt(less - kBeyondTheEdge, next)) less = across ? next.top : next.left;
        if (boxAt(more + kBeyondTheEdge, next)) more = across ? next.bottom : next.right;
        if (less == lessBefore && more == moreBefore) break;
    }
    return wall;
}

// He leaves the wall's band on the other axis the short way his area allows, pressing on
// as he did: out of the band, the blocking lets him slide along the wall, and past it he
// goes on to his target.
void goRound(int i) {
    bool across = false;
    BlockBox found{};
    if (!boxInTheWay(i, across, found)) return;
    const BlockBox box = wholeWall(i, found, across);
    const WayOutOf round = across ? eitherWay(i, box.top, box.bottom, kDeep) : eitherWay(i, box.left, box.right, kAcross);
    if (round.open) PressAnyway(i, round.way);
}

// ---- 5. the half of a step that goes -------------------------------------------------------

// A diagonal step of computer wrestler i that the blocking takes back whole, while one of
// its halves alone would get him somewhere: he takes that half. Where two boxes meet at a
// corner, the slide along one (the blocking's answer to a step that comes at a box
// across its corner) runs into the other.
void takeTheHalfThatGoes(int i) {
    if (pJob[i] != kJobWrestler || pSpeed[i] <= 0) return;
    const auto [dx, dy] = pressedStep(i);
    if (dx == 0 || dy == 0 || movesTo(i, StepTo(i, wX[i] + dx, pY[i] + dy))) return;
    if (movesTo(i, StepTo(i, wX[i] + dx, pY[i]))) Release(i, Arrow::Up);
    else if (movesTo(i, StepTo(i, wX[i], pY[i] + dy))) Release(i, Arrow::Left);
}

// ---- 6. a stagger held ------------------------------------------------------------------------

// README, Known limits: 'A dazed computer wrestler turns to no man in his reach, and
// where his stagger would not move him he stands rather than walk on the spot.' A dazed
// man staggers back from where he presses. Against
// the ropes or a box behind him the stagger gets nowhere, and pressing on he trod on the
// spot for as long as the daze lasted: a quarter of a minute at the back rope of a
// deathmatch, lifted off the mat with his down time still to spend dazed.
void standWhereTheStaggerIsHeld(int i) {
    if (pDazed[i] != 1) return;
    const auto [dx, dy] = pressedStep(i);
    if ((dx == 0 && dy == 0) || movesTo(i, StepTo(i, wX[i] + dx, pY[i] + dy))) return;
    Release(i, Arrow::Left);
    Release(i, Arrow::Up);
}

}  // namespace

void WayOut(int i) {
    turnToHisMen(i);
    // On a way of his own to get free (getting_free.h), the ways round a box here would
    // only undo it.
    if (pGetFree[i] == kWayRoute || pGetFree[i] == kWaySlip) {
        pNowhere[i] = 0;
    } else if (!stepOutOfHisBox(i) && !stepAside(i)) {
        goRound(i);
        takeTheHalfThatGoes(i);
    }
    standWhereTheStaggerIsHeld(i);
}
