// Two wrestlers in the ring, ready to lock up or to be handed a move directly: the
// content tables the moves read, every per-slot array at zero, a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include "moves/move_card.h"

class Grapple : public ::testing::Test {
protected:
    void SetUp() override;
    // A wrestler standing ready at x, depth y (and layer), facing dir, full of health.
    static void Place(int slot, float x, float y, int dir);
    // Links attacker a to victim v and starts move m as the lock-up does, then runs the
    // move's first tick in the same call, as the chain does.
    static void StartLinkedMove(int a, int v, int m);
    // Animation steps for slots 1..no_plays in order, each tick.
    static void Steps(int ticks);
    // Steps until attacker a has left move m, at most `ticks` of them.
    static void PlayOut(int a, int m, int ticks);
    // The botch roll of move m's card (a failure when it has none).
    static const card::Step& BotchOf(int m);
};
