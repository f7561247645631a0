// Off the top rope in a running match on the headless platform: the player at the keyboard
// pushes into the back right corner, climbs it, turns on the perch and splashes his
// downed opponent; then, put by the front left corner, he climbs that one and flies at
// his opponent standing in the ring. The opponent is a pad player nobody touches, whom
// the test holds down on the mat for the first dive and stands up for the second.
#include <string>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "support/test_support.h"

namespace {

constexpr int kPlayer = 1, kOpponent = 2, kReferee = 3;
constexpr long long kBell = 300;          // ticks after the set-up without entrances
constexpr long long kSecondRound = 700;   // the test puts him by the front left corner

// By tick after the start: up and right into the back right corner, left to turn on the
// perch, kick for the splash; then down and left into the front left corner, right to
// turn, punch for the flying attack.
std::string keys() {
    return KeyScript(1, {{kBell + 5, "down Up"},
                         {kBell + 5, "down Right"},
                         {kBell + 55, "up Up"},
                         {kBell + 55, "up Right"},
                         {kBell + 120, "press Left"},
                         {kBell + 130, "press Z"},
                         {kSecondRound + 5, "down Down"},
                         {kSecondRound + 5, "down Left"},
                         {kSecondRound + 45, "up Down"},
                         {kSecondRound + 45, "up Left"},
                         {kSecondRound + 110, "press Right"},
                         {kSecondRound + 120, "press A"}});
}

struct Seen {
    long long climbedBack = 0, splashed = 0, splashHit = 0, climbedFront = 0, flew = 0, flyingHit = 0;
    int perchedBackAt = 0, perchedFrontAt = 0;   // anim seen on the perch: x of the perch
    int healthBeforeSplash = 0, healthAfterSplash = 0;
    int splashLandedInside = -1, flightLanding = 0;
};

Seen* g_seen = nullptr;
long long g_began = 0;

long long now() { return plat::tickCount() - g_began; }

void stand(int s, float x, float y, int dir) {
    wX[s] = pOldX[s] = x;
    pY[s] = pOldY[s] = y;
    pZ[s] = static_cast<int>(y);
    pDir[s] = dir;
    pAnim[s] = kAnimStanding;
    pAnimTim[s] = 0;
    pReady[s] = 1;
    pDown[s] = 0;
    pHP[s] = 25;
    pHurting[s] = 0;
}

// Held lying on the mat where he is, for as long as the test likes.
void keepDown(int s) {
    pAnim[s] = kAnimLying;
    pAnimTim[s] = 0;
    pReady[s] = 0;
    pDown[s] = 1;
    pDT[s] = 100000;
    pHP[s] = 0;
}

// The test's hand on the match, after every tick.
void hand() {
    Seen& s = *g_seen;
    const long long t = now();
    if (t == kBell + 1) {
        stand(kPlayer, 150, 200, 0);
        stand(kReferee, -100, 280, 1);
        attAgl[kPlayer] = 50;
        wX[kOpponent] = 130;
        pY[kOpponent] = 190;
    }
    if (t > kBell && s.splashHit == 0 && pHurting[kPlayer] != kOpponent) {
        keepDown(kOpponent);
        s.healthBeforeSplash = pHealth[kOpponent];
    }
    if (t == kSecondRound) stand(kPlayer, -180, 290, 1);
    // Up on his feet in the ring by the time the player perches.
    if (t == kSecondRound + 90) stand(kOpponent, -150, 300, 1);

    if (s.climbedBack == 0 && pAnim[kPlayer] == kAnimUpBackRight) s.climbedBack = t;
    if (s.climbedFront == 0 && pAnim[kPlayer] == kAnimUpFrontLeft) s.climbedFront = t;
    if (pAnim[kPlayer] == kAnimPerch && t < kSecondRound) s.perchedBackAt = static_cast<int>(wX[kPlayer]);
    if (pAnim[kPlayer] == kAnimPerch && t > kSecondRound) s.perchedFrontAt = static_cast<int>(wX[kPlayer]);
    if (s.splashed == 0 && pAnim[kPlayer] == kAnimSplash) s.splashed = t;
    if (s.splashHit == 0 && pHurting[kPlayer] == kOpponent) {
        s.splashHit = t;
        s.healthAfterSplash = pHealth[kOpponent];
        pDT[kOpponent] = 200;
    }
    if (s.splashLandedInside < 0 && pAnim[kPlayer] == kAnimSplashLanding && pAnimTim[kPlayer] == 1)
        s.splashLandedInside = pInside[kPlayer];
    if (s.flew == 0 && pAnim[kPlayer] == kAnimFlyingAttack) s.flew = t;
    if (s.flyingHit == 0 && s.flew > 0 && pHurting[kPlayer] == kOpponent) s.flyingHit = t;
    if (s.flew > 0 && pAnim[kPlayer] == kAnimFlyingLanding) s.flightLanding = kAnimFlyingLanding;
}

}  // namespace

class TopRope : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(keys()); }
};

TEST_F(TopRope, ThePlayerClimbsSplashesADownedManAndFliesAtAStandingOne) {
    pControl[kPlayer] = 1;
    pControl[kOpponent] = 2;
    screen = 5;
    plat::seedRandom(5);
    Seen seen;
    g_seen = &seen;
    SetUpMatch();
    g_began = plat::tickCount() - 1;
    matchTickObserver = hand;
    const std::string shots = testing_support::binFolder() + "../test-shots/";
    plat::makeFolders(shots);
    // The stages worth a look, by the player's animation and its tick.
    struct Shot {
        int anim, tick;
        const char* name;
        bool taken;
    };
    Shot wanted[] = {
        {kAnimUpBackRight, 35, "top-rope-1-climbing", false}, {kAnimPerch, -1, "top-rope-2-perched", false},
        {kAnimSplash, 30, "top-rope-3-splash", false},        {kAnimSplashLanding, 2, "top-rope-4-splashed", false},
        {kAnimUpFrontLeft, 50, "top-rope-5-front-post", false}, {kAnimFlyingAttack, 45, "top-rope-6-flying", false},
        {kAnimFlyingLanding, 5, "top-rope-7-struck", false},
    };
    while (go == 0 && now() < kSecondRound + 300) {
        Shot* due = nullptr;
        for (Shot& w : wanted)
            if (!w.taken && pAnim[kPlayer] == w.anim && (w.tick < 0 || pAnimTim[kPlayer] + 1 == w.tick)) due = &w;
        // A perch shot waits until he has sat there a moment.
        if (due && due->tick < 0 && now() % 100 != kBell % 100 + 20) due = nullptr;
        MatchFrame(due != nullptr);
        if (due) due->taken = plat::saveScreenshot(shots + due->name + ".png");
    }
    matchTickObserver = nullptr;
    g_seen = nullptr;

    EXPECT_GT(seen.climbedBack, kBell + 20) << "after a walk and a push into the corner";
    EXPECT_LT(seen.climbedBack, kBell + 55);
    EXPECT_EQ(seen.perchedBackAt, 208);
    EXPECT_GT(seen.splashed, kBell + 130);
    EXPECT_GT(seen.splashHit, seen.splashed);
    EXPECT_EQ(seen.healthAfterSplash, seen.healthBeforeSplash - 10);
    EXPECT_EQ(seen.splashLandedInside, 1);
    EXPECT_GT(seen.climbedFront, kSecondRound);
    EXPECT_EQ(seen.perchedFrontAt, -248);
    EXPECT_GT(seen.flew, kSecondRound + 120);
    EXPECT_GT(seen.flyingHit, seen.flew);
    EXPECT_EQ(seen.flightLanding, kAnimFlyingLanding);
    for (const Shot& w : wanted) EXPECT_TRUE(w.taken) << w.name;
    if (go == 0) go = -1;
    LeaveMatch();
}

namespace {

struct ComputerSeen {
    int climb = 0, flight = 0;
};
ComputerSeen* g_computer = nullptr;

// The computer's opponent lies in the middle of the ring for the whole match.
void holdDownInTheMiddle() {
    if (matchstate != 1) return;
    wX[kOpponent] = 0;
    pY[kOpponent] = 240;
    keepDown(kOpponent);
    pHealth[kOpponent] = 200;
    ComputerSeen& s = *g_computer;
    if (s.climb == 0 && pAnim[kPlayer] >= kAnimUpBackRight && pAnim[kPlayer] <= kAnimDownFrontLeft &&
        (pAnim[kPlayer] - kAnimUpBackRight) % 2 == 0)
        s.climb = pAnim[kPlayer];
    if (s.flight == 0 && (pAnim[kPlayer] == kAnimFlyingAttack || pAnim[kPlayer] == kAnimSplash)) s.flight = pAnim[kPlayer];
}

}  // namespace

class ComputerOffTheTop : public MatchTest {};

TEST_F(ComputerOffTheTop, AComputerWrestlerWhoseManIsDownClimbsAPostAndComesOffIt) {
    // No pinfalls, so that the match goes on while he tries.
    pins = 0;
    plat::seedRandom(3);
    ComputerSeen seen;
    g_computer = &seen;
    SetUpMatch();
    const long long began = plat::tickCount();
    matchTickObserver = holdDownInTheMiddle;
    while (go == 0 && plat::tickCount() < began + 8000 && seen.flight == 0) MatchFrame(false);
    matchTickObserver = nullptr;
    g_computer = nullptr;
    EXPECT_NE(seen.climb, 0) << "he went up a post";
    EXPECT_NE(seen.flight, 0) << "and came off it at his man";
    if (go == 0) go = -1;
    LeaveMatch();
}
