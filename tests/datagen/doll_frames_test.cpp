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
#include "moves/card_interpreter.h"
#include "moves/move_card.h"
#include "support/test_support.h"

namespace {

struct Row {
    int frame = 0;
    int headF = 0, headX = 0, headY = 0, headZ = 0, talk = 0;
    int bodyF = 0, bodyX = 0, bodyY = 0, bodyZ = 0;
    int legsF = 0, legsX = 0, legsY = 0, legsZ = 0;
};

constexpr int kNoLegs = 44;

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

// The frames the animation and move code select.
std::set<int> definedFrames() {
    const std::vector<std::pair<int, int>> runs = {
        {1, 5}, {10, 13}, {15, 18}, {20, 27}, {30, 43}, {45, 94}, {99, 104}, {120, 125}, {140, 177}, {200, 203},
        {220, 233}, {240, 246}, {248, 248}, {250, 272}, {280, 283}, {290, 296}, {300, 318}, {349, 351}, {360, 360},
        {370, 373}, {375, 378}, {400, 405}, {410, 413}, {420, 420}, {450, 451}, {460, 466}, {470, 486}, {490, 508},
        {520, 538}, {540, 546}, {550, 563}, {570, 575}, {580, 585}, {590, 603}, {610, 615}, {620, 625}, {630, 643},
        {650, 655}, {660, 665}, {670, 678}, {680, 688}, {690, 698}, {700, 703}, {710, 713}, {720, 922}, {950, 957},
        {960, 989}, {1000, 1001},
    };
    std::set<int> s;
    for (auto [a, b] : runs)
        for (int f = a; f <= b; ++f) s.insert(f);
    return s;
}

// Bases of the movement groups: the stances, the carries, the belts, the weapons, the
// lock-up pair and holding a downed man.
const std::vector<int> kGroupBases = {1,   50,  30,  60,  70,  80,  90,  10,  24,  35,  45,  55,  75,  65,  85,  15,
                                      20,  550, 560, 570, 580, 590, 600, 610, 620, 630, 640, 650, 660, 500, 530, 680,
                                      960, 970, 980, 700, 710, 950};

TEST(DollFrames, TableHoldsExactlyTheDefinedFramesWithValuesInsideTheStrips) {
    const std::set<int> want = definedFrames();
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
        for (int z : {r.headZ, r.bodyZ, r.legsZ}) EXPECT_LE(std::abs(z), 3);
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
    for (int b : kGroupBases) {
        if (b == 10 || b == 710 || b == 950) continue;   // the weak stance, the held man, holding a downed man
        for (int i = 0; i < 4; ++i) talking.push_back(b + i);
    }
    for (int f = 400; f <= 405; ++f) talking.push_back(f);
    for (int f : talking) EXPECT_EQ(at(f).talk, 1) << "frame " << f;
    for (int f : {10, 11, 12, 13}) EXPECT_EQ(at(f).talk, 0) << "frame " << f;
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
bool sameLegs(const Row& a, const Row& b) { return a.legsF == b.legsF && a.legsX == b.legsX && a.legsY == b.legsY; }

TEST(DollFrames, MovementGroupsShareTheirUpperBodyAndStepWithTheirOwnLegs) {
    for (int b : kGroupBases) {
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

TEST(DollFrames, GrappleGridsRepeatTheirUpperBodiesOverEachLegsPosture) {
    for (const Grid& g : grids()) {
        SCOPED_TRACE(g.name);
        for (std::size_t k = 0; k < g.blocks.size(); ++k) {
            for (std::size_t j = 0; j < g.blocks[k].size(); ++j) {
                const int f = g.blocks[k][j];
                if (!f) continue;
                SCOPED_TRACE("frame " + std::to_string(f));
                EXPECT_TRUE(sameUpper(at(f), at(g.blocks[0][j] ? g.blocks[0][j] : g.blocks[2][j])));
                const int first = g.blocks[k][0] ? g.blocks[k][0] : g.blocks[k][2];
                EXPECT_TRUE(sameLegs(at(f), at(first)));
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
    for (int b : kGroupBases) {
        for (int f = b; f < b + 4; ++f) {
            const Figure fig = figure(f);
            EXPECT_NEAR(lowestRow(fig.legs), 60, 2) << "frame " << f;
            // The weak stance, the held man and the man holding a downed one stoop.
            if (b != 10 && b != 710 && b != 950) {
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
    constexpr int kFloor = 60, kTolerance = 12;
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
