// The holds on a downed man as the game plays them: from the grip, through the settle,
// the squeezes and loops, the tap-out and the referee's check, to the release.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "match/referee_counts.h"
#include "moves/ground_grapple.h"
#include "moves/ground_moves.h"
#include "state/anim_numbers.h"
#include "state/match_state.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/roster.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "hold_fixture.h"

namespace {

class GroundHoldTest : public HoldTest {
protected:
    // The victim lies facing dir at x 140; the holder grips him at the head (or the legs)
    // and starts hold m at once.
    static void HoldDowned(int m, int dir, bool legs) {
        wX[kVictim] = 140;
        pY[kVictim] = 250;
        pDir[kVictim] = dir;
        pAnim[kVictim] = kAnimLying;
        pDown[kVictim] = 1;
        pDT[kVictim] = 5000;
        const bool behindHim = !legs;
        const float side = (dir == 0) == behindHim ? -20.0f : 20.0f;
        wX[kHolder] = wX[kVictim] + side;
        pY[kHolder] = 250;
        pAnim[kHolder] = kAnimReachDown;
        pAnimTim[kHolder] = 0;
        Steps(26);
        ASSERT_EQ(pAnim[kHolder], legs ? kAnimHoldingLegs : kAnimHoldingHead);
        StartGroundMove(kHolder, m);
        Moves_Ground(kHolder);
    }
};

// Tick by tick from the start of the hold, with a referee at hand and an injured victim
// (a tap one time in 2 at each loop): the crowd at 10, the victim put up for the referee
// at 16, which starts his check, the squeeze at 55, the loop and its tap roll at 111 and
// every 95 ticks after; the referee decides once he has watched 41 ticks and the victim
// taps. A human holder keeps Grab held, so only the decision ends the hold.
TEST_F(GroundHoldTest, TheTapAndTheRefereesCheckFollowTheHoldsClock) {
    no_plays = 3;
    subs = 1;
    Place(kReferee, 180.0f, 250.0f, 1);
    pJob[kReferee] = kJobReferee;
    pInjured[kVictim] = 1;
    pControl[kHolder] = 1;
    HoldDowned(403, 0, false);
    cGrab[kHolder] = 1;
    struct Row {
        int tick;
        const char* what;
        bool (*holds)();
    };
    const Row rows[] = {
        {9, "settling: nobody put up yet", [] { return pSubmitting[kHolder] == 0 && pFrame[kHolder] == 401; }},
        {10, "the crowd reacts", [] { return vTCrowd > 0; }},
        {15, "still settling", [] { return pSubmitting[kHolder] == 0 && pFrame[kVictim] == 954; }},
        {16, "settled and watched", [] { return pSubmitting[kHolder] == kVictim && pFrame[kHolder] == 793; }},
        {17, "the referee checks", [] { return pAnim[kReferee] == kAnimRefHoldCheck; }},
        {55, "the squeeze", [] { return pHealth[kVictim] == 199 && pFrame[kHolder] == 793; }},
        {56, "the wrench pose", [] { return pFrame[kHolder] == 792 && pFrame[kVictim] == 805; }},
        {110, "no tap before the loop", [] { return pTapping[kVictim] == 0; }},
        {111, "the loop", [] { return pAnimTim[kHolder] == 16; }},
    };
    int tick = 0;
    vTCrowd = 0;
    for (const Row& r : rows) {
        while (tick < r.tick) {
            RefereeChecks(kReferee);
            Step();
            ++tick;
        }
        EXPECT_TRUE(r.holds()) << "tick " << r.tick << ": " << r.what;
    }
    int tappedAt = pTapping[kVictim] == 1 ? tick : 0, decidedAt = 0;
    while (decidedAt == 0 && tick < 2000) {
        RefereeChecks(kReferee);
        Step();
        ++tick;
        if (tappedAt == 0 && pTapping[kVictim] == 1) tappedAt = tick;
        if (pAnim[kReferee] == kAnimRefDecision) decidedAt = tick;
    }
    ASSERT_GT(tappedAt, 0);
    EXPECT_EQ((tappedAt - 111) % 95, 0) << "a tap comes with a loop";
    EXPECT_GE(decidedAt, tappedAt);
    EXPECT_LE(decidedAt, tappedAt + 41) << "seen within one look of the check";
    EXPECT_EQ(pRefsMan[kReferee], kHolder);
    EXPECT_EQ(pRefsV[kReferee], kVictim);
}

// What each kind of squeeze does, on the hold's own rows: the cry always, the blow or the
// landing after it, and a victim at 0 health kept at 0 or taken below it.
TEST_F(GroundHoldTest, EachSqueezeHurtsAsItsRowSays) {
    struct Case {
        int hold;
        bool legs;
        std::vector<std::string> after;   // heard after the cry
        int healthFromZero;
    };
    const Case cases[] = {
        {403, false, {}, 0},
        {409, false, {}, -1},
        {402, false, {"hit1.ogg"}, -1},
        {415, false, {"hit1.ogg"}, 0},
        {416, false, {"hit1.ogg"}, -1},
        {436, true, {"hit1.ogg"}, 0},
        {425, true, {}, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        pControl[kHolder] = 1;
        attEnd[kVictim] = 100;   // a cut one time in 30, and seldom here
        HoldDowned(c.hold, 0, c.legs);
        cGrab[kHolder] = 1;
        pHealth[kVictim] = 0;
        Steps(54);
        Heard();
        Steps(1);
        std::vector<std::string> heard = Heard();
        heard.erase(std::remove(heard.begin(), heard.end(), "bleed.ogg"), heard.end());
        SCOPED_TRACE(c.hold);
        ASSERT_FALSE(heard.empty());
        EXPECT_TRUE(heard[0] == "pain1m.ogg" || heard[0] == "pain2m.ogg") << heard[0];
        EXPECT_EQ(std::vector<std::string>(heard.begin() + 1, heard.end()), c.after);
        EXPECT_EQ(pHealth[kVictim], c.healthFromZero);
    }
}

// Holds drawn for a victim lying the other way: every cell mirrors around his start x.
TEST_F(GroundHoldTest, AVictimLyingTheOtherWayMirrorsEveryCell) {
    struct Case {
        int hold;
        bool legs;
        int stageTick;
        float holderDx, victimDx;
        int holderFaces, victimFaces;
    };
    const Case cases[] = {
        {403, false, 16, 26, 1, 1, 1},
        {415, false, 16, 46, -1, 1, 0},
        {425, true, 16, -61, 1, 0, 0},
        {425, true, 56, -61, -13, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        pControl[kHolder] = 1;
        HoldDowned(c.hold, 1, c.legs);
        cGrab[kHolder] = 1;
        const float start = pInitX[kVictim];
        Steps(c.stageTick);
        SCOPED_TRACE(std::to_string(c.hold) + " tick " + std::to_string(c.stageTick));
        EXPECT_EQ(pInitDir[kHolder], 1);
        EXPECT_FLOAT_EQ(wX[kHolder], start + c.holderDx);
        EXPECT_FLOAT_EQ(wX[kVictim], start + c.victimDx);
        EXPECT_EQ(pDir[kHolder], c.holderFaces);
        EXPECT_EQ(pDir[kVictim], c.victimFaces);
    }
}

TEST_F(GroundHoldTest, AWornOutHoldLeavesTheVictimLyingAndTheHolderRising) {
    pHealth[kVictim] = 150;
    HoldDowned(431, 0, true);
    Steps(30);
    pTapping[kVictim] = 1;
    pWrenchTim[kHolder] = 1;
    Steps(1);
    EXPECT_EQ(pAnim[kHolder], kAnimRiseAfterHold);
    EXPECT_EQ(pFrame[kHolder], 402);
    EXPECT_EQ(pAnim[kVictim], kAnimLying);
    EXPECT_EQ(pDir[kVictim], 0) << "turned back as he lay";
    EXPECT_GE(pDT[kVictim], 0);
    EXPECT_LT(pDT[kVictim], 50);
    EXPECT_EQ(pGrappling[kHolder], 0);
    EXPECT_EQ(pGrappler[kVictim], 0);
    EXPECT_EQ(pSubmitting[kHolder], 0);
    EXPECT_EQ(pTapping[kVictim], 1) << "the release leaves the tap alone";
}

}  // namespace
