// README, Known limits: 'A computer wrestler or referee who gets nowhere for a few
// seconds walks a way round whatever holds him, and where none leads round, through the
// men and items in his way until he stands clear.'
// Getting free: the computer's promise that nothing holds a match still. Whatever stands
// round a computer wrestler or referee (other men, referees, items, the ropes, the
// railings, the edge of his area), one who gets nowhere gets free. Two watches tell it:
//   - the stay: he walks and stays on one spot, for a second and a half of walking;
//   - the chase: closing in on a man (a referee: going to count a fall), he comes no
//     nearer having him in reach for three seconds of his free ticks. A chase starts
//     again whenever it begins anew: another man, another fall, a break from it, or his
//     arrival.
// Each time a watch runs out he takes the next way, his watches starting afresh:
//   1. a route over the free floor to where he is going (free_floor.h), walked stretch
//      by stretch, searched again at each turn;
//   2. where there is none, or it brought him no nearer, he slips free: the boxes of the
//      men and items round him let him through (never the backstage wall, nor past the
//      limits of his area, which end a side floor at the railing row) until he stands
//      clear of them, or has the man he goes for in reach; slipped clear but no further
//      on, the boxes hold him again;
//   3. and then, still nowhere: he gives the chase up for the nearest other man he may
//      fight, or, with none (or as a referee), roams a while.
#pragma once

// A stay on one spot: he keeps within this of where it began, a few steps.
constexpr float kStayReach = 12.0f;
// Walking ticks on one spot before he takes the next way: longer than the stuck rule's
// fifty, which sends him elsewhere first, and than any push at the ropes to cross them.
constexpr int kStayTooLong = 90;
// Free ticks of a chase without coming nearer before he takes the next way: far longer
// than a step round a man in his way.
constexpr int kNoNearerTooLong = 180;

// Slot i's watches and his way out, after the rest of his control pass has pressed:
// a route's presses stand in for the steering's.
void GetFree(int i);

// A step of the ladder as a watch ran out, for the ledger to tell why a man did what he
// did: the way he took, what ran out (the stay, or the chase), how long he had stayed and
// come no nearer, and the man he chased.
enum class WayTaken { Route, Slip, AnotherMan, Roam };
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
