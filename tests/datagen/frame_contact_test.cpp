// Every card and hold played as the game plays it, both ways round, and each tick's two
// figures composed from the data folder's strips and frames.txt as the match draws them:
// two men apart are not drawn through each other, and a man lying on the mat lies on it,
// not in the air above it. Where a move's own placings leave no room for either, the
// exception names the ticks and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "decoded_png.h"
#include "dolls/card_playback.h"
#include "dolls/cells.h"
#include "support/test_support.h"

namespace {

using dolls::PlayedFigure;
using dolls::PlayedMove;
using dolls::PlayedTick;

struct Row {
    int headF = 0, headX = 0, headY = 0, headZ = 0, talk = 0;
    int bodyF = 0, bodyX = 0, bodyY = 0, bodyZ = 0;
    int legsF = 0, legsX = 0, legsY = 0, legsZ = 0;
};

const std::map<int, Row>& frameRows() {
    static const std::map<int, Row> rows = [] {
        std::map<int, Row> out;
        std::ifstream in(testing_support::dataFolder() + "frames.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            std::istringstream ls(line);
            int f = 0;
            Row r;
            if (ls >> f >> r.headF >> r.headX >> r.headY >> r.headZ >> r.talk >> r.bodyF >> r.bodyX >> r.bodyY >> r.bodyZ >>
                r.legsF >> r.legsX >> r.legsY >> r.legsZ)
                out[f] = r;
        }
        return out;
    }();
    return rows;
}

struct Strip {
    DecodedPng png;
    int w, h;
};

const std::vector<Strip>& strips() {
    static const std::vector<Strip> s = [] {
        const std::string d = testing_support::dataFolder() + "chars/";
        return std::vector<Strip>{{DecodedPng::read(d + "heads/head01.png"), dolls::kHeadW, dolls::kHeadH},
                                  {DecodedPng::read(d + "bodies/body01.png"), dolls::kBodyW, dolls::kBodyH},
                                  {DecodedPng::read(d + "legs/legs01.png"), dolls::kLegsW, dolls::kLegsH}};
    }();
    return s;
}

// The ring around the two men: position points land kLeft + x, kTop + y - depth.
constexpr int kCanvasW = 700, kCanvasH = 420, kLeft = 330, kTop = 260;
constexpr int kOpaque = 100;

struct Mask {
    std::vector<unsigned char> on = std::vector<unsigned char>(kCanvasW * kCanvasH, 0);
    int lowest = -1;   // canvas row of the lowest opaque pixel
};

void stamp(Mask& m, const Strip& s, int cell, double cx, double cy, bool mirrored) {
    const int across = s.png.width / s.w;
    const int sx = (cell % across) * s.w, sy = (cell / across) * s.h;
    const int left = static_cast<int>(std::lround(cx)) - s.w / 2, top = static_cast<int>(std::lround(cy)) - s.h / 2;
    for (int y = 0; y < s.h; ++y) {
        const int cyPix = top + y;
        if (cyPix < 0 || cyPix >= kCanvasH) continue;
        for (int x = 0; x < s.w; ++x) {
            const int cxPix = left + x;
            if (cxPix < 0 || cxPix >= kCanvasW) continue;
            if (s.png.alpha(sx + (mirrored ? s.w - 1 - x : x), sy + y) <= kOpaque) continue;
            m.on[static_cast<std::size_t>(cyPix * kCanvasW + cxPix)] = 1;
            m.lowest = std::max(m.lowest, cyPix);
        }
    }
}

// One figure's opaque pixels, composed as the match composes it.
enum Parts { kHead = 1, kBody = 2, kLegs = 4, kAll = 7 };
Mask figureMask(const PlayedFigure& f, int parts = kAll) {
    Mask m;
    const auto it = frameRows().find(f.frame);
    const Row r = it == frameRows().end() ? Row{} : it->second;
    const double side = f.facing == 0 ? 1 : -1;
    const double px = kLeft + f.x, py = kTop + f.y - dolls::kPlayedDepth;
    const bool mirrored = f.facing == 1;
    if (parts & kHead) stamp(m, strips()[0], r.headF, px + side * r.headX, py + r.headY, mirrored);
    if (parts & kBody) stamp(m, strips()[1], r.bodyF, px + side * r.bodyX, py + r.bodyY, mirrored);
    if ((parts & kLegs) && r.legsF != dolls::kNoLegs) stamp(m, strips()[2], r.legsF, px + side * r.legsX, py + r.legsY, mirrored);
    return m;
}

constexpr double kApart = 40;

// Where a figure's torso cell is centred.
struct Point {
    double x, y;
};
Point torsoCentre(const PlayedFigure& f) {
    const auto it = frameRows().find(f.frame);
    const Row r = it == frameRows().end() ? Row{} : it->second;
    return {f.x + (f.facing == 0 ? 1 : -1) * r.bodyX, f.y + r.bodyY};
}

// The card places the two men apart: their torsos' centres lie at least this far from
// each other, so no more than a hand, a foot or a shoulder of one may cover the other.
bool apart(const PlayedTick& t) {
    const Point a = torsoCentre(t.attacker), v = torsoCentre(t.victim);
    return std::hypot(a.x - v.x, a.y - v.y) >= kApart;
}

int overlap(const Mask& a, const Mask& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.on.size(); ++i) n += a.on[i] & b.on[i];
    return n;
}

// The frames drawn lying along the mat, face up or face down: their legs lie level.
bool liesOnTheMat(int frame) {
    static const std::set<int> lyingLegs = {dolls::legsIndex("lieflat"), dolls::legsIndex("lieknee"),
                                            dolls::legsIndex("liefront"), dolls::legsIndex("liecurl"),
                                            dolls::legsIndex("bridge"),  dolls::legsIndex("flyback"),
                                            dolls::legsIndex("flybent")};
    const auto it = frameRows().find(frame);
    return it != frameRows().end() && lyingLegs.count(it->second.legsF) > 0;
}

// Two figures apart sharing this many pixels are drawn through each other.
constexpr int kThrough = 500;
// How long a pass may last: a man swung past another, a throw on its way.
constexpr int kPassing = 6;
// A lying body's lowest pixel may sit this far above the mat.
constexpr int kFloat = 4;
// The ticks a man may take to come down once the blow has floored him: the rules lay him
// down on the tick of the impact, while his fall still shows.
constexpr int kLanding = 4;
constexpr int kMat = kTop + 60;

// Where a card's or a hold's own rows, or the rules after a move, place the two men so
// that no drawing could keep them apart: the attacker's frame and the victim's, and why.
struct Crossing {
    int attackerFrame, victimFrame;
    const char* why;
};
const char* const kGetUp =
    "after the move the rules stand the attacker up, or crouch him, where the card's end row left him, "
    "within half a body's length of the lying man's middle";
const char* const kAstride = "the hold's row kneels or sits the holder astride or across the lying man";
const char* const kCardRow = "the card's row puts one man's position within the other's body";
const std::vector<Crossing> kCrossings = {
    {20, 402, kGetUp},    {20, 403, kGetUp},    {370, 370, kGetUp},   {370, 375, kGetUp},
    {400, 370, kGetUp},   {400, 372, kGetUp},   {400, 375, kGetUp},   {402, 372, kGetUp},
    {732, 901, kAstride}, {733, 903, kAstride}, {756, 889, kAstride}, {759, 883, kAstride},
    {761, 876, kAstride}, {761, 885, kAstride}, {791, 849, kAstride}, {792, 824, kAstride},
    {793, 875, kAstride}, {794, 842, kAstride}, {795, 842, kAstride}, {795, 875, kAstride},
    {795, 876, kAstride}, {809, 836, kAstride}, {817, 829, kAstride}, {818, 825, kAstride},
    {852, 844, kAstride}, {1, 769, kCardRow},   {70, 882, kCardRow},  {727, 732, kCardRow},
    {778, 839, kCardRow}, {778, 862, kCardRow}, {788, 842, kCardRow}, {792, 752, kCardRow},
    {795, 824, kCardRow}, {795, 828, kCardRow}, {795, 836, kCardRow}, {794, 886, kCardRow},
    {800, 876, kCardRow}, {804, 727, kCardRow}, {834, 726, kCardRow}, {875, 833, kCardRow},
    {875, 860, kCardRow}, {875, 867, kCardRow}, {876, 861, kCardRow}, {952, 856, kCardRow},
};

bool crossingAllowed(const PlayedTick& t) {
    for (const Crossing& c : kCrossings)
        if (c.attackerFrame == t.attacker.frame && c.victimFrame == t.victim.frame) return true;
    return false;
}

// Moves whose rows leave the floored man on a frame that lies level, at a height the row
// gives rather than on the mat: the frame and how high, as measured.
constexpr int kAnyFrame = -1;   // every lying frame the man shows
struct HighLying {
    int move, frame, height;
    const char* why;
};
const char* const kRowHeight = "the card's row holds him at this height on a lying frame after the impact";
const char* const kEndHeight = "the card's end row, or the rise after it, sets him down this far above the mat";
const std::vector<HighLying> kHighLying = {
    {105, 833, 8, kRowHeight},  {106, 833, 8, kRowHeight},  {113, 874, 37, kRowHeight}, {119, 843, 31, kRowHeight},
    {121, 833, 11, kRowHeight}, {129, 869, 31, kRowHeight}, {133, 869, 31, kRowHeight}, {135, 828, 14, kRowHeight},
    {137, 842, 36, kRowHeight}, {138, 833, 9, kRowHeight},  {139, 876, 37, kRowHeight}, {140, 873, 18, kRowHeight},
    {141, 842, 61, kRowHeight}, {144, 833, 9, kRowHeight},  {146, 874, 33, kRowHeight}, {250, 876, 20, kRowHeight},
    {253, 874, 37, kRowHeight}, {255, 880, 41, kRowHeight}, {257, 874, 33, kRowHeight}, {264, 870, 50, kRowHeight},
    {265, 833, 8, kRowHeight},  {268, 833, 9, kRowHeight},  {275, 876, 31, kRowHeight}, {280, 862, 5, kRowHeight},
    {500, 869, 31, kRowHeight}, {141, 873, 18, kRowHeight}, {101, kAnyFrame, 17, kEndHeight},
    {112, kAnyFrame, 6, kEndHeight}, {118, kAnyFrame, 6, kEndHeight}, {146, kAnyFrame, 5, kEndHeight},
    {258, kAnyFrame, 6, kEndHeight}, {259, kAnyFrame, 5, kEndHeight}, {272, kAnyFrame, 6, kEndHeight},
    {273, kAnyFrame, 6, kEndHeight}, {277, kAnyFrame, 6, kEndHeight},
};

bool highLyingAllowed(int move, int frame, int height) {
    for (const HighLying& h : kHighLying)
        if (h.move == move && (h.frame == frame || h.frame == kAnyFrame) && height <= h.height) return true;
    return false;
}

const std::vector<PlayedMove>& played() {
    static const std::vector<PlayedMove> all = dolls::playEveryMove();
    return all;
}

std::string where(const PlayedMove& m, const PlayedTick& t) {
    return std::string(m.hold ? "hold " : "move ") + std::to_string(m.move) + " facing " + std::to_string(m.facing) +
           " tick " + std::to_string(t.tick) + " (frames " + std::to_string(t.attacker.frame) + "/" +
           std::to_string(t.victim.frame) + ")";
}

TEST(FrameContact, EveryMoveIsPlayedAndDrawn) {
    ASSERT_TRUE(strips()[0].png.ok && strips()[1].png.ok && strips()[2].png.ok);
    ASSERT_FALSE(frameRows().empty());
    EXPECT_GT(played().size(), 200u);
    for (const PlayedMove& m : played()) EXPECT_FALSE(m.ticks.empty()) << "move " << m.move;
}

TEST(FrameContact, NoTwoMenAreDrawnThroughEachOther) {
    auto through = [](const PlayedMove& m) -> std::string {
        int run = 0;
        for (const PlayedTick& t : m.ticks) {
            const int shared = !apart(t) || crossingAllowed(t) ? 0 : overlap(figureMask(t.attacker), figureMask(t.victim));
            run = shared > kThrough ? run + 1 : 0;
            if (run > kPassing)
                return where(m, t) + ": the two figures have shared " + std::to_string(shared) + " pixels for " +
                       std::to_string(run) + " ticks";
        }
        return "";
    };
    for (const PlayedMove& m : played()) EXPECT_EQ(through(m), "");
}

TEST(FrameContact, NoManLyingOnTheMatFloatsAboveIt) {
    auto floating = [](const PlayedMove& m) -> std::string {
        int run[2] = {0, 0};
        for (const PlayedTick& t : m.ticks) {
            const PlayedFigure* who[2] = {&t.attacker, &t.victim};
            for (int i = 0; i < 2; ++i) {
                const PlayedFigure& f = *who[i];
                // Head and shoulders on the mat is not lying: the hips and legs must be down too.
                const int high = f.down && liesOnTheMat(f.frame)
                                     ? kMat - std::min(figureMask(f, kHead | kBody).lowest, figureMask(f, kLegs).lowest)
                                     : 0;
                run[i] = high > kFloat && !highLyingAllowed(m.move, f.frame, high) ? run[i] + 1 : 0;
                if (run[i] > kLanding)
                    return where(m, t) + ": the " + (i == 0 ? "attacker" : "victim") + " has lain " +
                           std::to_string(high) + " above the mat for " + std::to_string(run[i]) + " ticks";
            }
        }
        return "";
    };
    for (const PlayedMove& m : played()) EXPECT_EQ(floating(m), "");
}

}  // namespace
