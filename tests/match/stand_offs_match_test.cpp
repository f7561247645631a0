// Every fight comes to blows: the places where two computer wrestlers used to stop for
// good, each a small scene in a running match, played until the two fight. A man inside
// an idle referee's box in a corner, where every step into the ring led through the
// referee's middle, while his opponent waited for him; two men on one line, the box of one
// cut at the front rope so that he stood content out of reach; two men a few layers apart
// at one x, both facing the same way, turning past each other tick after tick; a man set
// on climbing a post with the referee in his way while his opponent lay beside him; a man
// on the floor with the referee standing between him and his man, in the referee's band
// of depth, at the floor's edge below the ropes where he cannot step out of it, or on the
// aisle from backstage, where the short way out of it lies behind the backstage wall; a
// man at the side floor's edge just below a wooden table lying across that edge. Each
// must come to the fight within the time his walking speed allows for the way (round the
// table's open end and back where one lies in it), the stuck rule's wait and a rest. And
// a kept Best of Three, which has no time limit, ends.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "match/ai/computer_control.h"
#include "match/ai/computer_step_out.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "match/scripted_run.h"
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
#include "state/weapons.h"

namespace {

constexpr int kMan = 1, kOpponent = 2, kReferee = 3;
// A wrestler keeps the box he has in attitude 0; a referee in a match with weapons holds
// in 9, every re-roll of his.
constexpr int kCloseIn = 2, kKeepTheBox = 0, kRefereeHolds = 9;
constexpr float kLayerReach = 10;
// The stuck counter gains two in each of the two ring-zone checks of a tick and loses one
// in the upkeep.
constexpr int kStuckGainPerTick = 2 * 2 - 1;
constexpr int kRestAndTurns = 60;   // the walk's rest in its box and a turn's hold-off
constexpr int kWoodenTable = 1;

struct Spot {
    float x, depth;
};

std::string said(const Spot& s) {
    return "(" + std::to_string(static_cast<int>(s.x)) + ", " + std::to_string(static_cast<int>(s.depth)) + ")";
}

// The second wrestler of the roster brings a weapon to the ring; these men fight with
// their hands, as the men of those matches did by then.
void disarm(int s) {
    if (pHolding[s] > 0) weapCarrier[pHolding[s]] = 0;
    pHolding[s] = pCarrying[s] = 0;
    no_weaps = 0;
}

void standAt(int s, const Spot& at) {
    wX[s] = pOldX[s] = pInitX[s] = at.x;
    pY[s] = pOldY[s] = pInitY[s] = at.depth;
    pZ[s] = static_cast<int>(at.depth);
    const ArenaArea area = AreaAt(at.x, at.depth);
    pInside[s] = area == ArenaArea::Ring ? 1 : 0;
    SetAreaLimits(s, area);
    pAnim[s] = kAnimStanding;
    pAnimTim[s] = 0;
    pReady[s] = 1;
    pDown[s] = 0;
    pNowhere[s] = 0;
    pSatisfied[s] = 0;
}

// Where a slot holds: his box round the spot he was given.
void holdAround(int s, const Spot& at, int attitude) {
    pWalkAtt[s] = attitude;
    wTX1[s] = at.x - 5;
    wTX2[s] = at.x + 5;
    pTY1[s] = at.depth - 5;
    pTY2[s] = at.depth + 5;
}

struct Scene {
    const char* what;
    Spot man, opponent, referee;
    int manDir = 0, opponentDir = 0;   // 0 faces +x, 1 faces -x
    bool opponentHolds = false;        // he stays where he is, content with his box
    bool opponentDown = false;         // he lies there for good, health gone
    bool climb = false;                // the man is set on a corner post
    int rules = 1;                     // falls count only in the ring; 0: anywhere
    bool table = false;                // a wooden table lies at tableAt, the only item
    Spot tableAt{};
};

// The scene's table is the only item: none of the match's own lies in the way or out of it.
void layTheTable(const Scene& s) {
    if (!s.table) return;
    no_items = 1;
    iType[1] = kWoodenTable;
    iState[1] = iFrame[1] = iCarrier[1] = iDir[1] = 0;
    iX[1] = s.tableAt.x;
    iY[1] = s.tableAt.depth;
    iZ[1] = static_cast<int>(s.tableAt.depth);
}

// The way round a table in his way: out to the end of its box beyond him and back.
float roundTheTable(const Scene& s) {
    if (!s.table) return 0;
    return 2 * std::fabs(s.tableAt.x + static_cast<float>(iWidth[kWoodenTable]) - s.man.x);
}

const Scene* g_scene = nullptr;

// The referee holds where he was put, as every re-roll leaves him in a match with
// weapons; the opponent holds or lies as the scene says. A new focus or attitude drawn
// now and then would move them: each tick puts them back to holding.
void keepTheScene() {
    holdAround(kReferee, g_scene->referee, kRefereeHolds);
    if (g_scene->opponentHolds) holdAround(kOpponent, g_scene->opponent, kKeepTheBox);
    if (g_scene->opponentDown) {
        pAnim[kOpponent] = kAnimLying;
        pReady[kOpponent] = 0;
        pDown[kOpponent] = 1;
        pDT[kOpponent] = 100000;
        pStatue[kOpponent] = 0;
        pFoc[kMan] = kOpponent;
    }
}

bool inReach() {
    return std::fabs(wX[kMan] - wX[kOpponent]) < static_cast<float>(cpuAware) &&
           std::abs(pZ[kMan] - pZ[kOpponent]) < kLayerReach;
}

// A blow (a stomp and a swing among them), a grapple or a pin; not a taunt.
bool attacks(int s) {
    const int a = pAnim[s];
    return (a >= kAnimPunch && a <= kAnimChairShot) || a == kAnimGrab || a == kAnimReachDown || a == kAnimPinning;
}

// A blow, a grapple, a stomp or a pin begun by either man while the two are in reach.
bool fighting() { return inReach() && (attacks(kMan) || (!g_scene->opponentDown && attacks(kOpponent))); }

// The man's walk to his opponent, x at his speed and depth at half of it, the wait before
// the stuck rule sends him round and the rest.
int ticksAllowed(const Scene& s, float speed) {
    const float walk =
        (std::fabs(s.opponent.x - s.man.x) + roundTheTable(s) + 2 * std::fabs(s.opponent.depth - s.man.depth)) / speed;
    return static_cast<int>(std::ceil(walk)) + kStuckLimit / kStuckGainPerTick + 1 + kRestAndTurns;
}

class StandOffs : public MatchTest {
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

TEST_F(StandOffs, TwoMenWhoStoodApartComeToBlowsWithinTheirWalk) {
    const Scene scenes[] = {
        {.what = "in the referee's box in the back right corner, his man waiting",
         .man = {195, 170}, .opponent = {100, 200}, .referee = {171, 174}, .manDir = 1, .opponentHolds = true},
        {.what = "in the referee's box at the front rope, his man 10 layers above",
         .man = {-185, 300}, .opponent = {-189, 310}, .referee = {-171, 306}, .manDir = 1, .opponentDir = 1},
        {.what = "10 layers apart on one line, the other holding",
         .man = {-100, 300}, .opponent = {-100, 310}, .referee = {100, 200}, .opponentDir = 1, .opponentHolds = true},
        {.what = "a few layers apart at one x, both facing the same way",
         .man = {20, 307}, .opponent = {20.1f, 300}, .referee = {-100, 200}, .manDir = 1, .opponentDir = 1},
        {.what = "set on a post with the referee in the way, his man lying beside him",
         .man = {-113, 177}, .opponent = {-40, 177}, .referee = {-150, 180}, .manDir = 1, .opponentDir = 1,
         .opponentDown = true, .climb = true},
        {.what = "behind the referee who stands over his man on the floor",
         .man = {-51, 439}, .opponent = {-6, 439}, .referee = {-24, 442.6f}, .opponentDown = true, .rules = 0},
        {.what = "at the floor's edge below the ropes, the referee beside him, his man in the ring",
         .man = {212, 415}, .opponent = {121, 270}, .referee = {187, 420.5f}, .manDir = 1, .opponentHolds = true,
         .rules = 0},
        {.what = "on the aisle from backstage, the referee in his way, the backstage wall above them both",
         .man = {-587.3f, 200.9f}, .opponent = {-150, 200}, .referee = {-560.6f, 205}, .opponentDir = 1,
         .opponentHolds = true},
        {.what = "at the right floor's edge just below a wooden table lying across it, his man in the ring",
         .man = {316, 407}, .opponent = {160, 304}, .referee = {-100, 200}, .manDir = 1, .opponentHolds = true,
         .table = true, .tableAt = {359.4f, 401.6f}},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.what);
        begin(scene);
        g_scene = &scene;
        standAt(kMan, scene.man);
        standAt(kOpponent, scene.opponent);
        standAt(kReferee, scene.referee);
        for (int s : {kMan, kOpponent}) disarm(s);
        layTheTable(scene);
        pDir[kMan] = scene.manDir;
        pDir[kOpponent] = scene.opponentDir;
        pFoc[kMan] = kOpponent;
        pFoc[kOpponent] = kMan;
        pWalkAtt[kMan] = kCloseIn;
        if (!scene.opponentHolds) pWalkAtt[kOpponent] = kCloseIn;
        pClimbAim[kMan] = scene.climb ? 1 : 0;
        keepTheScene();
        matchTickObserver = keepTheScene;
        StallWatchStart();
        const int allowed = ticksAllowed(scene, pSpeed[kMan]);
        int foughtAt = 0;
        for (int t = 1; t <= 2 * allowed && foughtAt == 0; ++t) {
            MatchFrame(false);
            StallWatchTick(t);
            if (fighting()) foughtAt = t;
        }
        StallWatchEnd();
        EXPECT_GT(foughtAt, 0) << "they never fought: the man stands at " << said({wX[kMan], pY[kMan]})
                               << ", his opponent at " << said({wX[kOpponent], pY[kOpponent]});
        EXPECT_LE(foughtAt, allowed) << "speed " << pSpeed[kMan];
        EXPECT_TRUE(Stalls().empty()) << Stalls().size() << " stalls, the first "
                                      << (Stalls().empty() ? "" : StallName(Stalls().front().kind));
        end();
    }
}

// A man at the ropes pressing out through them, with a standing man across his other way,
// means to cross: his push is counted towards the crossing only while he keeps it, and
// sent round the other man he gave it up, walked back in, and came to the ropes again.
// Pressing only into the other man he is still sent round.
TEST_F(StandOffs, APushThroughTheRopesIsKeptWhereAManStandsAcrossTheOtherWay) {
    struct Press {
        const char* what;
        Spot man, referee;
        bool left, right, up;
        bool kept;   // every press stands as it was
    } const presses[] = {
        {"out through the right rope, up into the referee", {200, 243}, {189, 236.7f}, false, true, true, true},
        {"out through the left rope, up into the referee", {-200, 243}, {-189, 236.7f}, true, false, true, true},
        {"only up into the referee at the right rope", {200, 243}, {189, 236.7f}, false, false, true, false},
        {"only up into the referee in the ring", {100, 243}, {89, 236.7f}, false, false, true, false},
    };
    const Scene quiet{.what = "", .man = {}, .opponent = {0, 200}, .referee = {}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        begin(quiet);
        standAt(kMan, p.man);
        standAt(kOpponent, quiet.opponent);
        standAt(kReferee, p.referee);
        pFoc[kMan] = kOpponent;
        cLeft[kMan] = p.left ? 1 : 0;
        cRight[kMan] = p.right ? 1 : 0;
        cUp[kMan] = p.up ? 1 : 0;
        cDown[kMan] = 0;
        cLeftTim[kMan] = cRightTim[kMan] = cUpTim[kMan] = cDownTim[kMan] = 0;
        StepOutOrRound(kMan);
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
