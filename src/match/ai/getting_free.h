// README, Known limits: 'A computer wrestler or referee who gets nowhere for a second or
// so gives his target up and roams a while, a referee on his own side of the ropes; still
// nowhere a few seconds on, he walks a way round whatever holds him, and where none leads
// round, through the men and items in his way until he stands clear.'
// Getting free: the computer's promise that nothing holds a match still. Whatever stands
// round a computer wrestler or referee (other men, referees, items, the ropes, the
// railings, the edge of his area), one who gets nowhere gets free. Two watches tell it:
//   - the stay: he walks and stays on one spot, for fifty walking ticks before the first
//     way, a second and a half before each of the others;
//   - the chase: closing in on a man (a referee: going to count a fall), he comes no
//     nearer having him in reach for three seconds of his free ticks. A chase starts
//     again whenever it begins anew: another man, another fall, a break from it, or his
//     arrival.
// Each time a watch runs out he takes the next way, his watches starting afresh:
//   1. the stay run out first: he gives his target up and roams a while (the rules' stuck
//      rule, which counted fifty ticks of getting nowhere on a stuck counter of its own);
//      a referee puts down what he carries and roams on his own side of the ropes
//      (computer_control.cpp), a man set on a corner post gives the climb up and goes for
//      his man, and a manager or a man out of the match holds where he stands. Once he is
//      away from where he gave it up, the ladder starts again;
//   2. a route over the free floor to where he is going (free_floor.h), walked stretch
//      by stretch, searched again at each turn;
//   3. where there is none, or it brought him no nearer, he slips free: the boxes of the
//      men and items round him let him through (never the backstage wall, nor past the
//      limits of his area, which end a side floor at the railing row) until he stands
//      clear of them, or has the man he goes for in reach; slipped clear but no further
//      on, the boxes hold him again;
//   4. and then, still nowhere: he gives the chase up for the nearest other man he may
//      fight, or, with none (or as a referee), roams a while.
// A chase run out before the stay goes straight to the route. A manager, a man out of the
// match or one who interferes has only the first way, as often as his stay runs out.
// The stuck counter the rules keep (pNowhere) is no watch of the ladder's: it tells the
// way out (way_out.h) of a man held for a few steps in a box, long before a stay runs out.
#pragma once

// A stay on one spot: he keeps within this of where it began, a few steps.
constexpr float kStayReach = 12.0f;
// Walking ticks on one spot before the first way, the target given up: the rules' fifty
// ticks of getting nowhere, longer than any push at the ropes to cross them.
constexpr int kStayBeforeTheRoam = 50;
// Walking ticks on one spot before each way after the first.
constexpr int kStayTooLong = 90;
// Free ticks of a chase without coming nearer before he takes the next way: far longer
// than a step round a man in his way.
constexpr int kNoNearerTooLong = 180;
// How long a slot that gave his target up keeps to his roam box before the special state
// sends him at his man again (or he goes up after a man on a post, perched_man.h).
constexpr int kDetourTicks = 60;

// Slot i's watches and his way out, after the rest of his control pass has pressed:
// a route's presses stand in for the steering's.
void GetFree(int i);

// A step of the ladder as a watch ran out, for the ledger to tell why a man did what he
// did: the way he took, what ran out (the stay, or the chase), how long he had stayed and
// come no nearer, and the man he chased.
enum class WayTaken { TargetGivenUp, Route, Slip, AnotherMan, Roam };
struct WayNote {
    int slot = 0;
    WayTaken way = WayTaken::Route;
    bool stayed = false;   // the stay ran out; else the chase
    int stayedTicks = 0, noNearer = 0;
    int chased = 0;        // the man he closed in on (AnotherMan: his focus is the one he goes for now)
    float x = 0, depth = 0;
};
// Told of every way taken when set; unset, it costs a test of a pointer.
extern void (*wayObserver)(const WayNote& note);
