// What each kind of wrestler does in the ring. Grapple slots: 1 Body Slam, 4 Vertical
// Suplex, 5 Snap Suplex, 9 DDT, 10 Piledriver, 12-16 powerbombs, press slams and the
// back breaker, 18 Frankensteiner, 19 German Suplex, 21-26 the standing holds, 27-45 the
// body press to the snapmare, 46-50 the heavy grapples, 51-57 the neckbreakers, DDTs and
// sweeps. Head holds 401-420 and leg holds 425-437 (9 is the slingshot) by slot.
#include "template/template_roster.h"

namespace {
// Stances 5, 8, 9 and 16 stand for carrying overhead, weakness, waiting at the corner and
// daze, so nobody's own stance is one of them.
const FightingStyle kStyles[] = {
    // Powerhouse: slow, heavy slams and bombs, crushing holds.
    {14, 14, 13, 13, 2, 7, 4, 8, 6, 12, 8, 12, 305, 312, 480, {1, 5, 6, 16, 24}, 7,
     {1, 14, 29, 26, 20, 12, 15, 13, 16, 41, 49, 44, 10, 23, 36},
     {2, 16, 17}, {4, 5, 13}},
    // Technician: suplexes, counters and submissions.
    {11, 11, 10, 10, 1, 2, 2, 11, 3, 21, 11, 21, 300, 308, 479, {4, 9, 13, 14, 15}, 10,
     {5, 4, 31, 37, 38, 19, 8, 17, 45, 42, 46, 48, 6, 25, 56},
     {9, 13, 5}, {2, 1, 8}},
    // High-flyer: quick strikes, head drops and the top rope.
    {12, 12, 3, 3, 3, 13, 12, 9, 12, 31, 10, 33, 303, 315, 483, {10, 3, 18, 19, 20}, 11,
     {9, 18, 33, 39, 34, 27, 54, 52, 35, 51, 11, 32, 53, 45, 37},
     {11, 18, 12}, {10, 9, 3}},
    // Brawler: fists, stomps, chokes and anything that hurts.
    {6, 6, 14, 14, 4, 16, 7, 2, 9, 5, 2, 5, 310, 317, 484, {6, 22, 24, 2, 17}, 8,
     {1, 23, 9, 21, 34, 28, 3, 10, 22, 11, 29, 43, 47, 24, 40},
     {7, 15, 6}, {14, 13, 7}},
    // Showman: flashy strikes, crowd play, signature drops.
    {7, 7, 15, 15, 1, 14, 15, 13, 13, 40, 15, 44, 307, 301, 486, {1, 2, 21, 23, 25}, 12,
     {20, 2, 9, 35, 56, 55, 8, 52, 45, 30, 57, 50, 6, 25, 33},
     {1, 8, 3}, {4, 6, 2}},
    // Official: a referee who can still hold his own.
    {1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 300, 302, 479, {1, 4, 9, 10, 13}, 4,
     {1, 5, 20, 25, 45, 4, 17, 11, 38, 34, 31, 19, 9, 21, 56},
     {3, 12, 19}, {1, 4, 12}},
};
}  // namespace

const FightingStyle& StyleOf(Kind kind) { return kStyles[static_cast<int>(kind)]; }
