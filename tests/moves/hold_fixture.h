// A pair in the ring for the holds: the holder in slot 1 and its victim in slot 2 (a
// referee may be placed in slot 3), every per-slot array at zero, the game's sounds
// loaded from the build's data folder so the tests can hear what played.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/headless_session.h"

class HoldTest : public ::testing::Test {
protected:
    static constexpr int kHolder = 1, kVictim = 2, kReferee = 3;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // Slot standing ready at x, depth y (and layer), facing dir, full of health.
    static void Place(int slot, float x, float y, int dir);
    // Starts hold (or move) anim of a on v as the lock-up does, its block running at once.
    static void StartHold(int a, int v, int anim);
    // One match tick of animation steps for slots 1..no_plays.
    static void Step();
    // The sounds played since the last call, by file name ("pain4f.ogg").
    static std::vector<std::string> Heard();

private:
    static std::unique_ptr<testing_support::HeadlessSession> session_;
};
