// The character repair and portrait places of the versus screen, and the crowd: its
// reactions and the loudness it is held to.
#include "combat/crowd_reactions.h"
#include "match/crowd_and_clock.h"
#include "match/draw/versus_screen.h"
#include "match/match_fixture.h"
#include "platform/audio.h"
#include "shell/graphics.h"
#include "state/career_state.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/slots.h"

// Each row sets the roster size and the round in stage[playslot], then checks the three character
// numbers that SafeWrestle leaves. In the first row, 49 past a 44-strong roster comes back as 5.
// With no roster at all, every number becomes 1.
TEST_F(MatchTest, SafeWrestleRepairsCharacterNumbersWithoutDividingByAnEmptyRoster) {
    struct Case {
        const char* what;
        int rosterCount, round;
        int before[3];
        int want[3];
    };
    const Case cases[] = {
        {"past the roster wraps round", 44, 5, {49, 2, 88}, {5, 2, 1}},
        {"the final keeps its opponent 0", 44, 48, {1, 0, 2}, {1, 0, 2}},
        {"but not as its referee", 44, 48, {1, 2, 0}, {1, 2, 1}},
        {"outside the final 0 becomes 1", 44, 47, {0, 2, 3}, {1, 2, 3}},
        {"an empty roster", 0, 5, {7, 0, 3}, {1, 1, 1}},
    };
    // The fixture's roster size is saved here and put back after the loop, so later tests see it
    // unchanged.
    const int roster = no_chars;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        no_chars = c.rosterCount;
        playslot = 2;
        stage[2] = c.round;
        no_plays = 3;
        for (int s = 1; s <= 3; ++s) pChar[s] = c.before[s - 1];
        SafeWrestle();
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(pChar[s], c.want[s - 1]) << s;
    }
    no_chars = roster;
}

TEST_F(MatchTest, VersusPortraitsByCountAndTeams) {
    struct Case {
        int wrestlers, teamsSetting, slot;
        int x, y;   // x laid out for the 800-wide screen
    };
    const Case cases[] = {
        {2, 0, 1, 100, 139}, {2, 0, 2, 700, 440}, {3, 0, 2, 100, 440}, {4, 0, 2, 700, 139},
        {8, 0, 6, 300, 440}, {20, 0, 20, 700, 440},
        {4, 1, 2, 200, 139}, {4, 1, 3, 617, 440}, {4, 1, 4, 717, 440},
    };
    for (const Case& c : cases) {
        // The trace packs the wrestler count, the teams setting and the slot into one number; for
        // example, 4 wrestlers, teams on and slot 3 show as 4103.
        SCOPED_TRACE(c.wrestlers * 1000 + c.teamsSetting * 100 + c.slot);
        no_wrestlers = c.wrestlers;
        teams = c.teamsSetting;
        for (int s = 1; s <= c.wrestlers; ++s) {
            pJob[s] = 0;
            // With teams on, the first half of the slots make team 1 and the rest make team 2
            // (with 4 wrestlers: slots 1-2 and 3-4). Otherwise each slot is its own team.
            pTeam[s] = c.teamsSetting > 0 ? (s <= c.wrestlers / 2 ? 1 : 2) : s;
        }
        const PortraitPlace p = VersusPlace(c.slot);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
}

TEST_F(MatchTest, ACrowdReactionPlaysTheRightCheerAndRaisesTheTargets) {
    struct Case {
        int slot, heel, sound;
        int wantSound;
        float wantVolumeRise, wantPitchRise;
    };
    const Case cases[] = {
        {3, 0, 3, 2, 0.06f, 60.0f},   // a face gets cheers whichever the caller asked
        {3, 1, 2, 3, 0.06f, 60.0f},   // a heel gets boos
        {0, 0, 3, 3, 0.05f, 50.0f},   // the whole crowd: as asked
        {2, 0, 4, 4, 0.06f, 60.0f},   // an impact whoever it is
    };
    // These two settings hold for every row. The targets and the play log are reset for each row,
    // so the rises and the last sound belong to that row alone.
    playing = 1;
    optCrowd = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot * 100 + c.heel * 10 + c.sound);
        pHeel[c.slot] = c.heel;
        // Every row gives its slot a popularity of 60. The rows for a single slot expect rises of
        // 0.06 and 60 whatever the sound, while the whole-crowd row expects 0.05 and 50.
        attPop[c.slot] = 60;
        vTCrowd = 0.5f;
        pTCrowd = 8500.0f;
        plat::clearPlayLog();
        Pop(c.slot, c.sound, 1.0f);
        EXPECT_FLOAT_EQ(vTCrowd, 0.5f + c.wantVolumeRise);
        EXPECT_FLOAT_EQ(pTCrowd, 8500.0f + c.wantPitchRise);
        ASSERT_FALSE(plat::playLog().empty());
        // The sound is identified by the file name of the last entry in the log.
        EXPECT_NE(plat::playLog().back().path.find("/crowd" + std::to_string(c.wantSound) + ".ogg"), std::string::npos)
            << plat::playLog().back().path;
    }
}

// The first check follows a single tick from a volume of 1.0, so TickHeadRunning must bring the
// level into range at once. It must then stay there over 3000 ticks, with a whole-crowd reaction
// asked for every tenth tick.
TEST_F(MatchTest, AnEmptyArenaStaysQuietWhateverTheCrowdReactionsAsk) {
    optCrowd = 0;
    vCrowd = 1.0f;
    for (int t = 0; t < 3000; ++t) {
        if (t % 10 == 0) Pop(0, 2, 1.0f);
        TickHeadRunning();
        ASSERT_GE(vCrowd, 0.01f) << t;
        ASSERT_LE(vCrowd, 0.08f) << t;
    }
}
