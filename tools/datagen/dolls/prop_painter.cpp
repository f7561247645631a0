/*
 * Hand props are painted in a local frame whose origin is the grip, with x running along the prop.
 * Each row of kShapes ties a Prop to its bounding box in that frame, its painter and how it is
 * held. placeProp turns the pose and joints into a placement: the grip is the near hand, or the
 * midpoint of both hands for overhead props, which also go behind the body. paintProp and
 * propExtent apply the same grip translation and (angle − 90)° rotation, so the extent matches the
 * painting. A Prop with no row paints nothing and has an empty extent.
 */
#include "dolls/prop_painter.h"

#include <algorithm>
#include <cmath>

#include "dolls/ink.h"

namespace dolls {
namespace {

constexpr Rgb kSteel{168, 172, 178}, kSteelDark{110, 114, 122}, kLeather{40, 30, 26}, kGold{228, 184, 52},
    kWood{176, 128, 74}, kBlack{26, 26, 28}, kRed{196, 34, 30}, kWhite{240, 240, 236}, kNail{200, 200, 206};

// A chair is drawn larger than its plain outline: it is the biggest thing a wrestler swings.
constexpr double kChairScale = 1.35;

// Local frame of a prop: x runs from the grip along the prop, y across it.
struct LocalBox {
    double x0, y0, x1, y1;
};

void rect(cairo_t* cr, double x0, double y0, double x1, double y1) {
    ink::polygonPath(cr, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A folded steel chair seen edge-on: two rails, the back plate and the folded seat.
void paintChairAt(cairo_t* cr, double x0) {
    cairo_save(cr);
    cairo_scale(cr, kChairScale, kChairScale);
    rect(cr, x0 + 9, -3.2, x0 + 21, 3.2);
    ink::fillOutlined(cr, kSteel, 0.7);
    rect(cr, x0, -4.2, x0 + 8.5, 4.2);
    ink::fillOutlined(cr, kSteelDark, 0.7);
    for (double y : {-4.0, 3.0}) {
        rect(cr, x0 - 1.5, y, x0 + 27, y + 1.2);
        ink::fillOutlined(cr, shade(kSteelDark, 0.8), 0.5);
    }
    rect(cr, x0 + 24.5, -4, x0 + 25.8, 4);
    ink::fillPlain(cr, shade(kSteelDark, 0.8));
    cairo_restore(cr);
}

// The plates are centred between x0 and x1: 12 for the one-hand belt, and 0, on the grip, for the
// overhead one.
void paintBeltAt(cairo_t* cr, double x0, double x1) {
    rect(cr, x0, -1.6, x1, 1.6);
    ink::fillOutlined(cr, kLeather, 0.6);
    const double mid = (x0 + x1) / 2;
    for (double side : {-8.0, 8.0}) {
        ink::ellipsePath(cr, {mid + side, 0}, 2.6, 2.4);
        ink::fillOutlined(cr, kGold, 0.5);
    }
    ink::ellipsePath(cr, {mid, 0}, 6.5, 5.0);
    ink::fillOutlined(cr, kGold, 0.7);
    ink::ellipsePath(cr, {mid, 0}, 2.4, 2.0);
    ink::fillPlain(cr, kRed);
}

// Held by one end, or overhead by the middle in both hands.
void paintChair(cairo_t* cr) { paintChairAt(cr, 0); }
// Overhead versions are shifted so their middle sits on the grip. The chair's rails span -14.5 to
// 14 before scaling, inside its box of -14 to 15.
void paintChairOverhead(cairo_t* cr) { paintChairAt(cr, -13); }
void paintBelt(cairo_t* cr) { paintBeltAt(cr, 0, 24); }
void paintBeltOverhead(cairo_t* cr) { paintBeltAt(cr, -16, 16); }

void paintMic(cairo_t* cr) {
    rect(cr, 0, -1.1, 7, 1.1);
    ink::fillOutlined(cr, kBlack, 0.6);
    ink::ellipsePath(cr, {8.6, 0}, 2.3, 2.3);
    ink::fillOutlined(cr, {80, 82, 88}, 0.6);
}

void paintTacks(cairo_t* cr) {
    rect(cr, -3, -3.5, 5, 3.5);
    ink::fillOutlined(cr, kWhite, 0.6);
    rect(cr, -3, -1, 5, 1);
    ink::fillPlain(cr, kRed);
}

void paintPlank(cairo_t* cr) {
    rect(cr, -8, -2.2, 38, 2.2);
    ink::fillOutlined(cr, kWood, 0.7);
    ink::strokeLine(cr, {{-5, -0.6}, {12, -0.4}, {30, -0.9}}, shade(kWood, 0.75), 0.6);
}

// A bat with nails through its head.
void paintBat(cairo_t* cr) {
    for (double x = 14; x <= 27; x += 3.2) {
        ink::strokeLine(cr, {{x, -2.2}, {x + 0.8, -4.2}}, kNail, 0.7);
        ink::strokeLine(cr, {{x + 1.4, 2.2}, {x + 2.0, 4.2}}, kNail, 0.7);
    }
    ink::limbPath(cr, {-3.5, 0}, {26.5, 0}, 1.2, 2.6);
    ink::fillOutlined(cr, {150, 96, 50}, 0.7);
}

// A stop sign on its post.
void paintSign(cairo_t* cr) {
    rect(cr, -6, -0.8, 24, 0.8);
    ink::fillOutlined(cr, {130, 134, 140}, 0.5);
    std::vector<Vec> oct;
    for (int i = 0; i < 8; ++i) {
        const double a = (22.5 + 45 * i) * kDeg;
        oct.push_back({28.5 + 7 * std::cos(a), 7 * std::sin(a)});
    }
    ink::polygonPath(cr, oct);
    ink::fillOutlined(cr, kRed, 0.7);
    ink::strokeLine(cr, {{25.5, 0}, {31.5, 0}}, kWhite, 1.3);
}

void paintPan(cairo_t* cr) {
    rect(cr, -2, -0.9, 10, 0.9);
    ink::fillOutlined(cr, kBlack, 0.5);
    ink::ellipsePath(cr, {15.5, 0}, 6.2, 5.8);
    ink::fillOutlined(cr, {60, 60, 66}, 0.7);
    ink::ellipsePath(cr, {15.5, 0}, 4.2, 3.9);
    ink::fillPlain(cr, {92, 92, 100});
}

// Three sticks of dynamite taped together, with a fuse.
void paintTnt(cairo_t* cr) {
    for (double y : {-3.3, -1.1, 1.1}) {
        rect(cr, -3, y, 9, y + 2.2);
        ink::fillOutlined(cr, kRed, 0.4);
    }
    rect(cr, 2, -3.5, 3.5, 3.5);
    ink::fillPlain(cr, kBlack);
    ink::strokeLine(cr, {{9, 0}, {11, 2}, {12.5, 4}}, {70, 60, 50}, 0.7);
}

// Each prop: its box in its local frame, its painter, how it is held.
enum class Held { OneHand, Overhead, InFront };   // InFront: in one hand, before the arm
struct PropShape {
    Prop prop;
    LocalBox box;
    void (*paint)(cairo_t*);
    Held held;
};
// Each box is in the prop's local frame and is meant to enclose what its painter draws. propExtent
// uses only this box, not the painting.
constexpr PropShape kShapes[] = {
    {Prop::Chair, {-2 * kChairScale, -5 * kChairScale, 27 * kChairScale, 5 * kChairScale}, paintChair, Held::OneHand},
    {Prop::ChairOverhead, {-14 * kChairScale, -5 * kChairScale, 15 * kChairScale, 5 * kChairScale}, paintChairOverhead,
     Held::Overhead},
    {Prop::Mic, {-1, -2.5, 11, 2.5}, paintMic, Held::InFront},
    {Prop::Belt, {-1, -5.5, 25, 5.5}, paintBelt, Held::OneHand},
    {Prop::BeltOverhead, {-17, -5.5, 17, 5.5}, paintBeltOverhead, Held::Overhead},
    {Prop::Tacks, {-3.5, -4, 5.5, 4}, paintTacks, Held::InFront},
    {Prop::Plank, {-8, -2.6, 38, 2.6}, paintPlank, Held::OneHand},
    {Prop::Bat, {-4, -4.5, 29, 4.5}, paintBat, Held::OneHand},
    {Prop::Sign, {-6, -7.5, 36, 7.5}, paintSign, Held::OneHand},
    {Prop::Pan, {-2, -6.5, 22, 6.5}, paintPan, Held::OneHand},
    {Prop::Tnt, {-3.5, -4, 13, 5}, paintTnt, Held::InFront},
};

// The prop's row; none for Prop::None.
const PropShape* shapeOf(Prop p) {
    for (const PropShape& s : kShapes)
        if (s.prop == p) return &s;
    return nullptr;
}

}  // namespace

// Without a shape row, only prop is set and every other field keeps its default. otherGrip is
// always the far hand, even for overhead props.
PropPlacement placeProp(const BodyPose& pose, const BodyJoints& j) {
    PropPlacement pl;
    pl.prop = pose.prop;
    const PropShape* shape = shapeOf(pose.prop);
    if (!shape) return pl;
    pl.angle = pose.propAngle;
    pl.grip = j.nearHand;
    pl.otherGrip = j.farHand;
    if (shape->held == Held::Overhead) {
        pl.grip = (j.nearHand + j.farHand) * 0.5;
        pl.behindBody = true;
    }
    pl.inFrontOfArm = shape->held == Held::InFront;
    return pl;
}

// A propAngle of 90 leaves local x pointing along screen +x. An angle of 0 turns it -90°, to (0,
// -1), which is up the page.
void paintProp(cairo_t* cr, const PropPlacement& pl) {
    const PropShape* shape = shapeOf(pl.prop);
    if (!shape) return;
    cairo_save(cr);
    cairo_translate(cr, pl.grip.x, pl.grip.y);
    cairo_rotate(cr, (pl.angle - 90) * kDeg);
    shape->paint(cr);
    cairo_restore(cr);
}

// Rotates all four box corners by the same transform as paintProp and adds each with no padding.
Box propExtent(const PropPlacement& pl) {
    const PropShape* shape = shapeOf(pl.prop);
    if (!shape) return {};
    const LocalBox b = shape->box;
    const double a = (pl.angle - 90) * kDeg;
    Box out;
    for (double x : {b.x0, b.x1}) {
        for (double y : {b.y0, b.y1}) {
            const double wx = pl.grip.x + x * std::cos(a) - y * std::sin(a);
            const double wy = pl.grip.y + x * std::sin(a) + y * std::cos(a);
            out.add({wx, wy}, 0);
        }
    }
    return out;
}

}  // namespace dolls
