// The promo table: talking segments staged in the arena before the bell. Row 0 is no
// promo; the match set-up and the career stages pick a row through `promo`.
#pragma once

#include <string>

constexpr int kPromoEntries = 101;   // rows 0..100; 46..100 stay empty
constexpr int no_promos = 45;        // the last filled row

extern std::string promoTitle[kPromoEntries];
extern int promoLength[kPromoEntries];   // ticks
// Speakers: 0 nobody, 1..5 that play slot, -1 an extra participant the match appends
// (character 20, or 12 in row 10).
extern int promoActor1[kPromoEntries];
extern int promoActor2[kPromoEntries];

extern int promo;   // the row of the next match, 0 none
// The story scenes whose outcome the match's banner lines announce: a contract won, and
// a million dollars on the line.
constexpr int kContractPromo = 1, kMillionPromo = 25;

// Start-up.
void FillPromoTable();
