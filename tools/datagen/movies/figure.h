// A wrestler drawn from a handful of joint angles: the movies' stand-in for the game's
// paper dolls, readable as a silhouette against the lights.
#pragma once

#include "movies/stage.h"

namespace movies {

// Angles in degrees. Limbs are measured from straight down, positive towards the way
// the figure faces; `lean` tips the torso forward; elbows bend the forearm further
// forward, knees bend the shin back.
struct Pose {
    double lean, head;
    double shoulderFront, elbowFront, shoulderBack, elbowBack;
    double hipFront, kneeFront, hipBack, kneeBack;
};

Pose blend(const Pose& a, const Pose& b, double x);

namespace poses {
extern const Pose stand, walkA, walkB, guard, punch, kick, lockUp, liftOverhead, slamDown, taunt, lying, pinning,
    kneel, kneelSlap, crouch, reach, holdUp;
}
// The walk cycle at a phase in cycles.
Pose walking(double phase);

struct Look {
    Rgb body, trunks, boots;
    Rgb rim;              // the edge light
    double rimWidth = 3;
    bool striped = false; // a referee's striped shirt
    bool trousers = false; // legs in the trunks' colour down to the boots
};

struct Figure {
    double x = 0, y = 0;      // the hips, on the canvas
    double scale = 1;
    int facing = 1;           // 1 looks right, -1 left
    double turn = 0;          // the whole body turned, degrees (90: lying with the head forward)
    Pose pose = poses::stand;
};

// Where the figure's parts ended up on the canvas.
struct Joints {
    double headX, headY, handFrontX, handFrontY, handBackX, handBackY, shoulderX, shoulderY;
};

Joints drawFigure(cairo_t* cr, const Figure& f, const Look& look);
// How far below the hips the lower foot reaches, unscaled: hips at ground - this * scale.
double legReach(const Pose& p);

}  // namespace movies
