// Drives a menu's tick logic directly, as its frame loop would, with chosen keys.
#pragma once

#include <cstring>
#include <type_traits>

#include "frontend/menu_kit.h"

namespace menu_test {

inline MenuKeys Keys() { return {}; }
inline MenuKeys Up() { MenuKeys k; k.up = true; return k; }
inline MenuKeys Down() { MenuKeys k; k.down = true; return k; }
inline MenuKeys Left() { MenuKeys k; k.left = true; return k; }
inline MenuKeys Right() { MenuKeys k; k.right = true; return k; }
inline MenuKeys Space() { MenuKeys k; k.space = true; return k; }
inline MenuKeys Return() { MenuKeys k; k.proceed = k.returnKey = true; return k; }
inline MenuKeys Esc() { MenuKeys k; k.back = true; return k; }

template <typename Menu>
void Hold(Menu& menu, const MenuKeys& keys, int ticks = 1) {
    for (int t = 0; t < ticks; ++t) menu.tick(keys);
}

// Runs frames of `ticksPerFrame` ticks each, as a late frame timer hands them out, with
// `keys` read at the end of every frame; `before` is what the frame before read, and is
// left at what these read.
template <typename Menu, typename Keys>
void Frames(Menu& menu, Keys& before, const Keys& keys, int frames, int ticksPerFrame) {
    for (int f = 0; f < frames; ++f) {
        RunFrameTicks(ticksPerFrame, before, keys, [&](const Keys& k) { menu.tick(k); });
        before = keys;
    }
}

// Every key of a menu's keys held: they are all flags.
template <typename Keys>
Keys EveryKey() {
    Keys keys;
    static_assert(std::is_trivially_copyable_v<Keys>);
    std::memset(static_cast<void*>(&keys), 1, sizeof keys);
    return keys;
}

// Lets the screen settle past the leave-key delay with nothing held.
template <typename Menu>
void Settle(Menu& menu) {
    Hold(menu, Keys(), kLeaveDelay);
}

}  // namespace menu_test
