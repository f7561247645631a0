/*
 * Checks WrapCharacter folding a character number by the roster size in no_chars. Numbers up to
 * the count stay, larger ones wrap (9 of 8 gives 1, 16 gives 0), and counts of 0 or 1 give 0.
 */
#include <gtest/gtest.h>

#include "state/roster.h"

TEST(WrapCharacter, FoldsNumbersAboveTheRosterWithoutDividingByZero) {
    struct Case {
        int count, character, wrapped;
    } cases[] = {
        {8, 5, 5}, {8, 8, 8}, {8, 9, 1}, {8, 16, 0}, {8, 20, 4}, {8, 0, 0},
        {0, 0, 0}, {0, 7, 0}, {0, 64, 0}, {1, 3, 0}, {63, 64, 1},
    };
    // no_chars is global, so it is restored after the cases.
    const int saved = no_chars;
    for (const Case& c : cases) {
        no_chars = c.count;
        EXPECT_EQ(WrapCharacter(c.character), c.wrapped) << c.character << " of " << c.count;
    }
    no_chars = saved;
}
