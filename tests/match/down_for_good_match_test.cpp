// Matches that once never ended, as scenes played to their end: a badly injured man, who
// falls whenever he rises, at the far end of the front floor with his opponent beside him
// and the referee across the arena, in the matches of the list that can stop him; the
// same man in a first blood, as one was left with the referee standing idle; a first
// blood nobody has bled in for half an hour; and a tag
// team's legal man on his way to tag his partner, who went out through the side ropes
// beside him and back in, again and again.
#include <string>

#include "anim/apron_positions.h"
#include "combat/ring_zones.h"
#include "frontend/match_presets.h"
#include "frontend/team_setup.h"
#include "match/condition.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/items.h"
#include "state/weapons.h"

namespace {

constexpr int kOpponent = 1, kInjured = 2, kReferee = 3;
constexpr int kTicksPerMinute = 3600;

// Where he lies: the front floor's far left end, as far from the ring as a man gets.
constexpr float kFarEndX = -800, kFarEndDepth = 424;
// Where the referee stands: the far end of the same floor.
constexpr float kRefereeX = 300, kRefereeDepth = 440;

// He has just gone down with a bad injury, in the special state (whose health and quick
// rise once kept him in every match for good).
void downWithABadInjury(int s, int health) {
    pHealth[s] = health;
    pInjured[s] = 2;
    pSpecial[s] = 1;
    pSpecialTim[s] = 1000;
    pHeat[s] = 100;
    KeepLying(s, 100);
    pAnimTim[s] = 0;
}

// The match over, or the injured man eliminated from it.
bool decided() { return matchstate == 2 || pMatchState[kInjured] == 2; }

int playUntilDecided(int ticks) {
    int t = 0;
    for (; t < ticks && !decided(); ++t) MatchFrame(false);
    return t;
}

}  // namespace

class DownForGood : public MatchTest {
protected:
    // The list row's own rules with two wrestlers and one referee, its props left out so
    // that the scene is only the three men; the bell.
    void begin(const std::string& row) {
        MatchTest::SetUp();
        ListRowToTheBell(row, 2);
    }
};

// The bounds. Where a check can stop him (an injury counts in the battle royal and the
// deathmatch): the referee's walk over the floor, some 1,100 px at 1 to 3 a tick, under
// 1,000 ticks with the ways round, and then his 41-tick look at a man who lies 60 to
// 500 ticks each time he falls: a few minutes at the most. Where only blood decides, a
// cut from one move in 20 to 70 that can cut, and his opponent lifts him, holds him on
// the mat and dives at him from the posts between them: an hour of play, where the
// matches that could not end went on past it with nothing drawing blood at all.
constexpr int kChecked = 10 * kTicksPerMinute, kOnlyBlood = 60 * kTicksPerMinute;

TEST_F(DownForGood, ABadlyInjuredManAtTheFarEndIsStoppedOrBleeds) {
    struct Case {
        const char* row;
        int health, bound;
    };
    const Case cases[] = {
        {"Battle Royal", 200, kChecked}, {"Battle Royal", 100, kChecked}, {"Battle Royal", 0, kChecked},
        {"First Blood", 200, kOnlyBlood}, {"First Blood", 100, kOnlyBlood}, {"First Blood", 0, kOnlyBlood},
        {"Deathmatch", 200, kChecked},   {"Deathmatch", 100, kChecked},   {"Deathmatch", 0, kChecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + ", health " + std::to_string(c.health));
        begin(c.row);
        PlaceSlot(kInjured, kFarEndX, kFarEndDepth);
        PlaceSlot(kOpponent, kFarEndX + 40, kFarEndDepth);
        PlaceSlot(kReferee, kRefereeX, kRefereeDepth);
        downWithABadInjury(kInjured, c.health);
        const int took = playUntilDecided(c.bound);
        EXPECT_TRUE(decided()) << "after " << took << " ticks";
        if (matchstate == 2) {
            EXPECT_EQ(winner, kOpponent);
        }
        LeaveTheMatch();
    }
}

// Where falls count only in the ring, the same man at the far end of the front floor lay
// there for good: no referee looks at a man out there, nobody pins him, and his opponent
// waited at the ropes. He keeps his breath out there and walks back in at a badly injured
// man's pace (a long way round the front of the ring), and in the ring he is stopped
// within the bound of a check.
TEST_F(DownForGood, ABadlyInjuredManOutsideWhereFallsCountOnlyInTheRingClimbsBackInAndIsStopped) {
    constexpr float kBackInTheRing = -200, kBackInDepth = 300;
    const int walkBack = static_cast<int>((kBackInTheRing - kFarEndX) / kInjuredSpeed +
                                          (kFarEndDepth - kBackInDepth) / (kInjuredSpeed / 2));
    for (const char* row : {"Four Corners", "Deathmatch"}) {
        SCOPED_TRACE(row);
        begin(row);
        rules = 1;
        PlaceSlot(kInjured, kFarEndX, kFarEndDepth);
        PlaceSlot(kOpponent, kFarEndX + 40, kFarEndDepth);
        PlaceSlot(kReferee, kRefereeX, kRefereeDepth);
        downWithABadInjury(kInjured, 100);
        const int took = playUntilDecided(walkBack + kChecked);
        EXPECT_TRUE(decided()) << "after " << took << " ticks; he is at (" << wX[kInjured] << ", " << pY[kInjured]
                               << ")";
        LeaveTheMatch();
    }
}

// Two badly injured men left, both down: each rose and fell again by turns, neither on
// his feet long enough to strike, hold or pin the other, and in a first blood, where only
// a cut decides, the match went on past an hour (soak series 41, a first blood of
// fifteen). The one who is up while the other lies keeps his breath and goes to work.
TEST_F(DownForGood, TwoBadlyInjuredMenLeftStillFinishIt) {
    struct Case {
        const char* row;
        int bound;
    };
    for (const Case& c : {Case{"First Blood", kOnlyBlood}, Case{"One on One", kChecked}, Case{"Submission", kChecked}}) {
        SCOPED_TRACE(c.row);
        begin(c.row);
        PlaceSlot(kInjured, -40, 260);
        PlaceSlot(kOpponent, 40, 260);
        PlaceSlot(kReferee, 120, 200);
        downWithABadInjury(kInjured, 0);
        downWithABadInjury(kOpponent, 0);
        for (int s : {kInjured, kOpponent}) pSpecial[s] = pSpecialTim[s] = 0;
        int t = 0;
        for (; t < c.bound && matchstate != 2; ++t) MatchFrame(false);
        EXPECT_EQ(matchstate, 2) << "after " << t << " ticks";
        LeaveTheMatch();
    }
}

TEST_F(DownForGood, AFirstBloodAgainstAManWhoCannotStayUpEndsWhateverTheRefereeDoes) {
    // First blood, seed 940: the man at health 0 lay at the front floor's far end with
    // his opponent standing beside him for good, and the referee 990 px away, waiting
    // for weapons (attitude 9) or about nothing (0). Nobody bled; the match went on past
    // an hour. Blood is drawn in the end and the referee comes to see it.
    constexpr int kWaitsForWeapons = 9, kAboutNothing = 0;
    for (int attitude : {kWaitsForWeapons, kAboutNothing}) {
        SCOPED_TRACE("the referee's attitude " + std::to_string(attitude));
        begin("First Blood");
        PlaceSlot(kInjured, kFarEndX, 449);
        PlaceSlot(kOpponent, kFarEndX + 1, 445);
        PlaceSlot(kReferee, 190, 443.6f);
        downWithABadInjury(kInjured, 0);
        pSpecial[kInjured] = 0;
        pSpecialTim[kInjured] = 0;
        pWalkAtt[kReferee] = attitude;
        const int took = playUntilDecided(kOnlyBlood);
        EXPECT_EQ(matchstate, 2) << "after " << took << " ticks";
        EXPECT_EQ(winner, kOpponent);
        EXPECT_EQ(pBloody[kInjured], 1);
        LeaveTheMatch();
    }
}

TEST_F(DownForGood, AFirstBloodNobodyHasBledInForLongDrawsBloodAtTheNextBlowThatCan) {
    // First bloods of seeds 916 and 1008 went past 22 minutes: a man at health 0 to 9
    // worked over, two weak men fighting on, and none of their blows cut. Here the clock
    // stands at half an hour with nobody bleeding, both men of the most stamina (the
    // longest odds). From ten minutes on the clock the odds of a cut halve each minute; a
    // punch's 200 and the stamina's 20 are gone at seventeen, so at half an hour any blow
    // that can cut, cuts, and a punch is the commonest blow: the men close in and land
    // one within seconds, a minute at the most. Then the referee gives it as he gives
    // any blood: when he has walked over to the bleeding man lying down and looked at
    // him, within the bound of a check above.
    constexpr int kHalfAnHour = 30;
    constexpr int kMostStamina = 100;
    constexpr int kNextCuttingBlow = kTicksPerMinute;
    struct Case {
        const char* who;
        int opponentHealth, victimHealth;
    };
    const Case cases[] = {
        {"two fresh men", 200, 200},
        {"two weak men", 10, 10},
        {"a man at health 0 worked over", 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        begin("First Blood");
        PlaceSlot(kInjured, kFarEndX, kFarEndDepth);
        PlaceSlot(kOpponent, kFarEndX + 40, kFarEndDepth);
        PlaceSlot(kReferee, kRefereeX, kRefereeDepth);
        pHealth[kOpponent] = c.opponentHealth;
        pHealth[kInjured] = c.victimHealth;
        attEnd[kOpponent] = attEnd[kInjured] = kMostStamina;
        rMins = kHalfAnHour;
        int untilCut = 0;
        for (; untilCut < kNextCuttingBlow && pBloody[kOpponent] + pBloody[kInjured] == 0; ++untilCut)
            MatchFrame(false);
        EXPECT_EQ(pBloody[kOpponent] + pBloody[kInjured], 1) << "after " << untilCut << " ticks";
        const int took = playUntilDecided(kChecked);
        EXPECT_EQ(matchstate, 2) << "after " << took << " ticks more";
        EXPECT_NE(winner, 0);
        EXPECT_EQ(pBloody[winner == kOpponent ? kInjured : kOpponent], 1);
        LeaveTheMatch();
    }
}

namespace {

int g_crossings = 0;
int g_lastAnim = 0;
constexpr int kLegal = 2, kPartner = 1;

bool crossing(int anim) { return anim >= kAnimFrontIn && anim <= kAnimLeftOut; }

constexpr int kForTheFirstPosition = 10;   // the legal man's walk attitude for apron position 1

// He keeps to his way to the tag (a roll of the computer's, or a man in reach, would turn
// him back to the fight; this is about the way, not the choice).
void countCrossings() {
    if (crossing(pAnim[kLegal]) && !crossing(g_lastAnim)) ++g_crossings;
    g_lastAnim = pAnim[kLegal];
    if (tmLegal[1] == kLegal) pWalkAtt[kLegal] = kForTheFirstPosition;
}

}  // namespace

TEST_F(DownForGood, ALegalManOnHisWayToTagGoesAlongTheRopeNotThroughIt) {
    // Tag team, seed 910, tick 2,147: the legal man at the left rope above the partner
    // waiting at the apron position left of the post, on his way to tag him. He went out
    // through the side ropes there and back in, 18 times in 27 seconds.
    MatchTest::SetUp();
    ASSERT_TRUE(ApplyMatchPreset(kMatchList[MatchRowNamed("Tag Team")].preset));
    Card(no_wrestlers, no_refs);
    OpenSides();
    CountSides();
    SetUpToTheBell();
    ASSERT_EQ(tmLegal[1], kLegal);
    const ApronPosition* first = nullptr;
    for (const ApronPosition& p : ApronPositions())
        if (p.team == 1 && p.position == 1) first = &p;
    ASSERT_NE(first, nullptr);
    for (const ApronPosition& p : ApronPositions())
        if (ApronHolder(p) == kPartner) ApronHolder(p) = 0;
    ApronHolder(*first) = kPartner;
    PlaceSlot(kPartner, first->waitX, first->waitY);
    pAnim[kPartner] = first->firstAnim + kApronWait;
    pAnimTim[kPartner] = 0;
    pReady[kPartner] = 0;
    // The other side far off across the ring, out of his reach: a man in reach turns him
    // back to the fight.
    PlaceSlot(3, 150, 200);
    PlaceSlot(4, 150, 280);
    PlaceSlot(kLegal, kRingLeft, 250.6f);
    for (int s = 1; s <= no_plays; ++s) pChaosTim[s] = 0;   // long past the bell's eight seconds
    pInside[kLegal] = 1;
    pAnim[kLegal] = kAnimStanding;
    pReady[kLegal] = 1;
    pWalkAtt[kLegal] = kForTheFirstPosition;
    g_crossings = 0;
    g_lastAnim = pAnim[kLegal];
    matchTickObserver = countCrossings;
    constexpr int kWatch = 600;
    bool tagged = false;
    for (int t = 0; t < kWatch && matchstate == 1 && !tagged; ++t) {
        MatchFrame(false);
        tagged = tmLegal[1] == kPartner;
    }
    EXPECT_LE(g_crossings, 1);
    EXPECT_TRUE(tagged) << g_crossings << " crossings, and no tag";
    LeaveTheMatch();
}
