// A small fight: the content tables the strikes read, every per-slot array at zero, and
// standing wrestlers placed by the test, face to face in the ring.
#pragma once

#include <gtest/gtest.h>

class Fight : public ::testing::Test {
protected:
    void SetUp() override;
    // A wrestler standing ready at x, depth y (and layer), facing dir, full of health.
    static void Place(int slot, float x, float y, int dir);
    // Starts animation anim for slot as the match's action starts do, and runs its
    // animation steps (slots 1..no_plays, in order, each tick) for ticks ticks.
    static void Start(int slot, int anim);
    static void Steps(int ticks);
};
