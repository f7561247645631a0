// A player's man who climbs a corner post and sits on top, every key let go, is knocked off
// it: scenes in a running match. He climbs from the post's foot by the keys, which let go
// as the climb starts; the computer men stand where the scene puts them. Once he has sat
// there the while he is left alone, the computer man who may fight him and stands nearest
// walks into that corner (over the ropes first from the floor), pushes at the post and
// climbs it, and his climb knocks the man on top off. The bound comes from that while, the
// walk from where the computer man stands as it runs out, the ropes he crosses, the push
// that climbs a post, the climb to the top, and a rest and a turn. Nobody who may not
// fight him climbs meanwhile, and once the man leaves the top of his own accord nobody
// climbs after him.
#include <algorithm>
#include <string>
#include <vector>

#include "anim/rope_crossing.h"
#include "anim/turnbuckles.h"
#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "match/ai/getting_free.h"
#include "match/ai/perched_man.h"
#include "match/climbing.h"
#include "match/corner_posts.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/scene_kit.h"
#include "platform/headless.h"
#include "shell/keys.h"
#include "state/anim_numbers.h"
#include "state/key_codes.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

// A post: where a man stands to climb it and the arrows that push him up it.
struct Post {
    const char* name;
    Spot foot;
    int across, deep;
    int climb;
};
const Post kBackRight{"back right", {195, 175}, scan::Right, scan::Up, kAnimUpBackRight};
const Post kBackLeft{"back left", {-195, 175}, scan::Left, scan::Up, kAnimUpBackLeft};
const Post kFrontRight{"front right", {195, 305}, scan::Right, scan::Down, kAnimUpFrontRight};
const Post kFrontLeft{"front left", {-195, 305}, scan::Left, scan::Down, kAnimUpFrontLeft};

// A computer man of the scene and where he stands.
struct Man {
    int slot;
    Spot at;
};

// The push at a post that climbs it: the counter gains one a tick net of the upkeep's.
constexpr int kPushThatClimbs = kPostPushToClimb + 1;

class PerchedManMatch : public MatchTest {
protected:
    // The list row's match as a player meets it, in the cage or not, each tag partner
    // waiting on his team's apron.
    void begin(const std::string& row, int wrestlers, int player, bool cage) {
        MatchTest::SetUp();
        optCage = cage ? 1 : 0;
        PlayersListRowToTheBell(row, wrestlers, player);
        if (teams == kTagTeams) {
            WaitOnTheApron(1, FirstApron(1));
            WaitOnTheApron(3, FirstApron(2));
        }
    }
    void TearDown() override { holdArrows(nullptr); }

    // Slot s climbs the post from its foot by the keys, let go as the climb starts (on the
    // perch the arrow down would take him down again); the climb's count as he sat down,
    // which the perch counts on.
    int climb(int s, const Post& post) {
        StandAt(s, post.foot);
        holdArrows(&post);
        for (int t = 1; t <= 200 && pAnim[s] != kAnimPerch; ++t) {
            MatchFrame(false);
            if (pAnim[s] == post.climb) holdArrows(nullptr);
        }
        holdArrows(nullptr);
        EXPECT_EQ(pAnim[s], kAnimPerch) << "he never sat on the " << post.name << " post: at " << SaidOf(s);
        return pAnimTim[s];
    }

private:
    void holdArrows(const Post* p) {
        for (int a : held_) plat::headless::holdKey(VKEY[static_cast<std::size_t>(a)], false);
        held_.clear();
        if (p == nullptr) return;
        held_ = {p->across, p->deep};
        for (int a : held_) plat::headless::holdKey(VKEY[static_cast<std::size_t>(a)], true);
    }
    std::vector<int> held_;
};

// How long a computer man who sets off now takes to knock the man on top off: the walk of
// the nearest of those who may fight him to that corner from where he stands (over the
// ropes first from the floor), the push, the climb to the top, a rest and a turn.
int goingUpBound(int player, const std::vector<Man>& men) {
    const CornerPost* post = PostPerchedOn(player);
    if (post == nullptr) return 0;
    const PostAim corner = CornerSpotOf(*post);
    int nearest = 0;
    for (const Man& m : men) {
        if (!MayFightNow(m.slot, player)) continue;
        int walk = WalkTicks(m.slot, {wX[m.slot], pY[m.slot]}, {corner.x, corner.depth});
        if (AreaAt(wX[m.slot], pY[m.slot]) != ArenaArea::Ring) walk += kRopePushToCross + CrossingTicks(kAnimFrontIn);
        nearest = nearest == 0 ? walk : std::min(nearest, walk);
    }
    return nearest + kPushThatClimbs + kKnockOffTick + kRestAndTurns;
}

// A man who stands in that corner for good keeps the computer man from the post until he
// gives it up, roams a while and comes back from wherever the roam took him, as far as
// across the ring.
int pastAManInTheCorner(int s) {
    return kStayBeforeTheRoam + kDetourTicks + WalkTicks(s, {kRingLeft, kRingBack}, {kRingRight, kRingFront});
}

// What a scene saw of the man on top: the tick he came off, and who climbed which post.
struct OnTop {
    int leftAt = 0;
    int fellTo = 0;   // his animation as he came off
    std::vector<int> climbers, anyClimbs;
    int landedInTheRing = -1;
};

bool climbingUp(int s) {
    return pAnim[s] >= kFirstAnimClimb && pAnim[s] <= kLastAnimClimb && (pAnim[s] - kAnimUpBackRight) % 2 == 0;
}

void watchThePost(OnTop& seen, int player, const Post& post, int t) {
    for (int s = 1; s <= no_plays; ++s) {
        if (s == player || pAnimTim[s] != 1 || !climbingUp(s)) continue;
        seen.anyClimbs.push_back(s);
        if (pAnim[s] == post.climb) seen.climbers.push_back(s);
    }
    if (seen.leftAt == 0 && pAnim[player] != kAnimPerch) {
        seen.leftAt = t;
        seen.fellTo = pAnim[player];
    }
    if (seen.leftAt > 0 && seen.landedInTheRing < 0 && pAnim[player] == kAnimFlyingLanding)
        seen.landedInTheRing = AreaAt(wX[player], pY[player]) == ArenaArea::Ring ? 1 : 0;
}

// Knocked off by the one man who climbed his post, a computer man who may fight him, and
// sent flying.
void expectKnockedOff(const OnTop& seen, int player) {
    ASSERT_EQ(seen.climbers.size(), 1u) << "one man climbed his post";
    const int knocker = seen.climbers.front();
    EXPECT_TRUE(pControl[knocker] == kComputerControl && MayFightNow(knocker, player))
        << "slot " << knocker << " knocked him off";
    EXPECT_TRUE(seen.fellTo == kAnimFlyingAttack || seen.fellTo == kAnimWeaponDive) << seen.fellTo;
}

}  // namespace

TEST_F(PerchedManMatch, AComputerManWhoMayFightHimClimbsThePostAndKnocksHimOff) {
    struct Scene {
        const char* what;
        const char* row;
        int wrestlers, player;
        const Post& post;
        std::vector<Man> men;   // the computer men, each standing
        bool cage;
        bool refereeInTheCorner = false;   // held there by the test's hand
    };
    const Scene scenes[] = {
        {"one on one: his man across the ring", "One on One", 2, 1, kBackRight, {{2, {-150, 280}}}, false},
        {"one on one: a front post", "One on One", 2, 1, kFrontLeft, {{2, {150, 200}}}, false},
        {"best of three: his man under the post", "Best of Three", 2, 1, kBackLeft, {{2, {-150, 185}}}, false},
        {"submission: a front post", "Submission", 2, 1, kFrontRight, {{2, {-100, 250}}}, false},
        // Team 1's legal man is slot 2, team 2's slot 4; each partner waits on his apron.
        {"tag, team 1's legal man: by the other side's corner", "Tag Team", 4, 2, kBackRight, {{4, {-100, 250}}},
         false},
        {"tag, team 1's legal man: a front post", "Tag Team", 4, 2, kFrontRight, {{4, {-100, 200}}}, false},
        // Team 1's legal man walks across to its front post before he pushes down at it:
        // down the rope line his push was one at the ropes and at his apron positions.
        {"tag, team 2's legal man: by the other side's corner", "Tag Team", 4, 4, kFrontLeft, {{2, {100, 200}}},
         false},
        {"tag, team 2's legal man: a back post", "Tag Team", 4, 4, kBackLeft, {{2, {100, 280}}}, false},
        {"street fight: his man out on the front floor", "Street Fight", 2, 1, kBackRight, {{2, {0, 460}}}, false},
        // The cage lets nobody out, and a man knocked off the top falls into the ring.
        {"one on one in the cage", "One on One", 2, 1, kBackRight, {{2, {-100, 250}}}, true},
        {"one on one in the cage: a front post", "One on One", 2, 1, kFrontLeft, {{2, {100, 200}}}, true},
        {"one on one: the referee in that corner", "One on One", 2, 1, kBackLeft, {{2, {100, 250}}}, false, true},
        // Of three men who may fight him, one goes up.
        {"four corners: the three others in the ring", "Four Corners", 4, 1, kBackRight,
         {{2, {-100, 250}}, {3, {-60, 280}}, {4, {0, 300}}}, false},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin(scene.row, scene.wrestlers, scene.player, scene.cage);
        for (const Man& m : scene.men) StandAt(m.slot, m.at);
        const int perchedAt = climb(scene.player, scene.post);
        ASSERT_EQ(pAnim[scene.player], kAnimPerch);
        for (const Man& m : scene.men) StandAt(m.slot, m.at);
        const int referee = no_wrestlers + 1;
        const PostAim corner = CornerSpotOf(*PostPerchedOn(scene.player));
        const int wait = kPerchLeftAlone - perchedAt;
        int allowed = 0;
        OnTop seen;
        for (int t = 1; matchstate == 1 && (allowed == 0 || t <= 2 * allowed) && seen.landedInTheRing < 0; ++t) {
            // The walk is measured from where the men stand once the while is over.
            if (t == wait) {
                allowed = wait + goingUpBound(scene.player, scene.men);
                if (scene.refereeInTheCorner) allowed += pastAManInTheCorner(scene.men.front().slot);
            }
            if (scene.refereeInTheCorner) StandAt(referee, {corner.x, corner.depth});
            MatchFrame(false);
            watchThePost(seen, scene.player, scene.post, t);
        }
        ASSERT_GT(seen.leftAt, 0) << "he sat there for good";
        EXPECT_LE(seen.leftAt, allowed);
        EXPECT_GE(seen.leftAt, wait) << "he was left alone up there for a while";
        expectKnockedOff(seen, scene.player);
        EXPECT_EQ(seen.landedInTheRing, scene.cage ? 1 : 0) << "he landed at " << SaidOf(scene.player);
        LeaveTheMatch();
    }
}

// While the one computer man who may fight him cannot go (he lies, or he is dazed), nobody
// goes up after the man on top: not his own partner, nor the other side's partner in the
// ring out of turn, whom the rules let fight nobody now. Once he can, he goes.
TEST_F(PerchedManMatch, NoComputerManWhoMayNotFightHimNowClimbsAfterHim) {
    enum class Kept { Lying, Dazed };
    struct Scene {
        const char* what;
        const char* row;
        int wrestlers, player;
        const Post& post;
        Man hisMan;               // the one who may fight him
        Kept kept;
        std::vector<Man> others;  // computer men in the ring who may not
    };
    const Scene scenes[] = {
        {"tag, team 1's legal man: the other side's legal man lying, the partners in the ring", "Tag Team", 4, 2,
         kBackRight, {4, {-100, 250}}, Kept::Lying, {{1, {0, 280}}, {3, {100, 250}}}},
        {"tag, team 2's legal man: the other side's legal man dazed, the partners in the ring", "Tag Team", 4, 4,
         kFrontLeft, {2, {100, 200}}, Kept::Dazed, {{1, {-100, 200}}, {3, {0, 280}}}},
        {"one on one: his man lying", "One on One", 2, 1, kBackLeft, {2, {100, 250}}, Kept::Lying, {}},
        {"one on one: his man dazed", "One on One", 2, 1, kFrontRight, {2, {-100, 250}}, Kept::Dazed, {}},
    };
    // Kept from going for as long as three whiles on the post.
    constexpr int kKept = 3 * kPerchLeftAlone;
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin(scene.row, scene.wrestlers, scene.player, false);
        StandAt(scene.hisMan.slot, scene.hisMan.at);
        for (const Man& m : scene.others) StandAt(m.slot, m.at);
        climb(scene.player, scene.post);
        ASSERT_EQ(pAnim[scene.player], kAnimPerch);
        const int hisMan = scene.hisMan.slot;
        if (scene.kept == Kept::Dazed) {
            pDazed[hisMan] = 1;
            pDazeTim[hisMan] = kKept;
        }
        OnTop seen;
        for (int t = 1; t <= kKept; ++t) {
            if (scene.kept == Kept::Lying) KeepLying(hisMan, kKept - t + 1);
            MatchFrame(false);
            watchThePost(seen, scene.player, scene.post, t);
        }
        EXPECT_EQ(seen.anyClimbs.size(), 0u) << "slot " << (seen.anyClimbs.empty() ? 0 : seen.anyClimbs.front());
        ASSERT_EQ(seen.leftAt, 0) << "he came off the top";
        // Free to go again: on his feet and clear-headed.
        int allowed = 0;
        for (int t = 1; seen.leftAt == 0 && (allowed == 0 || t <= 2 * allowed) && t <= 4 * kKept; ++t) {
            if (allowed == 0 && pDown[hisMan] == 0 && pDazed[hisMan] == 0 && pReady[hisMan] == 1)
                allowed = t + goingUpBound(scene.player, {scene.hisMan});
            MatchFrame(false);
            watchThePost(seen, scene.player, scene.post, kKept + t);
        }
        ASSERT_GT(allowed, 0) << "he never stood free again";
        ASSERT_GT(seen.leftAt, 0) << "he sat there for good";
        EXPECT_LE(seen.leftAt - kKept, allowed);
        expectKnockedOff(seen, scene.player);
        LeaveTheMatch();
    }
}

// The man on top leaves it of his own accord just as the computer man pushes at the post
// below him: the climb is given up then and there, the push he had begun climbs nothing,
// and a man who climbed down beside him is fought where he stands.
TEST_F(PerchedManMatch, OnceTheManLeavesTheTopNobodyClimbsAfterHim) {
    struct Scene {
        const char* what;
        int key;
        bool attackedBelow;
    };
    const Scene scenes[] = {
        {"he flies off", scan::A, false},
        {"he climbs down", scan::Down, true},
    };
    constexpr int kPlayer = 1, kHisMan = 2;
    constexpr int kClimbDown = 65;   // the climb down's ticks, the top to the mat
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin("One on One", 2, kPlayer, false);
        StandAt(kHisMan, {-100, 250});
        climb(kPlayer, kBackRight);
        const int wait = kPerchLeftAlone - pAnimTim[kPlayer];
        const int allowed = wait + goingUpBound(kPlayer, {{kHisMan, {-100, 250}}});
        bool pushing = false;
        for (int t = 1; t <= allowed && !pushing; ++t) {
            MatchFrame(false);
            pushing = pClimbAim[kHisMan] == kClimbToKnockOff && pTBFriction[kHisMan] > 0;
        }
        ASSERT_TRUE(pushing) << "he never pushed at the post: at " << SaidOf(kHisMan);
        ASSERT_EQ(pAnim[kPlayer], kAnimPerch);
        const int key = VKEY[static_cast<std::size_t>(scene.key)];
        plat::headless::holdKey(key, true);
        MatchFrame(false);
        plat::headless::holdKey(key, false);
        ASSERT_NE(pAnim[kPlayer], kAnimPerch) << "he stayed on top";
        OnTop seen;
        bool attacked = false;
        for (int t = 1; t <= kClimbDown + kRestAndTurns; ++t) {
            MatchFrame(false);
            watchThePost(seen, kPlayer, kBackRight, t);
            EXPECT_NE(pClimbAim[kHisMan], kClimbToKnockOff) << "on tick " << t;
            attacked = attacked || (InReach(kHisMan, kPlayer) && Attacks(kHisMan));
        }
        EXPECT_EQ(seen.anyClimbs.size(), 0u) << "a post was climbed";
        if (scene.attackedBelow) {
            EXPECT_TRUE(attacked) << "at " << SaidOf(kHisMan) << ", he at " << SaidOf(kPlayer);
        }
        LeaveTheMatch();
    }
}
