// The frame-composition table the game reads: the defined frames and nothing else, values
// inside the strips, the talking heads, the movement groups and the grapple grids that the
// animation code relies on, and figures whose parts join up and stand on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "decoded_png.h"
#include "dolls/frame_runs.h"
#include "moves/card_interpreter.h"
#include "moves/ground_grapple.h"
#include "moves/move_card.h"
#include "state/frame_table.h"
#include "state/items.h"
#include "state/styles.h"
#include "state/weapons.h"
#include "support/test_support.h"

namespace {

struct Row {
    int frame = 0;
    int headF = 0, headX = 0, headY = 0, headZ = 0, talk = 0;
    int bodyF = 0, bodyX = 0, bodyY = 0, bodyZ = 0;
    int legsF = 0, legsX = 0, legsY = 0, legsZ = 0;
};

std::map<int, Row> readFrames(int& badLines) {
    std::map<int, Row> rows;
    badLines = 0;
    std::ifstream in(testing_support::dataFolder() + "frames.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream ls(line);
        Row r;
        std::string extra;
        if (!(ls >> r.frame >> r.headF >> r.headX >> r.headY >> r.headZ >> r.talk >> r.bodyF >> r.bodyX >> r.bodyY >> r.bodyZ >>
              r.legsF >> r.legsX >> r.legsY >> r.legsZ) ||
            (ls >> extra) || rows.count(r.frame)) {
            ++badLines;
            continue;
        }
        rows[r.frame] = r;
    }
    return rows;
}

const std::map<int, Row>& frames() {
    static int bad = 0;
    static const std::map<int, Row> rows = readFrames(bad);
    EXPECT_EQ(bad, 0) << "frames.txt has malformed or repeated lines";
    return rows;
}

const Row& at(int frame) {
    static const Row none;
    auto it = frames().find(frame);
    return it == frames().end() ? none : it->second;
}

// Bases of the movement groups, from the game's own tables: the stances, the belt
// stances of each belt, what a wrestler carries and holds, the lock-up pair and holding a
// downed man.
std::set<int> groupBases() {
    FillStyleTables();
    FillItemTables();
    FillWeaponTables();
    std::set<int> bases(Stance + 1, Stance + no_stances + 1);
    for (int belt = 1; belt <= 4; ++belt)
        for (int kind : {4, 5, 6}) bases.insert(BeltStance[belt] + BeltOff[kind]);   // the three belts
    for (int k = 1; k < kItemKinds; ++k) bases.insert(iCarry[k]);
    for (int k = 1; k < kWeaponKinds; ++k) bases.insert(weapFrame[k]);
    const card::MoveCard lockUp;
    bases.insert({lockUp.attackerBase, lockUp.victimBase, kGripFrame});
    bases.erase(0);
    return bases;
}

// The groups whose man stoops and whose head does not talk: the weak stance, the man
// held in the lock-up, the man holding a downed one.
constexpr int kWeakStance = 10;
bool stoops(int base) { return base == kWeakStance || base == card::MoveCard{}.victimBase || base == kGripFrame; }

// How far a part's layer may lie from its figure's: far enough to put one man's body
// behind the limbs of a man he holds two layers further back, not so far that it passes
// a third man standing a few pixels deeper.
constexpr int kLayerReach = 5;

TEST(DollFrames, TableHoldsExactlyTheDefinedFramesWithValuesInsideTheStrips) {
    const std::set<int> want(dolls::definedFrames().begin(), dolls::definedFrames().end());
    ASSERT_EQ(want.size(), 664u);
    std::set<int> have;
    for (const auto& [f, r] : frames()) have.insert(f);
    EXPECT_EQ(have, want);
    for (const auto& [f, r] : frames()) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_GE(r.headF, 0);
        EXPECT_LE(r.headF, 25) << "the composition adds 3 and 26 to the head cell";
        EXPECT_TRUE(r.talk == 0 || r.talk == 1);
        EXPECT_GE(r.bodyF, 0);
        EXPECT_LT(r.bodyF, 98);
        EXPECT_TRUE((r.legsF >= 0 && r.legsF <= 34) || r.legsF == kNoLegs);
        if (r.legsF == kNoLegs) {
            EXPECT_TRUE(r.legsX == 0 && r.legsY == 0 && r.legsZ == 0);
        }
        for (int v : {r.headX, r.headY, r.bodyX, r.bodyY, r.legsX, r.legsY}) EXPECT_LE(std::abs(v), 120);
        for (int z : {r.headZ, r.bodyZ, r.legsZ}) EXPECT_LE(std::abs(z), kLayerReach);
    }
}

TEST(DollFrames, OnlyPinningFramesGoWithoutLegs) {
    int pinsWithout = 0;
    for (const auto& [f, r] : frames()) {
        if (r.legsF != kNoLegs) continue;
        EXPECT_TRUE(f >= 470 && f <= 486) << "frame " << f << " has no legs";
    }
    for (int f = 470; f <= 477; ++f) pinsWithout += at(f).legsF == kNoLegs;
    EXPECT_GE(pinsWithout, 5) << "most pinning frames show no legs";
}

TEST(DollFrames, StandingAndWalkingHeadsTalk) {
    std::vector<int> talking;
    for (int b : groupBases()) {
        if (stoops(b)) continue;
        for (int i = 0; i < 4; ++i) talking.push_back(b + i);
    }
    for (int f = 400; f <= 405; ++f) talking.push_back(f);
    for (int f : talking) EXPECT_EQ(at(f).talk, 1) << "frame " << f;
    for (int f = kWeakStance; f < kWeakStance + 4; ++f) EXPECT_EQ(at(f).talk, 0) << "frame " << f;
    // A talking frame's head cell is one of the talking pair.
    for (const auto& [f, r] : frames()) {
        if (r.talk) {
            EXPECT_LE(r.headF, 1) << "frame " << f;
        }
    }
}

bool sameUpper(const Row& a, const Row& b) {
    return a.headF == b.headF && a.headX == b.headX && a.headY == b.headY && a.headZ == b.headZ && a.bodyF == b.bodyF &&
           a.bodyX == b.bodyX && a.bodyY == b.bodyY && a.bodyZ == b.bodyZ;
}

TEST(DollFrames, MovementGroupsShareTheirUpperBodyAndStepWithTheirOwnLegs) {
    ASSERT_GE(groupBases().size(), 38u) << "the game's tables were not read";
    for (int b : groupBases()) {
        SCOPED_TRACE("group " + std::to_string(b));
        const Row &base = at(b), &s1 = at(b + 1), &s2 = at(b + 2), &breath = at(b + 3);
        EXPECT_TRUE(sameUpper(s1, s2));
        EXPECT_TRUE(sameUpper(s1, breath));
        EXPECT_EQ(breath.legsF, base.legsF) << "the breath stands on the base's legs";
        EXPECT_NE(s1.legsF, base.legsF);
        EXPECT_NE(s2.legsF, base.legsF);
        EXPECT_NE(s1.legsF, s2.legsF);
    }
}

// A grid: upper postures (frames of the first block) repeated over legs blocks.
struct Grid {
    const char* name;
    std::vector<std::vector<int>> blocks;   // blocks[k][j]: the frame joining posture j with legs k; 0 = none
};

std::vector<int> run(int first, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(first + i);
    return v;
}

std::vector<Grid> grids() {
    Grid upright{"upright", {}};
    for (int k = 0; k < 6; ++k) upright.blocks.push_back(run(720 + 17 * k, 17));
    std::vector<int> b24 = {860};
    for (int f : run(830, 7)) b24.push_back(f);
    std::vector<int> b32 = {845, 0};
    for (int f : run(846, 6)) b32.push_back(f);
    Grid back{"on the back", {run(822, 8), b24, run(837, 8), b32, run(852, 8)}};
    std::vector<int> c30 = run(872, 9);
    c30.push_back(0), c30.push_back(0);
    Grid face{"face down", {run(861, 11), c30, run(881, 11)}};
    Grid upended{"upended", {run(892, 8), run(900, 8)}};
    Grid holds{"holds", {run(910, 4), run(914, 4)}};
    return {upright, back, face, upended, holds};
}

// A grid frame may be drawn whole a little away from its grid's place (where a move puts
// the man so that the shared place draws him wrong); what it joins stays the grid's: the
// same upper body, drawn as its column draws it, over the same legs, each where the grid
// puts it from the other.
struct Offset {
    int x, y;
    bool operator==(const Offset&) const = default;
};
Offset legsFromBody(const Row& r) { return {r.legsX - r.bodyX, r.legsY - r.bodyY}; }
Offset operator-(Offset a, Offset b) { return {a.x - b.x, a.y - b.y}; }

// Grid frames whose parts are layered their own way: the scorpion lock's holder (759) has
// the held man's legs across his body.
const std::set<int> kOwnLayers = {759};

bool sameUpperDrawing(const Row& a, const Row& b, bool ownLayers) {
    return a.headF == b.headF && a.headX - a.bodyX == b.headX - b.bodyX && a.headY - a.bodyY == b.headY - b.bodyY &&
           a.bodyF == b.bodyF && (ownLayers || (a.headZ == b.headZ && a.bodyZ == b.bodyZ));
}

TEST(DollFrames, GrappleGridsRepeatTheirUpperBodiesOverEachLegsPosture) {
    constexpr int kMostShift = 24;   // further, and it is another posture, not the grid's
    // Unless the posture flies: the grid's place is where it lies or is held.
    const std::set<int> kFlown = {850};   // the moonsault's flier, over a standing man's head
    for (const Grid& g : grids()) {
        SCOPED_TRACE(g.name);
        auto column = [&g](std::size_t j) { return g.blocks[0][j] ? g.blocks[0][j] : g.blocks[2][j]; };
        const std::size_t firstColumn = g.blocks[0][0] ? 0 : 2;
        for (std::size_t k = 0; k < g.blocks.size(); ++k) {
            const std::size_t first = g.blocks[k][0] ? 0 : 2;
            const Row& blockFirst = at(g.blocks[k][first]);
            // The grid's own place for the block's legs: where most of its frames put them.
            std::map<std::pair<int, int>, int> places;
            for (int f : g.blocks[k])
                if (f) ++places[{at(f).legsX, at(f).legsY}];
            const auto gridPlace =
                std::max_element(places.begin(), places.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
            for (std::size_t j = 0; j < g.blocks[k].size(); ++j) {
                const int f = g.blocks[k][j];
                if (!f) continue;
                SCOPED_TRACE("frame " + std::to_string(f));
                const Row& r = at(f);
                EXPECT_TRUE(sameUpperDrawing(r, at(column(j)), kOwnLayers.count(f) > 0));
                EXPECT_EQ(r.legsF, blockFirst.legsF);
                // The legs sit under this upper body as they sit under the block's first,
                // less what the uppers themselves differ by in the first block.
                EXPECT_TRUE(legsFromBody(r) - legsFromBody(blockFirst) ==
                            legsFromBody(at(column(j))) - legsFromBody(at(column(first == 0 ? firstColumn : first))));
                const int shift = std::abs(r.legsX - gridPlace.first) + std::abs(r.legsY - gridPlace.second);
                EXPECT_TRUE(shift <= kMostShift || kFlown.count(f)) << "moved " << shift;
            }
        }
    }
}

// ---- composed figures ----------------------------------------------------------------

struct Strips {
    DecodedPng head, body, legs;
};

const Strips& strips() {
    static const Strips s = [] {
        Strips out;
        const std::string d = testing_support::dataFolder() + "chars/";
        out.head = DecodedPng::read(d + "heads/head01.png");
        out.body = DecodedPng::read(d + "bodies/body01.png");
        out.legs = DecodedPng::read(d + "legs/legs01.png");
        EXPECT_TRUE(out.head.ok && out.body.ok && out.legs.ok);
        return out;
    }();
    return s;
}

// Opaque pixels of one part of a frame, on a canvas with the position point at its middle.
constexpr int kCanvas = 400, kMid = 200;
using Mask = std::vector<bool>;

Mask partMask(const DecodedPng& strip, int cellW, int cellH, int cell, int ox, int oy) {
    Mask m(kCanvas * kCanvas, false);
    const int across = strip.width / cellW;
    const int sx = (cell % across) * cellW, sy = (cell / across) * cellH;
    // The cell's centre lands on the offset; even widths put it between pixels.
    const int left = kMid + ox - cellW / 2, top = kMid + oy - cellH / 2;
    for (int y = 0; y < cellH; ++y)
        for (int x = 0; x < cellW; ++x)
            if (strip.alpha(sx + x, sy + y) > 100) m[static_cast<std::size_t>((top + y) * kCanvas + left + x)] = true;
    return m;
}

bool touches(const Mask& a, const Mask& b) {
    for (int y = 1; y < kCanvas - 1; ++y) {
        for (int x = 1; x < kCanvas - 1; ++x) {
            if (!a[static_cast<std::size_t>(y * kCanvas + x)]) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (b[static_cast<std::size_t>((y + dy) * kCanvas + x + dx)]) return true;
        }
    }
    return false;
}

int lowestRow(const Mask& m) {
    for (int y = kCanvas - 1; y >= 0; --y)
        for (int x = 0; x < kCanvas; ++x)
            if (m[static_cast<std::size_t>(y * kCanvas + x)]) return y - kMid;
    return -kMid;
}

int highestRow(const Mask& m) {
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x)
            if (m[static_cast<std::size_t>(y * kCanvas + x)]) return y - kMid;
    return kMid;
}

struct Figure {
    Mask head, body, legs;
};

Figure figure(int frame) {
    const Row& r = at(frame);
    const Strips& s = strips();
    Figure f{partMask(s.head, 30, 30, r.headF, r.headX, r.headY), partMask(s.body, 105, 65, r.bodyF, r.bodyX, r.bodyY),
             Mask(kCanvas * kCanvas, false)};
    if (r.legsF != kNoLegs) f.legs = partMask(s.legs, 130, 70, r.legsF, r.legsX, r.legsY);
    return f;
}

TEST(DollFrames, EveryFiguresHeadSitsOnItsBodyAndItsBodyOnItsLegs) {
    for (const auto& [f, r] : frames()) {
        const Figure fig = figure(f);
        EXPECT_TRUE(touches(fig.head, fig.body)) << "frame " << f << ": the neck does not meet the shoulders";
        if (r.legsF != kNoLegs) {
            EXPECT_TRUE(touches(fig.legs, fig.body)) << "frame " << f << ": the waist does not meet the hips";
        }
    }
}

TEST(DollFrames, StandingFiguresKeepTheDataFoldersScreenGeometry) {
    // Standing and walking, the soles touch the floor 60 below the position point and the
    // head tops out about 56 above it.
    for (int b : groupBases()) {
        for (int f = b; f < b + 4; ++f) {
            const Figure fig = figure(f);
            EXPECT_NEAR(lowestRow(fig.legs), 60, 2) << "frame " << f;
            if (!stoops(b)) {
                EXPECT_NEAR(highestRow(fig.head), -56, 5) << "frame " << f;
            }
        }
    }
    // Lying, the body rests on the same floor.
    for (int f : {370, 371, 372, 373, 375, 376, 377, 378, 450, 451, 954, 956}) {
        const Figure fig = figure(f);
        int low = std::max(lowestRow(fig.body), lowestRow(fig.legs));
        low = std::max(low, lowestRow(fig.head));
        EXPECT_NEAR(low, 60, 3) << "frame " << f;
    }
}

// The grapple moves pose both men from the frames above at their cards' offsets. A y
// offset below 0 lifts a man off the mat; one above 0 places him that much nearer the
// viewer, on a floor line as much lower. No stage of any move may push a figure through
// its floor: a head driven into the mat touches it, it does not vanish below it.
TEST(DollFrames, NoGrappleStageSinksAFigureThroughTheMat) {
    constexpr int kFloor = kSolesBelowPoint, kTolerance = 12;
    int stages = 0;
    for (const card::MoveCard& c : AllCards()) {
        int frame[2] = {c.attackerBase, c.victimBase}, dy[2] = {0, 0};
        for (const card::Step& s : c.steps) {
            if (s.op != card::Op::Row) continue;
            const card::Pose* cells[2] = {&s.a, &s.v};
            for (int who = 0; who < 2; ++who) {
                if (cells[who]->frame != card::kDash) frame[who] = cells[who]->frame;
                if (cells[who]->dy != card::kDash) dy[who] = static_cast<int>(cells[who]->dy);
                if (frames().count(frame[who]) == 0) continue;
                const Figure fig = figure(frame[who]);
                const int low = std::max({lowestRow(fig.head), lowestRow(fig.body), lowestRow(fig.legs)}) + dy[who];
                EXPECT_LE(low, kFloor + std::max(dy[who], 0) + kTolerance)
                    << "move " << c.move << " after tick " << s.tick << ": the " << (who ? "victim" : "attacker")
                    << " in frame " << frame[who] << " sinks into the mat";
                ++stages;
            }
        }
    }
    EXPECT_GT(stages, 0);
}

}  // namespace
