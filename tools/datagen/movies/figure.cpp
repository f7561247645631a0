/*
 * Turns a Pose of joint angles into a drawn wrestler. coreOf and limbStrokes build the torso, head
 * and limb segments in the figure's own units: hip at the origin, y pointing down, facing +x.
 * drawFigure then draws them under one cairo transform. It makes an optional rim pass, with every
 * part widened in the rim colour, then a colour pass: far limbs, core, head, stripes, trunks, near
 * limbs. placedJoints repeats that transform by hand, so the joints it returns land where the
 * parts were drawn.
 */
#include "movies/figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace movies {

// Each field moves in a straight line from a to b. x = 0 gives a and 1 gives b, and x is not
// clamped. For example, lean 3 blended with lean -5 at 0.5 gives -1.
Pose blend(const Pose& a, const Pose& b, double x) {
    auto m = [x](double u, double v) { return u + (v - u) * x; };
    return {m(a.lean, b.lean),
            m(a.head, b.head),
            m(a.shoulderFront, b.shoulderFront),
            m(a.elbowFront, b.elbowFront),
            m(a.shoulderBack, b.shoulderBack),
            m(a.elbowBack, b.elbowBack),
            m(a.hipFront, b.hipFront),
            m(a.kneeFront, b.kneeFront),
            m(a.hipBack, b.hipBack),
            m(a.kneeBack, b.kneeBack)};
}

namespace poses {
//                          lean head  shF  elF   shB  elB   hipF knF  hipB knB
const Pose stand{3, 0, 15, 20, -10, 15, 8, 5, -8, 5};
// walkA and walkB are each other's mirror: the front and back arms, and the front and back legs,
// swap angles, so blending between them swings the limbs.
const Pose walkA{6, 0, -25, 20, 25, 30, 28, 10, -22, 25};
const Pose walkB{6, 0, 25, 30, -25, 20, -22, 25, 28, 10};
const Pose guard{8, 5, 60, 100, 45, 110, 15, 15, -12, 10};
const Pose punch{14, 0, 88, 2, 40, 110, 22, 15, -18, 5};
const Pose kick{-18, -5, 40, 60, -30, 40, 95, 5, -8, 5};
const Pose lockUp{25, 10, 80, 45, 70, 60, 20, 25, -25, 10};
const Pose liftOverhead{-4, -15, 172, 10, 165, 15, 14, 20, -14, 20};
const Pose slamDown{35, 10, 95, 10, 85, 20, 40, 70, -10, 60};
const Pose taunt{-5, -10, 160, 30, 150, 35, 12, 5, -12, 5};
const Pose lying{0, 0, 30, 10, -20, 10, 10, 20, -5, 10};
const Pose pinning{0, 10, 90, 20, 70, 30, 40, 60, 10, 80};
const Pose kneel{30, 10, 60, 30, 20, 30, 80, 80, -10, 95};
const Pose kneelSlap{60, 20, 25, 0, 20, 30, 80, 80, -10, 95};
const Pose crouch{40, 10, 60, 20, 40, 30, 60, 90, -10, 90};
const Pose reach{30, 10, 70, 10, 50, 20, 25, 30, -20, 15};
const Pose holdUp{-3, -10, 135, 25, 40, 95, 10, 5, -10, 5};
}  // namespace poses

// Phase 0.25 gives s = 1 and so walkA. Phase 0.75 gives walkB. Phases 0 and 0.5 give the halfway
// pose, and the whole pattern repeats every 1.0.
Pose walking(double phase) {
    const double s = std::sin(2 * M_PI * phase);
    return blend(poses::walkA, poses::walkB, 0.5 - 0.5 * s);
}

namespace {

struct Vec {
    double x, y;
};
// Angles are measured from straight down with y pointing down. 0 degrees steps along +y, 90 steps
// along +x, and 180 steps straight up.
Vec along(Vec from, double degrees, double length) {
    const double a = degrees * M_PI / 180.0;
    return {from.x + std::sin(a) * length, from.y + std::cos(a) * length};
}

enum Surface { Skin, Leg, Trunks, Boots, Shirt };
struct Stroke {
    Vec a, b;
    double width;
    Surface part;
    double shade;   // the far limbs are darker
};

// The segment lengths, in unscaled figure units.
constexpr double kTorso = 58, kNeck = 8, kHead = 13, kUpperArm = 29, kForearm = 27, kThigh = 35, kShin = 35, kFoot = 12;

// Pushes exactly seven strokes in a fixed order: thigh, shin, boot, foot, upper arm, forearm,
// hand. trunks reads index 0 and placedJoints reads index 5, so the order must not change. The
// shin's angle is hip minus knee, so a positive knee bends it back. The foot turns 90 degrees
// forward from the shin.
void limbStrokes(std::vector<Stroke>& out, const Pose& p, bool front, Vec hip, Vec shoulder) {
    const double shade = front ? 1.0 : 0.72;
    const double hipA = front ? p.hipFront : p.hipBack, knee = front ? p.kneeFront : p.kneeBack;
    const Vec kneeAt = along(hip, hipA, kThigh);
    const Vec ankle = along(kneeAt, hipA - knee, kShin);
    const Vec toe = along(ankle, hipA - knee + 90, kFoot);
    out.push_back({hip, kneeAt, 23, Leg, shade});
    out.push_back({kneeAt, ankle, 18, Leg, shade});
    // The boot starts 45% of the way down the shin and covers the rest of it.
    out.push_back({along(kneeAt, hipA - knee, kShin * 0.45), ankle, 19, Boots, shade});
    out.push_back({ankle, toe, 12, Boots, shade});
    const double sh = front ? p.shoulderFront : p.shoulderBack, elbow = front ? p.elbowFront : p.elbowBack;
    const Vec elbowAt = along(shoulder, sh, kUpperArm);
    const Vec hand = along(elbowAt, sh + elbow, kForearm);
    out.push_back({shoulder, elbowAt, 19, Skin, shade});
    out.push_back({elbowAt, hand, 16, Skin, shade});
    // A zero-length stroke that drawStrokes turns into a round dot for the hand.
    out.push_back({hand, hand, 18, Skin, shade});
}

// Colours default to the body. Trunks, and legs when trousers is set, take the trunks' colour.
// Boots take their own colour. A shirt is off-white only when striped. Shade then scales each
// channel, e.g. 0.72 for the far limbs.
void setPart(cairo_t* cr, const Look& look, Surface part, double shade) {
    Rgb c = look.body;
    if (part == Trunks || (part == Leg && look.trousers)) c = look.trunks;
    if (part == Boots) c = look.boots;
    if (part == Shirt && look.striped) c = {0.95, 0.95, 0.93};
    cairo_set_source_rgb(cr, c.r * shade, c.g * shade, c.b * shade);
}

}  // namespace

// With the hip at the origin and y pointing down, this is the lower ankle's depth plus 5. For
// stand, the front leg gives 35·cos8 + 35·cos3 + 5 ≈ 74.6 and the back leg ≈ 73.8, so 74.6 is
// returned.
double legReach(const Pose& p) {
    auto reach = [](double hip, double knee) {
        const Vec k = along({0, 0}, hip, kThigh);
        return along(k, hip - knee, kShin).y + 5;
    };
    return std::max(reach(p.hipFront, p.kneeFront), reach(p.hipBack, p.kneeBack));
}

namespace {

// The torso's line and the head, in the figure's own coordinates (hip at the origin).
struct Core {
    Vec hip, neck, shoulder, head, chest;
};

// The torso runs at 180 - lean, so a positive lean tips it towards +x. The shoulder sits 6 short
// of the neck, the chest 62% of the way up, and the head's centre kNeck + kHead past the neck,
// tilted further by head.
Core coreOf(const Pose& p) {
    const Vec hip{0, 0};
    return {hip, along(hip, 180 - p.lean, kTorso), along(hip, 180 - p.lean, kTorso - 6),
            along(along(hip, 180 - p.lean, kTorso), 180 - p.lean - p.head, kNeck + kHead),
            along(hip, 180 - p.lean, kTorso * 0.62)};
}

// The torso, the head and the neck, each `grow` wider than the figure's own.
void drawCore(cairo_t* cr, const Core& t, double grow) {
    // Draws in whatever source is already set: the rim colour on the first pass, the shirt colour
    // on the second.
    cairo_set_line_width(cr, 36 + grow);
    cairo_move_to(cr, t.hip.x, t.hip.y);
    cairo_line_to(cr, t.chest.x, t.chest.y);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 44 + grow);
    cairo_move_to(cr, t.chest.x, t.chest.y);
    cairo_line_to(cr, t.shoulder.x, t.shoulder.y);
    cairo_stroke(cr);
    cairo_arc(cr, t.head.x, t.head.y, kHead + grow / 2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 16 + grow);
    cairo_move_to(cr, t.neck.x, t.neck.y);
    cairo_line_to(cr, t.head.x, t.head.y);
    cairo_stroke(cr);
}

// The limbs' strokes, `grow` wider, in their parts' colours or in the source already set.
void drawStrokes(cairo_t* cr, const Look& look, const std::vector<Stroke>& list, double grow, bool colour) {
    for (const Stroke& s : list) {
        if (colour) setPart(cr, look, s.part, s.shade);
        cairo_set_line_width(cr, s.width + grow);
        cairo_move_to(cr, s.a.x, s.a.y);
        // The hand's segment starts and ends at one point. The 0.01 nudge gives it a length, so
        // its round caps draw a disc.
        cairo_line_to(cr, s.b.x + (s.a.x == s.b.x && s.a.y == s.b.y ? 0.01 : 0), s.b.y);
        cairo_stroke(cr);
    }
}

// A referee's stripes, clipped to the torso.
void refereeStripes(cairo_t* cr, const Core& t) {
    const double dx = t.shoulder.x - t.hip.x, dy = t.shoulder.y - t.hip.y, len = std::hypot(dx, dy);
    // A normal to the hip-to-shoulder line, 21 units long, so the clip is a band 42 units wide
    // along the torso.
    const double nx = -dy / len * 21, ny = dx / len * 21;
    cairo_save(cr);
    cairo_move_to(cr, t.hip.x + nx, t.hip.y + ny);
    cairo_line_to(cr, t.shoulder.x + nx, t.shoulder.y + ny);
    cairo_line_to(cr, t.shoulder.x - nx, t.shoulder.y - ny);
    cairo_line_to(cr, t.hip.x - nx, t.hip.y - ny);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    // Stripes 4 wide every 8 units, in figure coordinates, so they follow the figure's scale and
    // facing.
    for (int k = -5; k <= 5; ++k) cairo_rectangle(cr, k * 8 - 2, -90, 4, 110);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Trunks over the hips and the tops of both thighs.
void trunks(cairo_t* cr, const Look& look, const Pose& p, const Core& t, const std::vector<Stroke>& back,
            const std::vector<Stroke>& front) {
    // A 38-wide stub from just below the hip, running 10 units up the torso. After it, each
    // thigh's top 35% is drawn with that limb's shade.
    setPart(cr, look, Trunks, 1.0);
    cairo_set_line_width(cr, 38);
    cairo_move_to(cr, t.hip.x, t.hip.y + 2);
    cairo_line_to(cr, along(t.hip, 180 - p.lean, 10).x, along(t.hip, 180 - p.lean, 10).y);
    cairo_stroke(cr);
    for (const auto* list : {&back, &front}) {
        const Stroke& thigh = (*list)[0];
        setPart(cr, look, Trunks, thigh.shade);
        cairo_set_line_width(cr, 24);
        cairo_move_to(cr, thigh.a.x, thigh.a.y);
        cairo_line_to(cr, lerp(thigh.a.x, thigh.b.x, 0.35), lerp(thigh.a.y, thigh.b.y, 0.35));
        cairo_stroke(cr);
    }
}

// Where the head and hands are, in the caller's coordinates.
Joints placedJoints(const Figure& f, const Core& t, const std::vector<Stroke>& back,
                    const std::vector<Stroke>& front) {
    // Repeats drawFigure's transform in the same order: scale, mirror by facing, rotate by
    // facing·turn, then translate to (x, y).
    const double turn = f.facing * f.turn * M_PI / 180.0;
    auto place = [&](Vec v, double& outX, double& outY) {
        const double x = v.x * f.facing * f.scale, y = v.y * f.scale;
        outX = f.x + x * std::cos(turn) - y * std::sin(turn);
        outY = f.y + x * std::sin(turn) + y * std::cos(turn);
    };
    Joints j{};
    place(t.head, j.headX, j.headY);
    // Index 5 is the forearm, and its end point is the hand.
    place(front[5].b, j.handFrontX, j.handFrontY);
    place(back[5].b, j.handBackX, j.handBackY);
    place(t.shoulder, j.shoulderX, j.shoulderY);
    return j;
}

}  // namespace

Joints drawFigure(cairo_t* cr, const Figure& f, const Look& look) {
    const Pose& p = f.pose;
    const Core t = coreOf(p);

    // Far limbs first, then the body, then the near limbs over it.
    std::vector<Stroke> back, front;
    limbStrokes(back, p, false, t.hip, t.shoulder);
    limbStrokes(front, p, true, t.hip, t.shoulder);

    // The transform and the round caps and joins apply only between this save and the matching
    // restore.
    cairo_save(cr);
    cairo_translate(cr, f.x, f.y);
    cairo_rotate(cr, f.facing * f.turn * M_PI / 180.0);
    cairo_scale(cr, f.facing * f.scale, f.scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    // The rim: every part a little larger in the light's colour, so the outline glows.
    if (look.rimWidth > 0) {
        // Divided by scale so the rim stays rimWidth canvas pixels wide on each side. For example,
        // rimWidth 3 at scale 1.3 gives grow ≈ 4.6 units, 6 px across.
        const double grow = 2 * look.rimWidth / f.scale;
        cairo_set_source_rgb(cr, look.rim.r, look.rim.g, look.rim.b);
        // colour is false here, so every rim stroke keeps the rim source set above.
        drawStrokes(cr, look, back, grow, false);
        drawCore(cr, t, grow);
        drawStrokes(cr, look, front, grow, false);
    }
    drawStrokes(cr, look, back, 0, true);
    setPart(cr, look, Shirt, 1.0);
    drawCore(cr, t, 0);
    // The head and neck stay bare whatever the shirt.
    setPart(cr, look, Skin, 1.0);
    cairo_arc(cr, t.head.x, t.head.y, kHead, 0, 2 * M_PI);
    cairo_fill(cr);
    if (look.striped) refereeStripes(cr, t);
    trunks(cr, look, p, t, back, front);
    drawStrokes(cr, look, front, 0, true);

    cairo_restore(cr);
    return placedJoints(f, t, back, front);
}

}  // namespace movies
