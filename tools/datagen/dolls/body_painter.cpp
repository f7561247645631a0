// The body painter: torso, arms, clothes on them and the held props.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dolls/doll_painter.h"
#include "dolls/ink.h"
#include "dolls/prop_painter.h"

namespace dolls {
namespace {

constexpr double kNearArmLight = 1.06, kNearArmLine = 1.35;

// What a body costume puts on the torso and arms.
struct Cover {
    bool torso = false;          // cloth over the torso
    double frontTop = 0, backTop = 0, bottom = -2;   // cloth spans these heights along the torso
    bool straps = false;         // shoulder straps above the cloth
    bool openFront = false;      // an open jacket shows the chest
    bool stripes = false;        // the referee's shirt
    bool tie = false, collar = false, hood = false;
    double sleeveUpper = 0;      // share of the upper arm and forearm under a sleeve
    double sleeveFore = 0;
    Rgb cloth{}, trim{}, sleeve{};
    bool gloves = false, elbowPads = false, wristTape = false, armband = false;
};

Cover coverFor(const BodyLook& look) {
    Cover c;
    c.cloth = look.main;
    c.trim = look.trim;
    c.sleeve = look.main;
    switch (look.kind) {
    case BodyKind::BareChest: c.wristTape = true; break;
    case BodyKind::Armbands: c.armband = true; c.wristTape = true; break;
    case BodyKind::Heavy: break;
    case BodyKind::Singlet: c.torso = true; c.frontTop = 22; c.backTop = 27; c.straps = true; break;
    case BodyKind::TankTop: c.torso = true; c.frontTop = 31; c.backTop = 33; break;
    case BodyKind::TShirt: c.torso = true; c.frontTop = 35; c.backTop = 35; c.sleeveUpper = 0.6; c.collar = true; break;
    case BodyKind::SportsTop: c.torso = true; c.bottom = 17; c.frontTop = 27; c.backTop = 29; c.straps = true; break;
    case BodyKind::Leotard: c.torso = true; c.frontTop = 27; c.backTop = 30; c.straps = true; break;
    case BodyKind::OpenJacket:
        c.torso = true; c.frontTop = 35; c.backTop = 35; c.openFront = true;
        c.sleeveUpper = 1; c.sleeveFore = 0.85; c.collar = true; break;
    case BodyKind::Suit:
        c.torso = true; c.frontTop = 35; c.backTop = 35; c.tie = true; c.collar = true;
        c.sleeveUpper = 1; c.sleeveFore = 0.9; break;
    case BodyKind::Padded: c.gloves = true; c.elbowPads = true; break;
    case BodyKind::CropTop: c.torso = true; c.bottom = 15; c.frontTop = 29; c.backTop = 31; break;
    case BodyKind::Hoodie:
        c.torso = true; c.frontTop = 35; c.backTop = 35; c.hood = true; c.sleeveUpper = 1; c.sleeveFore = 0.9; break;
    case BodyKind::StripedShirt:
        c.torso = true; c.frontTop = 35; c.backTop = 35; c.stripes = true; c.collar = true; c.sleeveUpper = 0.55; break;
    }
    return c;
}

struct Build {
    bool heavy = false, woman = false;
};

// Piecewise-linear profile through (us[i], vs[i]).
template <std::size_t N>
double profile(const double (&us)[N], const double (&vs)[N], double u) {
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (u <= us[i + 1]) {
            const double t = std::clamp((u - us[i]) / (us[i + 1] - us[i]), 0.0, 1.0);
            return vs[i] + (vs[i + 1] - vs[i]) * t;
        }
    }
    return vs[N - 1];
}

// Torso outline, front (chest) and back, at a height u above the waist.
double frontAt(double u, Build b) {
    static const double us[] = {-3, 4, 10, 16, 21, 26, 30, 33, 35};
    static const double vs[] = {8.4, 8.8, 9.4, 10.1, 11.1, 10.9, 9.0, 5.8, 3.2};
    double v = profile(us, vs, u);
    if (b.heavy) v += 3.2 * std::exp(-((u - 9) * (u - 9)) / 60.0) + 0.8;
    if (b.woman) v += 2.2 * std::exp(-((u - 22) * (u - 22)) / 8.0) - 1.0 * std::exp(-((u - 8) * (u - 8)) / 30.0);
    return v;
}

double backAt(double u, Build b) {
    static const double us[] = {-3, 4, 10, 16, 22, 27, 31, 34, 35};
    static const double vs[] = {8.8, 8.6, 8.1, 8.7, 9.7, 9.8, 8.4, 5.2, 3.2};
    double v = profile(us, vs, u);
    if (b.heavy) v += 1.2;
    if (b.woman) v -= 0.8 * std::exp(-((u - 8) * (u - 8)) / 30.0);
    return v;
}

// Points of the torso band between heights u0 and u1 (front and back tops may differ),
// in the torso's own frame: x forward, -y up the torso.
std::vector<Vec> torsoBand(double u0, double frontTop, double backTop, Build b) {
    std::vector<Vec> pts;
    const int n = 10;
    for (int i = 0; i <= n; ++i) {
        const double u = u0 + (frontTop - u0) * i / n;
        pts.push_back({frontAt(u, b), -u});
    }
    for (int i = n; i >= 0; --i) {
        const double u = u0 + (backTop - u0) * i / n;
        pts.push_back({-backAt(u, b), -u});
    }
    return pts;
}

struct ArmGeom {
    Vec shoulder, elbow, wrist, hand;
};

ArmGeom armGeom(Vec shoulder, Vec elbow, Vec hand) {
    const double dx = hand.x - elbow.x, dy = hand.y - elbow.y;
    const double len = std::hypot(dx, dy);
    const double f = len > 0 ? bone::kForearm / len : 0;
    return {shoulder, elbow, {elbow.x + dx * f, elbow.y + dy * f}, hand};
}

// How one arm is inked. The far arm lies in shadow. The near arm often lies over a bare
// torso of the same skin: a touch of light and a firmer outline keep it from melting into
// the chest. A heavyweight's arm is thicker by `extra`.
struct ArmInk {
    double dim, line, extra;
    Rgb skin, sleeve;
};

ArmInk armInk(Rgb skin, const Cover& c, Build b, bool far) {
    const double dim = far ? 0.78 : kNearArmLight;
    return {dim, far ? 0.9 : kNearArmLine, b.heavy ? 0.7 : 0.0, shade(skin, dim), shade(c.sleeve, far ? dim : 1.0)};
}

// The arm in skin or sleeve, and a sleeve that ends part way down the upper arm or the
// forearm.
void armAndSleeves(cairo_t* cr, const ArmGeom& g, const Cover& c, const ArmInk& a) {
    const double k = a.extra;
    const bool fullUpper = c.sleeveUpper >= 0.99;
    ink::drawChain(cr, {{g.shoulder, g.elbow, 5.6 + k, 4.3 + k, fullUpper ? a.sleeve : a.skin},
                        {g.elbow, g.wrist, 4.3 + k, 3.1 + k * 0.5, c.sleeveFore >= 0.99 ? a.sleeve : a.skin}},
                   a.line);
    if (c.sleeveUpper > 0 && !fullUpper) {
        // A short sleeve ends in a straight hem part way down the upper arm.
        cairo_save(cr);
        ink::clipBefore(cr, lerp(g.shoulder, g.elbow, c.sleeveUpper), g.elbow - g.shoulder);
        ink::limbPath(cr, g.shoulder, g.elbow, 6.4 + k, 5.0 + k);
        ink::fillOutlined(cr, a.sleeve, 0.8);
        cairo_restore(cr);
    }
    if (c.sleeveFore > 0 && c.sleeveFore < 0.99) {
        cairo_save(cr);
        ink::clipBefore(cr, lerp(g.elbow, g.wrist, c.sleeveFore), g.wrist - g.elbow);
        ink::drawChain(cr, {{g.shoulder, g.elbow, 6.0 + k, 4.9 + k, a.sleeve},
                            {g.elbow, g.wrist, 4.9 + k, 3.8 + k, a.sleeve}}, 0.8);
        cairo_restore(cr);
    }
}

// Arm gear wraps the limb between shares `from` and `to` of the bone a..b: a band standing
// proud of the arm's outline on both sides, with a light edge, so it reads as a ring round
// the arm and not as a strap across whatever lies behind it.
void wrapBand(cairo_t* cr, Vec a, Vec b, double from, double to, double ra, double rb, Rgb colour) {
    cairo_save(cr);
    ink::clipBefore(cr, lerp(a, b, to), b - a);
    ink::clipBefore(cr, lerp(a, b, from), a - b);
    ink::limbPath(cr, a, b, ra, rb);
    ink::fillOutlined(cr, colour, 0.8);
    ink::limbPath(cr, a, b, ra, rb);
    cairo_clip(cr);
    ink::clipBefore(cr, lerp(a, b, from + (to - from) * 0.3), b - a);
    ink::limbPath(cr, a, b, ra, rb);
    ink::fillPlain(cr, shade(colour, 1.35), 0.6);
    cairo_restore(cr);
}

// High on the biceps, with the tassels that hang from a wrestler's armband.
void armband(cairo_t* cr, const ArmGeom& g, Rgb band, double k) {
    wrapBand(cr, g.shoulder, g.elbow, 0.3, 0.46, 6.6 + k, 5.6 + k, band);
    const Vec d = g.elbow - g.shoulder;
    const double len = std::hypot(d.x, d.y);
    if (len <= 0) return;
    const Vec u{d.x / len, d.y / len}, n{-u.y, u.x};
    const Vec foot = lerp(g.shoulder, g.elbow, 0.46);
    for (double across : {-3.6, -1.2, 1.2, 3.6}) {
        const Vec a = foot + n * across;
        ink::strokeLine(cr, {a, a + u * 5.5 + n * (across * 0.15)}, shade(band, 0.8), 1.0);
    }
}

void armGear(cairo_t* cr, const ArmGeom& g, const Cover& c, const ArmInk& a) {
    const double k = a.extra;
    if (c.armband) armband(cr, g, shade(c.trim, a.dim), k);
    if (c.elbowPads) {
        const Rgb pad = shade(c.trim, a.dim);
        wrapBand(cr, g.shoulder, g.elbow, 0.72, 1.0, 5.9 + k, 5.4 + k, pad);
        wrapBand(cr, g.elbow, g.wrist, 0.0, 0.3, 5.4 + k, 4.6 + k, pad);
    }
    if (c.wristTape) {
        cairo_save(cr);
        ink::clipBefore(cr, lerp(g.elbow, g.wrist, 0.7), g.elbow - g.wrist);
        ink::limbPath(cr, g.elbow, g.wrist, 4.0 + k, 3.2 + k * 0.5);
        ink::fillPlain(cr, shade({236, 236, 230}, a.dim));
        cairo_restore(cr);
    }
}

// The hand: a fist, an open palm or a gripping hand, bare or gloved.
void hand(cairo_t* cr, const ArmGeom& g, Hand kind, const Cover& c, const ArmInk& a) {
    const Rgb colour = c.gloves ? shade(c.cloth, a.dim) : a.skin;
    const double hr = (kind == Hand::Open ? 3.1 : 3.5) + a.extra * 0.4;
    if (kind == Hand::Open) {
        const double ang = std::atan2(g.hand.y - g.wrist.y, g.hand.x - g.wrist.x) / kDeg;
        ink::ellipsePath(cr, g.hand, hr + 1.0, hr * 0.85, ang);
    } else {
        ink::ellipsePath(cr, g.hand, hr, hr);
    }
    ink::fillOutlined(cr, colour, 0.9);
}

void drawArm(cairo_t* cr, const ArmGeom& g, const ArmPose& pose, Rgb skin, const Cover& c, Build b, bool far) {
    const ArmInk a = armInk(skin, c, b, far);
    armAndSleeves(cr, g, c, a);
    armGear(cr, g, c, a);
    hand(cr, g, pose.hand, c, a);
}

// The back turns away from the light: a band along the back's outline, in the torso's
// frame.
std::vector<Vec> backShadow(Build b) {
    std::vector<Vec> shadow;
    for (double u = -3; u <= 35; u += 2) shadow.push_back({-backAt(u, b) + 2.6, -u});
    for (double u = 35; u >= -3; u -= 2) shadow.push_back({-backAt(u, b) - 2, -u});
    return shadow;
}

// Muscle and belly lines on bare skin.
void skinLines(cairo_t* cr, Rgb skin, Build b) {
    const Rgb crease = shade(skin, 0.8);
    if (b.woman) {
        ink::strokeLine(cr, {{frontAt(19.5, b) - 3.5, -19.0}, {frontAt(19.5, b) - 0.5, -18.6}}, crease, 0.7);
    } else {
        ink::strokeLine(cr, {{frontAt(22, b) - 3.0, -20.0}, {frontAt(21, b) - 0.3, -19.2}}, crease, 0.8);
    }
    ink::ellipsePath(cr, {frontAt(8, b) - 1.6, -8}, 0.5, 0.7);
    ink::fillPlain(cr, shade(skin, 0.6));
}

// What is drawn on the cloth: an open front, the referee's stripes, a tie, or a trim line
// along the lower edge; and the straps and the hood.
void clothDetails(cairo_t* cr, Rgb skin, const Cover& c, Build b) {
    if (c.openFront) {
        ink::polygonPath(cr, {{frontAt(10, b) - 3.2, -4}, {frontAt(34, b) + 2, -36}, {12, -36}, {12, -4}});
        ink::fillPlain(cr, skin);
        ink::strokeLine(cr, {{frontAt(10, b) - 3.2, -4}, {frontAt(33, b) - 1, -34}}, c.trim, 1.4);
    }
    if (c.stripes) {
        for (double x = -9; x <= 11; x += 3.6) {
            ink::polygonPath(cr, {{x, 2}, {x + 1.5, 2}, {x + 1.5, -37}, {x, -37}});
            ink::fillPlain(cr, c.trim);
        }
    }
    if (c.tie) {
        const double f = frontAt(20, b);
        ink::polygonPath(cr, {{f - 3.0, -33}, {f + 0.5, -33}, {f + 0.5, -8}, {f - 3.0, -8}});
        ink::fillPlain(cr, {238, 238, 234});
        ink::polygonPath(cr, {{f - 1.9, -32}, {f - 0.1, -32}, {f + 0.4, -14}, {f - 1.0, -12}, {f - 2.4, -14}});
        ink::fillPlain(cr, c.trim);
    }
    if (!c.openFront && !c.stripes && !c.tie) {
        ink::strokeLine(cr, {{frontAt(c.bottom, b) + 1, -c.bottom - 1.0}, {-backAt(c.bottom, b) - 1, -c.bottom - 1.0}},
                        c.trim, 1.5);
    }
    if (c.straps) {
        ink::polygonPath(cr, {{frontAt(c.frontTop, b) - 3.2, -c.frontTop + 0.5},
                              {frontAt(c.frontTop, b) - 1.0, -c.frontTop + 0.5},
                              {1.5, -35.5}, {-1.5, -35.5}});
        ink::fillPlain(cr, c.cloth);
    }
    if (c.hood) {
        ink::ellipsePath(cr, {-5.5, -33}, 4.0, 3.2);
        ink::fillPlain(cr, shade(c.cloth, 0.85));
    }
}

// The cloth over the torso, a hair outside the skin line, in shadow along the back.
void torsoCloth(cairo_t* cr, Rgb skin, const Cover& c, Build b, const std::vector<Vec>& shadow) {
    std::vector<Vec> cloth = torsoBand(c.bottom, c.frontTop, c.backTop, b);
    for (Vec& v : cloth) v.x *= 1.08;
    ink::polygonPath(cr, cloth);
    ink::fillPlain(cr, c.cloth);
    // The back's shadow falls on the cloth only where the cloth is: below a short top's
    // hem and above a singlet's back the shadow stays the skin's own.
    cairo_save(cr);
    ink::polygonPath(cr, cloth);
    cairo_clip(cr);
    ink::polygonPath(cr, shadow);
    ink::fillPlain(cr, shade(c.cloth, 0.84));
    cairo_restore(cr);
    clothDetails(cr, skin, c, b);
}

void drawTorso(cairo_t* cr, const BodyPose& p, Rgb skin, const Cover& c, Build b) {
    cairo_save(cr);
    cairo_rotate(cr, p.torso * kDeg);   // now -y runs up the torso and +x is the chest side
    const std::vector<Vec> body = torsoBand(-3, 35, 35, b);
    ink::polygonPath(cr, body);
    ink::fillOutlined(cr, skin, 0.9);

    cairo_save(cr);
    ink::polygonPath(cr, body);
    cairo_clip(cr);
    const std::vector<Vec> shadow = backShadow(b);
    ink::polygonPath(cr, shadow);
    ink::fillPlain(cr, shade(skin, 0.86));
    if (!c.torso || c.bottom > 10) skinLines(cr, skin, b);
    if (c.torso) torsoCloth(cr, skin, c, b, shadow);
    cairo_restore(cr);
    if (c.collar) ink::strokeLine(cr, {{-3.0, -34.6}, {3.2, -34.6}}, c.stripes ? Rgb{20, 20, 20} : shade(c.cloth, 0.6), 1.2);
    cairo_restore(cr);
}

}  // namespace

void paintBody(cairo_t* cr, const BodyPose& pose, const BodyLook& look) {
    paintFacing(cr, pose, [&](const BodyPose& p) {
        const BodyJoints j = bodyJoints(p);
        const Cover c = coverFor(look);
        const Build b{look.kind == BodyKind::Heavy, look.womanCut};
        const Rgb skin = skinColour(look.tone);
        const ArmGeom farArm = armGeom(j.farShoulder, j.farElbow, j.farHand);
        const ArmGeom nearArm = armGeom(j.nearShoulder, j.nearElbow, j.nearHand);

        const PropPlacement prop = placeProp(p, j);
        if (prop.behindBody) paintProp(cr, prop);
        drawArm(cr, farArm, p.farArm, skin, c, b, true);
        drawTorso(cr, p, skin, c, b);
        if (!prop.behindBody && !prop.inFrontOfArm) paintProp(cr, prop);
        drawArm(cr, nearArm, p.nearArm, skin, c, b, false);
        if (prop.inFrontOfArm) paintProp(cr, prop);
    });
}

Box bodyExtent(const BodyPose& pose) {
    return extentFacing(pose, [](const BodyPose& p) {
        const BodyJoints j = bodyJoints(p);
        const Build b{false, false};
        Box box;
        auto add = [&box](Vec v, double r) { box.add(v, r); };
        // The torso from just below the waist up; what lies lower may be cut by the cell's
        // edge, the trunks cover it.
        for (double u = -1; u <= 35; u += 2) {
            add(direction(p.torso) * u + direction(p.torso + 90) * (frontAt(u, b) + 1.5), 1.2);
            add(direction(p.torso) * u - direction(p.torso + 90) * (backAt(u, b) + 1.5), 1.2);
        }
        const ArmGeom arms[] = {armGeom(j.nearShoulder, j.nearElbow, j.nearHand),
                                armGeom(j.farShoulder, j.farElbow, j.farHand)};
        // The widest costume's arm, ink included: a heavyweight's arm with an armband near
        // the shoulder, an elbow pad, and an open hand in the near arm's firmer outline.
        for (const ArmGeom& g : arms) {
            add(g.shoulder, 7.4);
            add(g.elbow, 6.9);
            add(g.wrist, 5);
            add(g.hand, 5.9);
        }
        const Box pb = propExtent(placeProp(p, j));
        if (pb.right > pb.left) add({pb.left, pb.top}, 1), add({pb.right, pb.bottom}, 1);
        return box;
    });
}

}  // namespace dolls
