/*
 * Drives DispatcherPass and RunDispatcher with eighteen generated screens. Each screen appends its
 * number to g_ran and sets the global screen to what g_next maps it to, or to 0. A last test
 * checks that the game's own table fills every slot from 1 to 18.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/screen_table.h"
#include "shell/dispatcher.h"
#include "shell/game.h"

namespace {
// Stand-in screens: each records that it ran and leaves for the screen the case names.
std::vector<int> g_ran;
std::map<int, int> g_next;
int g_passesBeforeEndKeys = 0;

template <int N>
void Screen() {
    g_ran.push_back(N);
    // count is checked first so that operator[] never inserts a screen the case left out.
    screen = g_next.count(N) ? g_next[N] : 0;
}

template <int... N>
ScreenTable Table(std::integer_sequence<int, N...>) {
    // Slot 0 stays null and slot k holds Screen<k>: the sequence gives 0 to 17, hence N + 1.
    return {nullptr, &Screen<N + 1>...};
}

const ScreenTable kScreens = Table(std::make_integer_sequence<int, 18>{});

bool NeverHeld() { return false; }
// Post-decrement: starting from 2 it returns false twice, counting down to 0, then true.
bool HeldAfterSomePasses() { return g_passesBeforeEndKeys-- <= 0; }
}  // namespace

TEST(Dispatcher, APassRunsHigherNumbersAtOnceAndLowerOnesNextTime) {
    struct Case {
        const char* what;
        int start;
        std::map<int, int> next;
        std::vector<int> firstPass;
        int after;
    } cases[] = {
        {"title menu to match set-up runs it in the same pass", 1, {{1, 6}, {6, 7}, {7, 9}, {9, 12}, {12, 5}},
         {1, 6, 7, 9, 12}, 5},
        {"team set-up to the match waits for the next pass", 13, {{13, 5}}, {13}, 5},
        {"a screen leaving for itself runs once a pass", 3, {{3, 3}}, {3}, 3},
        {"the exhibition road's end is reached in one pass", 6, {{6, 7}, {7, 9}, {9, 12}, {12, 13}, {13, 5}},
         {6, 7, 9, 12, 13}, 5},
        {"the last screen is tested too", 17, {{17, 18}, {18, 1}}, {17, 18}, 1},
    };
    // A pass goes on while each screen leaves for a higher number. Leaving 13 for 5, or 3 for 3,
    // ends the pass with that screen set for the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_ran.clear();
        g_next = c.next;
        screen = c.start;
        DispatcherPass(kScreens, NeverHeld);
        EXPECT_EQ(g_ran, c.firstPass);
        EXPECT_EQ(screen, c.after);
    }
}

TEST(Dispatcher, TheEndKeysEndTheLoopOnlyBetweenPasses) {
    g_ran.clear();
    g_next = {{1, 6}, {6, 1}};
    screen = 1;
    g_passesBeforeEndKeys = 2;
    RunDispatcher(kScreens, HeldAfterSomePasses);
    // Three passes of 1 then 6 run before the end keys are seen held, and the loop leaves screen
    // at 0.
    EXPECT_EQ(g_ran, (std::vector<int>{1, 6, 1, 6, 1, 6}));
    EXPECT_EQ(screen, 0);
}

TEST(Dispatcher, TheGameTableNamesEveryScreen) {
    const ScreenTable& screens = GameScreens();
    for (int n = 1; n <= 18; ++n) EXPECT_NE(screens[n], nullptr) << n;
}
