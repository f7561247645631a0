// Whole matches on the headless platform: the entrants walk in and the bell rings, a
// match runs the same from the same seed drawn or not, and a hundred matches in a row
// leave no pictures behind.
#include <set>
#include <utility>
#include <vector>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_media.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/random.h"
#include "shell/game.h"
#include "state/explosions.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/state_checksum.h"
#include "state/weapons.h"
#include "support/kept_files.h"

class WholeMatch : public MatchTest {
protected:
    // A match of four wrestlers, two referees, six items and six weapons as in a program just started, from the
    // given seed, run for `frames` frames; the checksum after every tick.
    std::vector<std::uint64_t> Play(std::uint64_t seed, int frames, bool draw) {
        ClearMatchState();
        Card(4, 2);
        no_items = 6;
        no_weaps = 6;
        plat::seedRandom(seed);
        std::vector<std::uint64_t> sums;
        SetUpMatch();
        static std::vector<std::uint64_t>* record = nullptr;
        record = &sums;
        matchTickObserver = [] { record->push_back(StateChecksum()); };
        for (int f = 0; f < frames && go == 0; ++f) MatchFrame(draw);
        matchTickObserver = nullptr;
        go = -1;
        LeaveMatch();
        return sums;
    }
};

TEST_F(WholeMatch, TheEntrantsWalkInOneAfterAnotherAndTheBellRings) {
    optEntrances = 1;
    Card(2, 1);
    SetUpMatch();
    int frames = 0;
    while (matchstate == 0 && frames < 6000) {
        MatchFrame(false);
        ++frames;
    }
    EXPECT_EQ(matchstate, 1);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(pInside[s], 1) << s;
        EXPECT_EQ(pOutTim[s], 0) << s;
    }
    go = -1;
    LeaveMatch();
}

TEST_F(WholeMatch, TheSameSeedGivesTheSameMatchTickForTickDrawnOrNot) {
    optEntrances = 1;
    const auto drawn = Play(99, 300, true);
    const auto undrawn = Play(99, 300, false);
    const auto otherSeed = Play(100, 300, false);
    ASSERT_EQ(drawn.size(), 300u);
    EXPECT_TRUE(testing_support::SameTickForTick(drawn, undrawn));
    EXPECT_NE(otherSeed, drawn);
}

// The first match of a run and one set up after another match, from the same seed, are
// the same match: nothing a match leaves in the slots, the props or the frame table
// carries over into the next.
TEST_F(WholeMatch, TheSameSeedGivesTheSameMatchWhateverRanBeforeIt) {
    auto play = [](std::uint64_t seed, int wrestlers, int referees, int props) {
        Card(wrestlers, referees);
        no_items = no_weaps = props;
        plat::seedRandom(seed);
        SetUpMatch();
        for (int f = 0; f < 200; ++f) MatchFrame(false);
        const std::uint64_t sum = StateChecksum();
        go = -1;
        LeaveMatch();
        return sum;
    };
    ClearMatchState();
    const std::uint64_t first = play(5, 2, 1, 2);
    play(6, 6, 3, 8);   // a bigger card, with props and a slot beyond the next card
    EXPECT_EQ(play(5, 2, 1, 2), first);
}

TEST_F(WholeMatch, AHundredMatchesInARowLeaveNoPicturesBehind) {
    optEntrances = 1;
    const int before = plat::liveImageCount();
    int during = 0, pictures = 0;
    for (int m = 0; m < 100; ++m) {
        // The first is a battle royal with a crowded arena, the others singles.
        const bool royal = m == 0;
        Card(royal ? 20 : 2, royal ? 5 : 1);
        no_items = royal ? 20 : 2;
        no_weaps = royal ? 20 : 2;
        SetUpMatch();
        for (int f = 0; f < 3; ++f) MatchFrame(false);
        if (royal) {
            during = plat::liveImageCount();
            // Slots in the same costume share a strip.
            std::set<std::pair<int, int>> distinct;
            for (int s = 1; s <= no_plays; ++s) {
                distinct.insert({0, gfxHead[s]});
                distinct.insert({1, gfxBody[s]});
                distinct.insert({2, gfxLegs[s]});
            }
            // Items and weapons of a kind share their picture too.
            for (int k = 1; k <= no_items; ++k) distinct.insert({3, iType[k]});
            for (int k = 1; k <= no_weaps; ++k) distinct.insert({4, weapType[k]});
            pictures = int(distinct.size());
        }
        go = -1;
        LeaveMatch();
        ASSERT_EQ(plat::liveImageCount(), before) << "after match " << m;
    }
    EXPECT_GE(during, before + pictures) << "a match holds its strips and props while it runs";
}

TEST_F(MatchTest, AMissingHeadStripStopsTheSetUpWithItsMessage) {
    // A data folder without the strips.
    testing_support::TempFolder empty;
    const std::string data = appData;
    appData = empty.path();
    Card(2, 1);
    testing::internal::CaptureStderr();
    int code = -1;
    try {
        SetUpMatch();
    } catch (const plat::ProgramEnded& ended) {
        code = ended.code;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    appData = data;
    FreeMatchMedia();
    EXPECT_EQ(code, 1);
    const std::string message =
        "Failed to load head. Head number: " + std::to_string(charHead1[1]) + " Wrestler number: 1";
    EXPECT_NE(said.find(message), std::string::npos) << said;
}

// Two computer wrestlers and a computer referee, nobody touching a key: they fight until
// one is worn down, pinned and counted out within a few minutes. Only pins count,
// so the one fall is a pinfall.
TEST_F(WholeMatch, ASinglesMatchBetweenComputerWrestlersEndsByPinfall) {
    // A worn-down wrestler stays pinned: these matches take two to ten minutes, holds
    // and throws included (of 300 One on One in the ledger, kestrova_falls --kind 0 --seeds
    // 72001-72300, nine in ten end within seven). When he kicked out at full speed, only a
    // lucky surge of down time ever let a count reach three, and a match could run for half
    // an hour; a lock-up nobody could end kept the pair standing for ever.
    constexpr int kCap = 40000;
    for (const std::uint64_t seed : {3u, 4u}) {
        SCOPED_TRACE(seed);
        SetUp();
        pins = 1;
        subs = kos = injs = bleeds = 0;
        plat::seedRandom(seed);
        SetUpMatch();
        int ticks = 0;
        while (matchstate < 2 && ticks < kCap) {
            MatchFrame(false);
            ++ticks;
        }
        EXPECT_EQ(matchstate, 2);
        ASSERT_TRUE(winner == 1 || winner == 2) << winner;
        EXPECT_EQ(pFallsFor[winner], 1);
        EXPECT_EQ(pFallsAgainst[3 - winner], 1);
        go = -1;
        LeaveMatch();
    }
}
