// A player tags his partner in, end to end on the headless platform: at the bell the
// test puts the player's legal man by his corner and the computer partner on the apron
// there; the player holds Left against the ropes, the tag comes on the twentieth tick,
// the keyboard goes with it to the partner, who climbs in as the legal man.
#include <string>

#include "anim/apron_positions.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

// Team 1 is slots 1 and 2; the set-up makes the last of a side its legal man.
constexpr int kPartner = 1, kPlayer = 2;
constexpr long long kBell = 300;        // ticks after the set-up without entrances
constexpr long long kPushFrom = kBell + 10, kPushTo = kBell + 60;

std::string keys() {
    return std::to_string(1 + kPushFrom) + " down Left\n" + std::to_string(1 + kPushTo) + " up Left\n";
}

struct Seen {
    bool placed = false;
    long long tagAt = 0;    // platform ticks
    float inAtX = 0;        // where the partner stood when he had climbed in
    int wasClimbingIn = 0;
};
Seen seen;

// The test's hand: at the bell the player stands by the ropes beside team 1's first apron
// position, where his partner waits; the partner is not let in on his own meanwhile.
void stage() {
    const ApronPosition& p = ApronPositions()[0];
    if (matchstate != 1) return;
    if (!seen.placed) {
        seen.placed = true;
        wX[kPlayer] = -195;
        pY[kPlayer] = 295;
        pAnim[kPartner] = p.firstAnim + kApronWait;
        pAnimTim[kPartner] = 0;
        pReady[kPartner] = 0;
        ApronHolder(p) = kPartner;
    }
    if (pAnim[kPartner] == p.firstAnim + kApronWait) pChaosTim[kPartner] = 0;
    if (seen.tagAt == 0 && pAnim[kPlayer] == kAnimTagSlap) seen.tagAt = plat::tickCount();
    const bool climbing = pAnim[kPartner] == p.firstAnim + kApronClimbIn;
    if (seen.wasClimbingIn && !climbing) seen.inAtX = wX[kPartner];
    seen.wasClimbingIn = climbing;
}

class PlayerTag : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(keys()); }
};

}  // namespace

TEST_F(PlayerTag, TheKeyboardGoesWithTheTagToThePartner) {
    TagCard();
    pControl[kPlayer] = 1;
    camfoc = kPlayer;
    optTagControl = 0;
    plat::seedRandom(4);
    seen = {};
    SetUpMatch();
    ASSERT_EQ(tmLegal[1], kPlayer);
    matchTickObserver = stage;
    while (go == 0 && plat::tickCount() < 1 + kPushTo + 100) MatchFrame(false);
    matchTickObserver = nullptr;
    EXPECT_EQ(seen.tagAt, 1 + kPushFrom + 19) << "on the twentieth tick of pushing";
    EXPECT_EQ(tmLegal[1], kPartner);
    EXPECT_EQ(pControl[kPartner], 1);
    EXPECT_EQ(pControl[kPlayer], 0);
    EXPECT_EQ(camfoc, kPartner) << "the camera goes with the controls";
    EXPECT_EQ(pInside[kPartner], 1);
    EXPECT_EQ(seen.inAtX, -200) << "in through the ropes by his corner";
    go = -1;
    LeaveMatch();
}
