// The controls a new user starts with, and gets back from the controls screen: a key
// and a pad button for each of the six commands. The roster's globals start from these,
// the controls file falls back to them, and the tutorial shows them.
#pragma once

#include "state/key_codes.h"

struct DefaultControl {
    int key;      // old scan code
    int button;   // pad button, numbered from 1
};

constexpr DefaultControl kDefaultPunch{scan::A, 4};
constexpr DefaultControl kDefaultGrab{scan::S, 5};
constexpr DefaultControl kDefaultTaunt{scan::D, 6};
constexpr DefaultControl kDefaultKick{scan::Z, 1};
constexpr DefaultControl kDefaultPin{scan::X, 2};
constexpr DefaultControl kDefaultPick{scan::C, 3};
