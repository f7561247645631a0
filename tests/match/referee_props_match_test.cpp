// A computer referee with a prop in his hands takes it off the ring: he goes out to the
// front floor, out of the ring if he has to, and puts it down there; and where he gets
// nowhere on the way, he puts it down where he gives his way up. Scenes in a running
// match of two wrestlers holding out of his way, the referee handed a chair.
#include <string>

#include "anim/props_in_hand.h"
#include "anim/rope_crossing.h"
#include "combat/ring_zones.h"
#include "match/ai/getting_free.h"
#include "match/climbing.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_start.h"
#include "match/scene_kit.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

namespace {

constexpr int kReferee = 3;
constexpr Spot kFirstAt{-450, 480}, kSecondAt{450, 540};

// The referee's hands: the chair he brought, as the match hands out what a man brings.
void handHimAChair() {
    for (int s = 1; s <= no_plays; ++s) attWeapon[s] = 0;
    attWeapon[kReferee] = kWeaponChair;
    no_weaps = 0;
    HandOutBroughtWeapons();
}

bool onTheFrontFloor(float x, float depth) { return AreaAt(x, depth) == ArenaArea::FloorFront; }

void keepTheWrestlers() {
    HoldAround(1, kFirstAt, kWalkKeepTheBox);
    HoldAround(2, kSecondAt, kWalkKeepTheBox);
}

class RefereeProps : public MatchTest {
protected:
    // Two wrestlers and the referee, falls counting anywhere, no props but the chair.
    void begin() {
        MatchTest::SetUp();
        Card(2, 1);
        rules = 0;
        optRailings = 0;
        SetUpMatch();
        while (matchstate == 0) MatchFrame(false);
        for (int s = 1; s <= no_plays; ++s) Disarm(s);
        no_items = 0;
        StandAt(1, kFirstAt);
        StandAt(2, kSecondAt);
        keepTheWrestlers();
        matchTickObserver = keepTheWrestlers;
    }
    void TearDown() override {
        wayObserver = nullptr;
        MatchTest::TearDown();
    }
};

}  // namespace

// From the middle of the ring he goes out over the front ropes and puts the chair down on
// the front floor, within his walk there, the ropes, a rest and a turn and the put-down.
// A referee who stays in the ring but for a fall he goes to see, held there whatever he
// held, stood at the front rope with the chair for good.
TEST_F(RefereeProps, ARefereeTakesAPropOutOfTheRingAndPutsItDownOnTheFrontFloor) {
    constexpr Spot kInTheRing{0, 240}, kFrontFloor{0, kFrontStripTop};
    begin();
    StandAt(kReferee, kInTheRing);
    handHimAChair();
    ASSERT_EQ(pHolding[kReferee], 1);
    const int allowed = WalkTicks(kReferee, kInTheRing, kFrontFloor) + kRopePushToCross +
                        CrossingTicks(kAnimFrontOut) + kRestAndTurns + kWeaponDownEnds;
    int downAt = 0;
    for (int t = 1; t <= 2 * allowed && downAt == 0; ++t) {
        MatchFrame(false);
        if (weapCarrier[1] == 0) downAt = t;
    }
    EXPECT_GT(downAt, 0) << "he kept the chair: at " << SaidOf(kReferee);
    EXPECT_LE(downAt, allowed);
    EXPECT_TRUE(onTheFrontFloor(weapX[1], weapY[1])) << "the chair lies at " << Said({weapX[1], weapY[1]});
    LeaveTheMatch();
}

// Penned on the right side floor by four tables, one on each side of him, he gets nowhere:
// when his stay runs out and he gives his way up, he puts the chair down where he stands,
// rather than carry it on through the ways after.
TEST_F(RefereeProps, ARefereePennedOnHisWayPutsThePropDownWhereHeGivesHisWayUp) {
    constexpr Spot kPenned{480, 330};
    begin();
    PenWithTables(kPenned);
    StandAt(kReferee, kPenned);
    handHimAChair();
    static int gaveUpAt, tick;
    gaveUpAt = 0;
    wayObserver = [](const WayNote& note) {
        if (note.slot == kReferee && note.way == WayTaken::TargetGivenUp && gaveUpAt == 0) gaveUpAt = tick;
    };
    // His walking ticks on the spot (each a tick of the match), a rest and a turn first.
    const int allowed = kRestAndTurns + kStayBeforeTheRoam + kWeaponDownEnds;
    int downAt = 0;
    for (tick = 1; tick <= 4 * allowed && downAt == 0; ++tick) {
        MatchFrame(false);
        if (weapCarrier[1] == 0) downAt = tick;
    }
    EXPECT_GT(gaveUpAt, 0) << "he never gave his way up: at " << SaidOf(kReferee);
    EXPECT_GT(downAt, 0) << "he kept the chair: at " << SaidOf(kReferee);
    EXPECT_LE(downAt, gaveUpAt + kWeaponDownEnds) << "he carried it on after he gave his way up";
    LeaveTheMatch();
}
