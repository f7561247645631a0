// A singles match won by a pinfall, end to end on the headless platform: the player at
// the keyboard walks to his downed opponent (a computer wrestler the test keeps still)
// and pins him, the computer referee walks over and counts three, the result panel
// shows, Return leaves, and the roster files hold the win and the loss. Played twice
// from one seed, the two matches agree tick for tick.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "match/match_fixture.h"
#include "match/whole_match_run.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/state_checksum.h"
#include "storage/wrestler_file.h"
#include "support/kept_files.h"

namespace {

constexpr int kPlayer = 1, kOpponent = 2, kReferee = 3;
// Where each of the two matches starts on the platform's clock, and the bell (300 ticks
// after the set-up without entrances).
constexpr long long kFirstStart = 1, kSecondStart = 5001, kBell = 300;
constexpr long long kLeaveBy = 1400;   // ticks after the start: Return has been pressed

// The player's keys, by tick after the start: a few steps right to the opponent, the pin
// held for a moment, and Return once the result shows.
std::string keysFrom(long long start) {
    return KeyScript(start, {{kBell + 5, "down Right"},
                             {kBell + 20, "up Right"},
                             {kBell + 25, "down X"},
                             {kBell + 30, "up X"},
                             {1300, "press Return"}});
}

struct Played {
    std::vector<std::uint64_t> sums;
    int pinAt = 0;           // tick after the start at which the pin began
    int countsSeen = 0;      // highest count the referee reached
    int overAt = 0;          // tick at which the match was over
    int winnerSlot = -1;
    bool placed = false;
};

// The test's hand on the opponent: at the bell the two wrestlers stand a few steps apart
// on one line across the ring, the opponent goes down on the mat and stays there.
void keepOpponentDown(bool& placed) {
    if (matchstate != 1 || pAnim[kOpponent] == kAnimPinned) return;
    if (!placed) {
        placed = true;
        wX[kPlayer] = -60;
        pY[kPlayer] = 260;
        wX[kOpponent] = 0;
        pY[kOpponent] = 260;
        pDir[kOpponent] = 1;
    }
    KeepLying(kOpponent, 100000);
    pHP[kOpponent] = 0;
}

// What the match has shown by now, after every tick.
void track(Played& played, int t) {
    if (played.pinAt == 0 && pAnim[kPlayer] == kAnimPinning) played.pinAt = t;
    played.countsSeen = std::max(played.countsSeen, pCount[kReferee]);
    if (played.overAt == 0 && matchstate == 2) {
        played.overAt = t;
        played.winnerSlot = winner;
    }
}

}  // namespace

class Pinfall : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(keysFrom(kFirstStart) + keysFrom(kSecondStart)); }

    Played play(long long start, const std::string& shotPrefix) {
        // Leaving the first match set the item and weapon counts for the menus: the
        // fixture's plain exhibition again.
        MatchTest::SetUp();
        pControl[kPlayer] = 1;
        screen = kScreenMatch;   // as the dispatcher enters the match
        pins = 1;
        subs = kos = injs = bleeds = 0;
        matchtype = 1;
        Played played;
        WholeMatchRun match(start, 11, [&] {
            keepOpponentDown(played.placed);
            played.sums.push_back(StateChecksum());
            track(played, static_cast<int>(match.Ticks()));
        });
        // Only the two frames kept as pictures are drawn: drawing changes nothing of the
        // match, and the picture of a frame is taken once it is shown.
        std::vector<MatchPicture> pictures = {
            {shotPrefix + "referee-counting", [] { return pCount[kReferee] == 2; }},
            {shotPrefix + "match-over", [&] { return played.overAt > 0 && match.Ticks() > played.overAt + 100; }},
        };
        match.Play(kLeaveBy, nullptr, pictures);
        EXPECT_TRUE(pictures[0].taken && pictures[1].taken);
        return played;
    }
};

TEST_F(Pinfall, ThePlayerPinsHisOpponentTheRefereeCountsThreeAndTheFilesHoldTheResult) {
    const int winsBefore = charWin[1], lossesBefore = charLose[2];
    const int popularity[] = {charPop[1], charPop[2], charPop[3]};
    const Played first = play(kFirstStart, "pinfall-");
    EXPECT_GT(first.pinAt, kBell + 20) << "the pin comes after the walk";
    EXPECT_EQ(first.countsSeen, 3);
    EXPECT_GT(first.overAt, first.pinAt + kThreeCounts) << "three counts take the referee a while once he kneels";
    EXPECT_EQ(first.winnerSlot, kPlayer);
    EXPECT_EQ(screen, 1) << "back to the title menu";
    Load();   // what the files now hold
    EXPECT_EQ(charWin[1], winsBefore + 1);
    EXPECT_EQ(charLose[2], lossesBefore + 1);

    // The first result moved everyone's popularity, which the match reads: put it back.
    for (int c = 1; c <= 3; ++c) {
        charPop[c] = popularity[c - 1];
        saver = c;
        Save();
    }
    const Played second = play(kSecondStart, "pinfall-again-");
    EXPECT_EQ(second.overAt, first.overAt);
    EXPECT_TRUE(testing_support::SameTickForTick(first.sums, second.sums))
        << "the same seed and keys give the same match";
    EXPECT_GT(first.sums.size(), 1000u);
}
