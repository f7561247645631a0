// A small arena for the landing, explosion and blood tests: three people standing in the
// ring with known health, no items, no weapons, no cage, no set, a match under way and
// both blood lists empty. Slot 1 is the one that lands.
#pragma once

#include <gtest/gtest.h>

class ImpactScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An item of kind k lying at (x, depth y) in state st; returns its slot.
    static int PlaceItem(int kind, float x, float y, int state = 0);
    // A weapon of kind k lying at (x, depth y); returns its slot.
    static int PlaceWeapon(int kind, float x, float y);
    // Slot s stands (or lies, when down) at (x, depth y).
    static void Stand(int s, float x, float y);
    static void LieDown(int s, float x, float y);
};

constexpr int kSceneHealth = 100, kSceneStun = 10;

// Health taken from slot s beyond `expected`: each injury roll that came up takes 50
// more, so anything else (or a short fall) is a fault.
::testing::AssertionResult LostHealth(int s, int expected);
