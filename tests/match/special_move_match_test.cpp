// The special moves in a whole headless match: the player at the keyboard, in the special
// state, grabs a computer wrestler and the punch plays his special; then the computer,
// in the special state in its turn, grabs him and plays a special by its own rule. A
// picture of each special at its height is kept. Two pairings: the press slam against the
// frog splash, and the sitout slam against the flatliner.
#include <string>
#include <vector>

#include "match/match_fixture.h"
#include "match/whole_match_run.h"
#include "state/anim_numbers.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/slots.h"

namespace {

constexpr int kPlayer = 1, kOpponent = 2;
constexpr long long kStart = 1, kBell = 300, kLength = 6000;
constexpr int kSpecialBudget = 1000, kSpecialCost = 300;

// Each special the match can show, with the tick its picture is taken at (the victim held
// highest, the diver highest in the air).
struct Special {
    int move, height;
};
constexpr Special kSpecials[] = {
    {kMoveSuperPressSlam, 80}, {kMoveFrogSplash, 100}, {kMoveSitoutSideKestrova, 60}, {kMoveFlatliner, 60},
};
int heightOf(int move) {
    for (const Special& s : kSpecials)
        if (s.move == move) return s.height;
    return -1;
}

// The player's special and the computer's.
struct Pairing {
    int player, computer;
    const char* name;   // of the pictures
};

// Grab, then punch once the lock-up allows a choice: the ticks after the start on which
// each key goes down and up.
constexpr long long kGrabDown = kBell + 5, kGrabUp = kBell + 8, kPunchDown = kBell + 50, kPunchUp = kBell + 53;
std::string keys() {
    return KeyScript(kStart, {{kGrabDown, "down S"}, {kGrabUp, "up S"}, {kPunchDown, "down A"}, {kPunchUp, "up A"}});
}

bool isSpecial(int anim) { return anim >= kFirstAnimSpecialMove && anim <= kLastAnimSpecialMove; }

struct Seen {
    bool placed = false;
    long long lockedAt = 0, specialAt = 0, specialEndedAt = 0;
    int playerSpecial = 0, budgetAfter = -1, victimAnimAfter = -1;
    int computerSpecial = 0;
    bool computerEnded = false;
};

void watch(Seen& s, const Pairing& pairing, long long t) {
    if (matchstate != 1) return;
    if (!s.placed) {
        // Face to face a step apart in the middle of the ring, the player in the special
        // state with the press slam as his special.
        s.placed = true;
        FaceToFaceInTheMiddle();
        pSpecial[kPlayer] = 1;
        pSpecialTim[kPlayer] = kSpecialBudget;
        movSpec[kPlayer] = pairing.player;
        movSpec[kOpponent] = pairing.computer;
    }
    // The test's hand on the opponent until the grab has him.
    if (s.lockedAt == 0 && pAnim[kOpponent] != kAnimLockedUp) HoldOpponentStill();
    if (s.lockedAt == 0 && pAnim[kPlayer] == kAnimLockUp && pGrappling[kPlayer] == kOpponent) s.lockedAt = t;
    if (s.specialAt == 0 && isSpecial(pAnim[kPlayer])) {
        s.specialAt = t;
        s.playerSpecial = pAnim[kPlayer];
    }
    if (s.specialAt != 0 && s.specialEndedAt == 0 && pAnim[kPlayer] != s.playerSpecial) {
        s.specialEndedAt = t;
        s.budgetAfter = pSpecialTim[kPlayer];
        s.victimAnimAfter = pAnim[kOpponent];
        // The opponent's turn: the special state for him too.
        pSpecial[kOpponent] = 1;
        pSpecialTim[kOpponent] = kSpecialBudget;
    }
    if (s.specialEndedAt != 0 && s.computerSpecial == 0 && isSpecial(pAnim[kOpponent]) &&
        pGrappling[kOpponent] == kPlayer)
        s.computerSpecial = pAnim[kOpponent];
    if (s.computerSpecial != 0 && pAnim[kOpponent] != s.computerSpecial) s.computerEnded = true;
}

}  // namespace

// One suite per pairing: each match replays the same keys from the start.
class SpecialMoveMatch : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(keys()); }

    // Plays one pairing's match and checks what both wrestlers did.
    void playPairing(const Pairing& pairing) {
        Seen seen;
        KeyboardAgainstAComputerThatGrabs();
        WholeMatchRun run(kStart, 5, [&] { watch(seen, pairing, run.Ticks()); });
        const std::string shot = std::string("special-") + pairing.name;
        std::vector<MatchPicture> pictures = {
            {shot + "-by-the-player",
             [] { return isSpecial(pAnim[kPlayer]) && pAnimTim[kPlayer] == heightOf(pAnim[kPlayer]); }},
            {shot + "-by-the-computer",
             [] {
                 return isSpecial(pAnim[kOpponent]) && pGrappling[kOpponent] == kPlayer &&
                        pAnimTim[kOpponent] == heightOf(pAnim[kOpponent]);
             }},
        };
        run.Play(kLength, [&] { return seen.computerEnded; }, pictures);
        for (const MatchPicture& p : pictures) EXPECT_TRUE(p.taken) << p.name;
        run.Leave();

        // The order of things; how many ticks the grab takes is the card traces' to keep.
        EXPECT_GT(seen.lockedAt, kGrabDown) << "the grab locks up";
        EXPECT_LT(seen.lockedAt, kPunchDown);
        EXPECT_EQ(seen.playerSpecial, pairing.player) << "the punch in the special state plays the player's special";
        EXPECT_GE(seen.specialAt, kPunchDown) << "while the punch is held down";
        EXPECT_LE(seen.specialAt, kPunchUp);
        EXPECT_EQ(seen.specialEndedAt - seen.specialAt, CardLength(pairing.player)) << "the match plays the whole card";
        EXPECT_EQ(seen.budgetAfter, kSpecialBudget - kSpecialCost);
        EXPECT_EQ(seen.victimAnimAfter, kAnimLying);
        EXPECT_TRUE(seen.computerSpecial == pairing.computer || seen.computerSpecial == pairing.player)
            << "the computer in the special state played " << seen.computerSpecial;
        EXPECT_TRUE(seen.computerEnded);
    }
};
class SpecialMovePair : public SpecialMoveMatch {};

TEST_F(SpecialMoveMatch, ThePlayerAndTheComputerEachPerformTheirSpecialInTheSpecialState) {
    playPairing({kMoveSuperPressSlam, kMoveFrogSplash, "press-slam"});
}

TEST_F(SpecialMovePair, TheSitoutSlamAndTheFlatlinerPlayTheSameWay) {
    playPairing({kMoveSitoutSideKestrova, kMoveFlatliner, "sitout-slam"});
}
