#include <gtest/gtest.h>

#include <span>

#include "state/stage_rows.h"

namespace {

struct Row {
    int from;
    int value;
};
constexpr Row kRows[] = {{1, 10}, {16, 20}, {31, 30}};

struct Case {
    int tick;
    int passed;   // rows whose first tick has passed
    int value;    // of the last of them; 0 when none has
};

class StageRowsTest : public ::testing::TestWithParam<Case> {};

TEST_P(StageRowsTest, TheLastRowWhoseFirstTickHasPassedApplies) {
    const Case c = GetParam();
    EXPECT_EQ(RowsPassed(kRows, c.tick).size(), static_cast<std::size_t>(c.passed));
    const Row* at = RowAt(kRows, c.tick);
    EXPECT_EQ(at ? at->value : 0, c.value);
    // A span of the table reads the same as the table itself.
    EXPECT_EQ(RowAt(std::span<const Row>(kRows), c.tick), at);
}

INSTANTIATE_TEST_SUITE_P(Ticks, StageRowsTest,
                         ::testing::Values(Case{-5, 0, 0},    // long before the first row
                                           Case{0, 0, 0},     // just before it
                                           Case{1, 1, 10},    // exactly at its first tick
                                           Case{15, 1, 10},   // the tick before the next row
                                           Case{16, 2, 20},   // exactly at the next row's tick
                                           Case{31, 3, 30},   // at the last row
                                           Case{1000, 3, 30}  // long past the last row
                                           ));

TEST(StageRows, AnEmptyTableHasNoRow) {
    const std::span<const Row> none;
    EXPECT_EQ(RowAt(none, 50), nullptr);
    EXPECT_TRUE(RowsPassed(none, 50).empty());
}

// Rows sharing a first tick: the later one replaces the earlier from that tick on.
TEST(StageRows, ALaterRowOnTheSameTickWins) {
    constexpr Row rows[] = {{0, 1}, {5, 2}, {5, 3}};
    EXPECT_EQ(RowAt(rows, 5)->value, 3);
    EXPECT_EQ(RowAt(rows, 4)->value, 1);
}

}  // namespace
