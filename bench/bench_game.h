// What the match benchmarks share: a user folder of their own, a child process to start
// the game in, and a match of 2 or 26 participants, all on the computer, set up and played
// to its bell.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "shell/game.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/promos.h"
#include "state/slots.h"
#include "platform/headless.h"
#include "state/weapons.h"

namespace bench_game {

inline std::string tempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-bench-XXXXXX").string();
    return std::string(::mkdtemp(pattern.data())) + "/";
}

inline bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// Runs body in a child process with a user folder of its own; true when it ended well.
template <typename Body>
bool inChild(const std::string& home, Body&& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        body();
        std::fflush(nullptr);
        ::_exit(0);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A headless run of the script, shown in a real window or not.
inline plat::headless::Options runOptions(const std::string& script, bool window) {
    plat::headless::Options options;
    options.script = script;
    options.maxTicks = 1000000000;
    options.inAWindow = window;
    return options;
}

// 2: one on one without a referee; 26: twenty wrestlers, five referees and a promo
// speaker, with items and weapons about the arena. type: the match type.
inline void setUpMatch(int participants, int type = 1) {
    const bool royal = participants > 2;
    no_wrestlers = royal ? 20 : 2;
    no_refs = royal ? 5 : 0;
    no_plays = no_wrestlers + no_refs;
    promo = royal ? 5 : 0;   // its speaker is appended
    no_items = royal ? 10 : 0;
    no_weaps = royal ? 10 : 0;
    optEntrances = 1;
    matchtype = type;
    teams = 0;
    // All on the computer: a keyboard player would wait backstage for keys, and the bell
    // would never ring.
    for (int s = 1; s <= no_plays; ++s) {
        pChar[s] = s;
        pControl[s] = 0;
    }
    SetUpMatch();
}

// Plays undrawn ticks until the bell; false if it does not ring in ten minutes of play
// (twenty entrances and a promo take nearly five).
inline bool playToTheBell() {
    for (int t = 0; t < 60 * 60 * 10 && matchstate == 0; ++t) MatchFrame(false);
    return matchstate == 1;
}

inline void leaveMatch() {
    go = -1;
    LeaveMatch();
}

}  // namespace bench_game
