/*
 * Pins the move tables that FillStyleTables fills: each style's reach, its wind-up and blow
 * frames, damage, travel and sound, and belt stances plus kind offsets. The fixture sets the sHit
 * handles before filling, because BigSound entries are compared against sHit values. The last test
 * shows that entry 0 of every table reads zero. It also shows that Lookup returns entry 0's value
 * for any style number outside a table, since those numbers come from roster files.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/lookup.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"

namespace {

class StyleTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The values 100 to 105 are all different, so a BigSound entry that names the wrong sHit
        // fails. They must be set before FillStyleTables runs.
        for (int n = 0; n < 6; ++n) sHit[n] = 100 + n;   // stand-in handles, told apart by number
        FillStyleTables();
    }
};

}  // namespace

TEST_F(StyleTables, ReachesOfPunchesAndKicks) {
    // Every punch reaches 43 except style 7, which reaches 53.
    for (int s = 1; s <= no_punches; ++s) EXPECT_EQ(PunchRange[s], s == 7 ? 53 : 43) << "punch " << s;
    for (int s = 1; s <= no_kicks; ++s) {
        // Kick 4 reaches 50, kicks 1 to 9 other than 4 reach 60, and every kick from 10 up reaches
        // 53.
        const int reach = s == 4 ? 50 : s <= 9 ? 60 : 53;
        EXPECT_EQ(KickRange[s], reach) << "kick " << s;
    }
}

TEST_F(StyleTables, SpotValues) {
    struct Case {
        const char* what;
        int value, expected;
    };
    const Case cases[] = {
        {"stance 1", Stance[1], 1},          {"stance 8 (weak)", Stance[8], 10},
        {"stance 16 (dazed)", Stance[16], 15}, {"stance 5", Stance[5], 70},
        {"punch 7 blow", PunchFrameB[7], 202}, {"punch 12 wind-up", PunchFrameA[12], 36},
        {"kick 19 wind-up", KickFrameA[19], 2}, {"kick 4 blow", KickFrameB[4], 232},
        {"big 8 damage", BigDamage[8], 5},     {"big 9 damage", BigDamage[9], 4},
        {"big 10 damage", BigDamage[10], 4},   {"big 13 blow", BigFrameB[13], 203},
        {"big 8 sound", BigSound[8], sHit[3]}, {"big 11 sound", BigSound[11], sHit[2]},
        {"big 16 sound", BigSound[16], sHit[1]}, {"stomp 6 blow", StompFrameB[6], 405},
        {"stomp 14 wind-up", StompFrameA[14], 230}, {"crush 9", CrushFrameB[9], 475},
        {"crush 32 air", CrushFrameA[32], 171}, {"crush 53", CrushFrameB[53], 174},
        {"taunt 7", TauntFrameB[7], 1000},     {"taunt 8", TauntFrameB[8], 1001},
        {"taunt 3", TauntFrameA[3], 5},        {"taunt 25", TauntFrameB[25], 89},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;
    EXPECT_FLOAT_EQ(BigTravel[8], 0.1f);
    EXPECT_FLOAT_EQ(BigTravel[9], 0.8f);
    EXPECT_FLOAT_EQ(BigTravel[10], 0.8f);
    // 50 × 0.1 gives 5.0 within float tolerance.
    EXPECT_FLOAT_EQ(50 * BigTravel[8], 5.0f);
}

TEST_F(StyleTables, BeltStanceAndKindOffset) {
    struct Case {
        int style, kind, frame;
    };
    // A belt frame is the stance's base plus the kind's offset. For example, style 1 with kind 4
    // gives BeltStance[1] + BeltOff[4] = 550.
    const Case cases[] = {{1, 4, 550}, {2, 6, 640}, {4, 5, 620}, {3, 6, 650}, {4, 6, 660}, {2, 3, 560}};
    for (const Case& c : cases)
        EXPECT_EQ(BeltStance[c.style] + BeltOff[c.kind], c.frame) << "style " << c.style << " kind " << c.kind;
}

TEST_F(StyleTables, EntryZeroAndNumbersOutsideReadZero) {
    const int* tables[] = {Stance, BeltStance, BeltOff, PunchFrameA, PunchFrameB, PunchRange, KickFrameA,
                           KickFrameB, KickRange, BigFrameA, BigFrameB, BigRange, BigDamage, BigSound,
                           StompFrameA, StompFrameB, CrushFrameA, CrushFrameB, TauntFrameA, TauntFrameB};
    for (const int* t : tables) EXPECT_EQ(t[0], 0);
    EXPECT_EQ(BigTravel[0], 0.0f);

    // Style numbers come from roster files: outside its table a number reads entry 0.
    for (int style : {-1, no_stances + 1, 1000000}) EXPECT_EQ(Lookup(Stance, style), 0) << style;
    // no_stances itself is still inside the table and reads a real stance.
    EXPECT_EQ(Lookup(Stance, no_stances), 15);
    EXPECT_EQ(Lookup(CrushFrameA, no_crushes + 1), 0);
    EXPECT_EQ(Lookup(BeltOff, 7), 0);
    EXPECT_EQ(Lookup(BigTravel, -3), 0.0f);
}
