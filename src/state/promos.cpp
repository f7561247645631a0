/*
 * Holds the promo table in parallel arrays indexed by promo number and fills it at start-up from
 * the constant rows of kRows. A row's index is its promo number, and row 0 is None, with no length
 * and no actors. FillPromoTable first blanks every entry, then copies each row's title, length and
 * two actor values as they stand. promo, the chosen promo, starts at 1, the first row after None.
 */
#include "state/promos.h"

#include <iterator>

std::string promoTitle[kPromoEntries];
int promoLength[kPromoEntries], promoActor1[kPromoEntries], promoActor2[kPromoEntries];
int promo = 1;

namespace {

struct Row {
    const char* title;
    int length, actor1, actor2;
};

// The array is sized no_promos + 1, so listing more rows than that fails to compile. The rows run
// in promo-number order, and moving one renumbers every promo after it.
const Row kRows[no_promos + 1] = {
    {"None", 0, 0, 0},
    {"Introducing Federation Online!", 3300, 5, 0},
    {"Breaking You In", 1700, 1, 2},
    {"Rookie Show-off", 2050, 1, 2},
    {"I'll Be Your Partner", 1700, 2, 3},
    {"Let The Tournament Begin!", 2200, -1, 0},
    {"This Could Be Awkward", 1450, 1, 2},
    {"'Letting' You Tag", 1750, 1, 2},
    {"I'm Facing The Winner", 1750, 1, 3},
    {"You Don't Need Me", 2000, 1, 2},
    {"Tag Team Ambitions", 1450, 1, -1},
    {"Tag Team Contenders", 850, 2, 3},
    {"Inter Means International", 850, 1, 2},
    {"Pathetic Tag Contenders", 850, 3, 0},
    {"Get-Out-Of-Jail-Free Cards", 2100, 2, 3},
    {"Real Thugs", 1600, 2, 0},
    {"Give Up The Title", 2050, 1, 2},
    {"Just Like Home", 700, 2, 0},
    {"Dedicated Tag Champ", 1450, 1, 2},
    {"Loyalties Lie", 1950, 4, 3},
    {"I Stand Defeated", 1450, 1, 0},
    {"The People's Choice", 1650, 3, 2},
    {"You Could Be a Star", 2300, -1, 1},
    {"Killer Instinct", 1700, 3, 2},
    {"Gold Digger", 1750, 1, 2},
    {"Who Wants To Be a Millionaire?", 650, 5, 0},
    {"Something In The Water", 2420, 1, -1},
    {"Doctor's Opinion", 2550, 2, 3},
    {"It's All a Ruse!", 2500, 1, 2},
    {"I'm Not Selling The Halvorund!", 3250, 1, -1},
    {"You Owe Me", 1750, 1, 2},
    {"The Favour", 1550, 1, 2},
    {"The Lethal Draw", 2700, 1, 4},
    {"United You Fall", 950, 4, 1},
    {"Don't Underestimate Me", 1950, 1, -1},
    {"Get Outta Here!", 1900, 1, 2},
    {"The Martyr", 1600, 2, 3},
    {"A Shared Fate", 1400, 0, -1},
    {"Media Attention", 1750, 1, -1},
    {"The Documentary", 3400, 1, 2},
    {"You Ruined Everything!", 2200, 1, 4},
    {"Guilty Conscience", 1900, 1, -1},
    {"Know Your Role", 1700, 3, -1},
    {"The Last Resort", 3600, 1, 2},
    {"The Last Request", 1950, 1, 2},
    {"Federation ON-THE-LINE!!!", 2800, 1, 2},
};

}  // namespace

void FillPromoTable() {
    // Blanking all kPromoEntries first leaves any entry past the last row empty and zero rather
    // than holding values from an earlier call.
    for (int r = 0; r < kPromoEntries; ++r) {
        promoTitle[r].clear();
        promoLength[r] = promoActor1[r] = promoActor2[r] = 0;
    }
    // Copies std::size(kRows) rows, that is no_promos + 1; kPromoEntries must be at least that for
    // the writes to stay inside the arrays.
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        promoTitle[r] = kRows[r].title;
        promoLength[r] = kRows[r].length;
        promoActor1[r] = kRows[r].actor1;
        promoActor2[r] = kRows[r].actor2;
    }
}
