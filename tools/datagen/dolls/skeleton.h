// The 2D skeleton every doll cell is a pose of.
//
// A figure faces +x; y grows down the screen. A direction is an angle in degrees: 0 points
// up, 90 forward (+x), 180 down, -90 back. The waist joint is the root: the body cell
// hangs the torso and arms from it, the legs cell the pelvis and legs, and the head cell
// hangs from the neck at the top of the torso. A frame puts the body's and the legs'
// waist on one point and the head's neck on the body's neck.
#pragma once

#include <cmath>

namespace dolls {

// The painters turn cairo by angles in degrees.
constexpr double kDeg = M_PI / 180.0;

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
// The point a share t of the way from a to b.
inline Vec lerp(Vec a, Vec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Vec direction(double degrees);   // unit vector of a direction angle
Vec along(Vec from, double degrees, double length);

// Lengths in pixels of the drawing canvas. Standing, the soles are 60 below the waist and
// the top of the head about 56 above it.
namespace bone {
constexpr double kTorso = 34;        // waist to the base of the neck
constexpr double kShoulder = 29;     // waist to the shoulder joint, along the torso
constexpr double kUpperArm = 15;
constexpr double kForearm = 14;
constexpr double kHand = 3.5;        // wrist to the middle of the fist
constexpr double kPelvis = 6;        // waist to the hip joints
constexpr double kThigh = 26;
constexpr double kShin = 25;
constexpr double kAnkle = 3;         // ankle joint above the sole
constexpr double kFoot = 10;         // ankle to toe
constexpr double kHeadLift = 12;     // neck to the middle of the head
}  // namespace bone

enum class Hand { Fist, Open, Grip };

// Things held in the hands, drawn with the body cell.
enum class Prop { None, Chair, ChairOverhead, Mic, Belt, BeltOverhead, Tacks, Plank, Bat, Sign, Pan, Tnt };

struct ArmPose {
    double shoulder = 175;   // direction of the upper arm in the torso's frame (180 hangs down)
    double elbow = 10;       // how far the forearm turns forward/up from the upper arm
    Hand hand = Hand::Fist;
};

struct BodyPose {
    double torso = 0;        // direction from the waist to the neck
    bool flip = false;       // the figure faces -x inside its cell
    ArmPose nearArm, farArm;
    Prop prop = Prop::None;
    double propAngle = 0;    // the prop's own direction
};

struct LegPose {
    double thigh = 180;      // direction of the thigh in the pelvis's frame (180 straight down)
    double knee = 0;         // how far the shin turns back from the thigh
    double ankle = 0;        // toes pointed by this many degrees
};

struct LegsPose {
    double pelvis = 0;       // direction the pelvis's top points to
    bool flip = false;
    LegPose nearLeg, farLeg;
};

enum class Face { Rest, Talk, Effort, Pain, Shout, Daze, Out, Grin };

struct HeadPose {
    double tilt = 0;         // direction the top of the head points to (90: face down, forward)
    bool flip = false;
    Face face = Face::Rest;
    bool heel = false;       // the heel's angry brows
};

// Joint positions of each part, relative to its root (the waist for body and legs, the
// neck for the head), for the figure as drawn (flip applied).
struct BodyJoints {
    Vec neck, nearShoulder, nearElbow, nearHand, farShoulder, farElbow, farHand;
    double torsoDir = 0;     // as drawn (flip applied)
    double nearForearmDir = 0, farForearmDir = 0;
};
struct LegJoints {
    Vec hip, knee, ankle, toe, heel;
};
struct LegsJoints {
    LegJoints nearLeg, farLeg;
    double pelvisDir = 0;
};

BodyJoints bodyJoints(const BodyPose& pose);
LegsJoints legsJoints(const LegsPose& pose);
Vec headCentre(const HeadPose& pose);   // from the neck
// The direction the head's top points to as drawn, -180..180 (flip applied).
double drawnHeadDir(const HeadPose& pose);
double drawnTorsoDir(const BodyPose& pose);
double normalizeAngle(double degrees);

}  // namespace dolls
