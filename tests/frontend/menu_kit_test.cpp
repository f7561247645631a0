/*
 * Tests the menu kit's shared pieces on their own: the key-repeat counter, WrapValue and
 * StopValue, the leave-key delay read through CountScreenTick and ReadLeaveKeys on the global go
 * and gotim, and HeldThrough for the ticks of a late frame.
 */
#include <gtest/gtest.h>

#include "frontend/menu_kit.h"
#include "menu_driver.h"
#include "shell/game.h"

using namespace menu_test;

// A fresh counter is ready; hold keeps it not ready for exactly kRepeatTicks ticks, and further
// ticks stay at 0.
TEST(MenuKit, RepeatCounterHoldsForItsTicksAndNeverGoesNegative) {
    RepeatCounter repeat;
    EXPECT_TRUE(repeat.ready());
    repeat.hold();
    int waited = 0;
    while (!repeat.ready()) {
        repeat.tick();
        ++waited;
    }
    EXPECT_EQ(waited, kRepeatTicks);
    repeat.tick();
    EXPECT_EQ(repeat.ticks(), 0);
}

TEST(MenuKit, WrapAndStopAtTheEnds) {
    struct Case {
        // WrapValue sends a value past one end to the other end, not by remainder (-1 gives 5, 100
        // gives 0), while StopValue clamps to 0..5.
        int value, wrapped, stopped;
    } cases[] = {{-1, 5, 0}, {0, 0, 0}, {3, 3, 3}, {5, 5, 5}, {6, 0, 5}, {100, 0, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(WrapValue(c.value, 0, 5), c.wrapped) << c.value;
        EXPECT_EQ(StopValue(c.value, 0, 5), c.stopped) << c.value;
    }
}

TEST(MenuKit, LeaveKeysWaitTwentyTicksAndReturnBeatsEsc) {
    MenuKeys both;
    both.back = both.proceed = true;
    // go and gotim are shared globals and must be cleared so the delay counts from zero.
    go = 0;
    gotim = 0;
    for (int t = 1; t <= kLeaveDelay; ++t) {
        CountScreenTick();
        ReadLeaveKeys(both);
        EXPECT_EQ(go, 0) << "tick " << t;
    }
    CountScreenTick();
    ReadLeaveKeys(both);
    // On the tick after the delay both keys are down and proceed wins, so go is 1.
    EXPECT_EQ(go, 1);

    MenuKeys esc;
    esc.back = true;
    go = 0;
    ReadLeaveKeys(esc);
    EXPECT_EQ(go, -1);
    go = 0;
    // With proceed not allowed, the same two keys give -1.
    ReadLeaveKeys(both, false);
    EXPECT_EQ(go, -1) << "a proceed that is not allowed leaves Esc in force";
}

// The ticks of a late frame before its last see a key only if it was down at the frame
// before as well: every key of the menus is taken into account.
TEST(MenuKit, OnlyAKeyDownAtBothReadsIsHeldThrough) {
    // Every flag set, so a key left out of HeldThrough would show up in the first comparison.
    const MenuKeys every = EveryKey<MenuKeys>();
    EXPECT_EQ(HeldThrough(every, every), every);
    EXPECT_EQ(HeldThrough(every, MenuKeys{}), MenuKeys{}) << "let go since";
    EXPECT_EQ(HeldThrough(MenuKeys{}, every), MenuKeys{}) << "pressed since";
    EXPECT_EQ(HeldThrough(Up(), Down()), MenuKeys{});
}
