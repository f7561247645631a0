// Tag-ins at both corners: the legal man who pushes by a waiting partner tags him in, a
// partner who pushes by a free position goes out to it, nobody else starts anything
// there, and a referee who faces a partner on the apron keeps him out.
#include <algorithm>
#include <string>

#include "anim/anims.h"
#include "anim/apron_positions.h"
#include "combat/referee_calls.h"
#include "match/climbing.h"
#include "match/match_end_rules.h"
#include "match/match_fixture.h"
#include "match/tag_corners.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

constexpr int kLegal = 1, kPartner = 2, kOther = 3, kEnemy = 4, kRef = 5;

struct Push {
    float x, y;   // where the walk leaves him, inside the position's zone
};
// Points in each zone clear of the rope crossings' zones, then one that shares them.
const Push kPushes[] = {{-195, 295}, {-205, 318}, {-180, 322}, {-195, 267},
                        {195, 175},  {190, 168},  {195, 187},  {160, 168}};

class TagCorners : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Card(4, 1);
        teams = kTagTeams;
        matchstate = 1;
        optTagControl = 0;
        for (int s = 1; s <= no_plays; ++s) {
            pJob[s] = s == kRef ? kJobReferee : kJobWrestler;
            pMatchState[s] = 1;
            pInside[s] = 1;
            pReady[s] = 1;
            pStandFrame[s] = 20;
            pBreathe[s] = 100;
            wX[s] = 0;
            pY[s] = 240;
        }
    }

    // Three wrestlers of the position's team (the legal man, a partner, one more) and one
    // of the other.
    static void teamsFor(const ApronPosition& p) {
        pTeam[kLegal] = pTeam[kPartner] = pTeam[kOther] = p.team;
        pTeam[kEnemy] = 3 - p.team;
        tmLegal[p.team] = kLegal;
        tmLegal[3 - p.team] = kEnemy;
    }

    static void partnerWaits(const ApronPosition& p) {
        pAnim[kPartner] = p.firstAnim + kApronWait;
        pReady[kPartner] = 0;
        ApronHolder(p) = kPartner;
        wX[kPartner] = p.waitX;
        pY[kPartner] = p.waitY;
    }

    // Slot s walks and pushes at the point for up to `ticks` ticks, with its upkeep's
    // counter drop first; the tick on which it starts something, 0 for none.
    static int push(int s, const ApronPosition& p, Push at, int ticks) {
        pFriction[s] = 0;
        for (int t = 1; t <= ticks; ++t) {
            pFriction[s] = std::max(0, pFriction[s] - 1);
            wX[s] = at.x;
            pY[s] = at.y;
            pAnim[s] = kAnimWalking;
            for (int* f : {cUp, cDown, cLeft, cRight}) f[s] = 0;
            p.pushOut[s] = 1;
            Climbing(s);
            if (pAnim[s] != kAnimWalking) return t;
        }
        return 0;
    }
};

bool inZoneOf(const ApronPosition& p, Push at) {
    return at.x >= p.left && at.x <= p.right && at.y >= p.top && at.y <= p.bottom;
}

std::string where(const ApronPosition& p) {
    return "team " + std::to_string(p.team) + " position " + std::to_string(p.position);
}

}  // namespace

TEST_F(TagCorners, TagsAndWaysOutAtEveryPosition) {
    enum What { kTag, kGoOut, kNothing };
    struct Case {
        const char* what;
        int pusher;
        bool partnerWaiting;
        What outcome;
    };
    const Case cases[] = {
        {"the legal man by his waiting partner", kLegal, true, kTag},
        {"a partner by a free position", kOther, false, kGoOut},
        {"a partner by a taken position", kOther, true, kNothing},
        {"the legal man by a free position", kLegal, false, kNothing},
        {"the other team's legal man", kEnemy, true, kNothing},
    };
    for (std::size_t k = 0; k < ApronPositions().size(); ++k) {
        const ApronPosition& p = ApronPositions()[k];
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + where(p));
            SetUp();
            teamsFor(p);
            if (c.partnerWaiting) partnerWaits(p);
            pControl[kLegal] = 1;
            const int started = push(c.pusher, p, kPushes[k], 25);
            switch (c.outcome) {
            case kTag:
                EXPECT_EQ(started, 20);
                EXPECT_EQ(pAnim[kLegal], kAnimTagSlap);
                EXPECT_EQ(pAnim[kPartner], p.firstAnim + kApronTakeTag);
                EXPECT_EQ(pReady[kPartner], 0);
                EXPECT_EQ(tmLegal[p.team], kPartner);
                EXPECT_EQ(pControl[kPartner], 1) << "the player's controls go with the tag";
                EXPECT_EQ(pControl[kLegal], 0);
                EXPECT_EQ(pFriction[kLegal], 21) << "a tag keeps the push counter";
                break;
            case kGoOut:
                EXPECT_EQ(started, 20);
                EXPECT_EQ(pAnim[kOther], p.firstAnim + kApronGoOut);
                EXPECT_EQ(pAnimTim[kOther], 0);
                EXPECT_EQ(ApronHolder(p), kOther) << "his from the first tick";
                break;
            case kNothing:
                EXPECT_EQ(started, 0);
                EXPECT_EQ(tmLegal[p.team], kLegal);
                EXPECT_EQ(ApronHolder(p), c.partnerWaiting ? kPartner : 0);
                break;
            }
        }
    }
}

// A push in a zone that a rope crossing shares fills the counter twice as fast: the tag
// comes long before the crossing would.
TEST_F(TagCorners, ZonesSharedWithTheRopesCountTwice) {
    const ApronPosition& p = ApronPositions()[3];
    teamsFor(p);
    partnerWaits(p);
    EXPECT_EQ(push(kLegal, p, {-202, 267}, 25), 7);
    EXPECT_EQ(pAnim[kLegal], kAnimTagSlap);
}

TEST_F(TagCorners, NothingStartsOutsideARunningTagMatch) {
    const ApronPosition& p = ApronPositions()[0];
    struct Case {
        const char* what;
        void (*set)();
    };
    const Case cases[] = {
        {"a team match without tags", [] { teams = 1; }},
        {"the match is over", [] { matchstate = 2; }},
        {"the pusher is eliminated", [] { pMatchState[kOther] = 2; }},
        {"the pusher is a referee", [] { pJob[kOther] = kJobReferee; }},
        {"the pusher is on the floor", [] { pInside[kOther] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        teamsFor(p);
        c.set();
        EXPECT_EQ(push(kOther, p, kPushes[0], 25), 0);
        EXPECT_EQ(ApronHolder(p), 0);
    }
    // Before the bell the corners work as during the match.
    SetUp();
    teamsFor(p);
    matchstate = 0;
    EXPECT_EQ(push(kOther, p, kPushes[0], 25), 20);
}

// The whole tag from each corner, step by step: the partner takes the tag and climbs in
// as the legal man; the one who tagged out has time to leave; a referee who faces the
// apron keeps the new man waiting there from slipping in.
TEST_F(TagCorners, ATagFromEachCornerAndTheRefereeWatchingTheApron) {
    for (std::size_t k : {std::size_t(0), std::size_t(4)}) {
        const ApronPosition& p = ApronPositions()[k];
        SCOPED_TRACE(where(p));
        SetUp();
        teamsFor(p);
        partnerWaits(p);
        ASSERT_EQ(push(kLegal, p, kPushes[k], 25), 20);
        for (int t = 0; t < 80; ++t)
            for (int s = 1; s <= no_plays; ++s) Anims(s);
        EXPECT_EQ(pAnim[kPartner], kAnimStanding);
        EXPECT_EQ(pReady[kPartner], 1);
        EXPECT_EQ(wX[kPartner], p.team == 1 ? -200 : 200) << "at the ropes by his corner";
        EXPECT_EQ(ApronHolder(p), 0);
        EXPECT_EQ(pAnim[kLegal], kAnimStanding);
        EXPECT_EQ(pChaosTim[kLegal], 300);

        // The one who tagged out walks out to the apron, and waits there.
        EXPECT_EQ(push(kLegal, p, kPushes[k], 25), 20);
        EXPECT_EQ(pAnim[kLegal], p.firstAnim + kApronGoOut);
        for (int t = 0; t < 45; ++t) Anims(kLegal);
        ASSERT_EQ(pAnim[kLegal], p.firstAnim + kApronWait);

        // Let in to break up a pin, he holds towards the ring: a referee facing him
        // keeps him out; one facing away lets him slip in.
        pControl[kLegal] = 1;
        ComeIn(200);
        for (bool facesApron : {true, false}) {
            SCOPED_TRACE(facesApron ? "the referee faces the apron" : "the referee looks away");
            wX[kRef] = 0;
            pY[kRef] = 240;
            // Facing 1 looks towards team 1's corner.
            pDir[kRef] = facesApron == (p.team == 1) ? 1 : 0;
            WatchMarks(kRef);
            p.pushIn[kLegal] = 1;
            Anims(kLegal);
            EXPECT_EQ(pAnim[kLegal], p.firstAnim + (facesApron ? kApronWait : kApronClimbIn));
        }
    }
}

// A player aims at the man he sees: he walks to the rope in front of the partner waiting
// on the apron and pushes towards him, or for a way out, to the rope in front of the spot
// he means to wait on. Those points miss the positions' narrow zones or fall in a
// neighbour's (in front of team 1's third position stands its second's zone), where a
// push started nothing and took him out through the ropes. A player reaches the
// position from along its rope; the computer keeps to the zones.
TEST_F(TagCorners, APlayerReachesThePositionHeSeesFromTheRopeInFrontOfIt) {
    // The point on the ropes in front of a position's waiting spot, moved along the rope,
    // as the walk leaves a man pushing there (a step past the rope line).
    auto inFront = [](const ApronPosition& p, float along) {
        const bool side = p.pushOut == cLeft || p.pushOut == cRight;
        if (side) return Push{p.team == 1 ? -202.0f : 202.0f, std::clamp(p.waitY + along, 170.0f, 310.0f)};
        return Push{std::clamp(p.waitX + along, -200.0f, 200.0f), p.team == 1 ? 312.0f : 168.0f};
    };
    for (float along : {0.0f, -kPlayerApronReach + 5, kPlayerApronReach - 5}) {
        for (const ApronPosition& p : ApronPositions()) {
            const Push at = inFront(p, along);
            SCOPED_TRACE(where(p) + " from (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
            // The legal man by his partner, by the keyboard and by the computer. Where the
            // point lies in a rope crossing's zone too, the counter fills faster.
            for (int control : {1, 0}) {
                SetUp();
                teamsFor(p);
                partnerWaits(p);
                pControl[kLegal] = control;
                push(kLegal, p, at, 25);
                if (control == 1) {
                    EXPECT_EQ(tmLegal[p.team], kPartner) << "the player tags him";
                    EXPECT_EQ(pAnim[kLegal], kAnimTagSlap);
                } else if (tmLegal[p.team] == kPartner) {
                    EXPECT_TRUE(inZoneOf(p, at)) << "the computer tags only from the zone";
                }
            }
            // A partner on the keyboard going out to the free position he pushes at.
            SetUp();
            teamsFor(p);
            pControl[kOther] = 1;
            for (const ApronPosition& q : ApronPositions())
                if (q.team == p.team && &q != &p) ApronHolder(q) = kPartner;   // the others taken
            EXPECT_GT(push(kOther, p, at, 25), 0);
            EXPECT_EQ(pAnim[kOther], p.firstAnim + kApronGoOut);
            EXPECT_EQ(ApronHolder(p), kOther);
        }
    }
}

// Where two positions both answer a player's push, the one he stands nearer takes it;
// beyond the reach of any, the push is the ropes' and takes him out.
TEST_F(TagCorners, APlayersPushGoesToTheNearerPositionOrToTheRopes) {
    const ApronPosition& first = ApronPositions()[4];   // team 2, beside the post
    const ApronPosition& third = ApronPositions()[6];   // team 2, further forward
    SetUp();
    teamsFor(first);
    pControl[kOther] = 1;
    EXPECT_GT(push(kOther, first, {202, 188}, 25), 0);
    EXPECT_EQ(pAnim[kOther], third.firstAnim + kApronGoOut) << "188 lies nearer the third's 191 than the first's 168";

    SetUp();
    teamsFor(first);
    pControl[kOther] = 1;
    EXPECT_EQ(push(kOther, first, {202, 240}, 35), 30);
    EXPECT_EQ(pAnim[kOther], kAnimRightOut) << "out to the floor through the side ropes";
}
