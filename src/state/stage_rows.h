// Tables of rows by tick: each row applies from its first tick (its `from`) on and
// replaces the row before it, so the rows stand in rising order of `from`. Poses,
// paths and stages of the animations and moves are all read this way.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <type_traits>

// The rows whose first tick has passed at tick t (from <= t): the table's leading part,
// for a path that applies each passed row in turn.
template <typename Rows>
constexpr auto RowsPassed(const Rows& rows, int t) {
    using Row = std::remove_cvref_t<decltype(*std::begin(rows))>;
    std::size_t passed = 0;
    for (const Row& r : rows) {
        if (r.from > t) break;
        ++passed;
    }
    return std::span<const Row>(std::begin(rows), passed);
}

// The last row whose first tick has passed at tick t, or nullptr before the first row.
template <typename Rows>
constexpr auto RowAt(const Rows& rows, int t) {
    const auto passed = RowsPassed(rows, t);
    return passed.empty() ? nullptr : &passed.back();
}
