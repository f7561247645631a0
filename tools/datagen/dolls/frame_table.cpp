/*
 * Builds the frame-composition table. addFrameRows fills a FrameBuilder through put and group, one
 * FrameValues row per frame. built() then checks those rows against definedFrames and keeps them
 * in ascending order. frameTableText formats that table, and writeFrameTable saves the text. For a
 * grounded pose, put derives the waist height from lowestPoint so that the pose's lowest drawn
 * point meets kFloor.
 */
#include "dolls/frame_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

#include "dolls/frame_builder.h"

namespace dolls {
namespace {

// std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int whole(double v) { return static_cast<int>(std::lround(v)); }

// The order of choice is: a talking frame takes head cell 0, then a named head cell wins, and
// otherwise the head nearest the drawn torso direction plus the nod is used. The nod's sign is
// mirrored for a flipped body.
int pickHead(const P& p, const BodyPose& body) {
    if (p.talking) return 0;
    if (!p.headCell.empty()) return headIndex(p.headCell);
    const double nod = body.flip ? -p.nod : p.nod;
    return nearestHead(drawnTorsoDir(body) + nod, body.flip, p.faceKind);
}

struct Built {
    std::vector<FrameValues> table;
};

// Runs once. It throws logic_error if a row's frame is not defined or a defined frame has no row.
// The table follows the order of definedFrames, so it is ascending.
const Built& built() {
    static const Built b = [] {
        FrameBuilder fb;
        addFrameRows(fb);
        const std::vector<int>& defined = definedFrames();
        const std::set<int> want(defined.begin(), defined.end());
        Built out;
        for (const auto& [frame, v] : fb.values()) {
            if (!want.count(frame)) throw std::logic_error("frame " + std::to_string(frame) + " is not a defined frame");
        }
        for (int f : defined) {
            auto it = fb.values().find(f);
            if (it == fb.values().end()) throw std::logic_error("frame " + std::to_string(f) + " has no row");
            out.table.push_back(it->second);
        }
        return out;
    }();
    return b;
}

}  // namespace

// Returns the largest y (torso, arms, head, legs) reached by any part's outline, relative to the
// waist, where larger y lies lower. Each sample is a joint plus its drawing radius. The start
// value of -1e9 lets the first sample win.
double lowestPoint(const std::string& bodyName, const std::string& legsName, Face face, double nod) {
    const BodyPose& bp = bodyCells()[static_cast<std::size_t>(bodyIndex(bodyName))].pose;
    const BodyJoints bj = bodyJoints(bp);
    double low = -1e9;
    auto take = [&low](Vec v, double r) { low = std::max(low, v.y + r); };
    // Samples the torso as a strip from 0 to 34 along its direction, in steps of 2, at -7 and 7.5
    // across it.
    for (double u = 0; u <= 34; u += 2) {
        for (double v : {-7.0, 7.5}) take(direction(bp.torso) * u + direction(bp.torso + 90) * v, 0);
    }
    take(bj.nearElbow, 3.8);
    take(bj.farElbow, 3.8);
    take(bj.nearHand, 3.0);
    take(bj.farHand, 3.0);
    HeadPose hp;
    hp.tilt = bp.torso + nod;
    hp.face = face;
    take(bj.neck + headCentre(hp), 9.5);
    if (!legsName.empty()) {
        const LegsPose& lp = legsCells()[static_cast<std::size_t>(legsIndex(legsName))].pose;
        const LegsJoints lj = legsJoints(lp);
        for (const LegJoints* l : {&lj.nearLeg, &lj.farLeg}) {
            take(l->hip, 6.0);
            take(l->knee, 4.5);
            const Vec d = l->ankle - l->knee;
            const double len = std::hypot(d.x, d.y);
            // Extends the foot 3 past the ankle along the shin. A zero-length shin divides by 1
            // instead, so it adds nothing.
            take(l->ankle + d * (3.0 / (len > 0 ? len : 1)), 0);
            take(l->toe, 1.0);
            take(l->heel, 2.0);
        }
    }
    return low;
}

// Throws if the frame was already written. Each cell's offset is the position point minus that
// cell's anchor. The body also takes bodyDy, but the legs do not.
void FrameBuilder::put(int frame, const P& p) {
    if (values_.count(frame)) throw std::logic_error("frame " + std::to_string(frame) + " written twice");
    const int b = bodyIndex(p.body);
    const BodyPose& bp = bodyCells()[static_cast<std::size_t>(b)].pose;
    int hy = p.hy;
    // For example, if the lowest point is 40.4 below the waist, hy becomes whole(kFloor - 40.4) -
    // groundLift.
    if (p.grounded) hy = whole(kFloor - lowestPoint(p.body, p.legs, p.faceKind, p.nod)) - p.groundLift;
    const Vec waist{static_cast<double>(p.hx), static_cast<double>(hy + p.bodyDy)};
    FrameValues v;
    v.frame = frame;
    const Anchor ba = bodyAnchor(b);
    v.bodyF = b;
    v.bodyX = p.hx - ba.x;
    v.bodyY = hy + p.bodyDy - ba.y;
    v.bodyZ = p.bz;
    if (p.legs.empty()) {
        // A frame without legs keeps legsX, legsY and legsZ at 0.
        v.legsF = kNoLegs;
    } else {
        const int l = legsIndex(p.legs);
        const Anchor la = legsAnchor(l);
        v.legsF = l;
        v.legsX = p.hx - la.x;
        v.legsY = hy - la.y;
        v.legsZ = p.lz;
    }
    // The head hangs from the body's neck joint, rounded to whole pixels, and is then nudged by
    // headDx and headDy.
    const Vec neck = waist + bodyJoints(bp).neck;
    const int h = pickHead(p, bp);
    const Anchor ha = headAnchor(h);
    v.headF = h;
    v.headX = whole(neck.x) - ha.x + p.headDx;
    v.headY = whole(neck.y) - ha.y + p.headDy;
    v.headZ = p.hz;
    v.talk = p.talking ? 1 : 0;
    values_[frame] = v;
}

// Writes four consecutive frames: the stance at base, stepA at base+1, stepB at base+2, and the
// breath at base+3.
void FrameBuilder::group(int base, const P& standing, const char* stepA, const char* stepB) {
    put(base, standing);
    // The steps and the breath keep the base's waist height, so their legs meet the same
    // floor; the upper body sinks a pixel and the head leans a pixel forward.
    P still = standing;
    if (still.grounded) {
        still.at(standing.hx, whole(kFloor - lowestPoint(standing.body, standing.legs, standing.faceKind, standing.nod)) -
                                   standing.groundLift);
    }
    still.breathe(1, 1);
    put(base + 1, P(still).withLegs(stepA));
    put(base + 2, P(still).withLegs(stepB));
    put(base + 3, still);
}

const std::vector<FrameValues>& frameTable() { return built().table; }

// The two header lines start with '#'. Each frame then gets one line of 14 space-separated
// columns, in ascending frame order.
std::string frameTableText() {
    std::ostringstream out;
    out << "# Frame-composition table written by the data generator.\n"
           "# frame headCell headX headY headZ talk bodyCell bodyX bodyY bodyZ legsCell legsX legsY legsZ\n";
    for (const FrameValues& v : frameTable()) {
        out << v.frame << ' ' << v.headF << ' ' << v.headX << ' ' << v.headY << ' ' << v.headZ << ' ' << v.talk << ' '
            << v.bodyF << ' ' << v.bodyX << ' ' << v.bodyY << ' ' << v.bodyZ << ' ' << v.legsF << ' ' << v.legsX << ' '
            << v.legsY << ' ' << v.legsZ << '\n';
    }
    return out.str();
}

// Returns false if the file cannot be opened (reported on stderr), if the write is short, or if
// closing fails. The file is closed even after a short write.
bool writeFrameTable(const std::string& path) {
    const std::string text = frameTableText();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace dolls
