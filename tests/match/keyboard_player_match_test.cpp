// The game stays winnable: a plain player at the keyboard (keyboard_player.h) beats the
// computer in the list's one-on-one on Very Easy, within a few minutes of match time,
// whatever the seed. The rules of the falls change the match around him; if a change left
// a player unable to get a fall counted, or let the computer win every time, this shows.
#include <string>

#include "frontend/match_presets.h"
#include "match/keyboard_player.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

constexpr int kPlayer = 1, kComputer = 2;
constexpr int kVeryEasy = 0;
constexpr int kTicksPerMinute = 60 * 60;
constexpr int kFewMinutes = 5;

KeyboardPlayer* g_player = nullptr;

}  // namespace

class KeyboardPlayerMatch : public MatchTest {
protected:
    // Plays the list's first row, the player against the computer, from the seed; returns
    // the winner, 0 when the match was still on after the given minutes of play.
    int play(unsigned seed, int difficulty, int minutes, int& ticks) {
        MatchTest::SetUp();
        const MatchRow& row = kMatchList[0];
        EXPECT_TRUE(ApplyMatchPreset(row.preset));
        Card(no_wrestlers, no_refs);
        pControl[kPlayer] = 1;
        optDifficulty = difficulty;
        plat::seedRandom(seed);
        SetUpMatch();
        KeyboardPlayer player(kPlayer, kComputer);
        g_player = &player;
        matchTickObserver = [] { g_player->Play(); };
        while (matchstate == 0) MatchFrame(false);
        for (ticks = 0; ticks < minutes * kTicksPerMinute && matchstate == 1; ++ticks) MatchFrame(false);
        const int won = matchstate == 2 ? winner : 0;
        matchTickObserver = nullptr;
        player.LetGo();
        g_player = nullptr;
        go = -1;
        LeaveMatch();
        return won;
    }
};

TEST_F(KeyboardPlayerMatch, APlainPlayerBeatsTheComputerOnVeryEasyWithinAFewMinutes) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        int ticks = 0;
        EXPECT_EQ(play(seed, kVeryEasy, kFewMinutes, ticks), kPlayer) << "after " << ticks << " ticks of play";
    }
}
