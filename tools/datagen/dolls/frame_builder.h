// Authoring the frame table: a frame is a pose named by its cells plus where its waist
// sits; the builder turns it into the thirteen values from the cells' anchors, so the
// body's neck carries the head and the body's waist sits on the legs' waist.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dolls/cells.h"
#include "dolls/frame_table.h"
#include "state/frame_table.h"

namespace dolls {

// The floor line below the position point that a standing wrestler's soles touch.
constexpr int kFloor = kSolesBelowPoint;
// The layers of a frame's parts, added to the wrestler's own: the head over the body, the
// legs under it.
constexpr int kHeadLayer = 1, kBodyLayer = 0, kLegsLayer = -1;

struct P {
    P(const char* body, const char* legs) : body(body), legs(legs ? legs : "") {}
    // The waist at (x, y) from the position point.
    P& at(int x, int y) { hx = x, hy = y, grounded = false; return *this; }
    // The waist at x, and as high as puts the lowest point of the figure on the floor
    // (lift raises it off the floor, a negative lift sinks it, e.g. onto a downed man).
    P& ground(int x = 0, int lift = 0) { hx = x, groundLift = lift, grounded = true; return *this; }
    P& face(Face f, double n = 0) { faceKind = f, nod = n; return *this; }
    P& head(const char* cell) { headCell = cell; return *this; }
    P& layers(int h, int b, int l) { hz = h, bz = b, lz = l; return *this; }
    P& talk() { talking = true; return *this; }
    // Moves the body and head (not the legs) down by dy, the head also forward by dx.
    P& breathe(int dx, int dy) { bodyDy += dy, headDx += dx, headDy += dy; return *this; }
    P& withLegs(const char* l) { legs = l ? l : ""; return *this; }

    std::string body, legs, headCell;
    Face faceKind = Face::Rest;
    double nod = 0;
    int hx = 0, hy = 0, groundLift = 0;
    bool grounded = true;
    int hz = kHeadLayer, bz = kBodyLayer, lz = kLegsLayer;
    bool talking = false;
    int headDx = 0, headDy = 0, bodyDy = 0;
};

class FrameBuilder {
public:
    void put(int frame, const P& pose);
    // A movement group: base standing, base+1 and base+2 the walking steps, base+3 the
    // breath; the three share one upper body a pixel lower than the base's.
    void group(int base, const P& standing, const char* stepA, const char* stepB);

    const std::map<int, FrameValues>& values() const { return values_; }

private:
    std::map<int, FrameValues> values_;
};

// Lowest point of a body and legs pose below its waist (legs "" for none), head included.
double lowestPoint(const std::string& body, const std::string& legs, Face face, double nod);

void addFrameRows(FrameBuilder& b);

}  // namespace dolls
