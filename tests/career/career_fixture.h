// What a career test starts from: a user folder of its own, a roster of 30 named
// characters with their own heads (in memory; the folder holds only the last one's file),
// every career slot empty, and the career road taken.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "career/career_keys.h"
#include "support/test_support.h"

class CareerTest : public ::testing::Test {
protected:
    static constexpr int kRoster = 30;
    void SetUp() override;

    // data.dat as stored, one integer per field.
    std::vector<int> StoredProgress() const;
    // data.dat written as given, one integer per field.
    void PutProgress(const std::vector<int>& fields) const;
    // The wrestler files past the roster's last that an earlier case's editor saved: a
    // stored count of kRoster would stop short of them.
    void RemoveWrestlersPastTheRoster() const;

    testing_support::TempFolder folder_;
};

// The career's keys for one tick.
CareerKeys Press(bool MenuKeys::*key);
CareerKeys Erase();     // Delete
CareerKeys Restart();   // Backspace
CareerKeys Expert();
CareerKeys NewWrestler();

template <typename Screen>
void Hold(Screen& screen, const CareerKeys& keys, int ticks = 1) {
    for (int t = 0; t < ticks; ++t) screen.tick(keys);
}
