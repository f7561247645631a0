// Career progress and the champions, kept in data.dat (storage/progress_file.cpp).
#pragma once

constexpr int kCareerSlots = 3;   // career save slots 1..3; entry 0 unused
constexpr int kCareerRounds = 48; // rounds of a career run, 1..48
constexpr int kFinalRound = kCareerRounds;   // the last of them, the final

extern int champWorld, champInter, champTag1, champTag2;
extern int stage[kCareerSlots + 1];    // round reached, 1..48
extern int route[kCareerSlots + 1];    // 1 last career match won, 0 lost
extern int player[kCareerSlots + 1];   // the slot's wrestler, 0 = empty slot
extern int score[kCareerSlots + 1];    // career matches played in the run
extern int completed;                  // 1 once the career has been completed

// Empties career slot s in memory: no wrestler, round 1, route 1, no score.
void EmptyCareerSlot(int s);
