// The hold engine with a family other than the standing one: positions measured from the
// victim's start, a later settle, a crowd reaction, the holder's start x following it, a
// release that lays the victim down; and the extras a card may carry.
#include <cstdint>
#include <string>
#include <vector>

#include "moves/hold_engine.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/match_state.h"
#include "state/match_settings.h"
#include "state/move_numbers.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "hold_fixture.h"

using enum card::Face;

namespace {

constexpr HoldCard kCards[] = {
    {kMoveLowCamelClutch, {{761, 2, 22, 1, Opp}, {862, -2, 12, -1, Opp}}, {{759, 2, 22, 1, Opp}, {887, 2, 8, -1, Opp}},
     HoldDamage::OnePointWhileAboveZero, 3, kHoldTapCryEveryLoop},
    {kMoveMightyHeadSmash, {{781, -16, 21, 1, Opp}, {766, -15, 8, -1, Same}},
     {{778, -16, 21, 1, Opp}, {829, -3, 14, -1, Same}}, HoldDamage::OnePoint, 2,
     kHoldHitAndLandAfterSqueeze | kHoldDoubleWear},
    {kMoveLegScissors, {{262, -51, 59, 1, Same}, {373, -8, 0, 1, Same, true}},
     {{400, -46, 1, 1, Same}, {372, -8, 0, -1, Same, true}}, HoldDamage::OnePointWhileAboveZero, 3},
};

constexpr HoldFamily kOnTheMat{.settledFrom = 16,
                               .crowdTick = 10,
                               .anchorOnVictim = true,
                               .holderPinnedToStart = false,
                               .holderBaseFrame = 401,
                               .victimBaseFrame = 954,
                               .release = {.holderFrame = 402,
                                           .holderAnim = kAnimRiseAfterHold,
                                           .holderReady = 0,
                                           .victimFrame = 372,
                                           .victimAnim = kAnimLying,
                                           .victimReady = 0,
                                           .victimFacesStart = true,
                                           .victimStunned = false,
                                           .victimDownTimeDrawn = true,
                                           .shuffleSound = true},
                               .cards = kCards};

class MatHoldTest : public HoldTest {
protected:
    // The hold's first tick runs in the call that starts it, as in the routines.
    static void Start(int a, int v, int anim) {
        StartLinkedMove(a, v, anim);
        RunHold(kOnTheMat, a);
    }
    static void Tick(int a) {
        pAnimTim[a] += 1;
        RunHold(kOnTheMat, a);
    }
};

}  // namespace

TEST_F(MatHoldTest, PosesAreMeasuredFromTheVictimsStartAndSettleLater) {
    struct Case {
        int dir;
        float holderX, victimX;
        int facing;
    };
    // Victim's start x 140; the cells say +2 and -2 with facing 1.
    for (const Case& c : {Case{0, 142, 138, 1}, Case{1, 138, 142, 0}}) {
        SetUp();
        pDir[kHolder] = c.dir;
        pControl[kHolder] = 1;
        cGrab[kHolder] = 1;
        Start(kHolder, kVictim, kMoveLowCamelClutch);
        for (int t = 1; t <= 15; ++t) {
            wX[kHolder] += 1.0f;   // dragged along: its start x follows it in the base pose
            Tick(kHolder);
            ASSERT_EQ(pFrame[kHolder], 401) << t;
            ASSERT_EQ(pFrame[kVictim], 954) << t;
            ASSERT_EQ(pSubmitting[kHolder], 0) << t;
        }
        EXPECT_FLOAT_EQ(pInitX[kHolder], 115);
        Tick(kHolder);
        EXPECT_EQ(pSubmitting[kHolder], kVictim);
        EXPECT_EQ(pFrame[kHolder], 761);
        EXPECT_FLOAT_EQ(wX[kHolder], c.holderX);
        EXPECT_EQ(pDir[kHolder], c.facing);
        EXPECT_FLOAT_EQ(wX[kVictim], c.victimX);
        EXPECT_FLOAT_EQ(pY[kVictim], 262);
        EXPECT_EQ(pDir[kVictim], c.facing);
    }
}

TEST_F(MatHoldTest, TheVictimsLayerFollowsWhichSlotDrawsFirst) {
    struct Case {
        int holder, victim;
        int holdLayer, wrenchLayer;   // on the holder's start layer 250
    };
    for (const Case& c : {Case{kHolder, kVictim, 251, 249}, Case{kVictim, kHolder, 252, 250}}) {
        SetUp();
        Place(c.holder, 100.0f, 250.0f, 0);
        Place(c.victim, 140.0f, 250.0f, 1);
        pControl[c.holder] = 1;
        cGrab[c.holder] = 1;
        Start(c.holder, c.victim, kMoveLegScissors);
        for (int t = 1; t <= 16; ++t) Tick(c.holder);
        EXPECT_EQ(pZ[c.victim], c.holdLayer) << c.holder;
        for (int t = 17; t <= 56; ++t) Tick(c.holder);
        EXPECT_EQ(pZ[c.victim], c.wrenchLayer) << c.holder;
        EXPECT_EQ(pZ[c.holder], 251);
    }
}

// Double wear halves the hold; the release lays the victim down for a drawn time.
TEST_F(MatHoldTest, DoubleWearHalvesTheHoldAndTheReleaseLaysTheVictimDown) {
    const float crowdBefore = vTCrowd;
    Start(kHolder, kVictim, kMoveMightyHeadSmash);   // timer 200
    int calls = 1;
    std::vector<int> crowdTicks;
    while (pAnim[kHolder] == kMoveMightyHeadSmash && calls < 400) {
        const float crowd = vTCrowd;
        Tick(kHolder);
        if (vTCrowd != crowd) crowdTicks.push_back(calls);
        ++calls;
    }
    EXPECT_LE(calls, 101);
    EXPECT_GT(vTCrowd, crowdBefore);
    EXPECT_EQ(crowdTicks, std::vector<int>{10}) << "one crowd reaction per hold";
    EXPECT_EQ(pAnim[kHolder], kAnimRiseAfterHold);
    EXPECT_EQ(pFrame[kHolder], 402);
    EXPECT_EQ(pReady[kHolder], 0);
    EXPECT_EQ(pAnim[kVictim], kAnimLying);
    EXPECT_EQ(pFrame[kVictim], 372);
    EXPECT_EQ(pDir[kVictim], 1);
    EXPECT_GE(pDT[kVictim], 0);
    EXPECT_LT(pDT[kVictim], 200 - pHealth[kVictim]);
    const std::vector<std::string> heard = Heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "shuffle.ogg");
}

// The tap cry at every loop, whether or not the victim taps; a plain one-point squeeze
// takes a victim at 0 below it.
TEST_F(MatHoldTest, CardExtrasActAtTheirTicks) {
    pControl[kHolder] = 1;
    cGrab[kHolder] = 1;
    pHealth[kVictim] = 200;
    Start(kHolder, kVictim, kMoveLowCamelClutch);
    int tapCries = 0;
    for (int t = 1; t <= 111 + 95 * 3; ++t) {
        Tick(kHolder);
        for (const std::string& s : Heard()) tapCries += s == "pain4m.ogg";
    }
    EXPECT_EQ(tapCries, 4);

    SetUp();
    pControl[kHolder] = 1;
    cGrab[kHolder] = 1;
    pHealth[kVictim] = 0;
    Start(kHolder, kVictim, kMoveMightyHeadSmash);
    for (int t = 1; t <= 55; ++t) Tick(kHolder);
    EXPECT_EQ(pHealth[kVictim], -1);
    const std::vector<std::string> heard = Heard();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard.back(), "hit1.ogg") << "after the cry";
}

// The crowd's reaction to a hold draws its loudness before its sound, each in a statement
// of its own: drawn inside one call's arguments, the order would be the compiler's, and a
// kept replay would change with the compiler that built the game.
TEST_F(MatHoldTest, TheCrowdReactionDrawsItsLoudnessBeforeItsSound) {
    const int crowdBefore = optCrowd, playingBefore = playing;
    optCrowd = 1;
    playing = 1;
    attPop[kHolder] = 80;
    pHeel[kHolder] = 0;
    // A generator state whose first two draws give a gasp (sound 4) in one order and a
    // cheer (2 or 3) in the other, so the sound heard tells the order apart.
    auto soundDrawnSecond = [](std::uint64_t state) {
        plat::seedRandom(state);
        Rnd(0.1f, 0.8f);
        return TruncRnd(2.0f, 5.0f);
    };
    auto soundDrawnFirst = [](std::uint64_t state) {
        plat::seedRandom(state);
        return TruncRnd(2.0f, 5.0f);
    };
    std::uint64_t state = 1;
    while ((soundDrawnSecond(state) == 4) == (soundDrawnFirst(state) == 4)) ++state;
    const std::string expected = soundDrawnSecond(state) == 4 ? "crowd4.ogg" : "crowd2.ogg";

    Start(kHolder, kVictim, kMoveMightyHeadSmash);
    for (int t = 1; t < kOnTheMat.crowdTick; ++t) Tick(kHolder);
    Heard();
    plat::seedRandom(state);
    Tick(kHolder);
    const std::vector<std::string> heard = Heard();
    optCrowd = crowdBefore;
    playing = playingBefore;
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), expected);
}
