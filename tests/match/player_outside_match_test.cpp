// A player's man who stays out of the ring meets a fight, whatever the match: scenes in a
// running match, each played until a computer man in his reach attacks. He stands on a
// floor (the keyboard's, no key held) while the computer men stand in the ring; in a
// match of three or four they fight each other there, in a tag match each partner waits
// on his team's apron. The bound comes from the wait at the ropes, the walk out to him at
// the nearest computer man's step, the ropes he crosses, a rest and a turn, and the
// slowest standing strike from its start to its blow.
#include <algorithm>
#include <string>
#include <vector>

#include "anim/apron_positions.h"
#include "anim/rope_crossing.h"
#include "anim/strikes.h"
#include "combat/ring_zones.h"
#include "frontend/match_presets.h"
#include "match/ai/man_outside.h"
#include "match/climbing.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/scene_kit.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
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

bool crossingRopes(int s) { return pAnim[s] >= kAnimFrontIn && pAnim[s] <= kAnimLeftOut; }

class PlayerOutside : public MatchTest {
protected:
    // The list row's match with its own rules, the computer at its hardest, one referee,
    // no props, to its bell (a tag match with TagCard's sides), the player's slot on the
    // keyboard. The partners' first seconds in the ring are over.
    void begin(const std::string& row, int wrestlers, int player) {
        MatchTest::SetUp();
        const int r = MatchRowNamed(row);
        ASSERT_GE(r, 0) << row;
        ASSERT_TRUE(ApplyMatchPreset(kMatchList[r].preset));
        if (teams == kTagTeams) TagCard();
        else Card(wrestlers, 1);
        no_items = no_weaps = optItems = optWeaps = 0;
        timelim = 0;
        optDifficulty = 4;
        pControl[player] = kKeyboardControl;
        SetUpToTheBell();
        for (int s = 1; s <= no_plays; ++s) {
            Disarm(s);
            pChaosTim[s] = 0;
        }
    }
};

// A computer man attacks the player's man, in his reach.
bool attacksHim(const std::vector<Man>& men, int player) {
    return std::any_of(men.begin(), men.end(), [player](const Man& m) { return InReach(m.slot, player) && Attacks(m.slot); });
}

}  // namespace

TEST_F(PlayerOutside, AComputerManWhoMayFightHimComesOutToHim) {
    struct Scene {
        const char* what;
        const char* row;
        int wrestlers;
        int player;
        Spot playerAt;
        std::vector<Man> inTheRing;   // the computer men
        int crossing;                 // the crossing out to him
    };
    constexpr Spot kLeftFloor{-450, 262}, kRightFloor{450, 290};
    const Scene scenes[] = {
        // Team 1's legal man is slot 2; his partner, slot 1, waits on the apron beside the
        // way out to him. Only the other side's legal man, slot 4, may go for him.
        {"tag: on his own corner's side floor, his partner on the apron there", "Tag Team", 4, 2, kLeftFloor,
         {{4, {60, 250}, 2}}, kAnimLeftOut},
        {"tag: on the other side's floor", "Tag Team", 4, 2, kRightFloor, {{4, {-60, 250}, 2}}, kAnimRightOut},
        {"free for all: the two others fight each other in the ring", "Free for All", 3, 1, kLeftFloor,
         {{2, {40, 240}, 3}, {3, {70, 240}, 2}}, kAnimLeftOut},
        {"four corners: the three others fight each other in the ring", "Four Corners", 4, 1, kRightFloor,
         {{2, {-60, 240}, 3}, {3, {-30, 240}, 4}, {4, {-45, 260}, 2}}, kAnimRightOut},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin(scene.row, scene.wrestlers, scene.player);
        if (teams == kTagTeams) {
            WaitOnTheApron(1, FirstApron(1));
            WaitOnTheApron(3, FirstApron(2));
        }
        StandAt(scene.player, scene.playerAt);
        int nearestWalk = 0;
        for (const Man& m : scene.inTheRing) {
            StandAt(m.slot, m.at);
            pFoc[m.slot] = m.focus;
            pWalkAtt[m.slot] = kWalkCloseIn;
            const int walk = WalkTicks(m.slot, m.at, scene.playerAt);
            nearestWalk = nearestWalk == 0 ? walk : std::min(nearestWalk, walk);
        }
        const int allowed = kWaitAtTheRopes + nearestWalk + kRopePushToCross + CrossingTicks(scene.crossing) +
                            kRestAndTurns + kBigLands;
        std::vector<int> crossings(kSlotEntries, 0);
        std::vector<bool> crossing(kSlotEntries, false);
        int foughtAt = 0;
        for (int t = 1; t <= 4 * allowed && foughtAt == 0 && matchstate == 1; ++t) {
            MatchFrame(false);
            for (const Man& m : scene.inTheRing) {
                if (crossingRopes(m.slot) && !crossing[m.slot]) ++crossings[m.slot];
                crossing[m.slot] = crossingRopes(m.slot);
            }
            if (attacksHim(scene.inTheRing, scene.player)) foughtAt = t;
        }
        EXPECT_GT(foughtAt, 0) << "nobody came to him: the player at " << SaidOf(scene.player);
        EXPECT_LE(foughtAt, allowed);
        // Out over the ropes once, and never back in before he attacks.
        for (const Man& m : scene.inTheRing)
            EXPECT_LE(crossings[m.slot], 1) << "slot " << m.slot << " crossed the ropes to and fro";
        LeaveTheMatch();
    }
}

// Once out with him, a computer man who knocks him down stays out there while he lies,
// and goes to him where he landed: his wait at the ropes was over, and going back in to
// wait again would leave the player alone on the floor the moment he rose.
TEST_F(PlayerOutside, TheComputerManStaysOutWithThePlayersManLyingThere) {
    constexpr int kPlayer = 1, kHisMan = 2;
    constexpr Spot kOnTheFloor{-400, 290}, kInTheRing{60, 250};
    // Thrown further out, beyond the reach of a blow.
    constexpr float kThrown = 120;
    begin("One on One", 2, kPlayer);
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
    // Down for as long as it takes the computer man to walk back into the ring twice over,
    // the test's hand keeping him there.
    const int backIn = WalkTicks(kHisMan, {wX[kHisMan], pY[kHisMan]}, {kRingLeft + 20, pY[kHisMan]}) +
                       kRopePushToCross + CrossingTicks(kAnimLeftIn);
    for (int t = 1; t <= 2 * backIn; ++t) {
        KeepLying(kPlayer, 2 * backIn);
        MatchFrame(false);
        ASSERT_NE(AreaAt(wX[kHisMan], pY[kHisMan]), ArenaArea::Ring) << "back in the ring on tick " << t;
        ASSERT_FALSE(crossingRopes(kHisMan)) << "on his way back in on tick " << t;
    }
    EXPECT_TRUE(InReach(kHisMan, kPlayer)) << "he left him: at " << SaidOf(kHisMan) << ", the player at "
                                           << SaidOf(kPlayer);
    LeaveTheMatch();
}
