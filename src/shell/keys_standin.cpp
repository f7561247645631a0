// Stand-in for the input helpers until they land: the old scan codes of the letters,
// F1..F10, Return, Space, Escape, Alt and the arrows. Goes when shell/keys.cpp arrives.
#include "platform/input.h"
#include "shell/keys.h"

namespace {
int g_vkey[238];

// Old scan codes run along the keyboard rows.
void row(int firstCode, const char* keys) {
    for (int k = 0; keys[k] != '\0'; ++k) g_vkey[firstCode + k] = keys[k];
}
}  // namespace

void BuildKeyTable() {
    g_vkey[1] = plat::vk::Escape;
    row(16, "QWERTYUIOP");
    row(30, "ASDFGHJKL");
    row(44, "ZXCVBNM");
    g_vkey[28] = plat::vk::Return;
    g_vkey[56] = plat::vk::LAlt;
    g_vkey[57] = plat::vk::Space;
    for (int f = 0; f < 10; ++f) g_vkey[59 + f] = plat::vk::F1 + f;
    g_vkey[200] = plat::vk::Up;
    g_vkey[203] = plat::vk::Left;
    g_vkey[205] = plat::vk::Right;
    g_vkey[208] = plat::vk::Down;
}

int VKeyDown(int code) {
    if (code < 0 || code >= 238 || g_vkey[code] == 0) return 0;
    return plat::keyDown(g_vkey[code]) ? 1 : 0;
}
