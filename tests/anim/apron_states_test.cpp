// The tag-team apron: a partner's way out to each position and back in, his waiting
// pose, his call for the tag and when he may climb in on his own; the legal man's slap
// and the partner's answer to it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "anim/apron_positions.h"
#include "anim/apron_states.h"
#include "fight_fixture.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace {

constexpr int kPartner = 2, kLegal = 1;
constexpr int kStand = 20;   // the fixture's stand frame

struct Pose {
    float x, y;
    int z, dir;
};

void expectPose(int s, Pose p) {
    EXPECT_EQ(wX[s], p.x);
    EXPECT_EQ(pY[s], p.y);
    EXPECT_EQ(pZ[s], p.z);
    EXPECT_EQ(pDir[s], p.dir);
}

class Apron : public Fight {
protected:
    void SetUp() override {
        Fight::SetUp();
        CreateTeamArrays();
        teams = kTagTeams;
    }
    // The partner of the position's team, walking where a push there starts his way out.
    static void partnerAt(const ApronPosition& p, float x, float y) {
        Place(kPartner, x, y, 0);
        pTeam[kPartner] = pTeam[kLegal] = p.team;
        pInside[kPartner] = 1;
        pMatchState[kPartner] = pMatchState[kLegal] = 1;
        tmLegal[p.team] = kLegal;
    }
    // Straight onto the apron, waiting.
    static void waiting(const ApronPosition& p) {
        partnerAt(p, p.waitX, p.waitY);
        Start(kPartner, p.firstAnim + kApronWait);
        ApronHolder(p) = kPartner;
    }
};

}  // namespace

TEST_F(Apron, EachPositionsWayOutAndBackIn) {
    struct Case {
        float startX, startY;
        Pose nearlyOut;   // tick 44, the last stage of the way out
        Pose waitPose;
        Pose in;          // where he stands when he has climbed back in
    };
    // Team 1's positions 1 to 4, then team 2's, as ApronPositions() lists them.
    const Case cases[] = {
        {-200, 295, {-260, 299, 299, 0}, {-273, 299, 299, 0}, {-200, 299, 299, 0}},
        {-200, 315, {-220, 320, 403, 0}, {-235, 324, 403, 0}, {-200, 310, 310, 0}},
        {-180, 315, {-196, 320, 403, 0}, {-196, 324, 403, 0}, {-196, 310, 310, 0}},
        {-200, 265, {-255, 264, 264, 0}, {-268, 264, 264, 0}, {-200, 264, 264, 0}},
        {200, 175, {230, 168, 212, 1}, {241, 168, 212, 1}, {200, 168, 170, 1}},
        {190, 170, {191, 155, 166, 1}, {191, 155, 166, 1}, {191, 170, 170, 1}},
        {200, 185, {240, 190, 215, 1}, {248, 191, 215, 1}, {200, 191, 191, 1}},
        {160, 170, {146, 155, 166, 1}, {146, 155, 166, 1}, {146, 170, 170, 1}},
    };
    ASSERT_EQ(ApronPositions().size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const ApronPosition& p = ApronPositions()[k];
        const Case& c = cases[k];
        SCOPED_TRACE("team " + std::to_string(p.team) + " position " + std::to_string(p.position));
        SetUp();
        partnerAt(p, c.startX, c.startY);
        Start(kPartner, p.firstAnim + kApronGoOut);
        Steps(20);
        EXPECT_EQ(pFrame[kPartner], 26) << "ducked between the ropes";
        Steps(24);
        EXPECT_EQ(pFrame[kPartner], 24);
        expectPose(kPartner, c.nearlyOut);
        Steps(1);
        EXPECT_EQ(pAnim[kPartner], p.firstAnim + kApronWait);
        EXPECT_EQ(pAnimTim[kPartner], 0) << "the wait runs in the same step";
        expectPose(kPartner, c.waitPose);
        EXPECT_EQ(ApronHolder(p), kPartner);
        EXPECT_EQ(pInside[kPartner], 1) << "on the apron he still counts as inside";
        Steps(30);
        EXPECT_EQ(pAnim[kPartner], p.firstAnim + kApronWait) << "he waits for as long as it takes";

        // Legal now (his partner eliminated): in at once, whatever he holds.
        tmLegal[p.team] = kPartner;
        Steps(1);
        EXPECT_EQ(pAnim[kPartner], p.firstAnim + kApronClimbIn);
        EXPECT_EQ(ApronHolder(p), 0);
        expectPose(kPartner, c.waitPose);
        Steps(54);
        EXPECT_EQ(pAnim[kPartner], p.firstAnim + kApronClimbIn);
        EXPECT_EQ(pReady[kPartner], 0);
        Steps(1);
        EXPECT_EQ(pAnim[kPartner], kAnimStanding);
        EXPECT_EQ(pReady[kPartner], 1);
        EXPECT_EQ(pFrame[kPartner], kStand);
        EXPECT_EQ(pWalkAtt[kPartner], 5) << "back in, he goes for his focus";
        expectPose(kPartner, c.in);
    }
}

// Claimed from a spot inside the ring box, a position must stay his while he walks out
// to it, even when the corner clean-up frees it because he still stands inside.
TEST_F(Apron, APartnerOnHisWayOutKeepsThePosition) {
    const ApronPosition& p = ApronPositions()[0];
    partnerAt(p, -195, 295);
    pHolding[kPartner] = 1;
    weapCarrier[1] = kPartner;
    Start(kPartner, p.firstAnim + kApronGoOut);
    Steps(1);
    EXPECT_EQ(pHolding[kPartner], 0) << "he lets go of his weapon where he stands";
    for (int t = 2; t <= 45; ++t) {
        ApronHolder(p) = 0;   // what the clean-up does to a holder inside the ring
        Steps(1);
        ASSERT_EQ(ApronHolder(p), kPartner) << "tick " << t;
    }
}

// The position passes straight on: the partner tagged in is still climbing through the
// ropes when the man who tagged out sets out for the same spot, and it stays his.
TEST_F(Apron, ThePositionPassesFromOneWhoClimbsInToTheNextWhoGoesOut) {
    const ApronPosition& p = ApronPositions()[0];
    waiting(p);
    tmLegal[p.team] = kPartner;
    Steps(10);
    ASSERT_EQ(pAnim[kPartner], p.firstAnim + kApronClimbIn);
    Place(kLegal, -195, 295, 0);
    Start(kLegal, p.firstAnim + kApronGoOut);
    ApronHolder(p) = kLegal;
    for (int t = 1; t <= 50; ++t) {
        Steps(1);
        ASSERT_EQ(ApronHolder(p), kLegal) << "tick " << t;
    }
    EXPECT_EQ(pAnim[kPartner], kAnimStanding);
    EXPECT_EQ(pAnim[kLegal], p.firstAnim + kApronWait);
}

TEST_F(Apron, WaitingBreathesAndCallsForTheTag) {
    struct Case {
        int index;   // into ApronPositions()
        bool calling;
        std::set<int> frames;
        int legalAttitude;
    };
    const Case cases[] = {
        {0, false, {kStand, kStand + 3}, 0}, {0, true, {496}, 10},      {3, false, {kStand + 1}, 0},
        {3, true, {420}, 13},                {4, true, {420}, 10},      {5, false, {kStand, kStand + 3}, 0},
        {7, true, {496}, 13},
    };
    for (const Case& c : cases) {
        const ApronPosition& p = ApronPositions()[c.index];
        SCOPED_TRACE("team " + std::to_string(p.team) + " position " + std::to_string(p.position) +
                     (c.calling ? ", calling" : ""));
        SetUp();
        waiting(p);
        pWalkAtt[kLegal] = 0;
        cTaunt[kPartner] = c.calling ? 1 : 0;
        std::set<int> seen;
        for (int t = 0; t <= pBreathe[kPartner]; ++t) {
            Steps(1);
            seen.insert(pFrame[kPartner]);
        }
        EXPECT_EQ(seen, c.frames);
        EXPECT_EQ(pWalkAtt[kLegal], c.legalAttitude);
        EXPECT_EQ(pAnim[kPartner], p.firstAnim + kApronWait);
    }
}

// He may climb in on his own only while he is let in (a pin of the legal men to break
// up) and no referee faces him; a player at once, the computer now and then.
TEST_F(Apron, ClimbingBackInOnHisOwn) {
    struct Case {
        const char* what;
        int control;
        bool towardsRing, awayFromRing;
        int chaos, watched, matchState;
        int within;   // ticks until he climbs in, 0 never (in 1000)
    };
    const Case cases[] = {
        {"a player let in", 1, true, false, 200, 0, 1, 1},
        {"a player while the referee looks", 1, true, false, 200, 1, 1, 0},
        {"a player not let in", 1, true, false, 0, 0, 1, 0},
        {"a player standing still", 1, false, false, 200, 0, 1, 0},
        {"a player pushing the wrong way", 1, false, true, 200, 0, 1, 0},
        {"the computer let in", 0, true, false, 200, 0, 1, 1000},
        {"the computer while the referee looks", 0, true, false, 200, 1, 1, 0},
        {"eliminated", 0, false, false, 0, 1, 2, 1},
    };
    for (const ApronPosition& p : ApronPositions()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", team " + std::to_string(p.team) + " position " +
                         std::to_string(p.position));
            SetUp();
            waiting(p);
            pControl[kPartner] = c.control;
            p.pushIn[kPartner] = c.towardsRing ? 1 : 0;
            p.pushOut[kPartner] = c.awayFromRing ? 1 : 0;
            pChaosTim[kPartner] = c.chaos;
            pWatched[kPartner] = c.watched;
            pMatchState[kPartner] = c.matchState;
            int in = 0;
            for (int t = 1; t <= 1000 && in == 0; ++t) {
                Steps(1);
                if (pAnim[kPartner] == p.firstAnim + kApronClimbIn) in = t;
            }
            if (c.within <= 1) {
                EXPECT_EQ(in, c.within);
            } else {
                EXPECT_GT(in, 0);
            }
        }
    }
}

TEST_F(Apron, TheSlapAndTheTaggedPartnersAnswer) {
    const ApronPosition& p = ApronPositions()[5];
    waiting(p);
    Place(kLegal, 185, 172, 1);
    pHolding[kLegal] = 1;
    weapCarrier[1] = kLegal;
    Start(kLegal, kAnimTagSlap);
    Start(kPartner, p.firstAnim + kApronTakeTag);
    for (int t = 1; t <= 25; ++t) {
        Steps(1);
        // Letting go of the weapon gave him his own stance back.
        ASSERT_EQ(pFrame[kLegal], t < 16 ? 201 : pStandFrame[kLegal]) << "tick " << t;
        if (t < 25) {
            ASSERT_EQ(pFrame[kPartner], t < 16 ? 201 : kStand) << "tick " << t;
        }
    }
    EXPECT_EQ(pHolding[kLegal], 0);
    EXPECT_EQ(pAnim[kLegal], kAnimStanding);
    EXPECT_EQ(pReady[kLegal], 1);
    EXPECT_EQ(pChaosTim[kLegal], 300) << "time to leave the ring";
    EXPECT_EQ(pAnim[kPartner], p.firstAnim + kApronClimbIn);
    EXPECT_EQ(pAnimTim[kPartner], 0);
    EXPECT_EQ(pChaosTim[kPartner], 500);
    EXPECT_EQ(ApronHolder(p), 0);
    Steps(55);
    EXPECT_EQ(pAnim[kPartner], kAnimStanding);
    expectPose(kPartner, {191, 170, 170, 1});
}
