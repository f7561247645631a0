#include "shell/keys.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/input.h"
#include "platform/text_input.h"
#include "shell/game.h"

namespace {

// Old scan code -> key code. Codes not listed have no key. F11 and F12 sit at 85 and
// 86; Right Alt (184) has no key code.
constexpr std::pair<int, int> kScanToKey[] = {
    {1, 27},
    {2, '1'}, {3, '2'}, {4, '3'}, {5, '4'}, {6, '5'}, {7, '6'}, {8, '7'}, {9, '8'}, {10, '9'}, {11, '0'},
    {12, 189}, {13, 187}, {14, 8}, {15, 9},
    {16, 'Q'}, {17, 'W'}, {18, 'E'}, {19, 'R'}, {20, 'T'}, {21, 'Y'}, {22, 'U'}, {23, 'I'}, {24, 'O'}, {25, 'P'},
    {26, 219}, {27, 221}, {28, 13}, {29, 162},
    {30, 'A'}, {31, 'S'}, {32, 'D'}, {33, 'F'}, {34, 'G'}, {35, 'H'}, {36, 'J'}, {37, 'K'}, {38, 'L'},
    {39, 186}, {40, 222}, {41, 192}, {42, 160}, {43, 226},
    {44, 'Z'}, {45, 'X'}, {46, 'C'}, {47, 'V'}, {48, 'B'}, {49, 'N'}, {50, 'M'},
    {51, 188}, {52, 190}, {53, 191}, {54, 161}, {55, 106}, {56, 164}, {57, 32},
    {59, 112}, {60, 113}, {61, 114}, {62, 115}, {63, 116}, {64, 117}, {65, 118}, {66, 119}, {67, 120}, {68, 121},
    {71, 103}, {72, 104}, {73, 105}, {74, 109}, {75, 100}, {76, 101}, {77, 102}, {78, 107},
    {79, 97}, {80, 98}, {81, 99}, {82, 96}, {83, 110}, {85, 122}, {86, 123},
    {141, 187}, {156, 13}, {157, 163}, {181, 111}, {183, 44},
    {199, 36}, {200, 38}, {201, 33}, {203, 37}, {205, 39}, {207, 35}, {208, 40}, {209, 34}, {210, 45}, {211, 46},
};

// Old scan code -> the name the redefinition screen shows.
const std::pair<int, const char*> kKeyNameRows[] = {
    {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"}, {10, "9"},
    {16, "Q"}, {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"}, {25, "P"},
    {26, "["}, {27, "]"}, {29, "Left Ctrl"},
    {30, "A"}, {31, "S"}, {32, "D"}, {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"},
    {39, ";"}, {40, "'"}, {42, "Left Shift"}, {43, "\\"},
    {44, "Z"}, {45, "X"}, {46, "C"}, {47, "V"}, {48, "B"}, {49, "N"}, {50, "M"}, {51, ","}, {52, "."}, {53, "/"},
    {54, "Right Shift"}, {56, "Left Alt"}, {57, "Space"},
    {157, "Right Ctrl"}, {184, "Right Alt"},
    {200, "Cursor Up"}, {203, "Cursor Left"}, {205, "Cursor Right"}, {208, "Cursor Down"},
};

constexpr std::array<int, kOldScanCodes> buildKeyTable() {
    std::array<int, kOldScanCodes> table{};
    for (const auto& [scan, key] : kScanToKey) table[std::size_t(scan)] = key;
    return table;
}

std::array<std::string, kKeyNames> buildKeyNames() {
    std::array<std::string, kKeyNames> names;
    names.fill("?");
    for (const auto& [scan, name] : kKeyNameRows) names[std::size_t(scan)] = name;
    return names;
}

const std::string kUnknown = "?";

}  // namespace

constinit const std::array<int, kOldScanCodes> VKEY = buildKeyTable();
const std::array<std::string, kKeyNames> Key = buildKeyNames();

int VKeyDown(int code) {
    if (code < 0 || code >= kOldScanCodes) return 0;
    return plat::keyDown(VKEY[std::size_t(code)]) ? 1 : 0;
}

const std::string& KeyName(int code) {
    if (code < 0 || code >= kKeyNames) return kUnknown;
    return Key[std::size_t(code)];
}

namespace {
// Only full deflection counts: truncation turns anything short of it into 0.
int direction(float axis) { return int(std::trunc(axis)); }
}  // namespace

// The pad is read as it is now, plugged in or not: one plugged in after start-up steers
// as well as one that was there, and one pulled out reads 0.
int joyxdir() { return direction(plat::joyX(0)); }
int joyydir() { return direction(plat::joyY(0)); }

namespace {
// What was typed and not yet taken: one character goes into the name a call.
std::string g_typed;

bool TakesPart(char c) { return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

std::string Wordprocess(const std::string& t) {
    // Backspace's hit is used up even when there is nothing to delete.
    if (plat::keyHit(plat::vk::Backspace) && !t.empty()) return t.substr(0, t.size() - 1);
    // The letters are taken from what the keyboard typed, not from the letter keys' hits:
    // a key names a place on the keyboard, which holds that letter only on a US layout,
    // and hits of several keys in one frame would come in alphabetical order, not typed.
    g_typed += plat::takeTypedText();
    while (!g_typed.empty()) {
        const char c = g_typed.front();
        g_typed.erase(0, 1);
        if (TakesPart(c)) return t + c;
    }
    return t;
}

void DiscardTyping() {
    plat::keyHit(plat::vk::Backspace);
    plat::takeTypedText();
    g_typed.clear();
}
