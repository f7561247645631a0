#include "dolls/card_playback.h"

#include "anim/anims.h"
#include "moves/card_interpreter.h"
#include "moves/ground_grapple.h"
#include "moves/ground_holds.h"
#include "moves/ground_moves.h"
#include "moves/move_start.h"
#include "moves/special_moves.h"
#include "moves/standing_holds.h"
#include "moves/standing_moves.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "fight_setup/standing_wrestler.h"

namespace dolls {
namespace {

constexpr int kAttacker = 2, kVictim = 1;
constexpr int kLongestMove = 400;
// Ticks played on after the move ends: both men getting up.
constexpr int kAftermath = 45;
constexpr int kSeed = 11;
// The crouch a wrestler rises through after a hold: the editor's first choice.
constexpr int kCrouch = 400;
// Attributes whose rolls rarely fail, and for a card none that fail at all: a botch would
// replay the move.
constexpr int kSureHands = 100, kCertainHands = 1 << 24;
constexpr float kAttackerX = 20, kVictimAhead = 50, kVictimBehind = -10;

// The tests' wrestler, with sure hands and a crouch to rise through.
void place(int slot, float x, int dir) {
    fight_setup::PlaceStandingWrestler(slot, x, kPlayedDepth, dir);
    pCrouchFrame[slot] = kCrouch;
    attStr[slot] = attSkl[slot] = attAgl[slot] = kSureHands;
}

// A fresh ring with the attacker at 20 and the victim in front of him.
void setUp(int dir, bool sameFacing) {
    fight_setup::ClearForAFight();
    plat::seedRandom(kSeed);
    no_plays = 2;
    matchstate = 1;
    optCage = 0;
    place(kAttacker, kAttackerX, dir);
    place(kVictim, dir == 0 ? kVictimAhead : kVictimBehind, sameFacing ? dir : 1 - dir);
    pGrappling[kAttacker] = kVictim;
    pGrappler[kVictim] = kAttacker;
}

PlayedFigure figure(int s) { return {pFrame[s], wX[s], pY[s], pZ[s], pDir[s], pDown[s] == 1}; }

// The move's ticks, then the get-up after it.
PlayedMove record(int move, int dir, bool hold, int longest) {
    PlayedMove m{move, dir, hold, {}};
    int t = 0, after = 0;
    while (t < longest && after < kAftermath) {
        if (pAnim[kAttacker] != move) ++after;
        for (int s = 1; s <= no_plays; ++s) Anims(s);
        m.ticks.push_back({++t, figure(kAttacker), figure(kVictim)});
    }
    return m;
}

}  // namespace

std::vector<PlayedMove> playEveryMove() {
    std::vector<PlayedMove> all;
    for (const card::MoveCard& c : LockUpCards()) {
        for (int dir : {0, 1}) {
            setUp(dir, false);
            attStr[kAttacker] = attSkl[kAttacker] = attAgl[kAttacker] = kCertainHands;
            pSpecial[kAttacker] = 1;   // every bonus shows
            pSpecialTim[kAttacker] = 1000;
            StartMove(kAttacker, c.move);
            Moves(kAttacker);
            MovesSpec(kAttacker);
            all.push_back(record(c.move, dir, false, kLongestMove));
        }
    }
    std::vector<int> holds;
    for (const HoldCard& c : StandingHoldFamily().cards) holds.push_back(c.anim);
    for (const HoldCard& c : GroundHoldFamily().cards) holds.push_back(c.anim);
    for (const card::MoveCard& c : CardsOf(CardChain::Ground)) holds.push_back(c.move);
    for (int m : holds) {
        const bool ground = m > kLastAnimStandingHold;
        for (int dir : {0, 1}) {
            setUp(dir, ground);
            if (ground) {
                pAnim[kAttacker] = kAnimHoldingHead;
                StartGroundMove(kAttacker, m);
                Moves_Ground(kAttacker);
            } else {
                StartMove(kAttacker, m);
                Moves(kAttacker);
                MovesSpec(kAttacker);
            }
            all.push_back(record(m, dir, true, kLongestMove * 3));
        }
    }
    return all;
}

}  // namespace dolls
