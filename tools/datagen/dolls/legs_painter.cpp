// The legs painter: pelvis, legs and what covers them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dolls/doll_painter.h"
#include "dolls/ink.h"

namespace dolls {
namespace {

// The defaults describe bare legs: no cloth, a trimmed hem, and boots over the lower 38% of the
// shin.
struct LegCover {
    double thigh = 0, shin = 0;   // share of thigh and shin under cloth
    double widen = 0;             // loose trousers stand off the leg
    double boot = 0.38;           // share of the shin inside the boot
    bool kneepad = false, stripe = false, flames = false, pocket = false, hem = true;
    Rgb cloth{}, trim{}, boots{}, pad{};
};

// thigh and shin are the shares of each segment covered by cloth. If bare legs are not wanted, any
// partial cover becomes full, which turns Trunks into full-length cloth. The hem flag then stays
// set but is unused, because thighHem only runs for a partial thigh.
LegCover coverFor(const LegsLook& look) {
    LegCover c;
    c.cloth = look.main;
    c.trim = look.trim;
    c.boots = look.boots;
    c.pad = shade(look.trim, 0.8);
    switch (look.kind) {
    case LegsKind::Trunks: c.thigh = 0.3; break;
    case LegsKind::LongTights: c.thigh = 1; c.shin = 1; c.hem = false; break;
    case LegsKind::TrunksKneepads: c.thigh = 0.3; c.kneepad = true; break;
    case LegsKind::FightShorts: c.thigh = 0.62; c.widen = 0.9; c.boot = 0.14; break;
    case LegsKind::StripedTights: c.thigh = 1; c.shin = 1; c.stripe = true; c.hem = false; break;
    case LegsKind::Jeans: c.thigh = 1; c.shin = 1; c.widen = 0.7; c.boot = 0.1; c.hem = false; c.pocket = true; break;
    case LegsKind::SuitTrousers: c.thigh = 1; c.shin = 1; c.widen = 0.6; c.boot = 0.08; c.hem = false; break;
    case LegsKind::Briefs: c.thigh = 0.12; c.kneepad = true; c.boot = 0.72; break;
    case LegsKind::FlameTights: c.thigh = 1; c.shin = 1; c.flames = true; c.hem = false; break;
    case LegsKind::Cargo: c.thigh = 1; c.shin = 1; c.widen = 0.9; c.boot = 0.12; c.pocket = true; c.hem = false; break;
    case LegsKind::RefereeTrousers: c.thigh = 1; c.shin = 1; c.widen = 0.5; c.boot = 0.08; c.hem = false; break;
    }
    if (!look.bareLegs && c.thigh < 1) c.thigh = 1, c.shin = 1;
    return c;
}

// For two equal points the direction falls back to straight down, (0, 1).
Vec unit(Vec a, Vec b) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    return l > 0 ? Vec{(b.x - a.x) / l, (b.y - a.y) / l} : Vec{0, 1};
}

// How one leg is inked: the far leg lies in shadow; loose trousers stand off the leg by
// `widen`.
struct LegInk {
    double dim, widen;
    Rgb skin, cloth, boots, trim;
};

// Trunks or shorts: the thigh's cloth ends in a straight hem, trimmed unless plain.
void thighHem(cairo_t* cr, const LegJoints& j, const LegCover& c, const LegInk& k) {
    const double w = k.widen;
    const Vec hem = lerp(j.hip, j.knee, c.thigh);
    const Vec along = j.knee - j.hip;
    cairo_save(cr);
    ink::clipBefore(cr, hem, along);
    ink::limbPath(cr, j.hip, j.knee, 7.8 + w, 6.0 + w);
    ink::fillOutlined(cr, k.cloth, 0.8);
    if (c.hem) {
        cairo_save(cr);
        ink::clipBefore(cr, hem, along);
        ink::clipBefore(cr, hem - along * 0.12, along * -1.0);
        ink::limbPath(cr, j.hip, j.knee, 7.8 + w, 6.0 + w);
        ink::fillPlain(cr, k.trim);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// A stripe down the side, flames up the shin, a pocket on the thigh.
void legPattern(cairo_t* cr, const LegJoints& j, const LegCover& c, const LegInk& k) {
    const Vec shinDir = unit(j.knee, j.ankle);
    if (c.stripe) ink::strokeLine(cr, {lerp(j.hip, j.knee, 0.1), j.knee, lerp(j.knee, j.ankle, 0.7)}, k.trim, 1.4);
    if (c.flames) {
        for (double t : {0.35, 0.55, 0.75}) {
            const Vec base = lerp(j.knee, j.ankle, 1.0);
            const Vec tip = lerp(j.ankle, j.knee, t + 0.15);
            const Vec n{-shinDir.y, shinDir.x};
            ink::polygonPath(cr, {base + n * (3.0 - t * 2), tip + n * (t * 3 - 1.5), base - n * (1.5 + t)});
            ink::fillPlain(cr, k.trim);
        }
    }
    if (c.pocket) {
        const Vec m = lerp(j.hip, j.knee, 0.55);
        ink::ellipsePath(cr, m, 2.6, 2.2, std::atan2(shinDir.y, shinDir.x) / kDeg);
        ink::fillOutlined(cr, shade(c.cloth, 0.85 * k.dim), 0.5);
    }
}

// The boot's shaft and its light top edge, then the foot, booted or bare.
void foot(cairo_t* cr, const LegJoints& j, const LegCover& c, const LegInk& k) {
    const double w = k.widen;
    const bool shod = c.boot > 0;
    if (shod) {
        ink::limbPath(cr, lerp(j.ankle, j.knee, c.boot), j.ankle, 3.4 + w * 0.5 + c.boot * 1.5, 3.3 + w * 0.5);
        ink::fillOutlined(cr, k.boots, 0.8);
        ink::limbPath(cr, lerp(j.ankle, j.knee, c.boot), lerp(j.ankle, j.knee, c.boot - 0.06), 3.6 + w * 0.5 + c.boot * 1.5,
                      3.5 + w * 0.5 + c.boot * 1.5);
        ink::fillPlain(cr, shade(k.boots, 1.35));
    }
    const Vec d = unit(j.knee, j.ankle), f = unit(j.ankle, j.toe);
    ink::polygonPath(cr, {j.ankle - d * 1.5 - f * 3.0, j.ankle + d * 3.0 - f * 3.4, j.ankle + d * 3.0 + f * 9.5,
                          j.ankle + d * 1.0 + f * 10.0, j.ankle - d * 1.6 + f * 3.5});
    ink::fillOutlined(cr, shod ? k.boots : k.skin, 0.8);
}

// The far leg is darkened to 78%. A segment is drawn in cloth only when its share is at least
// 0.99; otherwise it is skin and thighHem adds the partial cloth. The layers are drawn in order:
// leg chain, hem, pattern, foot, kneepad, so each covers the one before.
void drawLeg(cairo_t* cr, const LegJoints& j, Rgb skin, const LegCover& c, bool far) {
    const double dim = far ? 0.78 : 1.0;
    const LegInk k{dim, c.widen, shade(skin, dim), shade(c.cloth, dim), shade(c.boots, dim), shade(c.trim, dim)};
    const double w = k.widen;
    const bool fullThigh = c.thigh >= 0.99, fullShin = c.shin >= 0.99;
    ink::drawChain(cr, {{j.hip, j.knee, 7.4 + w, 5.4 + w, fullThigh ? k.cloth : k.skin},
                        {j.knee, j.ankle, 5.4 + w, 3.6 + w * 0.8, fullShin ? k.cloth : k.skin}},
                   0.9);
    if (!fullThigh && c.thigh > 0) thighHem(cr, j, c, k);
    legPattern(cr, j, c, k);
    foot(cr, j, c, k);
    if (c.kneepad) {
        const Vec shinDir = unit(j.knee, j.ankle);
        const Vec n{-shinDir.y, shinDir.x};   // the knee's front side
        ink::ellipsePath(cr, j.knee + n * -1.0, 4.4, 4.8, std::atan2(shinDir.y, shinDir.x) / kDeg);
        ink::fillOutlined(cr, shade(c.pad, dim), 0.7);
    }
}

// The pelvis is drawn at the current origin, turned by pelvisDir. A low cut lowers the waistband
// from y -3 to -1. save and restore undo the rotation.
void drawPelvis(cairo_t* cr, double pelvisDir, Rgb cloth, Rgb trim, bool lowCut) {
    cairo_save(cr);
    cairo_rotate(cr, pelvisDir * kDeg);   // +x front, +y down the pelvis
    const double top = lowCut ? -1.0 : -3.0;
    ink::polygonPath(cr, {{-8.0, top}, {7.6, top}, {8.4, 2.5}, {7.6, 8.0}, {3.5, 12.5}, {-4.5, 12.5}, {-9.8, 8.0},
                          {-10.0, 2.0}});
    ink::fillOutlined(cr, cloth, 0.9);
    ink::strokeLine(cr, {{-6.8, top + 1.0}, {6.4, top + 1.0}}, trim, 1.6);
    cairo_restore(cr);
}

}  // namespace

// The far leg is drawn first, then the pelvis over its hip, then the near leg over the pelvis.
// Only Briefs get the low-cut waistband.
void paintLegs(cairo_t* cr, const LegsPose& pose, const LegsLook& look) {
    paintFacing(cr, pose, [&](const LegsPose& p) {
        const LegsJoints j = legsJoints(p);
        const LegCover c = coverFor(look);
        const Rgb skin = skinColour(look.tone);
        drawLeg(cr, j.farLeg, skin, c, true);
        drawPelvis(cr, p.pelvis, c.cloth, c.trim, look.kind == LegsKind::Briefs);
        drawLeg(cr, j.nearLeg, skin, c, false);
    });
}

// Builds the box from the same joints paintLegs uses. The pelvis corners are turned by the same
// rotation as drawPelvis and padded by 1.5. The joints are padded by radii close to the drawn leg
// thickness, and four foot points are padded by 1.5.
Box legsExtent(const LegsPose& pose) {
    return extentFacing(pose, [](const LegsPose& p) {
        const LegsJoints j = legsJoints(p);
        Box box;
        auto add = [&box](Vec v, double r) { box.add(v, r); };
        // The pelvis, from its waistband down.
        for (Vec v : {Vec{-10, -3}, Vec{8.5, -3}, Vec{8.5, 8}, Vec{-10, 8}, Vec{0, 12.5}}) {
            const double a = p.pelvis * M_PI / 180.0;
            add({v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)}, 1.5);
        }
        for (const LegJoints* l : {&j.nearLeg, &j.farLeg}) {
            add(l->hip, 8.6);
            add(l->knee, 6.6);
            add(l->ankle, 5);
            const Vec d = unit(l->knee, l->ankle), f = unit(l->ankle, l->toe);
            for (Vec v : {l->ankle + d * 3.0 - f * 3.4, l->ankle + d * 3.0 + f * 9.5, l->ankle + d * 1.0 + f * 10.0,
                          l->ankle - d * 1.5 - f * 3.0})
                add(v, 1.5);
        }
        return box;
    });
}

}  // namespace dolls
