// Up the corner posts and off them: the climbs by tick, the knock-off, the perch's
// choices and take-off lines, the flights' paths and hit tests, the landings and the
// corner clean-up.
#include <gtest/gtest.h>

#include <vector>

#include "anim/anims.h"
#include "anim/flights.h"
#include "fight_fixture.h"
#include "state/anim_numbers.h"
#include "state/attack_viability.h"
#include "state/items.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/styles.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace {

// Weapon kinds: a chair and a sign can be carried up a post and used in a dive, while tacks are
// dropped as the climb starts.
constexpr int kChair = 1, kSign = 2, kTacks = 8;

class Turnbuckles : public Fight {
protected:
    void SetUp() override {
        Fight::SetUp();
        // No cage and no teams by default, so the cage lines and the tag-team rule only come in
        // where a case sets them.
        optCage = 0;
        teams = 0;
        // Nobody rolls for a choice on the perch unless a test says so.
        for (int s = 1; s <= no_plays; ++s) pControl[s] = 1;
    }
    // Weapon slot w of kind k in slot's hand.
    static void Arm(int slot, int w, int kind) {
        weapType[w] = kind;
        weapCarrier[w] = slot;
        // pHolding keeps the weapon's slot number, not its kind, which is why the tests compare it
        // with 1 or 0.
        pHolding[slot] = w;
    }
    // Puts a man straight onto a post without running a climb, not ready, so his next step is a
    // perch step.
    static void Perched(int slot, float x, float y, int dir) {
        Place(slot, x, y, dir);
        pAnim[slot] = kAnimPerch;
        pReady[slot] = 0;
    }
    // A flyer in the given flight about to run the tick after `tick`, at (x, y) facing
    // dir, with an end line far below.
    static void Flying(int slot, int anim, int tick, float x, float y, int dir) {
        Place(slot, x, y, dir);
        pAnim[slot] = anim;
        pAnimTim[slot] = tick;
        pReady[slot] = 0;
        // An end line of 1000 keeps him from landing in the ticks a test runs, and at the top of
        // the jump pZ is expected to equal it.
        pGround[slot] = 1000;
        // Agility 0 gives speed 0, so the flight stays level with the post unless a test raises
        // it.
        attAgl[slot] = 0;
        pFlyStyle[slot] = pSplashStyle[slot] = 1;
    }
};

// The state after the step of the given tick, compared exactly.
struct Point {
    int tick, frame;
    float x, y;
    int z;
};

}  // namespace

TEST_F(Turnbuckles, ClimbsFollowTheirPathsAndEndPerchedOrStanding) {
    struct Case {
        int anim;
        int dir;
        std::vector<Point> path;
        int endTick, endAnim, endReady;
    };
    // The even numbers from 336 climb up and end perched and not ready at tick 55; each odd one
    // after them climbs back down and ends standing and ready at tick 65. Right-hand posts face
    // dir 0 with positive x, and left-hand ones face dir 1 with x mirrored.
    const Case cases[] = {
        {336, 0, {{1, 21, 195, 165, 170}, {16, 23, 199, 150, 170}, {31, 22, 206, 133, 170}, {46, 402, 208, 100, 170}},
         55, kAnimPerch, 0},
        {338, 1, {{1, 21, -195, 165, 170}, {46, 402, -208, 100, 170}}, 55, kAnimPerch, 0},
        {340, 0, {{1, 21, 229, 309, 310}, {16, 23, 235, 293, 310}, {45, 22, 240, 269, 310}, {46, 402, 248, 248, 403}},
         55, kAnimPerch, 0},
        {342, 1, {{1, 21, -229, 309, 310}, {46, 402, -248, 248, 403}}, 55, kAnimPerch, 0},
        {337, 0, {{1, 402, 208, 100, 170}, {16, 22, 206, 133, 170}, {46, 21, 195, 170, 170}}, 65, kAnimStanding, 1},
        {339, 1, {{46, 21, -195, 170, 170}}, 65, kAnimStanding, 1},
        {341, 0, {{15, 402, 248, 248, 403}, {16, 22, 240, 269, 310}, {31, 23, 230, 293, 310}, {46, 21, 210, 309, 310}},
         65, kAnimStanding, 1},
        {343, 1, {{46, 21, -210, 309, 310}}, 65, kAnimStanding, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        SetUp();
        // He starts facing away from c.dir, so the path checks show that the climb turns him.
        Place(1, 0, 240, 1 - c.dir);
        Start(1, c.anim);
        std::size_t next = 0;
        for (int t = 1; t <= c.endTick; ++t) {
            Anims(1);
            if (next < c.path.size() && c.path[next].tick == t) {
                const Point& p = c.path[next++];
                SCOPED_TRACE(t);
                EXPECT_EQ(pFrame[1], p.frame);
                EXPECT_FLOAT_EQ(wX[1], p.x);
                EXPECT_FLOAT_EQ(pY[1], p.y);
                EXPECT_EQ(pZ[1], p.z);
                EXPECT_EQ(pDir[1], c.dir);
            }
            // The animation must hold through every earlier tick and change only on endTick.
            if (t < c.endTick) {
                EXPECT_EQ(pAnim[1], c.anim) << "tick " << t;
            }
        }
        EXPECT_EQ(pAnim[1], c.endAnim);
        EXPECT_EQ(pReady[1], c.endReady);
    }
}

TEST_F(Turnbuckles, OnlyTheWeaponsThatCanBeClimbedWithStayInHand) {
    for (int kind : {kChair, kSign, kTacks}) {
        SCOPED_TRACE(kind);
        SetUp();
        Arm(1, 1, kind);
        // 336 is the climb up the back right post; a single step is enough to keep or drop the
        // weapon.
        Start(1, 336);
        Anims(1);
        EXPECT_EQ(pHolding[1], kind == kTacks ? 0 : 1);
        EXPECT_EQ(pAnim[1], kAnimUpBackRight) << "the climb goes on";
    }
}

TEST_F(Turnbuckles, ClimbingAnOccupiedPostKnocksTheManOnTopOff) {
    struct Case {
        const char* what;
        int climb;
        float perchX, perchY;
        int weapon, cage;
        int perchedFrom;   // the tick of the climb from which he is up there
        int wantAnim, wantGround, wantDir;
    };
    const Case cases[] = {
        {"back right", 336, 208, 100, 0, 0, 0, 351, 250, 0},
        {"back left", 338, -208, 100, 0, 0, 0, 351, 250, 1},
        {"front right", 340, 248, 248, 0, 0, 0, 351, 448, 0},
        {"front left, in a cage, into the ring", 342, -248, 248, 0, 1, 0, 351, 300, 0},
        {"back right, in a cage, into the ring", 336, 208, 100, 0, 1, 0, 351, 200, 1},
        {"with a weapon in hand he dives with it", 336, 208, 100, kChair, 0, 0, 353, 250, 0},
        {"the other back post is out of reach", 336, -208, 100, 0, 0, 0, kAnimPerch, 0, 0},
        {"the front post of the same side is another perch", 336, 248, 248, 0, 0, 0, kAnimPerch, 0, 0},
        {"up there only after the climber's test", 336, 208, 100, 0, 0, 31, kAnimPerch, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        optCage = c.cage;
        Place(1, 0, 240, 0);
        Start(1, c.climb);
        if (c.weapon) Arm(2, 1, c.weapon);
        for (int t = 1; t <= 31; ++t) {
            // The man on top is put there at perchedFrom, or on tick 1 when that is 0; the case
            // with 31 puts him there only on the last tick before the check.
            if (t == c.perchedFrom || (c.perchedFrom == 0 && t == 1)) Perched(2, c.perchX, c.perchY, 1);
            Steps(1);
        }
        // A man who is knocked off goes into flight 351, or 353 with a weapon, the same flights a
        // punch takes from the perch; a man still perched means the climber missed him.
        EXPECT_EQ(pAnim[2], c.wantAnim);
        if (c.wantAnim == kAnimPerch) continue;
        // The line he will come down on is 250 behind the back posts and 448 in front of the front
        // ones, while in a cage it lies inside the ring (300 or 200) and he is turned to face it.
        EXPECT_EQ(pGround[2], c.wantGround);
        EXPECT_EQ(pDir[2], c.wantDir);
        // Being knocked off costs him 5 health from 200.
        EXPECT_EQ(pHealth[2], 195);
        EXPECT_EQ(pFoc[2], 1);
    }
}

TEST_F(Turnbuckles, ThePerchTurnsClimbsDownOrTakesOffAsThePlayerPresses) {
    struct Case {
        const char* what;
        // Pointers to the control arrays; only index 1 of each is set, for the perched slot.
        std::vector<int*> held;
        int weapon;
        int wantAnim, wantFrameOnPerch, wantDir;
    };
    const Case cases[] = {
        {"nothing pressed", {}, 0, kAnimPerch, 402, 1},
        {"a weapon shows its perched pose", {}, kSign, kAnimPerch, 987, 1},
        {"left", {cLeft}, 0, kAnimPerch, 402, 1},
        {"right", {cRight}, 0, kAnimPerch, 402, 0},
        {"down", {cDown}, 0, 337, 402, 1},
        {"punch", {cPunch}, 0, 351, 0, 1},
        {"punch with a weapon", {cPunch}, kSign, 353, 0, 1},
        {"kick", {cKick}, 0, 354, 0, 1},
        {"kick with a weapon", {cKick}, kSign, 355, 0, 1},
        {"big attack with a chair", {cBig}, kChair, 357, 0, 1},
        {"big attack with another weapon", {cBig}, kSign, kAnimPerch, 987, 1},
        {"big attack empty-handed", {cBig}, 0, kAnimPerch, 402, 1},
        {"the splash beats the dive", {cPunch, cKick}, 0, 354, 0, 1},
        {"the chair dive beats the splash", {cKick, cBig}, kChair, 357, 0, 1},
        {"a dive beats the way down", {cDown, cPunch}, 0, 351, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Perched(1, 208, 100, 1);
        if (c.weapon) Arm(1, 1, c.weapon);
        for (int* f : c.held) f[1] = 1;
        Anims(1);
        EXPECT_EQ(pAnim[1], c.wantAnim);
        // A wanted frame of 0 means the frame is not checked, which is the case for the flights;
        // 402 is the crouch and 987 the perched pose with a sign.
        if (c.wantFrameOnPerch) {
            EXPECT_EQ(pFrame[1], c.wantFrameOnPerch);
        }
        EXPECT_EQ(pDir[1], c.wantDir);
        // 337 is the climb down from the back right post.
        if (c.wantAnim == 337) {
            EXPECT_EQ(pWalkAtt[1], 1) << "he roams again once down";
        }
        // The splash leaves him a single stun point, which the landing test below starts from.
        if (c.wantAnim == 354 || c.wantAnim == 355) {
            EXPECT_EQ(pHP[1], 1);
        }
    }
}

TEST_F(Turnbuckles, OnlyTheLegalManOfATagTeamMayLeaveThePerchByAir) {
    teams = kTagTeams;
    pTeam[1] = 1;
    // Slot 1 belongs to team 1, whose legal man is slot 2, so he may not fly.
    tmLegal[1] = 2;
    Perched(1, -248, 248, 0);
    cPunch[1] = 1;
    Anims(1);
    EXPECT_EQ(pAnim[1], kAnimPerch);
    cDown[1] = 1;
    Anims(1);
    EXPECT_EQ(pAnim[1], kAnimDownFrontLeft) << "he can still climb down";

    // He is put back on the post after the climb down, and Down is released so the check rests on
    // the punch alone.
    Perched(1, -248, 248, 0);
    cDown[1] = 0;
    cPunch[1] = 1;
    // A running pChaosTim lets him fly even though he is not the legal man.
    pChaosTim[1] = 100;
    Anims(1);
    EXPECT_EQ(pAnim[1], kAnimFlyingAttack) << "in the chaos after a tag anyone may fly";
}

TEST_F(Turnbuckles, TheComputerRollsForItsChoiceAndAPerchedRefereeInACageComesDown) {
    pControl[1] = 0;
    int dives = 0, downs = 0, ticks = 0;
    // Each tick puts him back on the post with the controls cleared, so every step is a fresh
    // roll; the cap of 20000 keeps the loop finite if no choice comes.
    for (; ticks < 20000 && dives + downs < 40; ++ticks) {
        Perched(1, 208, 100, 1);
        for (int* f : {cDown, cPunch, cKick}) f[1] = 0;
        Anims(1);
        if (pAnim[1] == kAnimFlyingAttack || pAnim[1] == kAnimSplash) ++dives;
        if (pAnim[1] == kAnimDownBackRight) ++downs;
    }
    EXPECT_EQ(dives + downs, 40);
    // With about 7 dives to 5 climbs down, 40 choices give roughly 23 dives and 17 climbs, well
    // over a third of the climbs.
    EXPECT_GT(dives, downs / 3) << "7 dives to 5 climbs down, roughly";
    // At 12 chances in 400, 40 choices take about 40 / 0.03 = 1333 ticks, so more than 400 is
    // expected.
    EXPECT_GT(ticks, 400) << "12 chances in 400 per tick";

    // pControl is still 0 here, yet a referee on a post in a cage is expected to climb down on the
    // first step, with no roll.
    optCage = 1;
    pJob[1] = kJobReferee;
    Perched(1, 208, 100, 0);
    Anims(1);
    EXPECT_EQ(pAnim[1], kAnimDownBackRight);
}

TEST_F(Turnbuckles, TheTakeOffLineGrowsWithAgilityAndAwayFromTheRing) {
    struct Case {
        const char* what;
        float x, y;
        int dir, agility, cage;
        int want;
    };
    // Outside a cage the back-post cases fit a line of 170 facing into the ring or 220 facing
    // away, plus half the agility in integer division: 170 + 50 / 2 = 195, 170 + 1 / 2 = 170, 220
    // + 100 / 2 = 270. The front posts give 443 either way, and in a cage the line stays inside
    // the ring.
    const Case cases[] = {
        {"back right, into the ring", 208, 100, 1, 50, 0, 195},
        {"back right, away from it", 208, 100, 0, 50, 0, 245},
        {"back left, away from it", -208, 100, 1, 50, 0, 245},
        {"back left, into the ring, agility 1", -208, 100, 0, 1, 0, 170},
        {"back right, away, agility 100", 208, 100, 0, 100, 0, 270},
        {"front right", 248, 248, 0, 50, 0, 443},
        {"front left, into the ring", -248, 248, 0, 50, 0, 443},
        {"front right in a cage", 248, 248, 1, 50, 1, 310},
        {"back right in a cage faces into the ring", 208, 100, 0, 50, 1, 195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        optCage = c.cage;
        Perched(1, c.x, c.y, c.dir);
        attAgl[1] = c.agility;
        cPunch[1] = 1;
        Anims(1);
        EXPECT_EQ(pAnim[1], kAnimFlyingAttack);
        EXPECT_EQ(pGround[1], c.want);
    }
}

TEST_F(Turnbuckles, AFlightRisesFallsAndMovesByAgility) {
    struct Case {
        int agility;
        bool holdingBack;
        float xAfter40;   // from x 0 facing +x
    };
    // Speed 0 below 35, 1 below 70, 2 above; holding back brakes only speed 2.
    const Case cases[] = {{34, false, 0}, {34, true, 0}, {35, false, 30}, {69, true, 30}, {70, false, 60}, {100, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agility);
        SetUp();
        Flying(1, 351, 0, 0, 100, 0);
        attAgl[1] = c.agility;
        cLeft[1] = c.holdingBack ? 1 : 0;
        for (int t = 1; t <= 40; ++t) {
            Anims(1);
            // Through tick 10 he is still on the post; he is 15 higher at tick 25 and back down to
            // 100 by tick 40.
            if (t == 10) {
                EXPECT_FLOAT_EQ(pY[1], 100) << "still on the post";
            }
            if (t == 25) {
                EXPECT_FLOAT_EQ(pY[1], 85) << "at the top of the jump";
            }
            if (t == 25) {
                EXPECT_EQ(pZ[1], 1000) << "drawn on his end line";
            }
        }
        EXPECT_FLOAT_EQ(pY[1], 100);
        // Speed 1 gives 30 over the 40 ticks and speed 2 gives 60, so agility 100 held back ends
        // at 30, like speed 1.
        EXPECT_FLOAT_EQ(wX[1], c.xAfter40);
        Anims(1);
        // Once past the top he falls at 2.5 a tick.
        EXPECT_FLOAT_EQ(pY[1], 102.5f) << "then falls";
    }
}

TEST_F(Turnbuckles, FlightsHitStandingMenInReachInFrontOnTheirLine) {
    struct Case {
        const char* what;
        int anim, weapon, dir;
        float dx;
        int line;
        int victimAnim, victimDown, victimHP;
        bool hit;
    };
    // The reach is 60 ahead for 351, 58 for the sign dive and 60 for the chair dive, all as strict
    // limits, and the line must lie fewer than 10 from his own, on either side.
    const Case cases[] = {
        {"level with him", 351, 0, 0, 0, 250, 0, 0, 25, true},
        {"just in reach", 351, 0, 0, 59, 250, 0, 0, 25, true},
        {"at the reach", 351, 0, 0, 60, 250, 0, 0, 25, false},
        {"behind him", 351, 0, 0, -1, 250, 0, 0, 25, false},
        {"in front, facing -x", 351, 0, 1, -30, 250, 0, 0, 25, true},
        {"line just below his feet", 351, 0, 0, 10, 259, 0, 0, 25, true},
        {"line 10 below", 351, 0, 0, 10, 260, 0, 0, 25, false},
        {"line just above", 351, 0, 0, 10, 241, 0, 0, 25, true},
        {"line 10 above", 351, 0, 0, 10, 240, 0, 0, 25, false},
        {"lying", 351, 0, 0, 10, 250, 25, 1, 25, false},
        {"out of breath already", 351, 0, 0, 10, 250, 0, 0, 0, false},
        {"perched himself", 351, 0, 0, 10, 250, kAnimPerch, 0, 25, false},
        {"the sign's reach", 353, kSign, 0, 57, 250, 0, 0, 25, true},
        {"past the sign's reach", 353, kSign, 0, 58, 250, 0, 0, 25, false},
        {"the chair dive's reach", 357, kChair, 0, 59, 250, 0, 0, 25, true},
        {"past it", 357, kChair, 0, 60, 250, 0, 0, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Starting at tick 40 with his feet at 247.5, the next step is the first of the fall, and
        // it crosses the 250 line.
        Flying(1, c.anim, 40, 0, 247.5f, c.dir);
        if (c.weapon) Arm(1, 1, c.weapon);
        Place(2, c.dx, static_cast<float>(c.line), 0);
        pAnim[2] = c.victimAnim;
        pDown[2] = c.victimDown;
        pHP[2] = c.victimHP;
        Anims(1);
        EXPECT_EQ(pAnim[2] == kAnimSellA, c.hit);
        EXPECT_EQ(pHurting[1] == 2, c.hit);
        if (!c.hit) {
            EXPECT_EQ(pHealth[2], 200);
            EXPECT_EQ(pAnim[1], c.anim) << "still falling";
            continue;
        }
        // The victim is pushed 16 the way the flyer faces.
        EXPECT_FLOAT_EQ(wX[2], c.dx + (c.dir == 0 ? 16.0f : -16.0f));
        EXPECT_EQ(pFoc[2], 1);
        EXPECT_EQ(pDeadFrame[2], 375);
        // The down time is three times the health the blow took.
        EXPECT_EQ(pDT[2], (200 - pHealth[2]) * 3);
        EXPECT_LT(pHealth[2], 200);
        // Now coming down on the victim's line, which his feet have reached or passed.
        EXPECT_EQ(pGround[1], c.line);
        // He turns to the landing only on a step where his y has reached the victim's line.
        EXPECT_EQ(pAnim[1] == kAnimFlyingLanding, pY[1] >= static_cast<float>(c.line));
    }
}

TEST_F(Turnbuckles, AFlightHitsEveryoneOnTheLineOnceAndASplashOnlyOneLyingMan) {
    Flying(1, 351, 40, 0, 247.5f, 0);
    pGround[1] = 400;
    Place(2, 20, 250, 1);
    Place(3, 30, 250, 1);
    Anims(1);
    EXPECT_EQ(pAnim[2], kAnimSellA);
    EXPECT_EQ(pAnim[3], kAnimSellA);
    // pHurting is 3 after two victims here, where a single victim leaves 2.
    EXPECT_EQ(pHurting[1], 3);

    SetUp();
    Flying(1, 354, 40, 0, 247.5f, 0);
    for (int s : {2, 3}) {
        Place(s, s == 2 ? -40.0f : 40.0f, 265, 0);
        pAnim[s] = kAnimLying;
        pDown[s] = 1;
    }
    Anims(1);
    EXPECT_EQ(pAnim[2], kAnimHurtOnGround) << "on either side of him";
    // Slot 2 is hit and slot 3 is not, though both are in reach, so a splash takes one lying man
    // per landing.
    EXPECT_EQ(pAnim[3], kAnimLying) << "one man per splash";
    EXPECT_EQ(pHealth[2], 190);
    EXPECT_EQ(pDeadFrame[2], 370);
    // The splash also moves his end line to the victim's, 265.
    EXPECT_EQ(pGround[1], 265);
}

TEST_F(Turnbuckles, ASplashReachesLyingMenWithinFiftyAndTwentyDeep) {
    struct Case {
        float dx, depth;
        bool standing;
        bool hit;
    };
    // Lying men are hit within 50 to either side and within 20 of depth either way from 250, both
    // as strict limits; a standing man is never hit.
    const Case cases[] = {{49, 250, false, true},  {50, 250, false, false}, {-49, 250, false, true},
                          {0, 269, false, true},   {0, 270, false, false},  {0, 231, false, true},
                          {0, 230, false, false},  {0, 250, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.depth);
        SetUp();
        Flying(1, 354, 40, 0, 247.5f, 0);
        Place(2, c.dx, c.depth, 0);
        if (!c.standing) {
            pAnim[2] = kAnimLying;
            pDown[2] = 1;
        }
        Anims(1);
        EXPECT_EQ(pAnim[2] == kAnimHurtOnGround, c.hit);
    }
}

TEST_F(Turnbuckles, LandingsCostBreathAndEndStanding) {
    struct Case {
        const char* what;
        int anim, weapon, agility;
        bool victim;
        int landing;
        int wantHP;   // after the landing's first tick
        int wantHolding;
    };
    const Case cases[] = {
        {"flying attack", 351, 0, 0, false, 352, 23, 0},
        {"weapon dive keeps the weapon", 353, kSign, 0, false, 352, 23, 1},
        {"chair dive lets the chair go", 357, kChair, 0, false, 352, 23, 0},
        {"a missed splash floors anyone", 354, 0, 100, false, 356, -1, 0},
        {"a splash that lands at agility below 40 floors him too", 354, 0, 30, true, 356, 0, 0},
        {"weapon splash keeps the weapon", 355, kSign, 0, false, 356, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Flying(1, c.anim, 40, 0, 247.5f, 0);
        // An end line at 260 is reached within the twenty steps the loop allows.
        pGround[1] = 260;
        attAgl[1] = c.agility;
        if (c.anim == 354 || c.anim == 355) pHP[1] = 1;   // as the perch leaves it
        if (c.weapon) Arm(1, 1, c.weapon);
        if (c.victim) {
            Place(2, 0, 250, 0);
            pAnim[2] = kAnimLying;
            pDown[2] = 1;
        }
        // landedAt records the first tick on which the landing starts; the assert fails if none
        // comes by tick 60.
        int landedAt = 0;
        for (int t = 41; t <= 60 && landedAt == 0; ++t) {
            Anims(1);
            if (pAnim[1] == c.landing) landedAt = t;
        }
        ASSERT_NE(landedAt, 0);
        Anims(1);
        // After the landing's first tick, the flights' landing leaves 23; the splash landing
        // leaves -1 after a miss and 0 after a hit at agility below 40.
        EXPECT_EQ(pHP[1], c.wantHP);
        EXPECT_EQ(pHolding[1], c.wantHolding);
        // Once landed his layer follows his feet again, rather than the line he was flying toward.
        EXPECT_EQ(pZ[1], static_cast<int>(pY[1]));
        for (int t = 2; t <= 40; ++t) {
            Anims(1);
            if (t == 30) {
                // At tick 30 of the landing he shows the weapon's frame plus 7 when still holding
                // it, or 401 empty-handed, and on tick 31 his stand frame.
                EXPECT_EQ(pFrame[1], c.wantHolding ? Lookup(weapFrame, c.weapon) + 7 : 401);
            }
            if (t == 31) {
                EXPECT_EQ(pFrame[1], pStandFrame[1]);
            }
        }
        EXPECT_EQ(pAnim[1], kAnimStanding);
        EXPECT_EQ(pReady[1], 1);
        EXPECT_EQ(pInside[1], 1) << "he came down in the ring";
    }
}

TEST_F(Turnbuckles, ALandingBesideTheRingEndsOnTheSideFloor) {
    // He comes down at x 250, beside the ring, on a line at 300.
    Flying(1, 351, 40, 250, 297.5f, 0);
    pGround[1] = 300;
    pInside[1] = 1;
    Anims(1);
    EXPECT_EQ(pAnim[1], kAnimFlyingLanding);
    EXPECT_EQ(pInside[1], 0);
    // The landing moves him out to x 315 and clears pInside, because his line lies beside the
    // ring.
    EXPECT_FLOAT_EQ(wX[1], 315);
}

TEST_F(Turnbuckles, BackInsideTheRingAWrestlerGivesUpHisApronPosition) {
    struct Case {
        float x, y;
        bool freed;
    };
    // The ring's inside for this check fits |x| below 200 and y below 310: 199 and 309 are in,
    // while x 200, y 310 and x -250 are out.
    const Case cases[] = {{0, 240, true}, {199, 309, true}, {200, 240, false}, {0, 310, false}, {-250, 300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        SetUp();
        Place(1, c.x, c.y, 0);
        pTeam[1] = 2;
        // Positions 2 and 3 of team 2 hold his slot number 1, and position 1 holds slot 3.
        tmPos2[2] = 1;
        tmPos3[2] = 1;
        tmPos1[2] = 3;
        Anims(1);
        EXPECT_EQ(tmPos2[2], c.freed ? 0 : 1);
        EXPECT_EQ(tmPos3[2], c.freed ? 0 : 1);
        EXPECT_EQ(tmPos1[2], 3) << "another man's position stays his";
    }
}
