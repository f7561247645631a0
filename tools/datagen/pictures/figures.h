// People on the pictures: posed wrestler figures (previews, the host, the versus art,
// stand-ins) and the spectators of the crowds.
#pragma once

#include <cairo.h>

#include "pictures/paint.h"

namespace pictures {

// Joint angles in degrees. Limbs: 0 hangs straight down, positive swings towards the
// way the figure faces. Torso: 0 upright, positive leans forwards.
struct Pose {
    double torso = 0, head = 0;
    double backArm = -10, backElbow = 10, frontArm = 10, frontElbow = 20;
    double backLeg = -8, backKnee = 0, frontLeg = 8, frontKnee = 0;
};

struct Look {
    Rgb skin{0.85, 0.65, 0.5};
    Rgb top{0.85, 0.65, 0.5};   // torso and upper arms (skin for a bare chest)
    Rgb trunks{0.7, 0.1, 0.1};
    Rgb legs{0.85, 0.65, 0.5};
    Rgb boots{0.1, 0.1, 0.12};
    Rgb hair{0.15, 0.1, 0.08};
    Rgb outline{0, 0, 0};
    double outlineWidth = 1.5;
    bool sleeves = false;   // top colour down the whole arm (a suit, a shirt)
};

// Named poses the pictures use.
namespace poses {
Pose stand();
Pose fightStance();
Pose punch();
Pose kick();
Pose armsRaised();
Pose lyingBack();   // drawn rotated by the caller
Pose grappleHold();
Pose holdingMic();
}  // namespace poses

// Where a drawn figure's head, neck and front hand ended up.
struct Joints {
    double headX = 0, headY = 0, neckX = 0, neckY = 0, handX = 0, handY = 0;
};

// Draws a figure of the given height whose lowest foot touches (footX, footY); facing
// +1 looks right, -1 left.
Joints drawFigure(cairo_t* cr, double footX, double footY, double height, int facing, const Pose& pose,
                  const Look& look);

// One spectator seen from the front: head and shoulders over a seat row. scale 1 is a
// head of radius 10. armsUp raises both hands.
struct Spectator {
    Rgb skin, shirt, hair;
    int hairStyle = 0;   // 0 short, 1 bald, 2 long, 3 cap, 4 bun
    bool armsUp = false;
    double armSpread = 1.0;
    double light = 1.0;   // overall brightness
};
void drawSpectator(cairo_t* cr, double x, double shoulderY, double scale, const Spectator& s);

}  // namespace pictures
