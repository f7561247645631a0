// Draws one doll part in one costume: a body (torso, arms and what the hands hold), a
// pair of legs or a head. Each painter draws around the part's root at the origin of the
// current cairo transform (the waist, or the neck for a head), facing +x unless the pose
// is flipped.
#pragma once

#include <cairo.h>

#include "dolls/costume_catalogue.h"
#include "dolls/skeleton.h"

namespace dolls {

void paintBody(cairo_t* cr, const BodyPose& pose, const BodyLook& look);
void paintLegs(cairo_t* cr, const LegsPose& pose, const LegsLook& look);
void paintHead(cairo_t* cr, const HeadPose& pose, const HeadLook& look, bool bloody);

// Extent of a part's drawing around its root, for placing it inside its cell.
struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    // Grows the box to hold a disc of radius r around v.
    void add(Vec v, double r) {
        left = v.x - r < left ? v.x - r : left;
        right = v.x + r > right ? v.x + r : right;
        top = v.y - r < top ? v.y - r : top;
        bottom = v.y + r > bottom ? v.y + r : bottom;
    }
    // The box of the same drawing mirrored about the root.
    Box mirrored() const { return {-right, top, -left, bottom}; }
};
Box bodyExtent(const BodyPose& pose);
Box legsExtent(const LegsPose& pose);

// A painter draws its part facing +x only: paint(pose) is handed the pose unflipped, and
// cairo is mirrored about the root for a flipped one.
template <typename Pose, typename Paint>
void paintFacing(cairo_t* cr, const Pose& pose, Paint paint) {
    Pose facingForward = pose;
    facingForward.flip = false;
    cairo_save(cr);
    if (pose.flip) cairo_scale(cr, -1, 1);
    paint(facingForward);
    cairo_restore(cr);
}

// The same for an extent: measured unflipped, mirrored for a flipped pose.
template <typename Pose, typename Measure>
Box extentFacing(const Pose& pose, Measure measure) {
    Pose facingForward = pose;
    facingForward.flip = false;
    const Box box = measure(facingForward);
    return pose.flip ? box.mirrored() : box;
}

}  // namespace dolls
