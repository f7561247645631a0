// Every card played from start to end in one fixed ring, in both directions, reduced to
// one checksum of both wrestlers' poses and state tick by tick. The kept checksums are in
// fixtures/card_traces.txt: a change to the interpreter or to a card that moves any
// wrestler on any tick shows here. A card without a kept line fails with the line to
// add, once its moves have been looked at. The kept line is one checksum of all the
// card's ticks, so a card that plays otherwise leaves what each of its ticks now holds
// in the test shots (card-traces/MOVE-FACING.txt): the same file written by the build
// before, compared with it, names the first tick that differs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "grapple_fixture.h"
#include "moves/card_interpreter.h"
#include "moves/ground_grapple.h"
#include "moves/ground_holds.h"
#include "moves/ground_moves.h"
#include "moves/standing_holds.h"
#include "platform/files.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "support/test_support.h"

namespace {

constexpr int A = 2, V = 1;
constexpr int kLongestMove = 400;

struct Fnv {
    std::uint64_t h = 1469598103934665603ULL;
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ULL;
        }
    }
    void add(float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        add(static_cast<std::uint64_t>(bits));
    }
    void add(int i) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(i))); }
};

// Both wrestlers' state after each tick of a card: its checksum, and the same values as
// text, a line a tick.
struct Played {
    Fnv sum;
    std::string ticks;

    void addTick(int tick) {
        std::ostringstream line;
        line << tick;
        for (int s : {A, V}) {
            line << " |";
            for (int v : {pAnim[s], pFrame[s], pZ[s], pDir[s], pReady[s], pHP[s], pHealth[s], pDown[s], pDT[s],
                          pHeat[s], pDeadFrame[s], pGrappling[s], pGrappler[s], pSpecialTim[s]}) {
                sum.add(v);
                line << " " << v;
            }
            sum.add(wX[s]);
            sum.add(pY[s]);
            line << " " << wX[s] << " " << pY[s];
        }
        ticks += line.str() + "\n";
    }

    std::string hex() const {
        std::ostringstream out;
        out << std::hex << sum.h;
        return out.str();
    }
};

const char* const kTickColumns =
    "tick | A: anim frame z dir ready hp health down dt heat deadframe grappling grappler specialtim x y"
    " | V: the same\n";

// Compares a card's checksum with its kept line, or adds the line to keep to missing.
void expectAsKept(const std::map<std::pair<int, int>, std::string>& kept, int move, int dir, const Played& played,
                  std::string& missing) {
    const auto it = kept.find({move, dir});
    if (it == kept.end()) {
        missing += std::to_string(move) + " " + std::to_string(dir) + " " + played.hex() + "\n";
        return;
    }
    if (it->second == played.hex()) return;
    const std::string folder = testing_support::shotFolder() + "card-traces/";
    const std::string file = folder + std::to_string(move) + "-" + std::to_string(dir) + ".txt";
    const std::string text = kTickColumns + played.ticks;
    plat::makeFolders(folder);
    plat::writeFileAtomic(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    ADD_FAILURE() << "move " << move << " facing " << dir << " plays otherwise: kept " << it->second << ", new "
                  << played.hex() << "; each of its ticks as it now plays is in " << file;
}

std::map<std::pair<int, int>, std::string> keptTraces() {
    std::map<std::pair<int, int>, std::string> kept;
    std::ifstream in(std::string(KESTROVA_TEST_SOURCE_DIR) + "/fixtures/card_traces.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        int move = 0, dir = 0;
        std::string sum;
        if (ls >> move >> dir >> sum) kept[{move, dir}] = sum;
    }
    return kept;
}

class CardChecksum : public Grapple {};

TEST_F(CardChecksum, EveryCardPlaysAsKept) {
    const auto kept = keptTraces();
    std::string missing;
    for (const card::MoveCard& c : LockUpCards()) {
        for (int dir : {0, 1}) {
            SetUp();
            Place(A, 20, 250, dir);
            Place(V, dir == 0 ? 50.0f : -10.0f, 250, 1 - dir);
            attStr[A] = attSkl[A] = attAgl[A] = 1 << 24;   // a botch would replay the move here
            pSpecial[A] = 1;                                // and every bonus shows
            pSpecialTim[A] = 1000;
            StartLinkedMove(A, V, c.move);
            Played played;
            for (int t = 1; t <= kLongestMove && pAnim[A] == c.move; ++t) {
                Steps(1);
                played.addTick(t);
            }
            EXPECT_NE(pAnim[A], c.move) << "move " << c.move << " never ended";
            expectAsKept(kept, c.move, dir, played, missing);
        }
    }
    EXPECT_EQ(missing, "") << "cards without a kept trace; lines to keep:\n" << missing;
}

// Every hold row, standing and on the mat, and the ground throws' cards, played the same
// way: a computer holder, so the hold wears out by itself, over a fresh victim.
TEST_F(CardChecksum, EveryHoldPlaysAsKept) {
    const auto kept = keptTraces();
    std::vector<int> moves;
    for (const HoldCard& c : StandingHoldFamily().cards) moves.push_back(c.anim);
    for (const HoldCard& c : GroundHoldFamily().cards) moves.push_back(c.anim);
    for (const card::MoveCard& c : CardsOf(CardChain::Ground)) moves.push_back(c.move);
    std::string missing;
    for (const int m : moves) {
        const bool ground = m > kLastAnimStandingHold;
        for (int dir : {0, 1}) {
            SetUp();
            Place(A, 20, 250, dir);
            Place(V, dir == 0 ? 50.0f : -10.0f, 250, ground ? dir : 1 - dir);
            pGrappling[A] = V;
            pGrappler[V] = A;
            if (ground) {
                pAnim[A] = kAnimHoldingHead;
                StartGroundMove(A, m);
                Moves_Ground(A);
            } else {
                StartLinkedMove(A, V, m);
            }
            Played played;
            for (int t = 1; t <= kLongestMove * 3 && pAnim[A] == m; ++t) {
                Steps(1);
                played.addTick(t);
            }
            EXPECT_NE(pAnim[A], m) << "hold " << m << " never ended";
            expectAsKept(kept, m, dir, played, missing);
        }
    }
    EXPECT_EQ(missing, "") << "holds without a kept trace; lines to keep:\n" << missing;
}

}  // namespace
