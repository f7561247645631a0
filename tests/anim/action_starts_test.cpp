// What a ready slot's control flags start: which strike by what is in hand and who lies
// near, the pin with both wrestlers' places and frames, and what the gates hold back.
#include <gtest/gtest.h>

#include "match/action_starts.h"
#include "state/anim_numbers.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/weapons.h"
#include "fight_fixture.h"

namespace {

using ActionStartTests = Fight;

// Weapon kinds as weapType holds them; the cases use 1 as a chair and 7 as TNT.
constexpr int kChair = 1, kTNT = 7;

// Uses the wrestler's own number as the weapon's index, so weapon `slot` is carried and held by
// wrestler `slot`.
void give(int slot, int kind) {
    weapType[slot] = kind;
    weapCarrier[slot] = slot;
    pHolding[slot] = slot;
}

}  // namespace

TEST_F(ActionStartTests, TheStrikeChosenByWhatIsInHandAndWhoLiesNear) {
    struct Case {
        const char* what;
        int* flag;
        int kind;          // weapon kind in hand, 0 none
        bool downedNear;
        int started;
    };
    const Case cases[] = {
        {"punch", cPunch, 0, false, kAnimPunch},
        {"punch with a chair swings it", cPunch, kChair, false, kAnimWeaponSwing},
        {"punch with TNT lays it down and punches", cPunch, kTNT, false, kAnimPunch},
        {"kick", cKick, 0, false, kAnimKick},
        {"kick with a chair, nobody down", cKick, kChair, false, kAnimKick},
        {"kick at a downed man: stomp", cKick, 0, true, kAnimStomp},
        {"kick at a downed man with a weapon", cKick, kChair, true, kAnimWeaponBlowDown},
        {"big attack", cBig, 0, false, kAnimBigAttack},
        {"big attack with a chair", cBig, kChair, false, kAnimChairShot},
        {"big attack with a chair at a downed man: crush", cBig, kChair, true, kAnimCrush},
        {"grab", cGrab, 0, false, kAnimGrab},
        {"grab at a downed man", cGrab, 0, true, kAnimReachDown},
        {"taunt", cTaunt, 0, false, kAnimTaunt},
    };
    // The cases share one test, so the loop calls SetUp by hand to give each case the fixture's
    // fresh state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Place(1, 0, 250, 0);
        // At 20 the second wrestler lies near enough to change the strike; at 200 he is out of
        // reach.
        Place(2, c.downedNear ? 20.0f : 200.0f, 250, 0);
        if (c.downedNear) {
            pAnim[2] = kAnimLying;
            pDown[2] = 1;
        }
        if (c.kind > 0) give(1, c.kind);
        // Any counter but 0 would do: it lets the check below tell a restarted counter from one
        // left where it stood.
        pAnimTim[1] = 7;
        c.flag[1] = 1;
        ActionStarts(1);
        EXPECT_EQ(pAnim[1], c.started);
        EXPECT_EQ(pReady[1], 0);
        // The taunt loops on from where its counter stood.
        EXPECT_EQ(pAnimTim[1], c.started == kAnimTaunt ? 7 : 0);
        // The weapon stays in hand after a start except TNT, which the punch lays down first.
        EXPECT_EQ(pHolding[1] > 0, c.kind > 0 && c.kind != kTNT);
    }
}

TEST_F(ActionStartTests, APinTakesTheFirstLyingWrestlerAndPutsThePinnerBehindHim) {
    Place(1, 0, 250, 0);
    // Both victims lie on the same spot, so only their order can decide which one the pin takes.
    for (int v : {2, 3}) {
        Place(v, 20, 255, 1);
        pAnim[v] = kAnimLying;
        pDown[v] = 1;
    }
    // Set before the pin so that the check below sees the pin replace it with 50.
    pDT[2] = 20;
    cPin[1] = 1;
    ActionStarts(1);
    EXPECT_EQ(pAnim[1], kAnimPinning);
    EXPECT_EQ(pPinning[1], 2);
    EXPECT_EQ(pPinner[2], 1);
    EXPECT_EQ(pAnim[2], kAnimPinned);
    EXPECT_EQ(pAnim[3], kAnimLying);
    EXPECT_EQ(pPinnedFrame[2], 450);
    EXPECT_EQ(pDT[2], 50);
    // Pinned man faces -x: the pinner kneels on his +x side, on his line.
    EXPECT_EQ(wX[1], 30.0f);
    EXPECT_EQ(pY[1], 255.0f);
}

TEST_F(ActionStartTests, NobodyToPinOrBeforeTheBellNothingStarts) {
    struct Case {
        const char* what;
        int victimAnim;
        int bell;
        int* flag;
    };
    const Case cases[] = {
        {"hurt on the ground is no pin", kAnimHurtOnGround, 1, cPin},
        {"being pinned already", kAnimPinned, 1, cPin},
        {"no strikes before the bell", kAnimStanding, 0, cPunch},
        {"no pins before the bell", kAnimLying, 0, cPin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // A matchstate of 0 is the time before the bell in these cases.
        matchstate = c.bell;
        Place(1, 0, 250, 0);
        Place(2, 20, 250, 0);
        pAnim[2] = c.victimAnim;
        // Only the standing victim is not down, so the punch case is held back by the bell alone.
        pDown[2] = c.victimAnim == kAnimStanding ? 0 : 1;
        c.flag[1] = 1;
        ActionStarts(1);
        // Nothing started: the slot still stands and is still ready for a new action.
        EXPECT_EQ(pAnim[1], kAnimStanding);
        EXPECT_EQ(pReady[1], 1);
    }
}
