// A player's man who stays out of the ring meets a fight, whatever the match: scenes in a
// running match, each played until a computer man in his reach attacks. He stands on a
// floor (the keyboard's, no key held), put there or walked out over the side ropes by the
// keyboard, which lets go as the crossing takes him out, while the computer men stand in
// the ring; in a match of three or four they fight each other there, in a tag match each
// partner waits on his team's apron. Where the crossing leaves him, the computer man who
// follows him over the same ropes lands level with him, where a grab misses him (its
// shuffle carries the grabber past) and leaves the two of them level, the grabber's back
// to him: there only a blow that lands, or a lock-up, is a fight. The bound comes from
// the wait at the ropes, the walk out to him at the nearest computer man's step, the
// ropes he crosses, a rest and a turn, where he lands level a grab that misses and the
// wait for his blow, and the slowest standing strike from its start to its blow.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "anim/apron_positions.h"
#include "anim/rope_crossing.h"
#include "anim/selling.h"
#include "anim/strikes.h"
#include "combat/harm.h"
#include "combat/ring_zones.h"
#include "fight_setup/arrows_in.h"
#include "match/ai/man_outside.h"
#include "match/ai/way_out.h"
#include "match/climbing.h"
#include "match/condition.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/scene_kit.h"
#include "match/walk_step.h"
#include "moves/grapple_states.h"
#include "platform/headless.h"
#include "shell/keys.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/items.h"
#include "state/key_codes.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/walk_attitudes.h"
#include "state/weapons.h"

namespace {

// A computer man of the scene: his slot, where he stands and whom he goes for.
struct Man {
    int slot;
    Spot at;
    int focus;
};

// A scene of two: the list row's match, the player's slot and where he stands, the computer
// man who may fight him, and the crossing between them (that man's way out to him).
struct TheTwo {
    const char* what;
    const char* row;
    int player;
    Spot playerAt;
    Man hisMan;
    int crossing;
};

// An item lying on the floor: its kind and where.
struct Prop {
    int kind;
    Spot at;
};

bool crossingRopes(int s) { return pAnim[s] >= kAnimFrontIn && pAnim[s] <= kAnimLeftOut; }

bool crossingOut(int s) { return pAnim[s] == kAnimFrontOut || pAnim[s] == kAnimRightOut || pAnim[s] == kAnimLeftOut; }

// The men whose blows on the player's man the scene waits for, and whether one landed.
struct BlowWatch {
    int player = 0;
    std::vector<int> men;
    bool landed = false;
};
BlowWatch g_blows;

void heardHarm(const HarmNote& note) {
    if (note.victim == g_blows.player && std::count(g_blows.men.begin(), g_blows.men.end(), note.attacker) > 0)
        g_blows.landed = true;
}

// A computer man attacks the player's man, in his reach.
bool attacksHim(const std::vector<Man>& men, int player) {
    return std::any_of(men.begin(), men.end(), [player](const Man& m) { return InReach(m.slot, player) && Attacks(m.slot); });
}

// A blow of one of the men has landed on him, or one of them has locked up with him.
bool struck(int player) {
    const bool lockedUp = std::any_of(g_blows.men.begin(), g_blows.men.end(), [player](int m) {
        return pAnim[m] == kAnimLockUp && (pGrappling[m] == player || pGrappling[player] == m);
    });
    return g_blows.landed || lockedUp;
}

class PlayerOutside : public MatchTest {
protected:
    // The list row's match with its own rules, the computer at its hardest, one referee,
    // no props but the railing row, to its bell (a tag match with TagCard's sides), the
    // player's slot on the keyboard. The partners' first seconds in the ring are over.
    void begin(const std::string& row, int wrestlers, int player) {
        MatchTest::SetUp();
        optRailings = 1;
        PlayersListRowToTheBell(row, wrestlers, player);
    }
    void TearDown() override {
        harmObserver = nullptr;
        holdOut(false);
        holdIn(false);
        holdArrows({});
    }

    // The row's match of two (a tag match with TagCard's sides, each partner waiting on his
    // team's apron), the player's man standing at his spot and the computer man who may
    // fight him at his, closing in on him; the blows of that man on him are watched.
    void standTheTwo(const std::string& row, int player, const Spot& playerAt, const Man& hisMan) {
        begin(row, 2, player);
        if (teams == kTagTeams) {
            WaitOnTheApron(1, FirstApron(1));
            WaitOnTheApron(3, FirstApron(2));
        }
        StandAt(player, playerAt);
        StandAt(hisMan.slot, hisMan.at);
        pFoc[hisMan.slot] = hisMan.focus;
        pWalkAtt[hisMan.slot] = kWalkCloseIn;
        g_blows = BlowWatch{player, {hisMan.slot}, false};
        harmObserver = heardHarm;
    }

    // The arrow out over the ropes of his side, or the arrow back in, held or let go.
    void holdOut(bool held) { hold(outward_, held); }
    void holdIn(bool held) { hold(inward_, held); }
    int outward_ = 0, inward_ = 0;

    // These arrows held, every other one of them let go.
    void holdArrows(const std::vector<int>& arrows) {
        for (int a : held_)
            if (std::count(arrows.begin(), arrows.end(), a) == 0)
                plat::headless::holdKey(VKEY[static_cast<std::size_t>(a)], false);
        for (int a : arrows) plat::headless::holdKey(VKEY[static_cast<std::size_t>(a)], true);
        held_ = arrows;
    }

private:
    static void hold(int& arrow, bool held) {
        if (arrow != 0) plat::headless::holdKey(VKEY[static_cast<std::size_t>(arrow)], held);
        if (!held) arrow = 0;
    }
    std::vector<int> held_;
};

// Standing in the ring, clear of the ropes.
bool standsInTheRing(int s) { return AreaAt(wX[s], pY[s]) == ArenaArea::Ring && pDown[s] == 0 && !crossingRopes(s); }

// How the player's man comes to stand outside: put on the floor, or put inside a box the
// blocking lets nobody step into, where only a blow that lands counts (a swing from its
// edge may miss him), or walked out over the side ropes from beside them, letting go as
// the crossing takes him out, or pressing on over the floor to the wall at its end.
enum class Out { Put, PutInABox, WalksOut, ToTheWall };

}  // namespace

TEST_F(PlayerOutside, AComputerManWhoMayFightHimComesOutToHim) {
    struct Scene {
        const char* what;
        const char* row;
        int wrestlers;
        int player;
        Out out;
        Spot playerAt;                // on the floor, or in the ring beside the ropes he crosses
        std::vector<Man> inTheRing;   // the computer men
        int crossing;                 // the crossing out to him
        std::vector<Prop> props;      // lying where he stands
    };
    constexpr Spot kLeftFloor{-450, 262}, kRightFloor{450, 290};
    // The side floors' back line: the railing row's front.
    constexpr float kRowLine = kRailingRowDepth + kRailingBottom;
    const Scene scenes[] = {
        // Team 1's legal man is slot 2; his partner, slot 1, waits on the apron beside the
        // way out to him. Only the other side's legal man, slot 4, may go for him.
        {"tag: on his own corner's side floor, his partner on the apron there", "Tag Team", 4, 2, Out::Put, kLeftFloor,
         {{4, {60, 250}, 2}}, kAnimLeftOut, {}},
        {"tag: on the other side's floor", "Tag Team", 4, 2, Out::Put, kRightFloor, {{4, {-60, 250}, 2}},
         kAnimRightOut, {}},
        {"free for all: the two others fight each other in the ring", "Free for All", 3, 1, Out::Put, kLeftFloor,
         {{2, {40, 240}, 3}, {3, {70, 240}, 2}}, kAnimLeftOut, {}},
        {"four corners: the three others fight each other in the ring", "Four Corners", 4, 1, Out::Put, kRightFloor,
         {{2, {-60, 240}, 3}, {3, {-30, 240}, 4}, {4, {-45, 260}, 2}}, kAnimRightOut, {}},
        // Walked out from beside the side ropes: the crossing leaves him 316 from the
        // middle, facing the ring, and the computer man lands level with him.
        {"one on one: where the crossing over the right ropes leaves him", "One on One", 2, 1, Out::WalksOut,
         {170, 275}, {{2, {-40, 230}, 1}}, kAnimRightOut, {}},
        {"submission: where the crossing over the left ropes leaves him", "Submission", 2, 1, Out::WalksOut,
         {-170, 275}, {{2, {80, 280}, 1}}, kAnimLeftOut, {}},
        {"tag, team 1's legal man: over the ropes by his own corner, his partner on the apron there", "Tag Team", 4, 2,
         Out::WalksOut, {-170, 245}, {{4, {80, 280}, 2}}, kAnimLeftOut, {}},
        {"tag, team 1's legal man: over the other side's ropes", "Tag Team", 4, 2, Out::WalksOut, {170, 275},
         {{4, {-80, 230}, 2}}, kAnimRightOut, {}},
        {"tag, team 2's legal man: over the ropes on his own corner's side", "Tag Team", 4, 4, Out::WalksOut,
         {170, 275}, {{2, {-40, 255}, 4}}, kAnimRightOut, {}},
        {"tag, team 2's legal man: over the other side's ropes, its partner on the apron there", "Tag Team", 4, 4,
         Out::WalksOut, {-170, 235}, {{2, {80, 255}, 4}}, kAnimLeftOut, {}},
        // Out there the one computer man who comes out keeps to him: turned to the men
        // fighting in the ring behind him, he went back in.
        {"four corners: on over the right floor to the wall at its end", "Four Corners", 4, 1, Out::ToTheWall,
         {170, 245}, {{2, {-80, 230}, 3}, {3, {-30, 240}, 4}, {4, {-45, 260}, 2}}, kAnimRightOut, {}},
        // Inside a box nobody may step into, deeper in it than a blow from its edge reaches
        // (the backstage block, a prop lying where he stands): the computer man walks in
        // to him. From the railing's near edge the Street Fight's man missed him by a layer
        // and walked to and fro along it for good.
        {"one on one: against the railing row on the left floor, where the backstage block reaches over it",
         "One on One", 2, 1, Out::PutInABox, {-560, kRowLine}, {{2, {-60, 250}, 1}}, kAnimLeftOut, {}},
        {"submission: against the railing row on the right floor, a railing lying at his feet", "Submission", 2, 1,
         Out::PutInABox, {560, kRowLine}, {{2, {60, 250}, 1}}, kAnimRightOut, {{kItemRailing, {560, 195}}}},
        {"street fight: where the crossing over the right ropes leaves him, on a railing lying there",
         "Street Fight", 2, 1, Out::WalksOut, {170, 242.9f}, {{2, {-40, 230}, 1}}, kAnimRightOut,
         {{kItemRailing, {356.5f, 291.8f}}}},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin(scene.row, scene.wrestlers, scene.player);
        if (teams == kTagTeams) {
            WaitOnTheApron(1, FirstApron(1));
            WaitOnTheApron(3, FirstApron(2));
        }
        for (const Prop& p : scene.props) LayItem(++no_items, p.kind, p.at);
        StandAt(scene.player, scene.playerAt);
        g_blows = BlowWatch{scene.player, {}, false};
        for (const Man& m : scene.inTheRing) {
            StandAt(m.slot, m.at);
            pFoc[m.slot] = m.focus;
            pWalkAtt[m.slot] = kWalkCloseIn;
        }
        // In a tag match the legal man may tag his partner in, who then comes out.
        for (int s = 1; s <= no_wrestlers; ++s)
            if (s != scene.player) g_blows.men.push_back(s);
        harmObserver = heardHarm;
        const bool put = scene.out == Out::Put || scene.out == Out::PutInABox;
        if (!put) {
            outward_ = scene.playerAt.x < 0 ? scan::Left : scan::Right;
            holdOut(true);
        }
        // Where he walks out, the clock starts as he steps out of the ring, and the walk
        // out to him is measured from where the men stand then to where he stops.
        const auto stopsAt = [&scene] {
            if (scene.out != Out::ToTheWall) return Spot{wX[scene.player], pY[scene.player]};
            return Spot{static_cast<float>(scene.playerAt.x < 0 ? kFloorLeft : kFloorRight), pY[scene.player]};
        };
        const auto bound = [&] {
            int nearestWalk = 0;
            for (const Man& m : scene.inTheRing) {
                const int walk = WalkTicks(m.slot, {wX[m.slot], pY[m.slot]}, stopsAt());
                nearestWalk = nearestWalk == 0 ? walk : std::min(nearestWalk, walk);
            }
            const int level = put ? 0 : kGrabGivesUpAt + kWaitForHisBlow;
            return kWaitAtTheRopes + nearestWalk + kRopePushToCross + CrossingTicks(scene.crossing) + kRestAndTurns +
                   level + kBigLands;
        };
        std::vector<int> crossings(kSlotEntries, 0);
        std::vector<bool> crossing(kSlotEntries, false);
        int outAt = put ? 0 : -1, allowed = put ? bound() : 0, foughtAt = 0;
        bool landed = scene.out != Out::WalksOut;
        for (int t = 1; foughtAt == 0 && matchstate == 1 && (outAt < 0 || t - outAt <= 4 * allowed); ++t) {
            MatchFrame(false);
            const bool outside = AreaAt(wX[scene.player], pY[scene.player]) != ArenaArea::Ring;
            if (outAt < 0 && outside) {
                outAt = t;
                allowed = bound();
            }
            if (scene.out == Out::WalksOut && crossingRopes(scene.player)) holdOut(false);
            if (!landed && outside && pReady[scene.player] == 1) {
                // Where the crossing leaves him: just past the side floor's edge, facing the ring.
                landed = true;
                EXPECT_GT(std::fabs(wX[scene.player]), kSideFloorEdge);
                EXPECT_LT(std::fabs(wX[scene.player]), kSideFloorEdge + WalkStepOf(scene.player).x);
                EXPECT_EQ(pDir[scene.player], wX[scene.player] > 0 ? 1 : 0) << "he faces away from the ring";
            }
            for (const Man& m : scene.inTheRing) {
                if (crossingRopes(m.slot) && !crossing[m.slot]) ++crossings[m.slot];
                crossing[m.slot] = crossingRopes(m.slot);
            }
            const bool fought =
                scene.out == Out::Put ? attacksHim(scene.inTheRing, scene.player) : struck(scene.player);
            if (fought) foughtAt = t - std::max(outAt, 0);
            ASSERT_LT(t, 20000) << "he never got out of the ring: at " << SaidOf(scene.player);
        }
        holdOut(false);
        harmObserver = nullptr;
        EXPECT_GT(foughtAt, 0) << "nobody fought him: the player at " << SaidOf(scene.player);
        EXPECT_LE(foughtAt, allowed) << "the player at " << SaidOf(scene.player);
        // Out over the ropes once, and never back in before he fights him.
        for (const Man& m : scene.inTheRing)
            EXPECT_LE(crossings[m.slot], 1) << "slot " << m.slot << " crossed the ropes to and fro";
        LeaveTheMatch();
    }
}

// Once out with him, where a fall counts out there too, a computer man who knocks him down
// stays out there while he lies, and goes to him where he landed: his wait at the ropes
// was over, and going back in to wait again would leave the player alone on the floor the
// moment he rose. Where falls count only in the ring, he lets him lie, goes back in and
// waits at the ropes, striking him no more out there: kept to out there, a player beaten
// down was taken again each time he rose, where no fall ends the match.
TEST_F(PlayerOutside, WhileThePlayersManLiesOutsideTheComputerManStaysOutOnlyWhereAFallCountsThere) {
    struct Scene {
        const char* what;
        const char* row;
        bool staysOut;
    };
    const Scene scenes[] = {
        {"falls count anywhere: he stays out with him", "Street Fight", true},
        {"falls count only in the ring: he goes back in", "One on One", false},
    };
    constexpr int kPlayer = 1, kHisMan = 2;
    constexpr Spot kOnTheFloor{-400, 290}, kInTheRing{60, 250};
    // Thrown further out, beyond the reach of a blow.
    constexpr float kThrown = 120;
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin(scene.row, 2, kPlayer);
        StandAt(kPlayer, kOnTheFloor);
        StandAt(kHisMan, kInTheRing);
        const int comeOut = kWaitAtTheRopes + WalkTicks(kHisMan, kInTheRing, kOnTheFloor) + kRopePushToCross +
                            CrossingTicks(kAnimLeftOut) + kRestAndTurns + kBigLands;
        bool cameOut = false;
        for (int t = 1; t <= comeOut && !cameOut; ++t) {
            MatchFrame(false);
            cameOut = InReach(kHisMan, kPlayer) && AreaAt(wX[kHisMan], pY[kHisMan]) != ArenaArea::Ring;
        }
        ASSERT_TRUE(cameOut) << "he never came out to him: at " << SaidOf(kHisMan);
        PlaceSlot(kPlayer, wX[kPlayer] - kThrown, pY[kPlayer]);
        // Down for as long as it takes the computer man to walk back into the ring twice
        // over, the test's hand keeping him there.
        const int backIn = WalkTicks(kHisMan, {wX[kHisMan], pY[kHisMan]}, {kRingLeft + 20, pY[kHisMan]}) +
                           kRopePushToCross + CrossingTicks(kAnimLeftIn);
        bool wentIn = false;
        for (int t = 1; t <= 2 * backIn; ++t) {
            KeepLying(kPlayer, 2 * backIn);
            MatchFrame(false);
            const bool inTheRing = AreaAt(wX[kHisMan], pY[kHisMan]) == ArenaArea::Ring;
            wentIn = wentIn || inTheRing;
            if (scene.staysOut) {
                ASSERT_FALSE(inTheRing) << "back in the ring on tick " << t;
                ASSERT_FALSE(crossingRopes(kHisMan)) << "on his way back in on tick " << t;
            } else {
                ASSERT_FALSE(InReach(kHisMan, kPlayer) && Attacks(kHisMan)) << "he attacked him on tick " << t;
            }
        }
        if (scene.staysOut)
            EXPECT_TRUE(InReach(kHisMan, kPlayer))
                << "he left him: at " << SaidOf(kHisMan) << ", the player at " << SaidOf(kPlayer);
        else
            EXPECT_TRUE(wentIn) << "he stayed out: at " << SaidOf(kHisMan) << ", the player at " << SaidOf(kPlayer);
        LeaveTheMatch();
    }
}

// Where falls count only in the ring, a player's man beaten down outside who then makes
// for the ring, holding the arrow in whenever he is on his feet out there, stands in the
// ring within the time it takes him to lie there, get up, walk to the ropes and cross
// them, a rest and a turn allowed. The computer man who came out to him lets him come:
// kept to out there, he took him each time he rose, for minutes.
TEST_F(PlayerOutside, ThePlayersManBeatenDownOutsideGetsBackIn) {
    struct Scene {
        const char* what;
        const char* row;
        int player, hisMan;
        Spot playerAt, hisManAt;
        int crossingOut, crossingIn;
        int inward;   // the arrow back in
    };
    const Scene scenes[] = {
        {"best of three: on the left floor", "Best of Three", 1, 2, {-400, 290}, {60, 250}, kAnimLeftOut, kAnimLeftIn,
         scan::Right},
        {"best of three: on the right floor", "Best of Three", 1, 2, {400, 290}, {-60, 250}, kAnimRightOut,
         kAnimRightIn, scan::Left},
        {"best of three: on the front floor", "Best of Three", 1, 2, {0, 480}, {20, 230}, kAnimFrontOut, kAnimFrontIn,
         scan::Up},
        {"tag, team 1's legal man: on the left floor, his partner on the apron", "Tag Team", 2, 4, {-400, 290},
         {60, 250}, kAnimLeftOut, kAnimLeftIn, scan::Right},
    };
    // Beaten down: he lies this long.
    constexpr int kLies = 120;
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        standTheTwo(scene.row, scene.player, scene.playerAt, {scene.hisMan, scene.hisManAt, scene.player});
        const int comeOut = kWaitAtTheRopes + WalkTicks(scene.hisMan, scene.hisManAt, scene.playerAt) +
                            kRopePushToCross + CrossingTicks(scene.crossingOut) + kRestAndTurns + kBigLands;
        bool cameOut = false;
        for (int t = 1; t <= comeOut && !cameOut; ++t) {
            MatchFrame(false);
            cameOut = InReach(scene.hisMan, scene.player) && AreaAt(wX[scene.hisMan], pY[scene.hisMan]) != ArenaArea::Ring;
        }
        ASSERT_TRUE(cameOut) << "he never came out to him: at " << SaidOf(scene.hisMan);
        KeepLying(scene.player, kLies);
        const Spot lies{wX[scene.player], pY[scene.player]};
        const PushZone zone = CrossingPushZone(scene.crossingIn);
        const Spot ropes{std::clamp(lies.x, zone.left, zone.right), std::clamp(lies.depth, zone.top, zone.bottom)};
        const int bound = kLies + kGetUpEnds + WalkTicks(scene.player, lies, ropes) + kRopePushToCross +
                          CrossingTicks(scene.crossingIn) + kRestAndTurns;
        int inAt = 0;
        for (int t = 1; t <= 4 * bound && inAt == 0 && matchstate == 1; ++t) {
            const bool outside = AreaAt(wX[scene.player], pY[scene.player]) != ArenaArea::Ring;
            inward_ = scene.inward;
            holdIn(outside && pDown[scene.player] == 0);
            MatchFrame(false);
            // Not dazed as he rises, as one rise in five leaves a man: the stagger would take
            // him away from the ropes he makes for.
            pDazed[scene.player] = 0;
            const bool standsIn = AreaAt(wX[scene.player], pY[scene.player]) == ArenaArea::Ring &&
                                  pDown[scene.player] == 0 && !crossingRopes(scene.player);
            if (standsIn) inAt = t;
        }
        holdIn(false);
        EXPECT_GT(inAt, 0) << "never back in: at " << SaidOf(scene.player) << ", his man at " << SaidOf(scene.hisMan);
        EXPECT_LE(inAt, bound) << "his man at " << SaidOf(scene.hisMan);
        LeaveTheMatch();
    }
}

// Where falls count only in the ring, the computer man waits at the ropes for the player's
// own time out there on his feet: not at once, and not from his stepping out while he
// lay there since. The two computer men fight each other in the ring, so that neither
// goes for the player on his own account: the first of them on his way out goes once the
// player has stood out there for the wait.
TEST_F(PlayerOutside, TheComputerManWaitsAtTheRopesForThePlayersTimeOnHisFeet) {
    struct Scene {
        const char* what;
        int lies;   // ticks he lies out there as soon as he lands
    };
    const Scene scenes[] = {
        {"he stands where he lands", 0},
        {"he lies where he lands, for longer than the wait, and then stands", 240},
    };
    constexpr int kPlayer = 1;
    constexpr Spot kByTheRopes{-170, 240};
    const Man men[] = {{2, {-60, 240}, 3}, {3, {-30, 240}, 2}};
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin("Free for All", 3, kPlayer);
        StandAt(kPlayer, kByTheRopes);
        for (const Man& m : men) {
            StandAt(m.slot, m.at);
            pFoc[m.slot] = m.focus;
            pWalkAtt[m.slot] = kWalkCloseIn;
        }
        outward_ = scan::Left;
        holdOut(true);
        const int bound = 2 * (scene.lies + kWaitAtTheRopes + WalkTicks(2, men[0].at, kByTheRopes) + kRopePushToCross +
                               CrossingTicks(kAnimLeftOut));
        bool landed = false;
        int standing = 0, wentAt = -1;
        for (int t = 1; t <= bound && wentAt < 0; ++t) {
            MatchFrame(false);
            if (crossingRopes(kPlayer)) holdOut(false);
            const bool outside = AreaAt(wX[kPlayer], pY[kPlayer]) != ArenaArea::Ring;
            if (outside && !landed && pReady[kPlayer] == 1) {
                landed = true;
                if (scene.lies > 0) KeepLying(kPlayer, scene.lies);
            }
            if (outside && pDown[kPlayer] == 0) ++standing;
            for (const Man& m : men)
                if (crossingOut(m.slot)) wentAt = standing;
        }
        holdOut(false);
        ASSERT_TRUE(landed) << "he never got out of the ring: at " << SaidOf(kPlayer);
        EXPECT_GE(wentAt, 0) << "nobody went out after him";
        EXPECT_GE(wentAt, kWaitAtTheRopes) << "one went out after him too soon";
        LeaveTheMatch();
    }
}

// The suite's pad is plugged in, for a second player who touches nothing.
class PlayerOutsideWithAPad : public PlayerOutside {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith("1 pad connect"); }
};

// With a second player standing in the ring, only the computer man nearest the player
// outside goes out to him; the other stays in the ring, where the second player is. Sent
// out both, they left the second player alone in there for minutes.
TEST_F(PlayerOutsideWithAPad, OnlyTheNearestComputerManGoesOutToHim) {
    constexpr int kOutside = 1, kInside = 2;
    constexpr int kComputerMen[] = {3, 4};
    constexpr Spot kByTheRopes{170, 240};
    begin("Four Corners", 4, kOutside);
    pControl[kInside] = kPadControl;
    StandAt(kOutside, kByTheRopes);
    StandAt(kInside, {-120, 250});
    StandAt(3, {60, 240});
    StandAt(4, {-60, 270});
    g_blows = BlowWatch{kOutside, {3, 4}, false};
    harmObserver = heardHarm;
    outward_ = scan::Right;
    holdOut(true);
    const int bound = 2 * (kWaitAtTheRopes + WalkTicks(3, {60, 240}, kByTheRopes) + kRopePushToCross +
                           CrossingTicks(kAnimRightOut) + kRestAndTurns + kGrabGivesUpAt + kWaitForHisBlow + kBigLands);
    bool fought = false;
    for (int t = 1; t <= bound && !fought; ++t) {
        MatchFrame(false);
        if (crossingRopes(kOutside)) holdOut(false);
        fought = struck(kOutside);
        const auto out = [](int m) { return AreaAt(wX[m], pY[m]) != ArenaArea::Ring || crossingRopes(m); };
        ASSERT_FALSE(std::all_of(std::begin(kComputerMen), std::end(kComputerMen), out))
            << "both went out, tick " << t << ": at " << SaidOf(3) << " and " << SaidOf(4);
    }
    holdOut(false);
    harmObserver = nullptr;
    EXPECT_TRUE(fought) << "nobody fought him: the player at " << SaidOf(kOutside);
    LeaveTheMatch();
}

// The computer man who goes out to him is the nearest who is free to go: on his feet, and
// not roaming a while after a chase he gave up, which going straight back would undo. The
// nearer of the computer men, alone at the ring's left, is kept from it by the test's
// hand for the whole scene; the other two fight each other at its right, and the nearer
// of them comes out while the kept man stays in the ring. Counted as free to go, a man
// lying in the ring was the one chosen, and the player was left alone out there for as
// long as he lay; a man on his roam went straight back out.
TEST_F(PlayerOutside, TheNearestComputerManFreeToGoComesOutToHim) {
    enum class Kept { Lying, Roaming };
    struct Scene {
        const char* what;
        Kept kept;
    };
    const Scene scenes[] = {
        {"the nearer lies in the ring", Kept::Lying},
        {"the nearer roams a while after a chase he gave up", Kept::Roaming},
    };
    constexpr int kPlayer = 1, kKept = 2;
    constexpr Spot kOnTheFloor{-420, 262};
    static constexpr Spot kKeptAt{-150, 300};
    const std::vector<Man> fighting{{3, {120, 220}, 4}, {4, {150, 220}, 3}};
    // Longer than the scene lasts.
    constexpr int kWholeScene = 100000;
    static Kept kept = Kept::Lying;
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin("Four Corners", 4, kPlayer);
        StandAt(kPlayer, kOnTheFloor);
        StandAt(kKept, kKeptAt);
        for (const Man& m : fighting) {
            StandAt(m.slot, m.at);
            pWalkAtt[m.slot] = kWalkCloseIn;
        }
        kept = scene.kept;
        // The two go for each other whatever focus they draw now and then: only going for
        // the man outside turns one of them to the player, tick by tick.
        const auto keep = [] {
            pFoc[3] = 4;
            pFoc[4] = 3;
            if (kept == Kept::Lying) {
                KeepLying(kKept, kWholeScene);
                return;
            }
            pDetour[kKept] = kWholeScene;
            HoldAround(kKept, kKeptAt, kWalkKeepTheBox);
        };
        keep();
        matchTickObserver = keep;
        int nearestWalk = 0;
        for (const Man& m : fighting) {
            const int walk = WalkTicks(m.slot, m.at, kOnTheFloor);
            nearestWalk = nearestWalk == 0 ? walk : std::min(nearestWalk, walk);
        }
        const int allowed = kWaitAtTheRopes + nearestWalk + kRopePushToCross + CrossingTicks(kAnimLeftOut) +
                            kRestAndTurns + kBigLands;
        int foughtAt = 0;
        for (int t = 1; t <= 2 * allowed && foughtAt == 0; ++t) {
            MatchFrame(false);
            ASSERT_EQ(AreaAt(wX[kKept], pY[kKept]), ArenaArea::Ring) << "the kept man went out, tick " << t;
            ASSERT_FALSE(crossingRopes(kKept)) << "the kept man went out, tick " << t;
            if (attacksHim(fighting, kPlayer)) foughtAt = t;
        }
        EXPECT_GT(foughtAt, 0) << "nobody came out to him: the two at " << SaidOf(3) << " and " << SaidOf(4);
        EXPECT_LE(foughtAt, allowed);
        LeaveTheMatch();
    }
}

// Where falls count only in the ring, a player's man who holds the arrow towards it where
// it takes him nowhere stands outside, and is gone out to: beside a corner of the front
// floor, where the front apron runs on past the ropes' ends, Up; at a side floor's edge
// up at the railing row, past the side ropes' push, the arrow in and Up. Let back in for
// the arrow he held, he had the computer man wait at the ropes for as long as he held
// it (a Best of Three stood half an hour). He is struck, or stands in the ring, within
// the wait at the ropes, the short while his steps may take him no nearer, the walk out
// to him, the ropes, a rest and a turn, and the slowest strike.
TEST_F(PlayerOutside, AManWhoseArrowInTakesHimNowhereIsGoneOutTo) {
    struct Scene {
        const char* what;
        const char* row;
        int player;
        Spot playerAt;
        std::vector<int> arrows;   // held for good
        Man hisMan;                // the computer man who may fight him, in the ring
        int crossing;              // his way out to him
        bool hisManBadlyInjured = false;   // lying there, falling whenever he rises
    };
    constexpr float kRowLine = kRailingRowDepth + kRailingBottom;
    constexpr int kHisManLies = 60;
    constexpr float kFrontCorner = kRingRight + 40;
    const Scene scenes[] = {
        {"best of three: the front floor's left corner, Up", "Best of Three", 1, {-kFrontCorner, kFrontFloorTop},
         {scan::Up}, {2, {20, 250}, 1}, kAnimFrontOut},
        {"best of three: the front floor's right corner, Up", "Best of Three", 1, {kFrontCorner, kFrontFloorTop},
         {scan::Up}, {2, {-20, 250}, 1}, kAnimFrontOut},
        {"tag, team 2's legal man: a step past the front ropes' right end, Up", "Tag Team", 4,
         {kRingRight + 1, kFrontFloorTop}, {scan::Up}, {2, {-40, 250}, 4}, kAnimFrontOut},
        {"submission: the left floor's edge at the railing row, the arrow in and Up", "Submission", 1,
         {-kSideFloorEdge, kRowLine}, {scan::Right, scan::Up}, {2, {60, 250}, 1}, kAnimLeftOut},
        {"one on one: the right floor's edge at the railing row, the arrow in and Up", "One on One", 1,
         {kSideFloorEdge, kRowLine}, {scan::Left, scan::Up}, {2, {-60, 250}, 1}, kAnimRightOut},
        // The one man who may fight him fell again whenever he rose while a man stood
        // against him, and nobody stands against him from where no fall counts.
        {"tag, team 1's legal man: the front floor's left corner, Up, his man badly injured", "Tag Team", 2,
         {-kFrontCorner, kFrontFloorTop}, {scan::Up}, {4, {-60, 250}, 2}, kAnimFrontOut, true},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        standTheTwo(scene.row, scene.player, scene.playerAt, scene.hisMan);
        int rises = 0;
        if (scene.hisManBadlyInjured) {
            pInjured[scene.hisMan.slot] = kBadlyInjured;
            pSpeed[scene.hisMan.slot] = kInjuredSpeed;
            KeepLying(scene.hisMan.slot, kHisManLies);
            rises = kHisManLies + kGetUpEnds;
        }
        holdArrows(scene.arrows);
        const int walk = WalkTicks(scene.hisMan.slot, scene.hisMan.at, scene.playerAt);
        const int bound = rises + kWaitAtTheRopes + kGettingInLasts + walk + kRopePushToCross +
                          CrossingTicks(scene.crossing) + kRestAndTurns + kBigLands;
        int answeredAt = 0;
        for (int t = 1; t <= 4 * bound && answeredAt == 0 && matchstate == 1; ++t) {
            MatchFrame(false);
            if (struck(scene.player) || standsInTheRing(scene.player)) answeredAt = t;
        }
        holdArrows({});
        harmObserver = nullptr;
        EXPECT_GT(answeredAt, 0) << "left out there: at " << SaidOf(scene.player) << ", his man at "
                                 << SaidOf(scene.hisMan.slot);
        EXPECT_LE(answeredAt, bound) << "at " << SaidOf(scene.player) << ", his man at " << SaidOf(scene.hisMan.slot);
        LeaveTheMatch();
    }
}

// Where falls count only in the ring, a player's man who stood outside for the wait, was
// knocked down out there and stands up where he lay, pressing nothing, is gone out to as
// one who stands: the wait starts again as he rises (kept over, the computer man took
// him each time he rose, where no fall ends the match), and the computer man comes out
// to him once it is over, wherever he rose. At a side floor's edge, where a man walking
// in over the floor stops and a landing beside the ring stands him, he was left standing
// while the computer man walked at him inside the ropes, short of their crossing, for
// minutes (Submission, 2,452 ticks).
TEST_F(PlayerOutside, AManWhoRisesOutsideAfterAKnockDownIsGoneOutToAsOneWhoStands) {
    struct Scene {
        const char* what;
        const char* row;
        Spot playerAt;
        int crossing;   // the computer man's way out to him
    };
    const Scene scenes[] = {
        {"submission: at the left floor's edge", "Submission", {-kSideFloorEdge, 310}, kAnimLeftOut},
        {"submission: at the right floor's edge", "Submission", {kSideFloorEdge, 300}, kAnimRightOut},
        {"best of three: on the left floor", "Best of Three", {-400, 290}, kAnimLeftOut},
    };
    constexpr int kPlayer = 1, kHisMan = 2;
    constexpr Spot kInTheRing{0, 250};
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        standTheTwo(scene.row, kPlayer, scene.playerAt, {kHisMan, kInTheRing, kPlayer});
        const int comeOut = kWaitAtTheRopes + WalkTicks(kHisMan, kInTheRing, scene.playerAt) + kRopePushToCross +
                            CrossingTicks(scene.crossing) + kRestAndTurns + kBigLands;
        bool cameOut = false;
        for (int t = 1; t <= comeOut && !cameOut; ++t) {
            MatchFrame(false);
            cameOut = InReach(kHisMan, kPlayer) && AreaAt(wX[kHisMan], pY[kHisMan]) != ArenaArea::Ring;
        }
        ASSERT_TRUE(cameOut) << "he never came out to him: at " << SaidOf(kHisMan);
        // Knocked down where he stands, for as long as it takes the computer man to walk
        // back in; then up, and standing.
        const Spot back = {wX[kHisMan], pY[kHisMan]};
        const int lies = WalkTicks(kHisMan, back, kInTheRing) + kRopePushToCross + CrossingTicks(scene.crossing);
        KeepLying(kPlayer, lies);
        int rose = 0, attackedAt = 0;
        for (int t = 1; t <= lies + kGetUpEnds + 2 * comeOut && attackedAt == 0 && matchstate == 1; ++t) {
            MatchFrame(false);
            // Not dazed as he rises, as one rise in five leaves a man: he stands.
            pDazed[kPlayer] = 0;
            if (rose == 0 && pDown[kPlayer] == 0 && pReady[kPlayer] == 1) rose = t;
            if (rose > 0 && attacksHim({{kHisMan, kInTheRing, kPlayer}}, kPlayer)) attackedAt = t - rose;
        }
        ASSERT_GT(rose, 0) << "he never rose";
        EXPECT_GT(attackedAt, 0) << "nobody came out to him: the player at " << SaidOf(kPlayer) << ", his man at "
                                 << SaidOf(kHisMan);
        EXPECT_GE(attackedAt, kWaitAtTheRopes) << "he went out after him before the wait was over again";
        EXPECT_LE(attackedAt, comeOut);
        LeaveTheMatch();
    }
}

// Where falls count only in the ring, a player's man who walks away from the ring and
// turns to it whenever the computer man comes near cannot turn him to and fro: once the
// computer man goes out to him, he keeps to that for a while, and the player, making for
// the ring, walks into him. Let back in the moment he turned, he kept the computer man
// running out and back in for a minute without a blow (17 of 19 such runs). He is struck
// within the wait, the walk out to the wall at the side floor's end, the ropes, a rest
// and a turn, a grab that misses him level and the wait for a blow, and the slowest
// strike; the computer man crosses the ropes once till then.
TEST_F(PlayerOutside, APlayerWhoTurnsToTheRingWheneverTheComputerManComesNearIsStillStruck) {
    const TheTwo scenes[] = {
        {"best of three: out on the left floor", "Best of Three", 1, {-400, 262}, {2, {60, 250}, 1}, kAnimLeftOut},
        {"tag, team 1's legal man: out on the other side's floor", "Tag Team", 2, {400, 290}, {4, {-60, 250}, 2},
         kAnimRightOut},
    };
    // He makes for the ring while the computer man is this near.
    constexpr float kComesNear = 120;
    for (const TheTwo& scene : scenes) {
        SCOPED_TRACE(scene.what);
        standTheTwo(scene.row, scene.player, scene.playerAt, scene.hisMan);
        const Spot wall{static_cast<float>(scene.playerAt.x < 0 ? kFloorLeft : kFloorRight), scene.playerAt.depth};
        const int away = scene.playerAt.x < 0 ? scan::Left : scan::Right;
        const int bound = kWaitAtTheRopes + WalkTicks(scene.hisMan.slot, scene.hisMan.at, wall) + kRopePushToCross +
                          CrossingTicks(scene.crossing) + kRestAndTurns + kGrabGivesUpAt + kWaitForHisBlow + kBigLands;
        const int m = scene.hisMan.slot;
        int crossings = 0, struckAt = 0;
        bool wasCrossing = false;
        for (int t = 1; t <= 4 * bound && struckAt == 0 && matchstate == 1; ++t) {
            const int p = scene.player;
            const bool near = std::hypot(wX[m] - wX[p], pY[m] - pY[p]) <= kComesNear;
            const bool onHisFeetOutside = AreaAt(wX[p], pY[p]) != ArenaArea::Ring && pDown[p] == 0;
            if (!onHisFeetOutside) holdArrows({});
            else holdArrows(near ? fight_setup::ArrowsIn(p) : std::vector<int>{away});
            MatchFrame(false);
            if (crossingRopes(m) && !wasCrossing) ++crossings;
            wasCrossing = crossingRopes(m);
            if (struck(scene.player)) struckAt = t;
        }
        holdArrows({});
        harmObserver = nullptr;
        EXPECT_GT(struckAt, 0) << "never struck: at " << SaidOf(scene.player) << ", his man at " << SaidOf(m);
        EXPECT_LE(struckAt, bound);
        EXPECT_LE(crossings, 1) << "turned to and fro";
        LeaveTheMatch();
    }
}

// A player's man at the wall at a side floor's end walks back to the ring and climbs in.
// Where falls count only in the ring he is let back in: his wait stands while his steps
// take him nearer the ring, and the computer man, waiting at the ropes, attacks him no
// more out there; so it is where he stops on his way for less than kGettingInLasts, his
// wait all but over. One who stops for longer stands out there, the rest of his wait runs
// out, and the computer man goes out to him. Where falls count anywhere too, he is fought
// on the floor as any man: the computer man goes out for him and attacks him before he is
// in.
TEST_F(PlayerOutside, AManWalkingBackToTheRingIsLetInOnlyWhereFallsCountOnlyInTheRing) {
    enum class Answer { LetIn, GoneOutTo, Attacked };
    struct Scene {
        const char* what;
        const char* row;
        int standsFirst;   // ticks he stands at the wall before he turns back
        int stops;         // ticks he stops halfway
        Answer answer;
    };
    // Past the moment, he stands longer than the rest of his wait.
    constexpr int kWaitLeft = 5;
    const Scene scenes[] = {
        {"one on one: he stands a little short of the wait, then walks back in", "One on One", kWaitAtTheRopes - 20,
         0, Answer::LetIn},
        {"one on one: all but the last of his wait gone, he stops halfway a tick or two short of the moment",
         "One on One", kWaitAtTheRopes - kWaitLeft, kGettingInLasts - 2, Answer::LetIn},
        {"one on one: all but the last of his wait gone, he stops halfway longer than the moment", "One on One",
         kWaitAtTheRopes - kWaitLeft, kGettingInLasts + 2 * kWaitLeft, Answer::GoneOutTo},
        {"street fight: he walks back in at once", "Street Fight", 0, 0, Answer::Attacked},
    };
    constexpr int kPlayer = 1, kHisMan = 2;
    constexpr Spot kAtTheWall{kFloorLeft + 10, 262}, kHisManAt{-150, 262};
    constexpr float kHalfway = (kFloorLeft - kSideFloorEdge) / 2.0f;
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        standTheTwo(scene.row, kPlayer, kAtTheWall, {kHisMan, kHisManAt, kPlayer});
        const PushZone zone = CrossingPushZone(kAnimLeftIn);
        const int bound = scene.standsFirst + scene.stops +
                          WalkTicks(kPlayer, kAtTheWall, {zone.right, kAtTheWall.depth}) + kRopePushToCross +
                          CrossingTicks(kAnimLeftIn) + kRestAndTurns;
        int inAt = 0, attackedAt = 0, goneOutAt = 0, stoppedAt = 0;
        const auto over = [&] {
            return inAt > 0 || attackedAt > 0 || (scene.answer == Answer::GoneOutTo && goneOutAt > 0);
        };
        for (int t = 1; t <= 2 * bound && !over() && matchstate == 1; ++t) {
            const bool outside = AreaAt(wX[kPlayer], pY[kPlayer]) != ArenaArea::Ring;
            if (scene.stops > 0 && stoppedAt == 0 && wX[kPlayer] >= kHalfway) stoppedAt = t;
            const bool stops = stoppedAt > 0 && t < stoppedAt + scene.stops;
            const bool makesForIt = t > scene.standsFirst && !stops && outside && pDown[kPlayer] == 0;
            holdArrows(makesForIt ? fight_setup::ArrowsIn(kPlayer) : std::vector<int>{});
            MatchFrame(false);
            if (outside && attacksHim({{kHisMan, kHisManAt, kPlayer}}, kPlayer)) attackedAt = t;
            if (outside && goneOutAt == 0 && FollowsHimOut(kHisMan, kPlayer)) goneOutAt = t;
            if (standsInTheRing(kPlayer)) inAt = t;
        }
        holdArrows({});
        if (scene.stops > 0) {
            ASSERT_GT(stoppedAt, 0) << "he never came halfway: at " << SaidOf(kPlayer);
        }
        switch (scene.answer) {
        case Answer::LetIn:
            EXPECT_EQ(goneOutAt, 0) << "gone out to: at " << SaidOf(kPlayer) << ", his man at " << SaidOf(kHisMan);
            EXPECT_EQ(attackedAt, 0) << "attacked out there: at " << SaidOf(kPlayer) << ", his man at "
                                     << SaidOf(kHisMan);
            EXPECT_GT(inAt, 0) << "never in: at " << SaidOf(kPlayer);
            EXPECT_LE(inAt, bound);
            break;
        case Answer::GoneOutTo:
            EXPECT_GT(goneOutAt, 0) << "let in: at " << SaidOf(kPlayer) << ", his man at " << SaidOf(kHisMan);
            EXPECT_GE(goneOutAt, stoppedAt + kGettingInLasts) << "gone out to before the moment was over";
            break;
        case Answer::Attacked:
            EXPECT_GT(attackedAt, 0) << "let in: at " << SaidOf(kPlayer) << ", his man at " << SaidOf(kHisMan);
            break;
        }
        LeaveTheMatch();
    }
}

// Where falls count only in the ring, a player's man who crosses the ropes into it as the
// computer man who has gone out to him reaches them is let in: the computer man waits in
// the ring rather than go on out, and the two do not pass each other in the ropes, the
// player left alone in the ring and the computer man out on the floor. The player stands
// on the left floor out of his reach; once the computer man has gone out to him and
// stands at the ropes, the test's hand starts the player's crossing in.
TEST_F(PlayerOutside, AManCrossingInIsLetInWhileTheComputerManGoesOutToHim) {
    constexpr int kPlayer = 1, kHisMan = 2;
    constexpr Spot kOnTheFloor{-340, 262}, kHisManAt{-120, 262};
    standTheTwo("Best of Three", kPlayer, kOnTheFloor, {kHisMan, kHisManAt, kPlayer});
    const int atTheRopes =
        kWaitAtTheRopes + WalkTicks(kHisMan, kHisManAt, {kRingLeft, kHisManAt.depth}) + kRestAndTurns;
    bool there = false;
    for (int t = 1; t <= atTheRopes && !there; ++t) {
        MatchFrame(false);
        there = wX[kHisMan] <= kRingLeft && cLeft[kHisMan] == 1;
    }
    ASSERT_TRUE(there) << "he never went out to him: at " << SaidOf(kHisMan);
    StandAt(kPlayer, {-kSideFloorEdge, kOnTheFloor.depth});
    pAnim[kPlayer] = kAnimLeftIn;
    pReady[kPlayer] = 0;
    bool in = false;
    for (int t = 1; t <= CrossingTicks(kAnimLeftIn) + kRestAndTurns && !in; ++t) {
        MatchFrame(false);
        ASSERT_FALSE(crossingRopes(kHisMan)) << "he went on out, tick " << t << ": the player at " << SaidOf(kPlayer);
        in = standsInTheRing(kPlayer);
    }
    EXPECT_TRUE(in) << "never in: at " << SaidOf(kPlayer);
    EXPECT_EQ(AreaAt(wX[kHisMan], pY[kHisMan]), ArenaArea::Ring) << "at " << SaidOf(kHisMan);
    LeaveTheMatch();
}

// Where falls count only in the ring, a player's man who has stood outside for long, the
// computer man on his way out to him, and who then pushes through the front ropes from
// where the push starts is let in, though no step takes him nearer: the computer man
// coming up beside him on the floor attacks him no more, and he crosses in. Taken for a
// man standing outside, a player who rose at the ropes was taken there as often as he
// rose. The test's hand puts his time out there past the wait, and the computer's choice
// to go out to him past its hold.
TEST_F(PlayerOutside, AManPushingThroughTheRopesIsLetIn) {
    constexpr int kPlayer = 1, kHisMan = 2;
    constexpr Spot kAtTheRopes{0, kFrontFloorTop}, kHisManAt{100, kFrontFloorTop + 15};
    standTheTwo("Best of Three", kPlayer, kAtTheRopes, {kHisMan, kHisManAt, kPlayer});
    pDir[kHisMan] = 1;
    pStoodOut[kPlayer] = kWaitAtTheRopes + 1;
    pGoneOutFor[kPlayer] = kGoingOutHolds;
    holdArrows({scan::Up});
    const int bound = kRopePushToCross + CrossingTicks(kAnimFrontIn) + kRestAndTurns;
    int inAt = 0;
    for (int t = 1; t <= 2 * bound && inAt == 0 && matchstate == 1; ++t) {
        const bool outside = AreaAt(wX[kPlayer], pY[kPlayer]) != ArenaArea::Ring;
        MatchFrame(false);
        ASSERT_FALSE(outside && attacksHim({{kHisMan, kHisManAt, kPlayer}}, kPlayer))
            << "attacked at the ropes, tick " << t << ": at " << SaidOf(kPlayer) << ", his man at " << SaidOf(kHisMan);
        if (standsInTheRing(kPlayer)) inAt = t;
    }
    holdArrows({});
    EXPECT_GT(inAt, 0) << "never in: at " << SaidOf(kPlayer);
    EXPECT_LE(inAt, bound);
    LeaveTheMatch();
}

namespace {

// What a player's man outside keeps at: the arrows in pressed 2 ticks in 25, or 4 on and 4
// off, wherever he stands on his feet outside; or, standing where he lands for a while,
// the arrows in until he stands in the ring, and at once the arrow out again.
enum class Keeps { Taps, Mashes, Dips };
constexpr int kTapHeld = 2, kTapEvery = 25, kMashHeld = 4;
constexpr int kDipStands = 120;

// A scene of a player's man who keeps at it: the two (the crossing his own way in too),
// what he keeps at, and whether he is let back in for the grace, not for a tap.
struct Keeping {
    TheTwo two;
    Keeps keeps;
    bool forTheGrace;
};

bool pressesOn(Keeps keeps, int t) {
    if (keeps == Keeps::Mashes) return t % (2 * kMashHeld) < kMashHeld;
    return t % kTapEvery < kTapHeld;
}

// The arrow out over the ropes a crossing out takes him over.
int arrowOut(int crossing) {
    if (crossing == kAnimFrontOut) return scan::Down;
    return crossing == kAnimLeftOut ? scan::Left : scan::Right;
}

}  // namespace

// Where falls count only in the ring, the let-back is a grace, not a pass. A player's man
// who taps the arrows in at the ropes, where two ticks in twenty-five, or four on and four
// off, never cross (the upkeep takes back half of what a push gains), is let back in for
// his first tap at most: the push counts as it gets further, not as a key is held. He is
// struck, or stands in the ring, within the wait at the ropes, the short while after that
// tap, the walk out to him, the ropes, a rest and a turn, a grab that misses him level and
// the wait for his blow, and the slowest strike. Counted by the key held, every tap let him
// back in for half a second: a tapper stood unfought for five minutes, and a One on One
// tapped from half a minute in was drawn at its time limit. One who creeps nearer a way in
// by taps, a step nearer each time, or dips into the ring and straight out again, is let
// back in for kLetBackAtMost at most from the first time, and then struck as the tapper
// is; the creeper not before (each step of his takes him nearer), the dipper, who stands
// in the ring by the computer man every time, whenever that man strikes him.
TEST_F(PlayerOutside, AManWhoKeepsAtItWithoutGettingInIsStruck) {
    // Where the crossings out leave him: at the front ropes' push, and a step past a side
    // floor's edge, facing the ring.
    constexpr Spot kFrontLanding{0, kFrontFloorTop}, kLeftLanding{-kSideFloorEdge - 1, 262},
        kRightLanding{kSideFloorEdge + 1, 262};
    const Keeping scenes[] = {
        {{"best of three: at the front ropes' landing, Up 2 ticks in 25", "Best of Three", 1, kFrontLanding,
          {2, {20, 250}, 1}, kAnimFrontOut},
         Keeps::Taps, false},
        {{"best of three: at the front ropes' landing, Up 4 on and 4 off", "Best of Three", 1, kFrontLanding,
          {2, {20, 250}, 1}, kAnimFrontOut},
         Keeps::Mashes, false},
        {{"submission: at the left floor's edge, the arrow in 2 ticks in 25", "Submission", 1, kLeftLanding,
          {2, {60, 250}, 1}, kAnimLeftOut},
         Keeps::Taps, false},
        {{"tag, team 2's legal man: at the right floor's edge, the arrow in 4 on and 4 off", "Tag Team", 4,
          kRightLanding, {2, {-60, 250}, 4}, kAnimRightOut},
         Keeps::Mashes, false},
        {{"one on one: creeping from the front floor's far left end by taps of the arrows in", "One on One", 1,
          {kFloorLeft + 10, kFloorFront - 10}, {2, {-20, 250}, 1}, kAnimFrontOut},
         Keeps::Taps, true},
        {{"best of three: dipping in and out over the front ropes", "Best of Three", 1, kFrontLanding,
          {2, {20, 250}, 1}, kAnimFrontOut},
         Keeps::Dips, true},
        {{"tag, team 1's legal man: dipping in and out over the left ropes, his partner on the apron there",
          "Tag Team", 2, kLeftLanding, {4, {60, 250}, 2}, kAnimLeftOut},
         Keeps::Dips, true},
    };
    for (const Keeping& scene : scenes) {
        const TheTwo& two = scene.two;
        SCOPED_TRACE(two.what);
        standTheTwo(two.row, two.player, two.playerAt, two.hisMan);
        const int p = two.player;
        const int letBack = scene.forTheGrace ? kLetBackAtMost : kWaitAtTheRopes + kGettingInLasts;
        const int bound = letBack + WalkTicks(two.hisMan.slot, two.hisMan.at, two.playerAt) + kRopePushToCross +
                          CrossingTicks(two.crossing) + kRestAndTurns + kGrabGivesUpAt + kWaitForHisBlow + kBigLands;
        int answeredAt = 0, landedAt = 1;
        for (int t = 1; t <= 2 * bound && answeredAt == 0 && matchstate == 1; ++t) {
            const bool outside = AreaAt(wX[p], pY[p]) != ArenaArea::Ring;
            const bool free = pDown[p] == 0 && pReady[p] == 1;
            if (outside && landedAt == 0 && free) landedAt = t;
            if (!outside) landedAt = 0;
            std::vector<int> arrows;
            if (scene.keeps != Keeps::Dips && outside && free && pressesOn(scene.keeps, t))
                arrows = fight_setup::ArrowsIn(p);
            if (scene.keeps == Keeps::Dips && outside && free && landedAt > 0 && t - landedAt >= kDipStands)
                arrows = fight_setup::ArrowsIn(p);
            if (scene.keeps == Keeps::Dips && standsInTheRing(p) && free) arrows = {arrowOut(two.crossing)};
            holdArrows(arrows);
            MatchFrame(false);
            const bool inCounts = scene.keeps != Keeps::Dips;
            if (struck(p) || (inCounts && standsInTheRing(p))) answeredAt = t;
        }
        holdArrows({});
        harmObserver = nullptr;
        EXPECT_GT(answeredAt, 0) << "left out there: at " << SaidOf(p) << ", his man at " << SaidOf(two.hisMan.slot);
        EXPECT_LE(answeredAt, bound) << "at " << SaidOf(p) << ", his man at " << SaidOf(two.hisMan.slot);
        if (scene.forTheGrace && scene.keeps != Keeps::Dips) {
            EXPECT_GE(answeredAt, kLetBackAtMost) << "struck while each tap took him nearer";
        }
        LeaveTheMatch();
    }
}

namespace {

// A player's man at a side floor's edge beside the front apron, his arrow in and the
// crossing it takes him over, and the computer man in the ring.
struct AtTheApronsEnd {
    const char* what;
    const char* row;
    Spot playerAt;
    int arrowIn;
    int crossing;
    Man hisMan;
};

}  // namespace

// A man at a side floor's edge beside the front apron, below the side ropes' push and above
// the front floor, who holds only the arrow towards the ring walks up along the apron's end
// to the side ropes and over them: he walked on the spot there for as long as he held it
// (a Best of Three, 90 seconds outside, 22 blows and never in). Where falls count only in
// the ring he is let in, and stands in it within his walk up the edge, the push, the
// crossing, a rest and a turn.
TEST_F(PlayerOutside, TheArrowInAtASideFloorsEdgeBesideTheFrontApronTakesHimIn) {
    const AtTheApronsEnd edges[] = {
        {"best of three: the left floor's edge, halfway down the apron's end", "Best of Three",
         {-kSideFloorEdge, 380}, scan::Right, kAnimLeftIn, {2, {60, 250}, 1}},
        {"one on one: the right floor's edge, at the front floor", "One on One", {kSideFloorEdge, kFrontFloorTop - 1},
         scan::Left, kAnimRightIn, {2, {-60, 250}, 1}},
    };
    constexpr int kPlayer = 1;
    for (const AtTheApronsEnd& edge : edges) {
        SCOPED_TRACE(edge.what);
        standTheTwo(edge.row, kPlayer, edge.playerAt, edge.hisMan);
        const PushZone zone = CrossingPushZone(edge.crossing);
        const int bound = WalkTicks(kPlayer, edge.playerAt, {edge.playerAt.x, zone.bottom}) + kRopePushToCross +
                          CrossingTicks(edge.crossing) + kRestAndTurns;
        int inAt = 0, attackedAt = 0;
        for (int t = 1; t <= 2 * bound && inAt == 0 && matchstate == 1; ++t) {
            const bool outside = AreaAt(wX[kPlayer], pY[kPlayer]) != ArenaArea::Ring;
            holdArrows(outside && pDown[kPlayer] == 0 ? std::vector<int>{edge.arrowIn} : std::vector<int>{});
            MatchFrame(false);
            if (outside && attackedAt == 0 && attacksHim({edge.hisMan}, kPlayer)) attackedAt = t;
            if (standsInTheRing(kPlayer)) inAt = t;
        }
        holdArrows({});
        EXPECT_EQ(attackedAt, 0) << "attacked out there: at " << SaidOf(kPlayer);
        EXPECT_GT(inAt, 0) << "never in: at " << SaidOf(kPlayer);
        EXPECT_LE(inAt, bound);
        LeaveTheMatch();
    }
}

// Where falls count only in the ring, a computer man who has gone out to a player's man
// whose wait and grace are over waits out there while the man climbs into the ring and
// straight out again, and strikes him as he comes out. Gone back in after him, he crossed
// the ropes as the man crossed out, and out again as he crossed in: a Tag Team's legal man
// dipping every two seconds went a minute and a half without a blow. The test's hand puts
// his time out there past the wait and his let-back past the grace; the computer man comes
// up the floor behind him as he climbs in.
TEST_F(PlayerOutside, AComputerManOutThereWaitsOutThereWhileTheManDipsIn) {
    constexpr int kPlayer = 1, kHisMan = 2;
    constexpr Spot kAtTheRopes{-kSideFloorEdge - 1, 262}, kHisManAt{-480, 262};
    standTheTwo("Best of Three", kPlayer, kAtTheRopes, {kHisMan, kHisManAt, kPlayer});
    pStoodOut[kPlayer] = kWaitAtTheRopes + 1;
    pLetBackFor[kPlayer] = kLetBackAtMost;
    const int dip = 2 * (kRopePushToCross + CrossingTicks(kAnimLeftIn)) + kRestAndTurns;
    const int bound = dip + kRopePushToCross + kRestAndTurns + kGrabGivesUpAt + kWaitForHisBlow + kBigLands;
    bool wentIn = false, cameOut = false;
    int struckAt = 0;
    for (int t = 1; t <= 2 * bound && struckAt == 0 && matchstate == 1; ++t) {
        const bool outside = AreaAt(wX[kPlayer], pY[kPlayer]) != ArenaArea::Ring;
        if (standsInTheRing(kPlayer)) wentIn = true;
        if (wentIn && outside && pReady[kPlayer] == 1) cameOut = true;
        std::vector<int> arrows;
        if (!wentIn && outside) arrows = {scan::Right};
        if (wentIn && !cameOut && standsInTheRing(kPlayer)) arrows = {scan::Left};
        holdArrows(arrows);
        MatchFrame(false);
        if (!cameOut) {
            ASSERT_FALSE(crossingRopes(kHisMan))
                << "he went back in after him, tick " << t << ": at " << SaidOf(kHisMan);
            ASSERT_NE(AreaAt(wX[kHisMan], pY[kHisMan]), ArenaArea::Ring) << "tick " << t;
        }
        if (cameOut && struck(kPlayer)) struckAt = t;
    }
    holdArrows({});
    harmObserver = nullptr;
    ASSERT_TRUE(wentIn) << "he never climbed in: at " << SaidOf(kPlayer);
    ASSERT_TRUE(cameOut) << "he never climbed out again: at " << SaidOf(kPlayer);
    EXPECT_GT(struckAt, 0) << "never struck: at " << SaidOf(kPlayer) << ", his man at " << SaidOf(kHisMan);
    EXPECT_LE(struckAt, bound);
    LeaveTheMatch();
}
