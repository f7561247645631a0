/*
 * keep copies the roster's popularity, the prop options and the team sides out of the live
 * globals, and restore writes them back. For the roster, it writes back and saves only those
 * wrestlers whose popularity has changed since keep.
 */
#include "between_matches.h"

#include <algorithm>
#include <iterator>

#include "state/items.h"
#include "state/match_settings.h"
#include "state/weapons.h"
#include "storage/wrestler_file.h"

void BetweenMatches::keep() {
    std::copy(std::begin(charPop), std::end(charPop), pop);
    items = optItems, weapons = optWeaps;
    first1 = guy1, first2 = guy2, size1 = guysleft1, size2 = guysleft2;
}

void BetweenMatches::restore() const {
    for (int c = 0; c < kRosterSize; ++c) {
        if (charPop[c] == pop[c]) continue;
        charPop[c] = pop[c];
        saver = c;
        Save();
    }
    optItems = items, optWeaps = weapons;
    guy1 = first1, guy2 = first2, guysleft1 = size1, guysleft2 = size2;
}
