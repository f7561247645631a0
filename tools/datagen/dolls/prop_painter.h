// The things a wrestler holds, drawn into the body cells: chair, microphone, belt,
// thumbtack box, plank, bat, street sign, pan and dynamite.
#pragma once

#include <cairo.h>

#include "dolls/doll_painter.h"
#include "dolls/skeleton.h"

namespace dolls {

struct PropPlacement {
    Prop prop = Prop::None;
    Vec grip;                 // where the hand holds it
    Vec otherGrip;            // the second hand, for props held in both
    double angle = 0;         // direction from the grip along the prop
    bool behindBody = false;  // drawn before the far arm
    bool inFrontOfArm = false;
};

PropPlacement placeProp(const BodyPose& pose, const BodyJoints& joints);
void paintProp(cairo_t* cr, const PropPlacement& placement);
Box propExtent(const PropPlacement& placement);   // an empty box (right < left) for none

}  // namespace dolls
