#include <algorithm>
#include <string>
#include <vector>

#include "anim/anims.h"
#include "match/referee_counts.h"
#include "moves/standing_holds.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/roster.h"
#include "state/slots.h"
#include "state/teams.h"
#include "hold_fixture.h"

namespace {

bool contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

}  // namespace

// The wrench cycle tick by tick, counted from the start of the hold (tick 0): the lock-up
// pair until the hold settles, the hold pose, one squeeze per cycle, the wrench pose, and
// the loop with its tap roll. A human holder keeps Grab held so the timer never runs out.
TEST_F(HoldTest, TheWrenchCycleRunsOnItsOwnClockInAndOutOfSpecialMode) {
    struct Case {
        int special;
        std::vector<int> squeezes, loops;
        int lastTick;
    };
    const Case cases[] = {
        {0, {55, 155, 255}, {111, 211}, 300},
        {1, {35, 95, 155, 215}, {71, 131, 191}, 240},
    };
    for (const Case& c : cases) {
        SetUp();
        pSpecial[kHolder] = c.special;
        pControl[kHolder] = 1;
        cGrab[kHolder] = 1;
        StartLinkedMove(kHolder, kVictim, 300);
        const int w = c.special ? 35 : 55;
        EXPECT_EQ(pFrame[kHolder], 700);
        EXPECT_EQ(pFrame[kVictim], 710);
        for (int tick = 1; tick <= c.lastTick; ++tick) {
            const int health = pHealth[kVictim], heat = pHeat[kHolder], before = pAnimTim[kHolder];
            Step();
            SCOPED_TRACE("special " + std::to_string(c.special) + " tick " + std::to_string(tick));
            ASSERT_EQ(pAnim[kHolder], 300);
            EXPECT_EQ(wrencher, w);
            EXPECT_EQ(pWrenchTim[kHolder], 5);
            const bool squeeze = contains(c.squeezes, tick);
            EXPECT_EQ(pHealth[kVictim], squeeze ? health - 1 : health);
            EXPECT_EQ(pHeat[kHolder], squeeze ? heat + 2 : heat);
            EXPECT_EQ(pAnimTim[kHolder] == 11 && before > 11, contains(c.loops, tick)) << "loops back after the wrench pose";
            EXPECT_EQ(pSubmitting[kHolder], tick > 10 ? kVictim : 0);
        }
    }
}

TEST_F(HoldTest, TheHoldAndWrenchPosesMirrorAroundTheHoldersStart) {
    struct Case {
        int anim, dir, tick;
        int holderFrame;
        float holderX;
        int victimFrame;
        float victimX, victimY;
        int victimDir;
    };
    // Holder at x 100, depth 250 (layer 250); the victim's own start x is 140.
    const Case cases[] = {
        {300, 0, 11, 725, 105, 784, 140, 270, 1},   // hold pose, facing the holder
        {300, 1, 11, 725, 95, 784, 60, 270, 0},
        {300, 0, 56, 728, 105, 733, 130, 243, 1},   // wrench pose
        {303, 1, 30, 725, 95, 766, 69, 272, 1},     // sleeper: both face the same way
        {305, 1, 60, 728, 99, 735, 87, 225, 0},
        {300, 0, 10, 700, 100, 710, 140, 250, 1},   // not settled: the lock-up pair
    };
    for (const Case& c : cases) {
        SetUp();
        pDir[kHolder] = c.dir;
        pControl[kHolder] = 1;
        cGrab[kHolder] = 1;
        StartLinkedMove(kHolder, kVictim, c.anim);
        for (int t = 0; t < c.tick; ++t) Step();
        SCOPED_TRACE("hold " + std::to_string(c.anim) + " facing " + std::to_string(c.dir) + " tick " +
                     std::to_string(c.tick));
        EXPECT_EQ(pFrame[kHolder], c.holderFrame);
        EXPECT_FLOAT_EQ(wX[kHolder], c.holderX);
        EXPECT_FLOAT_EQ(pY[kHolder], 250);
        EXPECT_EQ(pDir[kHolder], c.dir);
        EXPECT_EQ(pFrame[kVictim], c.victimFrame);
        EXPECT_FLOAT_EQ(wX[kVictim], c.victimX);
        EXPECT_FLOAT_EQ(pY[kVictim], c.victimY);
        EXPECT_EQ(pDir[kVictim], c.victimDir);
        if (c.tick > 10) {
            EXPECT_EQ(pZ[kHolder], 251);
            EXPECT_EQ(pZ[kVictim], 249);
        }
    }
}

// Both stand again where they started, at the holder's depth; the holder shows its own
// standing frame (not the frame table's empty entry 0) and the victim, emptied of stun
// points, falls at its next turn.
TEST_F(HoldTest, LettingGoStandsBothUpAtTheirStartsAndEmptiesTheVictimsStun) {
    pControl[kHolder] = 1;
    cGrab[kHolder] = 1;
    StartLinkedMove(kHolder, kVictim, 304);
    for (int t = 0; t < 300; ++t) Step();
    ASSERT_EQ(pAnim[kHolder], 304) << "Grab held keeps the hold on";
    cGrab[kHolder] = 0;
    Heard();
    for (int t = 1; t < 5; ++t) {
        Step();
        ASSERT_EQ(pAnim[kHolder], 304) << t;
    }
    Anims(kHolder);   // the victim's own turn would show its stance at once
    EXPECT_EQ(pAnim[kHolder], kAnimStanding) << "the fifth tick after Grab was let go";
    EXPECT_EQ(pFrame[kHolder], pStandFrame[kHolder]);
    EXPECT_EQ(pReady[kHolder], 1);
    EXPECT_FLOAT_EQ(wX[kHolder], 100);
    EXPECT_EQ(pDir[kHolder], 0);
    EXPECT_EQ(pAnim[kVictim], kAnimStanding);
    EXPECT_EQ(pFrame[kVictim], 10);
    EXPECT_EQ(pReady[kVictim], 1);
    EXPECT_FLOAT_EQ(wX[kVictim], 140);
    EXPECT_FLOAT_EQ(pY[kVictim], 250);
    EXPECT_EQ(pDir[kVictim], 1);
    EXPECT_EQ(pHP[kVictim], 0);
    EXPECT_EQ(pGrappling[kHolder], 0);
    EXPECT_EQ(pGrappler[kVictim], 0);
    EXPECT_EQ(pSubmitting[kHolder], 0);
    EXPECT_TRUE(Heard().empty()) << "the release is silent";
}

TEST_F(HoldTest, AComputerHoldLastsWhatTheVictimsHealthGivesIt) {
    struct Case {
        int health;
        int atMost;   // (250 - health) x 4 ticks; the random drain only shortens it
    };
    for (const Case& c : {Case{200, 200}, Case{150, 400}, Case{0, 1000}}) {
        SetUp();
        pHealth[kVictim] = c.health;
        StartLinkedMove(kHolder, kVictim, 301);
        EXPECT_EQ(pWrenchTim[kHolder], c.atMost - 1);
        int ticks = 0;
        while (pAnim[kHolder] == kMoveViciousChokeHold && ticks < 2000) {
            Step();
            ++ticks;
        }
        EXPECT_LT(ticks, c.atMost) << c.health;
        EXPECT_GE(pHealth[kVictim], 0) << "a victim at 0 keeps 0";
    }
}

// The victim falls out of the hold (its fall clears the link both ways): the holder lets
// go at once. Nothing of the squeeze, the cut roll or the tap roll lands on slot 0.
TEST_F(HoldTest, AHoldWhoseVictimFellOutEndsAtOnceAndTouchesNobody) {
    pControl[kHolder] = 1;
    cGrab[kHolder] = 1;
    charHead1[pChar[0]] = 1;
    StartLinkedMove(kHolder, kVictim, 302);
    for (int t = 0; t < 54; ++t) Step();
    pGrappling[kHolder] = 0;
    pGrappler[kVictim] = 0;
    pAnim[kVictim] = kAnimFall;
    const int heat = pHeat[kHolder];
    Heard();
    Anims(kHolder);
    EXPECT_EQ(pAnim[kHolder], kAnimStanding) << "let go at the next tick";
    EXPECT_EQ(pFrame[kHolder], pStandFrame[kHolder]);
    for (int t = 0; t < 300; ++t) Anims(kHolder);
    EXPECT_EQ(pSubmitting[kHolder], 0);
    EXPECT_EQ(pHeat[kHolder], heat);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(pTapping[0], 0);
    EXPECT_EQ(pBloody[0], 0);
    EXPECT_EQ(pHealth[0], 0);
}

// Head butts: the hit comes before the damage and the cry, the cut roll after them.
TEST_F(HoldTest, HeadButtsHitBeforeTheCryAndCutAfterIt) {
    pControl[kHolder] = 1;
    cGrab[kHolder] = 1;
    attEnd[kVictim] = 1;   // a cut one time in 10
    StartLinkedMove(kHolder, kVictim, 302);
    int cuts = 0, squeezes = 0;
    for (int t = 1; t <= 3000; ++t) {
        const int health = pHealth[kVictim];
        Step();
        const std::vector<std::string> heard = Heard();
        if (pHealth[kVictim] == health) {
            EXPECT_TRUE(heard.empty()) << t;
            continue;
        }
        ++squeezes;
        ASSERT_GE(heard.size(), 2u) << t;
        EXPECT_EQ(heard[0], "hit1.ogg");
        EXPECT_TRUE(heard[1] == "pain1m.ogg" || heard[1] == "pain2m.ogg") << heard[1];
        if (heard.size() > 2) {
            EXPECT_EQ(heard[2], "bleed.ogg");
            ++cuts;
        }
    }
    EXPECT_EQ(squeezes, 30);
    EXPECT_GT(cuts, 0);
    EXPECT_EQ(pBloody[kVictim], 1);
}

TEST_F(HoldTest, AVictimTapsOutOnceWithItsOwnCry) {
    struct Case {
        int head;
        const char* cry;
    };
    for (const Case& c : {Case{50, "pain4m.ogg"}, Case{51, "pain4f.ogg"}, Case{66, "pain4f.ogg"},
                          Case{67, "pain4m.ogg"}}) {
        SetUp();
        pChar[kVictim] = 2;
        charHead1[2] = c.head;
        pInjured[kVictim] = 1;   // one chance in 2 at each loop
        pControl[kHolder] = 1;
        cGrab[kHolder] = 1;
        StartLinkedMove(kHolder, kVictim, 305);
        int cries = 0, tappedAt = 0;
        for (int t = 1; t <= 1200; ++t) {
            Step();
            for (const std::string& s : Heard()) {
                if (s.rfind("pain4", 0) != 0) continue;
                EXPECT_EQ(s, c.cry);
                ++cries;
            }
            if (tappedAt == 0 && pTapping[kVictim] == 1) tappedAt = t;
        }
        EXPECT_GT(tappedAt, 0) << c.head;
        EXPECT_EQ((tappedAt - 111) % 100, 0) << "a tap comes with a loop";
        EXPECT_EQ(cries, 1) << "later rolls of the same hold do nothing";
        EXPECT_EQ(pAnim[kHolder], kMoveBearHug) << "a tap-out does not end the hold";
    }
}

// A victim who tapped while no referee was near is still tapping when one arrives: that
// referee checks the hold and decides it for the holder.
TEST_F(HoldTest, ATapOutWithNoRefereeNearIsDecidedByTheOneWhoComes) {
    no_plays = 3;
    subs = 1;
    Place(kReferee, 600.0f, 250.0f, 1);
    pJob[kReferee] = kJobReferee;
    pInjured[kVictim] = 1;
    pControl[kHolder] = 1;
    cGrab[kHolder] = 1;
    StartLinkedMove(kHolder, kVictim, 300);
    for (int t = 0; t < 1000 && pTapping[kVictim] == 0; ++t) {
        RefereeChecks(kReferee);
        Step();
    }
    ASSERT_EQ(pTapping[kVictim], 1);
    EXPECT_EQ(pCounting[kReferee], 0) << "too far to see it";
    wX[kReferee] = wX[kVictim] + 30;
    pY[kReferee] = static_cast<float>(pZ[kVictim]);
    for (int t = 0; t < 60 && pAnim[kReferee] != kAnimRefDecision; ++t) {
        RefereeChecks(kReferee);
        Step();
    }
    EXPECT_EQ(pAnim[kReferee], kAnimRefDecision);
    EXPECT_EQ(pRefsMan[kReferee], kHolder);
    EXPECT_EQ(pRefsV[kReferee], kVictim);
}

// Under the submission rule a legal holder lets the tag partners in while it holds a
// legal man; until the victim is put up for the referee (tick 11) only the holder counts.
TEST_F(HoldTest, TheTagWindowOpensForALegalHolderOfALegalMan) {
    struct Case {
        bool holderLegal, victimLegal;
        int lastOpenTick;   // -1: never
    };
    for (const Case& c : {Case{true, true, 40}, Case{true, false, 11}, Case{false, true, -1}}) {
        SetUp();
        subs = 1;
        tmLegal[kHolder] = c.holderLegal ? kHolder : 0;
        tmLegal[kVictim] = c.victimLegal ? kVictim : 0;
        pChaosTim[kHolder] = 0;
        StartLinkedMove(kHolder, kVictim, 303);
        EXPECT_EQ(pChaosTim[kHolder], c.lastOpenTick >= 0 ? 200 : 0);
        for (int t = 1; t <= 40; ++t) {
            pChaosTim[kHolder] = 0;
            Step();
            EXPECT_EQ(pChaosTim[kHolder], t <= c.lastOpenTick ? 200 : 0) << t;
        }
    }
}
