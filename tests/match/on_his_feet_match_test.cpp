// A man let up off the mat is on his feet, however he comes up and whatever he does first:
// every rule that asks whether he is down, or still under a referee's look at him lying
// there, hears that he is not. Scenes in a running match in which the game's own ways let
// a man up (a hold on the mat let go of him, the freeze guard under a pin nobody counts,
// his own rise from a fall the referee gave against him) while he walks or acts at once,
// so that he never stands still for a tick.
#include <cstddef>
#include <string>

#include "anim/selling.h"
#include "anim/strikes.h"
#include "combat/ring_zones.h"
#include "frontend/match_presets.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/scene_kit.h"
#include "match/slot_upkeep.h"
#include "moves/ground_grapple.h"
#include "platform/headless.h"
#include "shell/keys.h"
#include "state/anim_numbers.h"
#include "state/attack_viability.h"
#include "state/items.h"
#include "state/key_codes.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kPlayer = 1, kOther = 2, kThird = 3;
// Long enough that he never gets up of himself while a scene lasts.
constexpr int kDownLong = 100000;
// How long a scene watches a man once he is free to act.
constexpr int kWatchFree = 120;
// The reach down grips at its 26th tick, the grip takes a move key from its 21st.
constexpr int kGripAndChoice = 100;
// A referee walks across the ring to a man, looks and calls it; and his call is over.
constexpr int kCallWithin = 1000, kCallLasts = 200;
constexpr Spot kOnTheLeftFloor{-440, 262};

void hold(int scanCode, bool down) { plat::headless::holdKey(VKEY[static_cast<std::size_t>(scanCode)], down); }
void press(int scanCode) {
    hold(scanCode, true);
    MatchFrame(false);
    hold(scanCode, false);
}

// Ticks on until the test says so or the ticks run out; false if they ran out.
template <typename Until>
bool tickUntil(int ticks, Until until) {
    for (int t = 0; t < ticks && matchstate == 1; ++t) {
        if (until()) return true;
        MatchFrame(false);
    }
    return until();
}

// A state begun as the match begins it for a ready man who presses its key.
void startAnim(int s, int anim) {
    pAnim[s] = anim;
    pAnimTim[s] = 0;
    pReady[s] = 0;
}

bool onHisFeet(int s) { return Lookup(AttackViable, pAnim[s]) == kViableStanding; }

// What a scene saw of the man let up, from his first free tick on.
struct Up {
    int freeAt = 0;       // the tick he was first free to act, 0 for never
    int onFeet = 0;       // the ticks he stood, walked or acted on his feet
    int marked = 0;       // of them, those on which he was still counted down or looked at
    int walked = 0;
    int stoodOut = 0;     // his time outside as the match counts it, at the end
};

// Ticks on until slot s is free to act (within that many ticks), then watches him for
// kWatchFree ticks from his first turn free: the way up that freed him did so at its own
// turn, and he stands at his next.
Up watchHimUp(int s, int within) {
    Up up;
    for (int t = 1; (up.freeAt == 0 ? t <= within : t <= up.freeAt + kWatchFree) && matchstate == 1; ++t) {
        MatchFrame(false);
        if (up.freeAt == 0 && pReady[s] == 1) up.freeAt = t;
        if (up.freeAt == 0 || t == up.freeAt || !onHisFeet(s)) continue;
        ++up.onFeet;
        if (pDown[s] != 0 || pCounter[s] != 0) ++up.marked;
        if (pAnim[s] == kAnimWalking) ++up.walked;
    }
    up.stoodOut = pStoodOut[s];
    return up;
}

class OnHisFeet : public MatchTest {
protected:
    // The list row's match with its own rules, one referee out of the way, no props, to
    // its bell; the player on the first man.
    void begin(const std::string& row, int wrestlers) {
        MatchTest::SetUp();
        const int r = MatchRowNamed(row);
        ASSERT_GE(r, 0) << row;
        ASSERT_TRUE(ApplyMatchPreset(kMatchList[r].preset));
        Card(wrestlers, 1);
        no_items = no_weaps = optItems = optWeaps = 0;
        timelim = 0;
        pControl[kPlayer] = kKeyboardControl;
        SetUpToTheBell();
        for (int s = 1; s <= no_plays; ++s) Disarm(s);
        StandAt(no_plays, {-100, 400});
    }
    void TearDown() override {
        for (int code : {scan::Left, scan::Right, scan::Up, scan::Down, keyPin, keyPunch, keyGrab}) hold(code, false);
        MatchTest::TearDown();
    }
};

}  // namespace

// The player's man lies on a side floor; a computer man reaches down, grips him at the head
// and puts a hold on him, and a third man's punch on the holder lets the hold go before it
// has settled. The player holds an arrow from the hold on: he walks away from his first
// free tick, and his time outside runs as he walks.
TEST_F(OnHisFeet, AManLetUpFromAGroundHoldIntoAWalkIsOnHisFeet) {
    begin("Free for All", 3);
    constexpr float kStrikerApart = 25;
    constexpr int kHoldBeforeTheBlow = 6;
    StandAt(kPlayer, kOnTheLeftFloor);
    pDir[kPlayer] = 0;
    KeepLying(kPlayer, kDownLong);
    // Behind the way he faces: the grip takes him at the head.
    StandAt(kOther, {kOnTheLeftFloor.x - kHeadGripApart, kOnTheLeftFloor.depth});
    pDir[kOther] = 0;
    startAnim(kOther, kAnimReachDown);
    ASSERT_TRUE(tickUntil(kGripAndChoice, [] { return pAnim[kOther] == kAnimHoldingHead; })) << "no grip: " << pAnim[kOther];
    ASSERT_EQ(pGrappling[kOther], kPlayer);
    // The third man's punch is on its way as the hold goes on, and lands in its first ticks.
    StandAt(kThird, {wX[kOther] - kStrikerApart, kOnTheLeftFloor.depth});
    pDir[kThird] = 0;
    startAnim(kThird, kAnimPunch);
    for (int t = 0; t < kPunchLands - kHoldBeforeTheBlow; ++t) MatchFrame(false);
    StartGroundMove(kOther, kMoveViciousHeadlock);
    hold(scan::Down, true);
    const int stoodOutBefore = pStoodOut[kPlayer];
    const Up up = watchHimUp(kPlayer, kPunchLands);

    ASSERT_NE(up.freeAt, 0) << "the hold never let him up: the holder " << pAnim[kOther] << ", he " << pAnim[kPlayer];
    EXPECT_GT(up.walked, kWatchFree / 2) << "he did not walk with the arrow held";
    EXPECT_EQ(up.marked, 0) << "he walked counted down";
    ASSERT_NE(AreaAt(wX[kPlayer], pY[kPlayer]), ArenaArea::Ring);
    // Counted as each tick begins: his first free tick stands him after it.
    EXPECT_GE(up.stoodOut - stoodOutBefore, up.walked - 1) << "his time outside stood still as he walked";
    LeaveTheMatch();
}

namespace {

// The other ways up that left a man marked: each scene plays until the man it lets up is
// about to come up, and says which man that is.
struct Path {
    const char* what;
    const char* row;
    int (*letUp)();
    int within;   // ticks from the end of the scene to his first free tick, at most
};

// Where falls count only in the ring, the player pins a man on the floor who has no
// health left to struggle with: no referee counts it and he never works his down time
// off, so neither moves until the freeze guard stands them up.
int pinNobodyCounts() {
    rules = 1;
    StandAt(kOther, kOnTheLeftFloor);
    KeepLying(kOther, kDownLong);
    pHealth[kOther] = 0;
    constexpr float kInThePinsReach = 15;
    StandAt(kPlayer, {kOnTheLeftFloor.x + kInThePinsReach, kOnTheLeftFloor.depth});
    press(keyPin);
    EXPECT_EQ(pAnim[kOther], kAnimPinned) << "the pin did not start";
    return kOther;
}

// A fall the referee gave for his injury, lying on the mat: the referee keeps him while he
// lies there, so that nobody calls that fall twice. Once the call is over he rises, an
// arrow held.
int upFromAFallAgainstHim() {
    injs = 1;
    StandAt(kOther, {250, 300});
    pControl[kOther] = kKeyboardControl;   // stands still: nobody presses his keys but the arrow
    StandAt(kPlayer, {0, 260});
    KeepLying(kPlayer, kDownLong);
    pInjured[kPlayer] = kMildlyInjured;
    const int r = no_wrestlers + 1;
    EXPECT_TRUE(tickUntil(kCallWithin, [r] { return pAnim[r] == kAnimRefDecision; })) << "no call on his injury";
    EXPECT_TRUE(tickUntil(kCallLasts, [r] { return pAnim[r] != kAnimRefDecision; }));
    // The test's hand: what is left of his down time runs out now.
    pDT[kPlayer] = 1;
    hold(scan::Down, true);
    return kPlayer;
}

// The player holds a man on the mat who gives up, and the referee calls it: he keeps the
// holder for as long as the hold goes on, so that he does not call the same tap twice.
// The player lets go with Grab and rises, an arrow held.
int upFromHisOwnHoldCalled() {
    subAHead[kPlayer] = kMoveViciousHeadlock;
    StandAt(kOther, {0, 260});
    pDir[kOther] = 0;
    KeepLying(kOther, kDownLong);
    pInjured[kOther] = kMildlyInjured;   // he gives up one time in two at each loop of the hold
    constexpr int kWornDown = 20;         // and is held the longer for it
    pHealth[kOther] = kWornDown;
    StandAt(kPlayer, {-kHeadGripApart, 260});
    pDir[kPlayer] = 0;
    press(keyGrab);
    EXPECT_TRUE(tickUntil(kGripAndChoice, [] { return pAnim[kPlayer] == kAnimHoldingHead; })) << "no grip";
    // Punch held until the grip takes it.
    hold(keyPunch, true);
    EXPECT_TRUE(tickUntil(kGripAndChoice, [] { return pAnim[kPlayer] == kMoveViciousHeadlock; })) << "no hold";
    hold(keyPunch, false);
    const int r = no_wrestlers + 1;
    StandAt(r, {60, 250});
    EXPECT_TRUE(tickUntil(kCallWithin, [r] { return pAnim[r] == kAnimRefDecision; })) << "no call on his hold";
    EXPECT_TRUE(tickUntil(kCallLasts, [r] { return pAnim[r] != kAnimRefDecision; }));
    EXPECT_EQ(pAnim[kPlayer], kMoveViciousHeadlock) << "the hold was over before the call";
    hold(scan::Down, true);
    press(keyGrab);
    return kPlayer;
}

}  // namespace

TEST_F(OnHisFeet, EveryOtherWayUpLeavesNoMarkOfTheMat) {
    const Path paths[] = {
        // The guard's count grows by 2 a tick.
        {"the freeze guard under a pin nobody counts", "One on One", pinNobodyCounts, kFreezeLimit},
        {"his own rise from a fall the referee gave against him", "Iron Man", upFromAFallAgainstHim, 2 * kGetUpEnds},
        {"his rise from his own hold the referee called", "Iron Man", upFromHisOwnHoldCalled, 2 * kRiseAfterHoldEnds},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        begin(p.row, 2);
        const int s = p.letUp();
        const Up up = watchHimUp(s, p.within);
        ASSERT_NE(up.freeAt, 0) << "he never came up: " << pAnim[s];
        EXPECT_GT(up.onFeet, 0) << "he never stood";
        EXPECT_EQ(up.marked, 0) << "on his feet for " << up.onFeet << " ticks, counted down or looked at for " << up.marked;
        hold(scan::Down, false);
        LeaveTheMatch();
    }
}
