/*
 * Turns pose angles into joint positions by chaining bone vectors. Direction converts an angle
 * into a unit step, along lays a bone of a given length, and each part's joints are built in the
 * unflipped frame and then mirrored in x as a whole when flip is set. The drawn directions are
 * negated under flip and wrapped into (-180, 180], so the painters get the same angle convention
 * either way.
 */
#include "dolls/skeleton.h"

#include <cmath>
#include <initializer_list>

namespace dolls {

// sin for x and -cos for y make 0 point up the screen. Examples: 90 gives (1, 0) and 180 gives (0,
// 1).
Vec direction(double degrees) {
    const double r = degrees * M_PI / 180.0;
    return {std::sin(r), -std::cos(r)};
}

Vec along(Vec from, double degrees, double length) { return from + direction(degrees) * length; }

// fmod keeps the sign, so both ends are folded. Examples: 370 becomes 10, -190 becomes 170, and
// 540 becomes 180, which is kept because the range includes +180.
double normalizeAngle(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

namespace {

Vec mirrored(Vec v, bool flip) { return flip ? Vec{-v.x, v.y} : v; }

LegJoints leg(Vec hip, double pelvisDir, const LegPose& p) {
    LegJoints j;
    j.hip = hip;
    const double thighDir = pelvisDir + p.thigh;
    j.knee = along(hip, thighDir, bone::kThigh);
    const double shinDir = thighDir + p.knee;
    j.ankle = along(j.knee, shinDir, bone::kShin);
    // The foot points forward, square to the shin, unless the toes are pointed.
    const double footDir = shinDir - 90 + p.ankle;
    j.toe = along(j.ankle, footDir, bone::kFoot);
    // The heel is 3 behind the ankle, opposite the toe.
    j.heel = along(j.ankle, footDir + 180, 3.0);
    return j;
}

}  // namespace

BodyJoints bodyJoints(const BodyPose& p) {
    BodyJoints j;
    const double t = p.torso;
    const Vec neck = direction(t) * bone::kTorso;
    const Vec front = direction(t + 90);
    const Vec nearShoulder = direction(t) * bone::kShoulder + front * 0.5;
    // The far shoulder sits half a pixel higher and 2 behind the near one, so the two arms do not
    // hinge on the same point.
    const Vec farShoulder = direction(t) * (bone::kShoulder + 0.5) - front * 2.0;
    const double nearUpper = t + p.nearArm.shoulder, farUpper = t + p.farArm.shoulder;
    // The elbow angle is subtracted, so the defaults of 175 and 10 give a forearm at 165, turned
    // further forward than the upper arm.
    const double nearFore = nearUpper - p.nearArm.elbow, farFore = farUpper - p.farArm.elbow;
    const Vec nearElbow = along(nearShoulder, nearUpper, bone::kUpperArm);
    const Vec farElbow = along(farShoulder, farUpper, bone::kUpperArm);
    // The hand is placed at the middle of the fist, past the wrist.
    const Vec nearHand = along(nearElbow, nearFore, bone::kForearm + bone::kHand);
    const Vec farHand = along(farElbow, farFore, bone::kForearm + bone::kHand);
    j.neck = mirrored(neck, p.flip);
    j.nearShoulder = mirrored(nearShoulder, p.flip);
    j.farShoulder = mirrored(farShoulder, p.flip);
    j.nearElbow = mirrored(nearElbow, p.flip);
    j.farElbow = mirrored(farElbow, p.flip);
    j.nearHand = mirrored(nearHand, p.flip);
    j.farHand = mirrored(farHand, p.flip);
    j.torsoDir = drawnTorsoDir(p);
    j.nearForearmDir = normalizeAngle(p.flip ? -nearFore : nearFore);
    j.farForearmDir = normalizeAngle(p.flip ? -farFore : farFore);
    return j;
}

LegsJoints legsJoints(const LegsPose& p) {
    LegsJoints j;
    const double down = p.pelvis + 180;
    const Vec front = direction(p.pelvis + 90);
    // Both hips are kPelvis below the waist along the pelvis, the near one 1 forward and the far
    // one 1.5 back.
    const Vec hipN = along({0, 0}, down, bone::kPelvis) + front * 1.0;
    const Vec hipF = along({0, 0}, down, bone::kPelvis) - front * 1.5;
    LegJoints n = leg(hipN, p.pelvis, p.nearLeg);
    LegJoints f = leg(hipF, p.pelvis, p.farLeg);
    for (LegJoints* l : {&n, &f}) {
        l->hip = mirrored(l->hip, p.flip);
        l->knee = mirrored(l->knee, p.flip);
        l->ankle = mirrored(l->ankle, p.flip);
        l->toe = mirrored(l->toe, p.flip);
        l->heel = mirrored(l->heel, p.flip);
    }
    j.nearLeg = n;
    j.farLeg = f;
    j.pelvisDir = normalizeAngle(p.flip ? -p.pelvis : p.pelvis);
    return j;
}

Vec headCentre(const HeadPose& p) {
    // The head sits a little forward of the neck line, over the jaw.
    const Vec c = direction(p.tilt) * bone::kHeadLift + direction(p.tilt + 90) * 1.5;
    return mirrored(c, p.flip);
}

double drawnHeadDir(const HeadPose& p) { return normalizeAngle(p.flip ? -p.tilt : p.tilt); }
double drawnTorsoDir(const BodyPose& p) { return normalizeAngle(p.flip ? -p.torso : p.torso); }

}  // namespace dolls
