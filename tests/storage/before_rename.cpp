#include "storage/before_rename.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

std::function<bool(const std::string& from)> g_beforeRename;

namespace {
void BeforeRename(const char* from) {
    if (g_beforeRename) {
        auto act = std::exchange(g_beforeRename, nullptr);
        if (!act(from)) g_beforeRename = std::move(act);
    }
}
}  // namespace

// Every rename of this test program passes here: the game's saves rename through the C
// library's rename, and its renames that replace nothing through renameat2, which these
// stand in for.
extern "C" int rename(const char* from, const char* to) noexcept {
    BeforeRename(from);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept {
    BeforeRename(from);
    return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}
