// The old keyboard scan codes that VKeyDown, the key tables and the settings files speak,
// by name. Every screen and the match read keys through these; none spells a code out.
#pragma once

namespace scan {
constexpr int Esc = 1, Backspace = 14;
constexpr int Q = 16, E = 18, R = 19, P = 25, Return = 28, LCtrl = 29;
constexpr int A = 30, S = 31, D = 32;
constexpr int Z = 44, X = 45, C = 46, N = 49;
constexpr int LAlt = 56, Space = 57, F1 = 59;
constexpr int Up = 200, Left = 203, Right = 205, Down = 208, Delete = 211;
}  // namespace scan
