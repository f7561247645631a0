// The frog splash with a third man about, in a free for all: the victim lies on the mat
// held by the move while the attacker gets up and springs, and a blow that meets him
// there breaks the link, so the splash comes down on nobody. Each case is played in every
// order of the three men's slots, since each man takes his turn in a tick in slot order
// and the move, the blow and the victim's answer to it may come in any order.
#include <string>

#include "anim/strikes.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "moves/move_start.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kReferee = 4;
// The attacker's ticks: from the first the victim lies on the mat held by the move, and
// the splash.
constexpr int kLaidOut = 61, kSplash = 115;
constexpr int kSplashDamage = 15;
constexpr float kDepth = 250;

// The three wrestlers' slots in a tick's order.
struct Order {
    int attacker, victim, third;
};
constexpr Order kOrders[] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};

// The third man's blow, started as his action starts start it, so that it lands when
// the attacker's tick is `landsAt`; none stands him far off.
struct Blow {
    const char* name;
    int anim, landsAfter;
};
constexpr Blow kNoBlow{"no third man", 0, 0};
constexpr Blow kStomp{"a stomp", kAnimStomp, kStompLands};
constexpr Blow kCrush{"a crush", kAnimCrush, kCrushLands};
constexpr Blow kPunch{"a punch", kAnimPunch, kPunchLands};

struct Case {
    Blow blow;
    int landsAt;
    bool badlyInjured;
    bool cancelled;
};

struct Seen {
    int splashDamage = 0;
    bool sold = false, linkedAtSplash = false;
};

}  // namespace

class FrogSplash : public MatchTest {
protected:
    // A free for all of three with its own rules, no props, nobody at the keys pressing
    // anything: the move, the blow and the victim's answer are all that happens. The
    // attacker has the victim in his grip in the middle of the ring and starts the splash.
    void begin(const Order& o, bool badlyInjured) {
        MatchTest::SetUp();
        ListRowToTheBell("Free for All", 3);
        for (int s = 1; s <= no_plays; ++s) {
            pHolding[s] = pCarrying[s] = 0;
            pControl[s] = kKeyboardControl;
        }
        StandReady(kReferee, -800, 424, 0);
        StandReady(o.third, 150, 200, 1);
        StandReady(o.attacker, -60, kDepth, 0);
        StandReady(o.victim, -30, kDepth, 1);
        if (badlyInjured) pInjured[o.victim] = 2;
        pGrappling[o.attacker] = o.victim;
        pGrappler[o.victim] = o.attacker;
        StartMove(o.attacker, kMoveFrogSplash);
        // Busy, as the lock-up leaves them.
        pReady[o.attacker] = pReady[o.victim] = 0;
    }

    Seen play(const Order& o, const Case& c) {
        Seen seen;
        const int a = o.attacker, v = o.victim, x = o.third;
        bool blowStarted = false;
        while (pAnim[a] == kMoveFrogSplash && matchstate == 1) {
            const int before = pHealth[v];
            const bool linked = pGrappling[a] == v;
            MatchFrame(false);
            const int t = pAnimTim[a];
            if (t == kSplash && pAnim[a] == kMoveFrogSplash) {
                seen.splashDamage = before - pHealth[v];
                seen.linkedAtSplash = linked;
            }
            if (pAnim[v] == kAnimHurtOnGround) seen.sold = true;
            // He steps up beside the man on the mat and strikes.
            if (c.blow.anim != 0 && !blowStarted && t == c.landsAt - c.blow.landsAfter) {
                blowStarted = true;
                StandReady(x, wX[v] + 10, pY[v], 1);
                pAnim[x] = c.blow.anim;
                pReady[x] = 0;
            }
        }
        return seen;
    }
};

TEST_F(FrogSplash, AThirdMansBlowOnTheManOnTheMatCancelsItInEverySlotOrder) {
    const Case cases[] = {
        {kStomp, kLaidOut + 1, false, true},
        {kStomp, 82, false, true},
        {kStomp, kSplash - 2, false, true},
        {kStomp, 82, true, true},
        {kCrush, 92, false, true},
        // A punch meets only a man on his feet.
        {kPunch, 82, false, false},
        {kNoBlow, 0, false, false},
        {kNoBlow, 0, true, false},
    };
    for (const Case& c : cases)
        for (const Order& o : kOrders) {
            SCOPED_TRACE(std::string(c.blow.name) + " landing at " + std::to_string(c.landsAt) +
                         (c.badlyInjured ? ", the victim badly injured" : "") + "; slots: attacker " +
                         std::to_string(o.attacker) + ", victim " + std::to_string(o.victim) + ", third man " +
                         std::to_string(o.third));
            begin(o, c.badlyInjured);
            const Seen seen = play(o, c);
            EXPECT_NE(pAnim[o.attacker], kMoveFrogSplash) << "the move plays to its end";
            if (c.cancelled) {
                EXPECT_TRUE(seen.sold) << "the victim answers the blow";
                EXPECT_FALSE(seen.linkedAtSplash) << "the blow breaks the link";
                EXPECT_LT(seen.splashDamage, kSplashDamage) << "the splash hurts nobody";
            } else {
                EXPECT_FALSE(seen.sold);
                EXPECT_TRUE(seen.linkedAtSplash);
                EXPECT_GE(seen.splashDamage, kSplashDamage) << "the splash lands";
                EXPECT_EQ(pAnim[o.victim], kAnimLying) << "and leaves him lying";
            }
            LeaveTheMatch();
        }
}
