// Off the top rope in a running match on the headless platform: the player at the keyboard
// pushes into the back right corner, climbs it, turns on the perch and splashes his
// downed opponent; then, put by the front left corner, he climbs that one and flies at
// his opponent standing in the ring. The opponent is a pad player nobody touches, whom
// the test holds down on the mat for the first dive and stands up for the second.
#include <string>
#include <vector>

#include "match/match_fixture.h"
#include "match/whole_match_run.h"
#include "platform/layers.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

constexpr int kPlayer = 1, kOpponent = 2, kReferee = 3;
constexpr long long kStart = 1;
constexpr long long kBell = 300;          // ticks after the set-up without entrances
constexpr long long kSecondRound = 700;   // the test puts him by the front left corner
constexpr long long kEnd = kSecondRound + 300;

// By tick after the start: up and right into the back right corner, left to turn on the
// perch, kick for the splash; then down and left into the front left corner, right to
// turn, punch for the flying attack.
std::string keys() {
    return KeyScript(kStart, {{kBell + 5, "down Up"},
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

// The test's clock is the platform's, from the tick before the set-up: one tick ahead of
// the match's own count from its set-up.
long long onTheTestsClock(const WholeMatchRun& run) { return run.Ticks() + 1; }

struct Seen {
    long long climbedBack = 0, splashed = 0, splashHit = 0, climbedFront = 0, flew = 0, flyingHit = 0;
    int perchedBackAt = 0, perchedFrontAt = 0;   // anim seen on the perch: x of the perch
    int healthBeforeSplash = 0, healthAfterSplash = 0;
    int splashLandedInside = -1, flightLanding = 0;
};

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
    KeepLying(s, 100000);
    pAnimTim[s] = 0;
    pHP[s] = 0;
}

// The test's hand on the match, after every tick.
void hand(Seen& s, long long t) {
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

// A picture of the player in a stage worth a look: due before the frame in which his
// animation reaches tick `tick` of `anim`.
MatchPicture playerIn(const char* name, int anim, int tick) {
    return {name, [anim, tick] { return pAnim[kPlayer] == anim && pAnimTim[kPlayer] + 1 == tick; }};
}

}  // namespace

class TopRope : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(keys()); }
};

TEST_F(TopRope, ThePlayerClimbsSplashesADownedManAndFliesAtAStandingOne) {
    pControl[kPlayer] = 1;
    pControl[kOpponent] = 2;
    plat::detail::padConnect();   // plugged in: without one the computer would drive him
    screen = kScreenMatch;
    Seen seen;
    WholeMatchRun run(kStart, 5, [&] { hand(seen, onTheTestsClock(run)); });
    // The stages worth a look; the perch's once he has sat there a moment.
    std::vector<MatchPicture> wanted = {
        playerIn("top-rope-1-climbing", kAnimUpBackRight, 35),
        {"top-rope-2-perched",
         [&run] { return pAnim[kPlayer] == kAnimPerch && onTheTestsClock(run) % 100 == kBell % 100 + 20; }},
        playerIn("top-rope-3-splash", kAnimSplash, 30),
        playerIn("top-rope-4-splashed", kAnimSplashLanding, 2),
        playerIn("top-rope-5-front-post", kAnimUpFrontLeft, 50),
        playerIn("top-rope-6-flying", kAnimFlyingAttack, 45),
        playerIn("top-rope-7-struck", kAnimFlyingLanding, 5),
    };
    run.Play(kEnd - 1, nullptr, wanted);   // to kEnd on the test's clock
    run.Leave();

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
    for (const MatchPicture& w : wanted) EXPECT_TRUE(w.taken) << w.name;
}

namespace {

struct ComputerSeen {
    int climb = 0, flight = 0;
};

// The computer's opponent lies in the middle of the ring for the whole match.
void holdDownInTheMiddle(ComputerSeen& s) {
    if (matchstate != 1) return;
    wX[kOpponent] = 0;
    pY[kOpponent] = 240;
    keepDown(kOpponent);
    pHealth[kOpponent] = 200;
    if (s.climb == 0 && pAnim[kPlayer] >= kAnimUpBackRight && pAnim[kPlayer] <= kAnimDownFrontLeft &&
        (pAnim[kPlayer] - kAnimUpBackRight) % 2 == 0)
        s.climb = pAnim[kPlayer];
    if (s.flight == 0 && (pAnim[kPlayer] == kAnimFlyingAttack || pAnim[kPlayer] == kAnimSplash))
        s.flight = pAnim[kPlayer];
}

}  // namespace

class ComputerOffTheTop : public MatchTest {};

TEST_F(ComputerOffTheTop, AComputerWrestlerWhoseManIsDownClimbsAPostAndComesOffIt) {
    // No pinfalls, so that the match goes on while he tries.
    pins = 0;
    ComputerSeen seen;
    WholeMatchRun run(kStart, 3, [&] { holdDownInTheMiddle(seen); });
    run.Play(8000, [&] { return seen.flight != 0; });
    run.Leave();
    EXPECT_NE(seen.climb, 0) << "he went up a post";
    EXPECT_NE(seen.flight, 0) << "and came off it at his man";
}
