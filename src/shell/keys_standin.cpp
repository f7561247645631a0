// Stand-in for the input helpers until they land: the few old scan codes that start-up
// and the dispatcher test. Goes when shell/keys.cpp arrives.
#include "platform/input.h"
#include "shell/keys.h"

namespace {
int g_vkey[238];
}

void BuildKeyTable() {
    g_vkey[1] = plat::vk::Escape;
    g_vkey[28] = plat::vk::Return;
    g_vkey[45] = 'X';
    g_vkey[56] = plat::vk::LAlt;
    g_vkey[57] = plat::vk::Space;
}

int VKeyDown(int code) {
    if (code < 0 || code >= 238 || g_vkey[code] == 0) return 0;
    return plat::keyDown(g_vkey[code]) ? 1 : 0;
}
