// The special moves 250 to 271, played from their cards, where they go beyond what the
// standing moves show: the frog splash's two costs, the divers' crouch, a link lost
// before the impact, and the frog splash's victim, left lying inside the move where
// nobody else may pin it.
#include <algorithm>
#include <string>
#include <vector>

#include "anim/anims.h"
#include "match/action_starts.h"
#include "moves/standing_moves.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_catalogue.h"
#include "state/move_numbers.h"
#include "state/options.h"
#include "state/slots.h"
#include "hold_fixture.h"

namespace {

// Attributes no roll can fail on: a botch needs one chance in (attribute / divisor).
constexpr int kSureHands = 1000000;

void sureHands(int slot) { attStr[slot] = attSkl[slot] = attAgl[slot] = kSureHands; }

bool heard(const std::vector<std::string>& sounds, const std::string& name) {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

// Whether any sound of an impact played: a landing, a blow or a cry.
bool anImpactSounded(const std::vector<std::string>& sounds) {
    return std::any_of(sounds.begin(), sounds.end(), [](const std::string& s) {
        return s.rfind("pain", 0) == 0 || s == "fall.ogg" || s == "impact.ogg" || s == "hit1.ogg" || s == "hit3.ogg";
    });
}

// The pair of the holds' tests, with its ears: the attacker in slot 1, the victim in 2.
class SpecialMoveTest : public HoldTest {
protected:
    static constexpr int A = kHolder, V = kVictim;

    // The attacker at x 0 facing dir, the victim 30 in front facing back.
    static void start(int move, int dir) {
        Place(A, 0, 250, dir);
        Place(V, dir == 0 ? 30.0f : -30.0f, 250, 1 - dir);
        sureHands(A);
        StartLinkedMove(A, V, move);
    }
    // Plays the move until its attacker leaves it; false when it never did.
    static bool playOut(int move) {
        for (int t = 0; t < 400; ++t) {
            if (pAnim[A] != move) return true;
            Step();
        }
        return false;
    }
    static void stepTo(int tick) {
        while (pAnimTim[A] < tick) Step();
    }
};

}  // namespace

// In the special state the frog splash costs twice: at the blow and at the splash.
TEST_F(SpecialMoveTest, TheFrogSplashInTheSpecialStateSpendsAtTheBlowAndAtTheSplash) {
    start(kMoveFrogSplash, 1);
    pHealth[V] = 100;
    pSpecial[A] = 1;
    pSpecialTim[A] = 1000;
    stepTo(115);
    EXPECT_EQ(pHealth[V], 75);
    EXPECT_EQ(pDT[V], (220 - 75) * 4 - 1) << "its own lying state has counted this tick";
    EXPECT_EQ(pSpecialTim[A], 400);
    EXPECT_EQ(pDeadFrame[V], 375);
}

// The crouch before a dive stands right of the start whichever way the attacker faces.
TEST_F(SpecialMoveTest, TheDiversCrouchIsNoMirror) {
    struct Case {
        int move, tick, dir;
        float x;
    };
    for (const Case& c : {Case{269, 11, 0, -3}, Case{269, 11, 1, 5}, Case{270, 61, 0, -3}, Case{270, 61, 1, 5}}) {
        SetUp();
        start(c.move, c.dir);
        stepTo(c.tick);
        SCOPED_TRACE("move " + std::to_string(c.move) + " facing " + std::to_string(c.dir));
        EXPECT_EQ(pFrame[A], 403);
        EXPECT_FLOAT_EQ(wX[A], c.x);
    }
}

// A victim that falls out of the move takes nothing more from it: the attacker plays on
// alone and ends as the card says, and only what the card plays unguarded still sounds.
TEST_F(SpecialMoveTest, AVictimWhoFallsOutTakesNothingMoreAndTheAttackerEndsAlone) {
    struct Case {
        int move, fallsAt, endsAt, endAnim;
        const char* stillHeard;   // an unguarded sound after the fall, or nullptr
    };
    const Case cases[] = {
        {250, 5, 91, kAnimRiseAfterHold, nullptr},      {256, 90, 216, kAnimStanding, "crowd2.ogg"},
        {266, 20, 131, kAnimStanding, "hit2.ogg"},      {270, 80, 151, kAnimRiseAfterHold, nullptr},
        {261, 60, 156, kAnimRiseAfterHold, nullptr},
    };
    for (const Case& c : cases) {
        SetUp();
        start(c.move, 0);
        pSpecial[A] = 1;
        pSpecialTim[A] = 1000;
        optCrowd = 1;
        playing = 1;
        stepTo(c.fallsAt);
        SCOPED_TRACE("move " + std::to_string(c.move));
        const int health = pHealth[V], budget = pSpecialTim[A];
        pAnim[V] = kAnimFall;   // as the match drops a wrestler out of stun points
        pAnimTim[V] = 0;
        Heard();
        Anims(V);   // before the attacker's next tick, which would lay the splash's victim down again
        ASSERT_EQ(pGrappling[A], 0);
        int t = pAnimTim[A];
        for (; pAnim[A] == c.move && t < 400; ++t) Anims(A);
        EXPECT_EQ(t, c.endsAt);
        EXPECT_EQ(pAnim[A], c.endAnim);
        EXPECT_EQ(pHealth[V], health);
        EXPECT_EQ(pSpecialTim[A], budget);
        const std::vector<std::string> sounds = Heard();
        EXPECT_FALSE(anImpactSounded(sounds));
        if (c.stillHeard != nullptr) {
            EXPECT_TRUE(heard(sounds, c.stillHeard)) << c.stillHeard;
        }
    }
}

// The frog splash leaves its victim lying in the move, still linked: its down time may run
// out but it does not get up, nobody else may pin it, and once the move ends it is
// anyone's to pin.
TEST_F(SpecialMoveTest, TheFrogSplashVictimLiesInTheMoveWhereNobodyElsePinsIt) {
    constexpr int kThird = 3;
    constexpr int kSplashImpactTick = 115, kKeptDownTicks = 1000;
    no_plays = 3;
    start(kMoveFrogSplash, 0);
    Place(kThird, 112, 250, 1);
    pAnim[kThird] = kAnimLying;   // out of the way until he is asked to pin
    stepTo(61);
    EXPECT_EQ(pAnim[V], kAnimLying);
    EXPECT_EQ(pGrappler[V], A);
    pDT[V] = 3;   // run out while the attacker climbs
    for (int t = 61; t < 100; ++t) {
        Step();
        ASSERT_EQ(pDown[V], 1) << "tick " << pAnimTim[A];
        ASSERT_FLOAT_EQ(wX[V], 100) << "tick " << pAnimTim[A];
    }
    Place(kThird, 112, 250, 1);
    cPin[kThird] = 1;
    ActionStarts(kThird);
    EXPECT_NE(pAnim[kThird], kAnimPinning) << "a third wrestler pinned the victim of a move";
    EXPECT_EQ(pGrappler[V], A);
    cPin[kThird] = 0;
    pAnim[kThird] = kAnimLying;
    // Once the splash has come down he lies on a short count of his own, and a lucky
    // roll to get up sooner could see him on his feet before the third man's press: the
    // test keeps him down long enough to see who may pin him.
    stepTo(kSplashImpactTick);
    pDT[V] = kKeptDownTicks;
    ASSERT_TRUE(playOut(kMoveFrogSplash));
    EXPECT_EQ(pAnim[V], kAnimLying);
    EXPECT_EQ(pGrappler[V], 0);
    Place(kThird, 112, 250, 1);
    cPin[kThird] = 1;
    ActionStarts(kThird);
    EXPECT_EQ(pAnim[kThird], kAnimPinning);
}

// Every special of the catalogue from 250 to 271 plays, and the sitting front suplex is a
// grapple button's move only.
TEST(SpecialCatalogue, EverySpecialUpTo271PlaysAndTheSittingFrontSuplexIsNoSpecial) {
    FillMoveCatalogue();
    std::vector<int> offered;
    for (int slot = 1; slot <= no_specials; ++slot) offered.push_back(movSpecial[slot]);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 251), 0);
    for (int m = 250; m <= 271; ++m) {
        EXPECT_TRUE(HasMoveBlock(m)) << "move " << m;
        if (m != 251) {
            EXPECT_EQ(std::count(offered.begin(), offered.end(), m), 1) << "move " << m;
        }
    }
    EXPECT_EQ(std::count(movNorm + 1, movNorm + no_moves + 1, 251), 1);
}
