/*
 * Builds block wrestler figures from a Pose of joint angles and a Look of colours, and draws the
 * small crowd spectators. skeletonOf turns the angles into joint points with the hip at the
 * origin. drawFigure then paints the dimmed back limbs, the torso, the front leg, the head and the
 * front arm in that order, so nearer parts overlap farther ones. It places the figure so its lower
 * sole lands on the given foot point, and returns the head, shoulder and front hand in the
 * caller's coordinates. Spectators are drawn on their own, all sized from a head radius of 10 ×
 * scale.
 */
#include "pictures/figures.h"

#include <algorithm>
#include <cmath>

namespace pictures {

namespace poses {
Pose stand() { return Pose{}; }
// Angles are in degrees, measured from straight down and positive towards the facing; a knee or
// elbow angle is added to its limb's angle. For example, front arm 45 with elbow 125 points the
// forearm at 170°, almost straight up.
Pose fightStance() {
    Pose p;
    p.torso = 8;
    p.backArm = 35, p.backElbow = 120, p.frontArm = 45, p.frontElbow = 125;
    p.backLeg = -16, p.backKnee = 8, p.frontLeg = 16, p.frontKnee = -6;
    return p;
}
Pose punch() {
    // Keeps the fight stance's legs and changes only the torso and arms.
    Pose p = fightStance();
    p.torso = 12;
    p.frontArm = 88, p.frontElbow = 92;
    p.backArm = 20, p.backElbow = 120;
    return p;
}
Pose kick() {
    Pose p;
    p.torso = -14;
    p.frontLeg = 95, p.frontKnee = 95;
    p.backLeg = -4, p.backKnee = 0;
    p.frontArm = 40, p.frontElbow = 80, p.backArm = -40, p.backElbow = 30;
    return p;
}
Pose armsRaised() {
    Pose p;
    p.backArm = -150, p.backElbow = -170, p.frontArm = 150, p.frontElbow = 170;
    p.backLeg = -12, p.frontLeg = 12;
    return p;
}
Pose lyingBack() {
    Pose p;
    p.backArm = -30, p.backElbow = -20, p.frontArm = 40, p.frontElbow = 60;
    p.backLeg = -5, p.frontLeg = 10, p.frontKnee = -30;
    return p;
}
Pose grappleHold() {
    Pose p;
    p.torso = 22;
    p.frontArm = 80, p.frontElbow = 60, p.backArm = 70, p.backElbow = 70;
    p.backLeg = -20, p.backKnee = 10, p.frontLeg = 20, p.frontKnee = -10;
    return p;
}
Pose holdingMic() {
    Pose p;
    p.frontArm = 40, p.frontElbow = 150;
    p.backArm = -8, p.backElbow = 15;
    p.backLeg = -5, p.frontLeg = 5;
    return p;
}
}  // namespace poses

namespace {

struct Pt {
    double x, y;
};

// The direction of a limb angle (0 = down, positive towards the facing).
Pt limbDir(double degrees, int facing) {
    const double a = degrees * M_PI / 180;
    return Pt{std::sin(a) * facing, std::cos(a)};
}

void limb(cairo_t* cr, Pt a, Pt b, double width, Rgb c, const Look& look) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    // The segment is first stroked wider by twice outlineWidth in the outline colour and kept,
    // then restroked in c, leaving a rim outlineWidth wide on each side.
    if (look.outlineWidth > 0) {
        setColor(cr, look.outline);
        cairo_set_line_width(cr, width + look.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    stroke(cr, Pen{c, width});
}

void outlinedFill(cairo_t* cr, Rgb c, const Look& look) {
    // The outline is stroked at twice outlineWidth before the fill covers its inner half, so
    // outlineWidth shows outside the shape.
    if (look.outlineWidth > 0) {
        setColor(cr, look.outline);
        cairo_set_line_width(cr, look.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, c);
    cairo_fill(cr);
}

}  // namespace

namespace {

// A figure's joints with the hip at the origin, and its limbs' widths.
struct Skeleton {
    double H, headR, legW, armW;
    Pt hip, up, shoulder, head;
    Pt bKnee, bFoot, fKnee, fFoot, bShoulder, fShoulder, bElbow, bHand, fElbow, fHand;
    // This includes a 0.02 H sole under the foot point; drawFigure uses it to stand the figure on
    // footY.
    double lowest;   // how far below the hip the lower foot's sole is
};

// Thigh and shin are each 0.25 H, the torso 0.29 H and each arm part 0.16 H; with H = 100 and both
// legs at angle 0, the feet sit at y 50 and lowest is 52.
Skeleton skeletonOf(double height, int facing, const Pose& pose) {
    Skeleton k{};
    const double H = k.H = height;
    const double thigh = 0.25 * H, shin = 0.25 * H, torsoLen = 0.29 * H, upperArm = 0.16 * H, foreArm = 0.16 * H;
    k.headR = 0.068 * H;
    k.legW = 0.085 * H, k.armW = 0.06 * H;
    k.hip = Pt{0, 0};
    const double t = pose.torso * M_PI / 180;
    // A torso angle of 0 gives (0, -1), straight up; positive angles lean towards the facing.
    k.up = Pt{std::sin(t) * facing, -std::cos(t)};
    k.shoulder = Pt{k.hip.x + k.up.x * torsoLen, k.hip.y + k.up.y * torsoLen};
    const double h = (pose.torso + pose.head) * M_PI / 180;
    // The head's centre lies headR + 0.03 H beyond the shoulder, along the torso angle plus the
    // head angle, which leaves a short neck gap.
    k.head = Pt{k.shoulder.x + std::sin(h) * facing * (k.headR + 0.03 * H),
                k.shoulder.y - std::cos(h) * (k.headR + 0.03 * H)};
    // The second angle is already absolute, because callers pass the limb's angle plus the
    // joint's.
    auto chain = [&](Pt from, double a1, double l1, double a2, double l2, Pt& mid, Pt& end) {
        const Pt d1 = limbDir(a1, facing);
        mid = Pt{from.x + d1.x * l1, from.y + d1.y * l1};
        const Pt d2 = limbDir(a2, facing);
        end = Pt{mid.x + d2.x * l2, mid.y + d2.y * l2};
    };
    chain(k.hip, pose.backLeg, thigh, pose.backLeg + pose.backKnee, shin, k.bKnee, k.bFoot);
    chain(k.hip, pose.frontLeg, thigh, pose.frontLeg + pose.frontKnee, shin, k.fKnee, k.fFoot);
    // The two shoulder points sit 0.03 H either side of the torso's top and 0.01 H below it.
    k.bShoulder = Pt{k.shoulder.x - facing * 0.03 * H, k.shoulder.y + 0.01 * H};
    k.fShoulder = Pt{k.shoulder.x + facing * 0.03 * H, k.shoulder.y + 0.01 * H};
    chain(k.bShoulder, pose.backArm, upperArm, pose.backArm + pose.backElbow, foreArm, k.bElbow, k.bHand);
    chain(k.fShoulder, pose.frontArm, upperArm, pose.frontArm + pose.frontElbow, foreArm, k.fElbow, k.fHand);
    k.lowest = std::max(k.bFoot.y, k.fFoot.y) + 0.02 * H;
    return k;
}

// A leg from the hip, its boot over the lower shin, in `legs` and `boots`.
void leg(cairo_t* cr, const Skeleton& k, Pt knee, Pt foot, Rgb legs, Rgb boots, const Look& look) {
    limb(cr, k.hip, knee, k.legW, legs, look);
    limb(cr, knee, foot, k.legW * 0.9, legs, look);
    // The boot covers the shin from 55% of the way down to the foot, drawn over the plain shin.
    const Pt boot{knee.x + (foot.x - knee.x) * 0.55, knee.y + (foot.y - knee.y) * 0.55};
    limb(cr, boot, foot, k.legW, boots, look);
}

// The torso, a tapered block from the hips to the shoulders, and the trunks over the hips.
void torsoAndTrunks(cairo_t* cr, const Skeleton& k, const Look& look) {
    const Pt hip = k.hip, shoulder = k.shoulder, up = k.up;
    const double H = k.H;
    // side is up turned a quarter turn. The torso tapers from a half-width of 0.075 H at the hip
    // to 0.1 H at the shoulders.
    const Pt side{-up.y, up.x};
    const double hw = 0.075 * H, sw = 0.1 * H;
    const double torsoPts[8] = {hip.x - side.x * hw, hip.y - side.y * hw,  hip.x + side.x * hw,
                                hip.y + side.y * hw, shoulder.x + side.x * sw, shoulder.y + side.y * sw,
                                shoulder.x - side.x * sw, shoulder.y - side.y * sw};
    polygon(cr, torsoPts, 4);
    outlinedFill(cr, look.top, look);
    const Pt trunkTop{hip.x + up.x * 0.07 * H, hip.y + up.y * 0.07 * H};
    // The trunks are slightly wider than the torso's base (1.05 and 1.1 of its half-width) and
    // reach from 0.03 H below the hip to 0.07 H above it, covering the seam where the legs meet.
    const double trunkPts[8] = {hip.x - side.x * hw * 1.05 - up.x * 0.03 * H, hip.y - side.y * hw * 1.05 - up.y * 0.03 * H,
                                hip.x + side.x * hw * 1.05 - up.x * 0.03 * H, hip.y + side.y * hw * 1.05 - up.y * 0.03 * H,
                                trunkTop.x + side.x * hw * 1.1, trunkTop.y + side.y * hw * 1.1,
                                trunkTop.x - side.x * hw * 1.1, trunkTop.y - side.y * hw * 1.1};
    polygon(cr, trunkPts, 4);
    outlinedFill(cr, look.trunks, look);
}

}  // namespace

Joints drawFigure(cairo_t* cr, double footX, double footY, double height, int facing, const Pose& pose,
                  const Look& look) {
    const Skeleton k = skeletonOf(height, facing, pose);
    cairo_save(cr);
    // Lifting the hip by lowest puts the lower sole on footY; for footY 200 and lowest 52, the hip
    // lands at y 148.
    cairo_translate(cr, footX, footY - k.lowest);
    // The back arm and leg are multiplied by 0.78 in each channel so they read as farther away.
    const Rgb backShade{0.78, 0.78, 0.78};
    auto dim = [&](Rgb c) { return Rgb{c.r * backShade.r, c.g * backShade.g, c.b * backShade.b}; };
    // The upper arm always takes the top's colour; the forearm takes it only with sleeves and is
    // bare skin otherwise.
    auto armColour = [&](bool upper) { return (look.sleeves || upper) ? look.top : look.skin; };
    // back arm and leg
    limb(cr, k.bShoulder, k.bElbow, k.armW, dim(armColour(true)), look);
    limb(cr, k.bElbow, k.bHand, k.armW * 0.9, dim(armColour(false)), look);
    leg(cr, k, k.bKnee, k.bFoot, dim(look.legs), dim(look.boots), look);
    torsoAndTrunks(cr, k, look);
    leg(cr, k, k.fKnee, k.fFoot, look.legs, look.boots, look);
    // head
    cairo_arc(cr, k.head.x, k.head.y, k.headR, 0, 2 * M_PI);
    outlinedFill(cr, look.skin, look);
    // This is the upper part of a slightly smaller circle, shifted up and away from the facing and
    // closed with a chord, so the hair caps the back of the head.
    cairo_arc(cr, k.head.x - facing * k.headR * 0.15, k.head.y - k.headR * 0.15, k.headR * 0.95, M_PI * 1.05,
              M_PI * 1.95);
    cairo_close_path(cr);
    setColor(cr, look.hair);
    cairo_fill(cr);
    // front arm over everything
    limb(cr, k.fShoulder, k.fElbow, k.armW, armColour(true), look);
    limb(cr, k.fElbow, k.fHand, k.armW * 0.9, armColour(false), look);
    cairo_arc(cr, k.fHand.x, k.fHand.y, k.armW * 0.55, 0, 2 * M_PI);
    setColor(cr, look.skin);
    cairo_fill(cr);
    cairo_restore(cr);
    // The skeleton's points are relative to the translated hip, so the same offset is added back
    // to give caller coordinates.
    const double oy = footY - k.lowest;
    return Joints{footX + k.head.x, oy + k.head.y, footX + k.shoulder.x, oy + k.shoulder.y, footX + k.fHand.x,
                  oy + k.fHand.y};
}

namespace {

// Both arms raised, bent at the elbows; r is the head's radius.
void raisedArms(cairo_t* cr, double x, double shoulderY, double r, const Spectator& s, Rgb skin, Rgb shirt, Rgb line) {
    // Raised arms bend at the elbow, which stands out past the shoulder: a straight
    // stick from shoulder to fist reads as a pole, not an arm.
    auto armPart = [&](double x0, double y0, double x1, double y1, double w, Rgb fill) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        strokeTwice(cr, Pen{line, w + r * 0.22}, Pen{fill, w});
    };
    for (int side = -1; side <= 1; side += 2) {
        // The shoulder sits 1.25 r out, the elbow 2.1 r plus 0.35 r × armSpread out and 0.9 r
        // above shoulderY, and the hand 2.6 r above, so larger armSpread values open the arms
        // wider.
        const double sx = x + side * r * 1.25, sy = shoulderY + r * 0.5;
        const double ex = x + side * r * (2.1 + 0.35 * s.armSpread), ey = shoulderY - r * 0.9;
        const double hx = x + side * r * (1.5 + 0.5 * s.armSpread), hy = shoulderY - r * 2.6;
        // The forearm is drawn before the sleeve so the sleeve covers the elbow joint.
        armPart(ex, ey, hx, hy, r * 0.42, skin);     // forearm
        armPart(sx, sy, ex, ey, r * 0.58, shirt);    // sleeve over the upper arm
        cairo_save(cr);                           // the hand, a little wider than the wrist
        cairo_translate(cr, hx, hy - r * 0.15);
        cairo_scale(cr, r * 0.36, r * 0.44);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The transform is restored before filling and stroking, so the unit circle keeps its
        // scaled shape while the outline width is not scaled with it.
        cairo_restore(cr);
        setColor(cr, skin);
        cairo_fill_preserve(cr);
        stroke(cr, Pen{line, r * 0.1});
    }
}

// The hair on top of the head, or a cap with a peak; none for style 1.
void hairOrCap(cairo_t* cr, double x, double shoulderY, double r, const Spectator& s, Rgb shirt, Rgb hair) {
    // Style 1 draws nothing, style 3 draws a cap in a lighter shade of the shirt, and style 4 adds
    // a bun, then falls through to the ordinary hair. Any other style, including 2, gets the
    // ordinary hair, and style 2 also gets long hair in spectatorBody.
    switch (s.hairStyle) {
        case 1: break;
        case 3:   // cap with a peak
            cairo_save(cr);
            cairo_translate(cr, x, shoulderY - r * 1.25);
            cairo_scale(cr, r * 0.92, r * 0.72);
            cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
            cairo_restore(cr);
            setColor(cr, shade(shirt, 1.25));
            cairo_fill(cr);
            cairo_rectangle(cr, x - r * 0.95, shoulderY - r * 1.3, r * 1.9, r * 0.25);
            cairo_fill(cr);
            break;
        case 4:
            cairo_arc(cr, x, shoulderY - r * 2.0, r * 0.45, 0, 2 * M_PI);
            setColor(cr, hair);
            cairo_fill(cr);
            [[fallthrough]];
        default:
            cairo_save(cr);
            cairo_translate(cr, x, shoulderY - r * 1.05);
            cairo_scale(cr, r * 0.9, r * 0.85);
            cairo_arc(cr, 0, 0, 1, M_PI * 1.0, M_PI * 2.0);
            cairo_restore(cr);
            setColor(cr, hair);
            cairo_fill(cr);
            break;
    }
}

// The shoulders and chest, the neck and the head, long hair falling behind it.
void spectatorBody(cairo_t* cr, double x, double shoulderY, double r, const Spectator& s, Rgb skin, Rgb shirt,
                   Rgb hair, Rgb line) {
    // shoulders and chest
    cairo_save(cr);
    cairo_translate(cr, x, shoulderY + r * 1.6);
    cairo_scale(cr, r * 1.75, r * 1.5);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    // In the unit frame the half-ellipse is extended down to 1.2 below its centre, so the chest
    // runs past the bottom of the visible area.
    cairo_line_to(cr, 1, 1.2);
    cairo_line_to(cr, -1, 1.2);
    cairo_close_path(cr);
    cairo_restore(cr);
    setColor(cr, shirt);
    cairo_fill_preserve(cr);
    stroke(cr, Pen{line, 1, 0.8});
    // neck and head
    cairo_rectangle(cr, x - r * 0.35, shoulderY - r * 0.2, r * 0.7, r * 0.6);
    setColor(cr, shade(skin, 0.85));
    cairo_fill(cr);
    // The long hair is filled before the face ellipse, so the face covers its middle and only the
    // sides and top show.
    if (s.hairStyle == 2) {   // long hair falls behind the head
        roundedRect(cr, x - r * 1.05, shoulderY - r * 1.9, r * 2.1, r * 2.4, r * 0.9);
        setColor(cr, hair);
        cairo_fill(cr);
    }
    ellipsePath(cr, x, shoulderY - r * 0.9, r * 0.85, r);
    setColor(cr, skin);
    cairo_fill(cr);
}

}  // namespace

// The raised arms come first so the body covers their shoulder ends, and the hair comes after the
// head so it sits on top. The light value shades all three colours, and the outline is the shirt
// at 0.45.
void drawSpectator(cairo_t* cr, double x, double shoulderY, double scale, const Spectator& s) {
    const double r = 10 * scale;
    const Rgb skin = shade(s.skin, s.light), shirt = shade(s.shirt, s.light), hair = shade(s.hair, s.light);
    const Rgb line = shade(shirt, 0.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (s.armsUp) raisedArms(cr, x, shoulderY, r, s, skin, shirt, line);
    spectatorBody(cr, x, shoulderY, r, s, skin, shirt, hair, line);
    hairOrCap(cr, x, shoulderY, r, s, shirt, hair);
    // a hint of a face: two eyes
    setColor(cr, Rgb{0.1, 0.07, 0.06}, 0.6);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, x + side * r * 0.32, shoulderY - r * 0.85, r * 0.1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

}  // namespace pictures
