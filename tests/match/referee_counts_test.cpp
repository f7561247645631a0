// A referee's pin press: which pin, hold or downed wrestler it links him to, and every
// reason it links him to nothing; and the computer referee's requests that send him
// there.
#include <gtest/gtest.h>

#include <functional>

#include "match/ai/computer_referee.h"
#include "match/referee_counts.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

// Slot roles for every case. kOther serves as a second referee or counter, or as a downed
// wrestler, and stands far off at x 200 unless a case moves him.
constexpr int kPinner = 1, kPinned = 2, kRef = 3, kOther = 4;

class RefereeCounts : public ::testing::Test {
protected:
    // Four slots, each its own team, all in the match and inside the ring at depth 240. Every fall
    // switch is on, with rules 0 and teams 0. The referee at 30 is 40 right of the pinner at -10.
    // Each case calls SetUp again, so one case's change never leaks into the next.
    void SetUp() override {
        CreateSlotArrays();
        CreateTeamArrays();
        CreateMatchStateArrays();
        no_plays = 4;
        matchstate = 1;
        pins = subs = kos = injs = bleeds = 1;
        rules = 0;
        teams = 0;
        for (int s = 1; s <= 4; ++s) {
            pTeam[s] = s;
            pMatchState[s] = 1;
            pInside[s] = 1;
            pY[s] = 240;
            pZ[s] = 240;
        }
        pJob[kRef] = kJobReferee;
        pReady[kRef] = 1;
        // A pin: the pinner lies across the pinned one; the referee stands 40 to the right.
        pPinning[kPinner] = kPinned;
        pPinner[kPinned] = kPinner;
        pAnim[kPinner] = kAnimPinning;
        pAnim[kPinned] = kAnimPinned;
        wX[kPinner] = -10;
        wX[kPinned] = 0;
        wX[kRef] = 30;
        wX[kOther] = 200;
    }
};

// Shared by both tests. In the computer-referee test, counting is the slot he is sent toward and
// anim is unused.
struct Case {
    const char* what;
    std::function<void()> change;
    int counting;   // the referee's pCounting afterwards, 0 = nothing started
    int anim;       // the referee's animation afterwards
};

}  // namespace

// Reach is measured from the pinner's x: 69 is in and 70 is out. A depth gap of 20 is already out.
// A tap-out already made still draws the hold check. A downed wrestler who is a referee is never
// checked.
TEST_F(RefereeCounts, APinPressLinksTheRefereeToWhatIsInReach) {
    const Case cases[] = {
        {"a pin in reach: counted", [] {}, kPinner, kAnimRefKneel},
        {"exactly 70 away in x: too far", [] { wX[kRef] = wX[kPinner] + 70; }, 0, 0},
        {"69 away: in reach", [] { wX[kRef] = wX[kPinner] + 69; }, kPinner, kAnimRefKneel},
        {"20 away in depth: too far", [] { pY[kRef] = 260; }, 0, 0},
        {"pins do not count", [] { pins = 0; }, 0, 0},
        {"before the bell", [] { matchstate = 0; }, 0, 0},
        {"after the match", [] { matchstate = 2; }, 0, 0},
        {"outside the ring, falls only in the ring", [] { rules = 1, pInside[kPinner] = 0; }, 0, 0},
        {"outside the ring, falls anywhere", [] { pInside[kPinner] = 0; }, kPinner, kAnimRefKneel},
        {"team-mates in a team match", [] { teams = 1, pTeam[kPinner] = pTeam[kPinned] = 1; }, 0, 0},
        {"already counted by another referee", [] { pCounter[kPinner] = kOther; }, 0, 0},
        {"tag match, the pinner is not legal", [] { teams = 2, pTeam[kPinner] = 1, pTeam[kPinned] = 2, tmLegal[2] = kPinned; }, 0, 0},
        {"tag match, both legal", [] { teams = 2, pTeam[kPinner] = 1, pTeam[kPinned] = 2, tmLegal[1] = kPinner, tmLegal[2] = kPinned; }, kPinner, kAnimRefKneel},
        {"the pinned one is eliminated", [] { pMatchState[kPinned] = 2; }, 0, 0},
        {"a hold in reach: watched", [] { pPinning[kPinner] = 0, pAnim[kPinner] = kFirstAnimGroundHold, pSubmitting[kPinner] = kPinned; }, kPinner, kAnimRefHoldCheck},
        // A tap-out nobody saw is still there to be decided when the referee comes.
        {"a hold whose victim already tapped: watched", [] { pPinning[kPinner] = 0, pAnim[kPinner] = kFirstAnimGroundHold, pSubmitting[kPinner] = kPinned, pTapping[kPinned] = 1; }, kPinner, kAnimRefHoldCheck},
        {"submissions do not count", [] { subs = 0, pPinning[kPinner] = 0, pAnim[kPinner] = kFirstAnimGroundHold, pSubmitting[kPinner] = kPinned; }, 0, 0},
        {"a downed wrestler: checked", [] { pPinning[kPinner] = 0, pAnim[kPinner] = kAnimStanding, pAnim[kPinned] = kAnimLying; }, kPinned, kAnimRefDownCheck},
        {"a downed wrestler, no checks", [] { pPinning[kPinner] = 0, pAnim[kPinner] = kAnimStanding, pAnim[kPinned] = kAnimLying, kos = injs = bleeds = 0; }, 0, 0},
        {"a downed referee is never checked", [] { pPinning[kPinner] = 0, pAnim[kPinner] = kAnimStanding, pAnim[kPinned] = kAnimLying, pJob[kPinned] = kJobReferee; }, 0, 0},
        {"all switches off", [] { pins = subs = kos = injs = bleeds = 0; }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The change runs after SetUp, so it edits the base pin scene.
        c.change();
        RefereeChecks(kRef);
        EXPECT_EQ(pCounting[kRef], c.counting);
        // A link runs both ways: the counted slot's pCounter names the referee, and the referee
        // leaves the ready state to kneel or check.
        if (c.counting > 0) {
            EXPECT_EQ(pCounter[c.counting], kRef);
            EXPECT_EQ(pAnim[kRef], c.anim);
            EXPECT_EQ(pReady[kRef], 0);
            EXPECT_EQ(pDir[kRef], 1) << "he faces the pin on his left";
        } else {
            EXPECT_EQ(pReady[kRef], 1) << "nothing to count leaves him ready";
        }
    }
}

// He checks the higher slot; the pin he is not counting stays free for another referee
// (and for himself once he is done), rather than held by a link nobody counts.
TEST_F(RefereeCounts, OnePressBesideAPinAndADownedWrestlerChecksTheHigherSlotAndLeavesThePinFree) {
    // kOther lies at 50, 20 right of the referee, while the pinner is 40 left. Both are within the
    // press, and slot 4 wins over slot 1 as the higher slot.
    pAnim[kOther] = kAnimLying;
    wX[kOther] = 50;
    RefereeChecks(kRef);
    EXPECT_EQ(pCounter[kPinner], 0);
    EXPECT_EQ(pCounter[kOther], kRef);
    EXPECT_EQ(pCounting[kRef], kOther);
    EXPECT_EQ(pAnim[kRef], kAnimRefDownCheck);

    // no_plays goes up to 5 so that slot 5 takes part. The second referee stands at -40, 30 left
    // of the pinner. The pin is unclaimed because the first press did not link it.
    constexpr int kSecondRef = 5;
    no_plays = 5;
    pJob[kSecondRef] = kJobReferee;
    pMatchState[kSecondRef] = 1;
    pInside[kSecondRef] = 1;
    wX[kSecondRef] = -40;
    pY[kSecondRef] = pZ[kSecondRef] = 240;
    RefereeChecks(kSecondRef);
    EXPECT_EQ(pCounting[kSecondRef], kPinner) << "the second referee counts the pin beside the check";
    EXPECT_EQ(pCounter[kPinner], kSecondRef);
    EXPECT_EQ(pCounter[kOther], kRef) << "and leaves the first referee's check alone";
}

// When he asks, cPin becomes 1, his focus moves to the slot to see, and his walk attitude becomes
// 3. For a pin that slot is the pinner; for a hold or a downed man it is the wrestler underneath.
// Lying with pDT 300 asks at health 5 but not at 150, and bleeding asks with no other condition.
TEST_F(RefereeCounts, AComputerRefereeAsksToCountAndWalksOver) {
    const Case cases[] = {
        {"a pin", [] {}, kPinner, 0},
        {"a pin already counted", [] { pCounter[kPinner] = kOther; }, 0, 0},
        {"a pin outside the ring, falls in the ring only", [] { rules = 1, pInside[kPinner] = 0; }, 0, 0},
        {"before the bell", [] { matchstate = 0; }, 0, 0},
        {"a hold: he goes to the wrestler held", [] { pPinning[kPinner] = 0, pSubmitting[kPinner] = kPinned; }, kPinned, 0},
        {"a knock-out", [] { pPinning[kPinner] = 0, pAnim[kPinned] = kAnimLying, pDT[kPinned] = 300, pHealth[kPinned] = 5; }, kPinned, 0},
        {"down but fresh: nothing to ask", [] { pPinning[kPinner] = 0, pAnim[kPinned] = kAnimLying, pDT[kPinned] = 300, pHealth[kPinned] = 150; }, 0, 0},
        {"bleeding on the mat", [] { pPinning[kPinner] = 0, pAnim[kPinned] = kAnimLying, pBloody[kPinned] = 1; }, kPinned, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The focus starts on kOther, so a request is seen as the focus moving off him.
        pFoc[kRef] = kOther;
        c.change();
        RefereeCountRequests(kRef);
        const bool asked = c.counting > 0;
        EXPECT_EQ(cPin[kRef], asked ? 1 : 0);
        if (asked) {
            EXPECT_EQ(pFoc[kRef], c.counting);
            EXPECT_EQ(pWalkAtt[kRef], 3);
        }
    }
}
