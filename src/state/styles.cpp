/*
 * Fills the move-style tables from the constant rows below. Each table is indexed by style number:
 * index 1 holds the first constant row and index 0 is kept at 0. FillStyleTables copies every
 * table at once. The big moves' sounds are read from sHit when it runs, so it has to run after
 * LoadSoundCatalogue has set sHit, or every BigSound stays 0 and plays nothing.
 */
#include "state/styles.h"

#include <algorithm>
#include <iterator>

#include "state/sound_catalogue.h"

// Each style table has one more entry than its count: index 0 is the empty style, filled with 0.
int Stance[no_stances + 1];
int BeltStance[5];
// A frame offset indexed by belt weapon number; only the Hardcore and Tag belts get a non-zero
// one.
int BeltOff[kLastBelt + 1];
int PunchFrameA[no_punches + 1], PunchFrameB[no_punches + 1], PunchRange[no_punches + 1];
int KickFrameA[no_kicks + 1], KickFrameB[no_kicks + 1], KickRange[no_kicks + 1];
int BigFrameA[no_bigs + 1], BigFrameB[no_bigs + 1], BigRange[no_bigs + 1], BigDamage[no_bigs + 1];
float BigTravel[no_bigs + 1];
plat::Sound BigSound[no_bigs + 1];
int StompFrameA[no_stomps + 1], StompFrameB[no_stomps + 1];
int CrushFrameA[no_crushes + 1], CrushFrameB[no_crushes + 1];
int TauntFrameA[no_taunts + 1], TauntFrameB[no_taunts + 1];

namespace {

// Rows of every table are by style number, from style 1.

const int kStances[no_stances] = {1, 50, 30, 60, 70, 80, 90, 10, 24, 35, 45, 55, 75, 65, 85, 15};

// Copied to BeltStance[1..4]; BeltStance[0] stays 0.
const int kBeltStances[4] = {550, 560, 570, 580};

struct Strike {
    int frameA, frameB, range;
};

// Row i is style i+1: style 7, {99, 202, 53}, gives PunchFrameA[7] = 99, PunchFrameB[7] = 202 and
// PunchRange[7] = 53.
const Strike kPunches[no_punches] = {
    {104, 200, 43}, {101, 201, 43}, {102, 201, 43}, {103, 201, 43}, {104, 201, 43}, {99, 201, 43},
    {99, 202, 53},  {100, 200, 43}, {101, 200, 43}, {102, 200, 43}, {103, 200, 43}, {36, 200, 43},
    {46, 201, 43},  {46, 200, 43},  {56, 201, 43},  {71, 201, 43},  {76, 201, 43},  {76, 200, 43},
    {81, 201, 43},
};

const Strike kKicks[no_kicks] = {
    {120, 220, 60}, {120, 221, 60}, {120, 222, 60}, {122, 232, 50}, {120, 224, 60}, {124, 224, 60},
    {124, 220, 60}, {124, 221, 60}, {124, 222, 60}, {122, 230, 53}, {121, 225, 53}, {121, 226, 53},
    {121, 227, 53}, {121, 228, 53}, {122, 231, 53}, {123, 225, 53}, {123, 226, 53}, {123, 227, 53},
    {2, 231, 53},   {56, 231, 53},  {61, 231, 53},
};

struct Big {
    int frameA, frameB, range;
    float travel;
    int damage;
    int hit;   // entry of sHit
};

// Style 8, {153, 251, 35, 0.1f, 5, 3}, gets range 35, travel 0.1, damage 5 and BigSound[8] =
// sHit[3].
const Big kBigs[no_bigs] = {
    {140, 254, 60, 0.7f, 3, 1}, {142, 255, 60, 0.7f, 3, 1}, {140, 257, 60, 0.7f, 3, 1},
    {151, 258, 60, 0.7f, 3, 1}, {142, 259, 60, 0.7f, 3, 1}, {140, 260, 60, 0.7f, 3, 1},
    {148, 262, 60, 0.7f, 3, 1}, {153, 251, 35, 0.1f, 5, 3}, {154, 248, 50, 0.8f, 4, 3},
    {154, 246, 50, 0.8f, 4, 3}, {142, 241, 45, 0.6f, 3, 2}, {145, 253, 40, 0.7f, 3, 2},
    {102, 203, 50, 0.5f, 3, 1}, {102, 242, 50, 0.5f, 3, 1}, {150, 242, 50, 0.5f, 3, 1},
    {147, 242, 50, 0.6f, 3, 1},
};

struct Pair {
    int a, b;
};

const Pair kStomps[no_stomps] = {
    {99, 1},    {99, 60},   {99, 403},  {104, 1},  {104, 403}, {104, 405}, {124, 70},
    {124, 403}, {146, 1},   {146, 403}, {230, 1},  {230, 50},  {230, 60},  {230, 403},
};

const Pair kCrushes[no_crushes] = {
    {145, 400}, {145, 490}, {146, 263}, {151, 400}, {151, 263}, {262, 400}, {241, 263}, {241, 490},
    {251, 475}, {49, 174},  {257, 400}, {49, 176},  {150, 264}, {159, 272}, {151, 265}, {151, 266},
    {160, 272}, {156, 268}, {156, 269}, {157, 268}, {157, 269}, {162, 290}, {162, 291}, {162, 292},
    {162, 293}, {163, 290}, {163, 291}, {163, 292}, {163, 293}, {164, 290}, {164, 291}, {171, 290},
    {164, 293}, {165, 290}, {165, 291}, {165, 292}, {165, 293}, {166, 290}, {166, 291}, {171, 291},
    {171, 292}, {172, 290}, {172, 291}, {172, 292}, {172, 293}, {169, 295}, {170, 295}, {171, 295},
    {167, 296}, {169, 296}, {172, 296}, {158, 173}, {158, 174},
};

const Pair kTaunts[no_taunts] = {
    {80, 84},   {83, 80},   {5, 70},    {24, 27},   {90, 94},  {70, 74},  {155, 1000}, {155, 1001},
    {30, 34},   {15, 18},   {496, 497}, {496, 499}, {35, 39},  {45, 49},  {55, 59},    {75, 79},
    {75, 83},   {75, 38},   {45, 38},   {80, 35},   {80, 48},  {53, 65},  {53, 85},    {65, 69},
    {85, 89},
};

// count has to equal the number of rows, and each output array needs count + 1 entries, since
// style s lands at index s.
void fillStrikes(const Strike* rows, int count, int* a, int* b, int* range) {
    a[0] = b[0] = range[0] = 0;
    for (int s = 1; s <= count; ++s) {
        a[s] = rows[s - 1].frameA;
        b[s] = rows[s - 1].frameB;
        range[s] = rows[s - 1].range;
    }
}

void fillPairs(const Pair* rows, int count, int* a, int* b) {
    a[0] = b[0] = 0;
    for (int s = 1; s <= count; ++s) {
        a[s] = rows[s - 1].a;
        b[s] = rows[s - 1].b;
    }
}

}  // namespace

void FillStyleTables() {
    Stance[0] = 0;
    std::copy(std::begin(kStances), std::end(kStances), Stance + 1);
    BeltStance[0] = 0;
    std::copy(std::begin(kBeltStances), std::end(kBeltStances), BeltStance + 1);
    // Zeroed first, so every index other than the two belts below reads an offset of 0.
    std::fill(std::begin(BeltOff), std::end(BeltOff), 0);
    BeltOff[kWeaponHardcoreBelt] = 40;   // the Hardcore belt's groups lie 40 frames after the World belt's
    BeltOff[kWeaponTagBelt] = 80;        // and the Tag belt's 80

    fillStrikes(kPunches, no_punches, PunchFrameA, PunchFrameB, PunchRange);
    fillStrikes(kKicks, no_kicks, KickFrameA, KickFrameB, KickRange);

    BigFrameA[0] = BigFrameB[0] = BigRange[0] = BigDamage[0] = BigSound[0] = 0;
    BigTravel[0] = 0.0f;
    // The same shift by one as fillStrikes, written out by hand because big moves also carry
    // travel, damage and a sound.
    for (int s = 1; s <= no_bigs; ++s) {
        const Big& r = kBigs[s - 1];
        BigFrameA[s] = r.frameA;
        BigFrameB[s] = r.frameB;
        BigRange[s] = r.range;
        BigTravel[s] = r.travel;
        BigDamage[s] = r.damage;
        // r.hit is 1 to 3 in every row, inside sHit's loaded entries 1..4.
        BigSound[s] = sHit[r.hit];
    }

    // Stomps, crushes and taunts hold only two frames per style, so all three share fillPairs.
    fillPairs(kStomps, no_stomps, StompFrameA, StompFrameB);
    fillPairs(kCrushes, no_crushes, CrushFrameA, CrushFrameB);
    fillPairs(kTaunts, no_taunts, TauntFrameA, TauntFrameB);
}
