// The computer's way out of a blocked step (way_out.h), one blocked scene in a running
// match for each of its ways out, played until the man comes to blows with his opponent.
// Each row is named after the way out that frees him; without it he walks on the spot
// until his stay runs out and he gives his target up (getting_free.h), which the row's
// bound does not leave time for (but for the row of the target given up itself). A
// referee in the way may be gone round or step aside, whichever comes first; some scenes
// need no way out at all, and stay as the places where men once stood still. The bound is
// his walk at the walk's own step, a crossing of the ropes where he crosses them, the
// stuck counter's wait for his way out (or the stay's, for the target given up), and a
// rest and a turn.
// Then the pushes through the ropes that a way out must leave alone, and a kept Best of
// Three, which has no time limit, ending.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "combat/referee_calls.h"
#include "anim/rope_crossing.h"
#include "combat/ring_zones.h"
#include "match/ai/getting_free.h"
#include "match/ai/way_out.h"
#include "match/climbing.h"
#include "match/keyboard_player.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "match/scene_kit.h"
#include "match/scripted_run.h"
#include "match/walk_step.h"
#include "shell/game.h"
#include "stall_watch.h"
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

constexpr int kMan = 1, kOpponent = 2, kReferee = 3;
// A referee in a match with weapons holds in the weapons' attitude, every re-roll of his.
constexpr int kRefereeHolds = kWalkForAWeapon;
constexpr int kWoodenTable = 1, kRailing = 6;

// How long the man is stuck before his way out: a few steps, or long.
enum class Wait { FewSteps, Long };

struct Scene {
    const char* what;
    Spot man, opponent, referee;
    Wait wait = Wait::FewSteps;
    int manDir = 0, opponentDir = 0;   // 0 faces +x, 1 faces -x
    bool opponentHolds = false;        // he stays where he is, content with his box
    bool opponentDown = false;         // he lies there for good, health gone
    bool climb = false;                // the man is set on a corner post
    int rules = 1;                     // falls count only in the ring; 0: anywhere
    bool table = false;                // a wooden table lies at tableAt
    Spot tableAt{};
    bool railings = false;             // two railings lie side by side, the first at railingAt
    Spot railingAt{};
    float railingsOverlap = 0;         // the second lies this far over the first's end: one wall
    bool player = false;               // the man is a player's, at the keyboard
    int crossing = 0;                  // the ropes he crosses on his way, or none
};

// The scene's items are the only ones: none of the match's own lies in the way or out of it.
void layTheItems(const Scene& s) {
    no_items = 0;
    if (s.table) LayItem(++no_items, kWoodenTable, s.tableAt);
    if (!s.railings) return;
    LayItem(++no_items, kRailing, s.railingAt);
    const float length = 2.0f * static_cast<float>(iWidth[kRailing]) - s.railingsOverlap;
    LayItem(++no_items, kRailing, {s.railingAt.x + length, s.railingAt.depth});
}

// The way round a table in his way: out to the end of its box beyond him and back.
float roundTheTable(const Scene& s) {
    if (!s.table) return 0;
    return 2 * std::fabs(s.tableAt.x + static_cast<float>(iWidth[kWoodenTable]) - s.man.x);
}

// The way round two overlapping railings: out to the first one's far end and back.
float roundTheRailings(const Scene& s) {
    if (s.railingsOverlap <= 0) return 0;
    return 2 * std::fabs(s.railingAt.x - static_cast<float>(iWidth[kRailing]) - s.man.x);
}

const Scene* g_scene = nullptr;

// The referee holds where he was put, as every re-roll leaves him in a match with
// weapons; the opponent holds or lies as the scene says; the man closes in on him. A new
// focus or attitude drawn now and then would move them or content the man where he
// stands: each tick puts them back.
void keepTheScene() {
    if (pWalkAtt[kMan] != kWalkStrikingRange) pWalkAtt[kMan] = kWalkCloseIn;
    HoldAround(kReferee, g_scene->referee, kRefereeHolds);
    if (g_scene->opponentHolds) HoldAround(kOpponent, g_scene->opponent, kWalkKeepTheBox);
    if (g_scene->opponentDown) {
        KeepLying(kOpponent, 100000);
        pStatue[kOpponent] = 0;
        pFoc[kMan] = kOpponent;
    }
}

// A blow, a grapple, a stomp or a pin begun by the blocked man while the two are in reach.
bool fighting() { return InReach(kMan, kOpponent) && Attacks(kMan); }

// The man's walk to his opponent at the walk's own step, the wait before his way out and
// the rest.
int ticksAllowed(const Scene& s) {
    const WalkStep step = WalkStepOf(kMan);
    const float walk = (std::fabs(s.opponent.x - s.man.x) + roundTheTable(s) + roundTheRailings(s)) / step.x +
                       std::fabs(s.opponent.depth - s.man.depth) / step.depth;
    const int stuck = s.wait == Wait::Long ? kStayBeforeTheRoam : kStuckForAFewSteps / kStuckGainPerTick;
    const int ropes = s.crossing != 0 ? kRopePushToCross + CrossingTicks(s.crossing) : 0;
    return static_cast<int>(std::ceil(walk)) + ropes + stuck + 1 + kRestAndTurns;
}

class BlockedScenes : public MatchTest {
protected:
    void begin(const Scene& scene) {
        MatchTest::SetUp();
        rules = scene.rules;
        pins = 1;
        subs = kos = injs = bleeds = 0;
        optDifficulty = 4;   // in reach and facing, the computer strikes at once
        SetUpMatch();
        while (matchstate == 0) MatchFrame(false);
    }
    static void end() {
        matchTickObserver = nullptr;
        go = -1;
        LeaveMatch();
    }
};

}  // namespace

KeyboardPlayer* g_player = nullptr;

// The scene held as it is, and the player's keys for the next tick.
void keepTheSceneAndPlay() {
    keepTheScene();
    if (g_player != nullptr) g_player->Play();
}

TEST_F(BlockedScenes, EachWayOutBringsItsBlockedManToHisFightWithinHisWalk) {
    const Scene scenes[] = {
        {.what = "the turn steps on first: a few layers apart at one x, both facing the same way",
         .man = {20, 307}, .opponent = {20.1f, 300}, .referee = {-100, 200}, .manDir = 1, .opponentDir = 1},
        {.what = "out of a man's box the short way: in the referee's box, his man beyond the referee",
         .man = {10, 242}, .opponent = {-100, 242}, .referee = {0, 240}, .manDir = 1, .opponentHolds = true},
        {.what = "the other man steps aside: in the referee's box in the back right corner, his man waiting",
         .man = {195, 170}, .opponent = {100, 200}, .referee = {178, 174}, .manDir = 1, .opponentHolds = true},
        {.what = "the referee steps aside: a player walking at his man through the referee",
         .man = {-100, 240}, .opponent = {60, 240}, .referee = {-20, 240}, .opponentDir = 1, .opponentHolds = true,
         .player = true},
        {.what = "a referee in the way: beside him in the back right corner, the referee holding",
         .man = {195, 170}, .opponent = {100, 200}, .referee = {166, 171}, .manDir = 1, .opponentHolds = true},
        {.what = "a referee in the way: behind the referee who stands over his man on the floor",
         .man = {-51, 439}, .opponent = {-6, 439}, .referee = {-24, 442.6f}, .opponentDown = true, .rules = 0},
        {.what = "round a man: at the floor's edge below the ropes, the referee beside him, his man in the ring",
         .man = {212, 415}, .opponent = {121, 270}, .referee = {187, 420.5f}, .manDir = 1, .opponentHolds = true,
         .rules = 0, .crossing = kAnimFrontIn},
        {.what = "a referee in the way: on the aisle from backstage, the backstage wall above them both",
         .man = {-587.3f, 200.9f}, .opponent = {-150, 200}, .referee = {-560.6f, 205}, .opponentDir = 1,
         .opponentHolds = true, .crossing = kAnimLeftIn},
        {.what = "round a lying item: at the right floor's edge just below a wooden table lying across it",
         .man = {316, 407}, .opponent = {160, 304}, .referee = {-100, 200}, .manDir = 1, .opponentHolds = true,
         .table = true, .tableAt = {359.4f, 401.6f}, .crossing = kAnimRightIn},
        {.what = "round a wall of items: below two railings lying one over the other's end, his man above them",
         .man = {604.3f, 190.1f}, .opponent = {604.6f, 176.7f}, .referee = {-100, 200}, .opponentDir = 1,
         .opponentHolds = true, .rules = 0, .railings = true, .railingAt = {550, 185}, .railingsOverlap = 6},
        {.what = "the half of a step that goes: below the notch where two railings meet",
         .man = {-1, 470}, .opponent = {150, 440}, .referee = {-100, 200}, .opponentDir = 1, .opponentHolds = true,
         .rules = 0, .railings = true, .railingAt = {-53, 465}},
        {.what = "the target given up: set on a post with a table lying in the way, his man lying beside him",
         .man = {-60, 177}, .opponent = {0, 177}, .referee = {100, 250}, .wait = Wait::Long, .manDir = 1,
         .opponentDir = 1, .opponentDown = true, .climb = true, .table = true, .tableAt = {-150, 178}},
        {.what = "no way out needed: in the referee's box at the front rope, his man 10 layers above",
         .man = {-185, 300}, .opponent = {-189, 310}, .referee = {-171, 306}, .manDir = 1, .opponentDir = 1},
        {.what = "no way out needed: 10 layers apart on one line, the other holding",
         .man = {-100, 300}, .opponent = {-100, 310}, .referee = {100, 200}, .opponentDir = 1, .opponentHolds = true},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin(scene);
        g_scene = &scene;
        StandAt(kMan, scene.man);
        StandAt(kOpponent, scene.opponent);
        StandAt(kReferee, scene.referee);
        for (int s : {kMan, kOpponent}) Disarm(s);
        layTheItems(scene);
        pDir[kMan] = scene.manDir;
        pDir[kOpponent] = scene.opponentDir;
        pFoc[kMan] = kOpponent;
        pFoc[kOpponent] = kMan;
        pWalkAtt[kMan] = kWalkCloseIn;
        if (!scene.opponentHolds) pWalkAtt[kOpponent] = kWalkCloseIn;
        pClimbAim[kMan] = scene.climb ? 1 : 0;
        KeyboardPlayer player(kMan, kOpponent);
        if (scene.player) {
            pControl[kMan] = kKeyboardControl;
            g_player = &player;
            player.Play();
        }
        keepTheScene();
        matchTickObserver = keepTheSceneAndPlay;
        StallWatchStart();
        const int allowed = ticksAllowed(scene);
        int foughtAt = 0;
        for (int t = 1; t <= 2 * allowed && foughtAt == 0; ++t) {
            MatchFrame(false);
            StallWatchTick(t);
            if (fighting()) foughtAt = t;
        }
        StallWatchEnd();
        player.LetGo();
        g_player = nullptr;
        EXPECT_GT(foughtAt, 0) << "they never fought: the man stands at " << Said({wX[kMan], pY[kMan]})
                               << ", his opponent at " << Said({wX[kOpponent], pY[kOpponent]});
        EXPECT_LE(foughtAt, allowed) << "speed " << pSpeed[kMan];
        EXPECT_TRUE(Stalls().empty()) << Stalls().size() << " stalls, the first "
                                      << (Stalls().empty() ? "" : StallName(Stalls().front().kind));
        end();
    }
}

// A man at the ropes pressing out through them, with a standing man across his other way,
// means to cross: his push is counted towards the crossing only while he keeps it, and
// sent round the other man he gave it up, walked back in, and came to the ropes again.
// A fraction of a step short of the rope, his step cut short there, he is at the ropes
// all the same: sent round from there, he never stood at them. Pressing only into the
// other man he is still sent round.
TEST_F(BlockedScenes, APushThroughTheRopesIsKeptWhereAManStandsAcrossTheOtherWay) {
    struct Press {
        const char* what;
        Spot man, referee;
        bool left, right, up;
        bool kept;   // every press stands as it was
    } const presses[] = {
        {"out through the right rope, up into the referee", {200, 243}, {189, 236.7f}, false, true, true, true},
        {"out through the left rope, up into the referee", {-200, 243}, {-189, 236.7f}, true, false, true, true},
        {"out towards the right rope from a fraction short of it, up into the referee", {199.9f, 243},
         {189, 236.7f}, false, true, true, true},
        {"out towards the left rope from a fraction short of it, up into the referee", {-199.9f, 243},
         {-189, 236.7f}, true, false, true, true},
        {"only up into the referee at the right rope", {200, 243}, {189, 236.7f}, false, false, true, false},
        {"only up into the referee in the ring", {100, 243}, {89, 236.7f}, false, false, true, false},
    };
    const Scene quiet{.what = "", .man = {}, .opponent = {0, 200}, .referee = {}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        begin(quiet);
        StandAt(kMan, p.man);
        StandAt(kOpponent, quiet.opponent);
        StandAt(kReferee, p.referee);
        pFoc[kMan] = kOpponent;
        cLeft[kMan] = p.left ? 1 : 0;
        cRight[kMan] = p.right ? 1 : 0;
        cUp[kMan] = p.up ? 1 : 0;
        cDown[kMan] = 0;
        cLeftTim[kMan] = cRightTim[kMan] = cUpTim[kMan] = cDownTim[kMan] = 0;
        WayOut(kMan);
        const bool kept = cLeft[kMan] == (p.left ? 1 : 0) && cRight[kMan] == (p.right ? 1 : 0) &&
                          cUp[kMan] == (p.up ? 1 : 0) && cDown[kMan] == 0;
        EXPECT_EQ(kept, p.kept) << "presses left " << cLeft[kMan] << ", right " << cRight[kMan] << ", up "
                                << cUp[kMan] << ", down " << cDown[kMan];
        end();
    }
}

// A Best of Three has no time limit: only two falls end it. The kept one, from the
// set-up screens, once stood still for good with one man inside the idle referee's box at
// the front rope and the other ten layers above him.
TEST_F(MatchTest, TheKeptBestOfThreeEndsWithTwoFalls) {
    testing_support::TempFolder folder;
    const std::string kept = "best_of_three_to_the_end";
    const ScriptedRun run = PlayScript(folder, MatchScript(kept), KeptSeed(kept), Drawing::OnlyShots, true);
    ASSERT_EQ(run.exitCode, 0);
    std::ifstream trace(run.folder + "trace.csv");
    std::string line;
    std::getline(trace, line);   // the heading
    int scored = 0;
    while (std::getline(trace, line)) {
        std::istringstream fields(line);
        long long tick = 0;
        int slot = 0, anim = 0, animTime = 0;
        char comma = 0;
        if (fields >> tick >> comma >> slot >> comma >> anim >> comma >> animTime)
            scored += anim == kAnimRefDecision && animTime == kDecisionScores ? 1 : 0;
    }
    EXPECT_GE(scored, 2) << "the referee's decisions that scored";
}
