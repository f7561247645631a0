// Reading a table by a number that came from outside the program (a roster or settings
// file the user can edit). Every table keeps entry 0 as its "none" entry, so a number
// outside the table reads entry 0 instead of memory beyond it.
#pragma once

#include <cstddef>

template <typename T, std::size_t N>
constexpr bool InTable(const T (&)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N;
}

template <typename T, std::size_t N>
constexpr const T& Lookup(const T (&table)[N], int index) {
    return InTable(table, index) ? table[index] : table[0];
}
