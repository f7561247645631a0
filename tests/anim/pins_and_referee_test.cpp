// A pin from both sides and the referee who counts it: when the counts fall, when the
// bell rings and the fall is scored, and every way the count ends without a fall. Also
// the referee's checks of a hold and of a downed wrestler, and the count speed.
#include <gtest/gtest.h>

#include <vector>

#include "anim/anims.h"
#include "anim/pins.h"
#include "anim/referee_decisions.h"
#include "platform/random.h"
#include "state/frame_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

constexpr int kPinner = 1, kPinned = 2, kRef = 3, kThirdMan = 4;
constexpr int kStand = 60, kCrouch = 402;

class PinFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::seedRandom(7);
        CreateSlotArrays();
        CreateTeamArrays();
        CreateMatchStateArrays();
        no_plays = 4;
        matchstate = 1;
        matchtype = kTypeFirstFall;
        pins = subs = kos = injs = bleeds = 1;
        teams = 0;
        leader = 0;
        for (int s = 1; s <= 4; ++s) {
            pTeam[s] = s;
            pChar[s] = 10 + s;
            pMatchState[s] = 1;
            pHealth[s] = 200;
            pStandFrame[s] = kStand;
            pCrouchFrame[s] = kCrouch;
            pCountSpeed[s] = kCountSpeedPlain;
        }
        pJob[kRef] = kJobReferee;
        wX[kPinned] = 0;
        wX[kPinner] = -10;
        wX[kRef] = 40;
        pY[kPinner] = pY[kPinned] = pY[kRef] = 240;
    }

    // The pin as the pin start leaves it, with the referee kneeling beside it.
    void pinWithReferee(int downTime) {
        pPinning[kPinner] = kPinned;
        pPinner[kPinned] = kPinner;
        pAnim[kPinner] = kAnimPinning;
        pAnim[kPinned] = kAnimPinned;
        pPinFrame[kPinner] = 470;
        pPinnedFrame[kPinned] = kFramePinnedDown;
        pDT[kPinned] = downTime;
        pCounting[kRef] = kPinner;
        pCounter[kPinner] = kRef;
        pAnim[kRef] = kAnimRefKneel;
        for (int s : {kPinner, kPinned, kRef}) {
            pAnimTim[s] = 0;
            pReady[s] = 0;
        }
    }

    // One tick of the three (or four) slots in slot order; the loop clears the flags
    // before filling them, so only what the test holds stays set.
    void tick(int heldPin = 0, int heldGrab = 0) {
        for (int s = 1; s <= no_plays; ++s) {
            cPin[s] = s == heldPin ? 1 : 0;
            cGrab[s] = s == heldGrab ? 1 : 0;
            Anims(s);
        }
    }

    struct Timeline {
        std::vector<int> counts;   // ticks at which the count went up
        int fallAt = 0;            // tick at which the fall was scored
    };
    Timeline run(int ticks, int heldPin = 0) {
        Timeline t;
        for (int n = 1; n <= ticks; ++n) {
            const int before = pCount[kRef];
            tick(heldPin);
            if (pCount[kRef] > before) t.counts.push_back(n);
            if (t.fallAt == 0 && pFallsFor[kPinner] + pFallsFor[0] > 0) t.fallAt = n;
        }
        return t;
    }
};

}  // namespace

TEST_F(PinFixture, AComputerRefereeCountsThreeAndTheBellScoresTheFall) {
    pinWithReferee(5000);
    const Timeline t = run(300);
    EXPECT_EQ(t.counts, (std::vector<int>{87, 167, 247}));
    EXPECT_EQ(t.fallAt, 293);
    EXPECT_EQ(pFallsFor[kPinner], 1);
    EXPECT_EQ(pFallsAgainst[kPinned], 1);
    EXPECT_EQ(tmFallsFor[kPinner], 1);
    EXPECT_EQ(tmFallsAgainst[kPinned], 1);
    // The pin still stood at the bell: the pinner gets up, the pinned one lies flat on.
    EXPECT_EQ(pAnim[kPinner], kAnimPinRise);
    EXPECT_EQ(pAnim[kPinned], kAnimKickOut);
    EXPECT_EQ(pKickoutFrame[kPinned], kLyingFaceUpFrame);
    EXPECT_EQ(pCounting[kRef], 0);
    EXPECT_EQ(pCount[kRef], 0);
    EXPECT_EQ(pCounter[kPinner], 0) << "the pinner is free to be counted again";
    matchstate = 2;   // the first fall ends the match, as the rules step finds on this tick
    run(50);
    EXPECT_EQ(pAnim[kPinner], kAnimStanding);
    EXPECT_EQ(pAnim[kPinned], kAnimLying);
    EXPECT_EQ(pPinner[kPinned], 0);
    EXPECT_EQ(pPinning[kPinner], 0);
    EXPECT_EQ(pAnim[kRef], kAnimStanding);
    EXPECT_EQ(pReady[kRef], 1);
}

// In a match that goes on after a fall, the loser gets to his feet while the winner rises,
// instead of lying there for the winner's next pin.
TEST_F(PinFixture, AfterAFallInAMatchThatGoesOnTheLoserGetsUp) {
    matchtype = kTypeMostFalls;
    pHealth[kPinned] = 0;   // too spent to kick out of another pin
    pinWithReferee(5000);
    run(293);
    ASSERT_EQ(pFallsFor[kPinner], 1);
    int gotUpAt = 0;
    for (int n = 1; n <= 120 && pReady[kPinned] == 0; ++n) {
        tick();
        if (gotUpAt == 0 && pAnim[kPinned] == kAnimGetUp) gotUpAt = n;
    }
    EXPECT_EQ(gotUpAt, 26) << "the kick-out of the fall, then straight up";
    EXPECT_EQ(pAnim[kPinned], kAnimStanding);
    EXPECT_EQ(pDown[kPinned], 0) << "nobody can pin him until he is knocked down again";
}

TEST_F(PinFixture, AHumanRefereeCountsEachTimeHePressesPin) {
    pControl[kRef] = 1;
    pinWithReferee(5000);
    const Timeline t = run(140, kRef);
    EXPECT_EQ(t.counts, (std::vector<int>{33, 60, 87}));
    EXPECT_EQ(t.fallAt, 133);
}

TEST_F(PinFixture, AKickOutStopsTheCountWithoutAFall) {
    pinWithReferee(60);
    int kickedOutAt = 0;
    for (int n = 1; n <= 120 && kickedOutAt == 0; ++n) {
        tick();
        if (pAnim[kPinned] == kAnimKickOut) kickedOutAt = n;
    }
    // 60 ticks of down time last 20 to 30 ticks of the pin, never less than its first 11.
    EXPECT_GE(kickedOutAt, 20);
    EXPECT_LE(kickedOutAt, 31);
    EXPECT_EQ(pAnim[kPinner], kAnimPinRise);
    EXPECT_GE(pKickoutFrame[kPinned], kFirstFrameKickOut);
    EXPECT_LE(pKickoutFrame[kPinned], kLastFrameKickOut);
    // The kick-out lays him back on the mat; his down time is spent, so he gets up at once.
    for (int n = 0; n < 30 && pAnim[kPinned] == kAnimKickOut; ++n) tick();
    EXPECT_TRUE(pAnim[kPinned] == kAnimLying || pAnim[kPinned] == kAnimGetUp) << pAnim[kPinned];
    run(80);
    EXPECT_EQ(pCount[kRef], 0);
    EXPECT_EQ(pFallsFor[kPinner], 0);
    EXPECT_EQ(pAnim[kRef], kAnimStanding);
    EXPECT_EQ(pCounting[kRef], 0);
}

// Once the referee's hand has come down for the third time, the pinned man stays down for
// the bell: a kick-out in the 46 ticks between the three and the bell was shown, and the
// fall was given all the same.
TEST_F(PinFixture, AfterTheThreeThePinnedManNoLongerKicksOut) {
    pinWithReferee(5000);
    const Timeline t = run(247);
    ASSERT_EQ(t.counts.size(), 3u);
    pDT[kPinned] = 1;   // all but spent: he would kick out within a tick
    bool keptDown = true;
    for (int n = 248; n < 293; ++n) {
        // The match's condition step forgets the count once the referee gives his decision.
        if (pAnim[kRef] == kAnimRefDecision) pCount[kRef] = 0;
        tick();
        if (n < 293 - 1) keptDown = keptDown && pAnim[kPinned] == kAnimPinned;
    }
    EXPECT_TRUE(keptDown) << "no kick-out between the three and the bell";
    tick();
    EXPECT_EQ(pFallsFor[kPinner], 1);
    EXPECT_EQ(pAnim[kPinned], kAnimKickOut);
    EXPECT_EQ(pKickoutFrame[kPinned], kLyingFaceUpFrame) << "he lies flat through the bell";
}

// How long the pinned one holds out depends on the health he has left: at full health he
// works off his down time as fast as ever, at half health about half as fast, and a
// spent wrestler cannot get out from under at all and is counted down.
TEST_F(PinFixture, APinnedWrestlerKicksOutOnlyAsFastAsHisHealthLets) {
    struct Case {
        int health;
        int earliest, latest;   // the tick of the kick-out; 0 = the fall is scored at 293
    };
    const Case cases[] = {{200, 20, 31}, {100, 35, 80}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        SetUp();
        maxHealth = 200;
        pHealth[kPinned] = c.health;
        pinWithReferee(60);
        int kickedOutAt = 0;
        for (int n = 1; n <= 300 && kickedOutAt == 0; ++n) {
            tick();
            if (pAnim[kPinned] == kAnimKickOut && pFallsFor[kPinner] == 0) kickedOutAt = n;
        }
        if (c.earliest == 0) {
            EXPECT_EQ(kickedOutAt, 0);
            EXPECT_EQ(pFallsFor[kPinner], 1);
        } else {
            EXPECT_GE(kickedOutAt, c.earliest);
            EXPECT_LE(kickedOutAt, c.latest);
            EXPECT_EQ(pFallsFor[kPinner], 0);
        }
    }
}

TEST_F(PinFixture, ACountStopsWhenThePinnerLetsGoOrTheRefereeCallsItOff) {
    struct Case {
        const char* what;
        int grabber;   // whose grab flag is held at tick 110, the referee kneeling again
    };
    for (const Case& c : {Case{"the pinner lets go", kPinner}, Case{"the referee calls it off", kRef}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        pinWithReferee(5000);
        run(109);
        ASSERT_EQ(pCount[kRef], 1);
        ASSERT_EQ(pAnim[kRef], kAnimRefKneel);
        tick(0, c.grabber);
        EXPECT_EQ(pAnim[kRef], kAnimRefStopCount);
        run(250);
        EXPECT_EQ(pFallsFor[kPinner] + pFallsFor[0], 0);
        EXPECT_EQ(pCount[kRef], 0);
        EXPECT_EQ(pCounting[kRef], 0);
        EXPECT_EQ(pCounter[kPinner], 0);
        EXPECT_EQ(pReady[kRef], 1);
    }
}

// A third wrestler who takes the pinned one into a move of his own breaks the pin: the
// pinner gets up, and the pinned one stays in the move rather than being sent to the
// kick-out under the other wrestler's hands.
TEST_F(PinFixture, AThirdWrestlerTakingThePinnedOneBreaksThePinAndLeavesHimInTheMove) {
    pinWithReferee(5000);
    run(30);
    pAnim[kPinned] = kAnimHeld;
    pGrappler[kPinned] = kThirdMan;
    pGrappling[kThirdMan] = kPinned;
    pAnim[kThirdMan] = kFirstAnimStandingMove;
    tick();
    EXPECT_EQ(pAnim[kPinner], kAnimPinRise);
    EXPECT_EQ(pAnim[kPinned], kAnimHeld);
    EXPECT_EQ(pPinner[kPinned], 0);
    EXPECT_EQ(pPinning[kPinner], 0);
    EXPECT_EQ(pAnim[kRef], kAnimRefStopCount);
    EXPECT_EQ(pFallsFor[kPinner], 0);
}

TEST_F(PinFixture, APinnedWrestlerLeftWithoutAPinnerGetsUp) {
    pinWithReferee(5000);
    run(20);
    // Off the pin without being hurt (a hurt pinner's break-up sends the pinned one to the
    // kick-out instead).
    pAnim[kPinner] = kAnimStanding;
    tick();
    EXPECT_EQ(pAnim[kPinned], kAnimPinRise);
    run(50);
    EXPECT_EQ(pAnim[kPinned], kAnimStanding);
    EXPECT_EQ(pReady[kPinned], 1);
}

TEST_F(PinFixture, CountSpeedByFriendAndEnemy) {
    struct Case {
        const char* what;
        int friendOf, enemyOf, pinnerChar, pinnedChar, speed;
    };
    const Case cases[] = {
        {"nobody's friend", 0, 0, 11, 12, kCountSpeedPlain},
        {"the pinner's friend", 11, 0, 11, 12, kCountSpeedFast},
        {"the pinned one's enemy", 0, 12, 11, 12, kCountSpeedFast},
        {"the pinner's enemy", 0, 11, 11, 12, kCountSpeedSlow},
        {"the pinned one's friend", 12, 0, 11, 12, kCountSpeedSlow},
        {"both: the slow count wins", 11, 11, 11, 12, kCountSpeedSlow},
        // 0 is "none": it matches nobody, not character 0 (the final's opponent).
        {"no enemy, character 0 pins", 0, 0, 0, 12, kCountSpeedPlain},
        {"no friend, character 0 pinned", 0, 0, 11, 0, kCountSpeedPlain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pFriend[kRef] = c.friendOf;
        pEnemy[kRef] = c.enemyOf;
        pChar[kPinner] = c.pinnerChar;
        pChar[kPinned] = c.pinnedChar;
        UpdateCountSpeed(kRef, kPinner, kPinned);
        EXPECT_EQ(pCountSpeed[kRef], c.speed);
    }
}

TEST_F(PinFixture, AFastCountFallsFiftyTwoTicksIntoTheKneel) {
    pFriend[kRef] = pChar[kPinner];
    pinWithReferee(5000);
    EXPECT_EQ(run(60).counts, (std::vector<int>{52}));
}

TEST_F(PinFixture, AHoldIsDecidedWhenTheHeldWrestlerTapsFromTheFortyFirstTickOn) {
    const int holder = kPinner, held = kPinned;
    pSubmitting[holder] = held;
    pAnim[holder] = kFirstAnimGroundHold;
    pAnim[held] = kAnimHeld;
    // A held wrestler without his holder's link is let go by the held guard.
    pGrappling[holder] = held;
    pGrappler[held] = holder;
    pWrenchTim[holder] = 1000;   // a hold that lasts past the decision
    pCounting[kRef] = holder;
    pCounter[holder] = kRef;
    pAnim[kRef] = kAnimRefHoldCheck;
    pTapping[held] = 1;   // tapped before the referee got there
    int decidedAt = 0;
    for (int n = 1; n <= 80 && decidedAt == 0; ++n) {
        tick();
        if (pFallsFor[holder] > 0) decidedAt = n;
    }
    EXPECT_EQ(decidedAt, 41 + 1 + 26);
    EXPECT_EQ(pFallsAgainst[held], 1);
    // The tap-out does not end the hold: while it goes on, its holder stays linked, or a
    // referee free to look again would see the same tap and give it a second fall.
    EXPECT_EQ(pCounting[kRef], 0);
    run(100);
    EXPECT_EQ(pCounter[holder], kRef) << "the hold that was given its fall goes on";
    // The hold's release, as the hold engine leaves the pair, and straight into the next
    // hold, which has not yet got its man.
    pSubmitting[holder] = 0;
    pAnim[holder] = kAnimRiseAfterHold;
    pAnimTim[holder] = 0;
    run(1);
    pAnim[holder] = kFirstAnimGroundHold;
    pAnimTim[holder] = 0;
    run(1);
    EXPECT_EQ(pCounter[holder], 0) << "his next hold can be checked";
    EXPECT_EQ(pFallsFor[holder], 1);
}

TEST_F(PinFixture, ADownCheckStopsAKnockedOutWrestlerAndCreditsNobody) {
    const int down = kPinned;
    matchtype = kTypeLastFall;
    leader = kPinner;
    pAnim[down] = kAnimLying;
    pHealth[down] = 0;
    pDT[down] = 400;
    pInjured[down] = 0;
    pCounting[kRef] = down;
    pCounter[down] = kRef;
    pAnim[kRef] = kAnimRefDownCheck;
    run(41);
    EXPECT_EQ(pAnim[kRef], kAnimRefDecision);
    EXPECT_EQ(pDT[down], 10000);
    EXPECT_EQ(pDazed[down], 1);
    run(30);
    EXPECT_EQ(pFallsAgainst[down], 1);
    EXPECT_EQ(pFallsFor[0], 1);
    EXPECT_EQ(leader, 0) << "a stoppage leads nobody";
    EXPECT_EQ(pCounter[down], kRef) << "nobody stops him again before he stands";
}

TEST_F(PinFixture, ADownCheckOfAWrestlerWithHealthLeftGoesOnUntilHeGetsUp) {
    const int down = kPinned;
    kos = 1;
    injs = bleeds = 0;
    pAnim[down] = kAnimLying;
    pDT[down] = 100000;
    pCounting[kRef] = down;
    pCounter[down] = kRef;
    pAnim[kRef] = kAnimRefDownCheck;
    run(300);
    EXPECT_EQ(pAnim[kRef], kAnimRefDownCheck);
    pAnim[down] = kAnimGetUp;
    run(1);
    EXPECT_EQ(pAnim[kRef], kAnimRefStopCount);
}
