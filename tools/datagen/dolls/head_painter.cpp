// The head painter: a profile face, hair, facial hair, masks and paint, expressions and
// blood.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dolls/doll_painter.h"
#include "dolls/ink.h"

namespace dolls {
namespace {

// Fixed colours that do not depend on the look, so every doll gets the same eye whites, pupils,
// mouth inside, teeth and blood.
constexpr Rgb kEyeWhite{246, 244, 240}, kPupil{28, 24, 24}, kMouth{70, 20, 24}, kTeeth{244, 242, 236},
    kBlood{176, 8, 10};

// Everything below is drawn in the head's own frame: the middle of the head at the
// origin, the face towards +x, the top of the head towards -y.
constexpr double kSkullRx = 8.6, kSkullRy = 9.6, kSkullY = -1.0;

// Returns a point on the skull ellipse. The angle is in degrees from +x, and because +y points
// down, negative angles run over the top of the head. grow pushes the point out past the skull
// edge, or in with a negative value. For example, -90 with grow 0 gives (0, -1.0 - 9.6) = (0,
// -10.6), the crown; 180 gives (-8.6, -1.0), the back of the head.
Vec skullPoint(double thetaDeg, double grow = 0) {
    const double t = thetaDeg * kDeg;
    return {(kSkullRx + grow) * std::cos(t), kSkullY + (kSkullRy + grow) * std::sin(t)};
}

// The profile polygon that is laid over the skull ellipse. It runs down the front of the face from
// the brow to the chin, then back along the jaw to (-5, 4) under the skull. The woman's outline
// pulls the foremost point in from 10.8 to 10.0 and the chin up from about 9.5 to 8.8.
std::vector<Vec> facePoints(bool woman) {
    if (woman) {
        return {{5.8, -7.5}, {8.2, -3.6}, {8.1, -1.5}, {10.0, 1.2}, {8.6, 2.5}, {9.1, 3.6}, {8.5, 4.5}, {9.0, 5.4},
                {8.2, 7.2}, {6.2, 8.8}, {2.6, 8.6}, {-1.5, 6.0}, {-5.0, 4.0}};
    }
    return {{6.0, -7.5}, {8.5, -3.5}, {8.3, -1.5}, {10.8, 1.3}, {8.8, 2.6}, {9.2, 3.6}, {8.7, 4.5}, {9.0, 5.4},
            {8.6, 7.8}, {6.6, 9.5}, {2.5, 9.3}, {-1.5, 6.5}, {-5.0, 4.0}};
}

// Adds two overlapping subpaths, skull and face, without drawing them. The callers stroke, fill or
// clip this pair. paintHead strokes it before filling, so the fill covers the stroke's inner half
// and the outline where the subpaths overlap.
void headShapePath(cairo_t* cr, bool woman) {
    ink::ellipsePath(cr, {0, kSkullY}, kSkullRx, kSkullRy);
    ink::polygonPath(cr, facePoints(woman));
}

// A tapered tube from the neck joint up to (-0.6, 3.0), which lies inside the head. Its top end is
// hidden under the head's fill.
void neckPath(cairo_t* cr, Vec neckBase) { ink::limbPath(cr, neckBase, {-0.6, 3.0}, 3.8, 3.6); }

// Hair on the skull: outer arc grown a little, inner hairline along the face and ear.
std::vector<Vec> capPoints(double grow, double napeY) {
    std::vector<Vec> pts;
    for (double th = -48; th >= -225; th -= 8) pts.push_back(skullPoint(th, grow));
    pts.push_back(skullPoint(135, grow));
    pts.push_back({-6.0, napeY});
    pts.push_back({-3.4, 2.0});
    pts.push_back({-1.2, -3.6});
    pts.push_back({3.4, -5.2});
    pts.push_back({6.6, -6.4});
    return pts;
}

// Hair that hangs behind the head and is drawn before it, as an outlined lock.
struct BackLock {
    Hair hair;
    std::vector<Vec> outline;
};
// The hairBack fallback searches this table by hair style. A style that has no row here and is not
// Afro, Braid or Bun draws nothing behind the head.
const BackLock kBackLocks[] = {
    {Hair::Long, {{-7.5, -6}, {-10.5, 0}, {-11.6, 8}, {-10.6, 13.8}, {-4.0, 13.6}, {-2.6, 4}, {-4, -4}}},
    {Hair::Mullet, {{-7.6, -2}, {-9.6, 5}, {-9.0, 11.5}, {-4.4, 11.0}, {-3.4, 3}}},
    {Hair::Ponytail, {{-7.2, -6.5}, {-11.8, -3.5}, {-13.4, 3.5}, {-12.6, 10.5}, {-10.8, 10.8}, {-10.8, 3.5}, {-9.0, -1.5}}},
    {Hair::Pigtails, {{-7.6, -2}, {-11.5, 2}, {-12.4, 9}, {-10.2, 11.5}, {-9.0, 4}, {-6.8, 1}}},
    {Hair::Bob, {{-8.6, -4}, {-9.6, 4}, {-8.0, 7.6}, {-1.5, 7.8}, {0.5, 3}}},
};

// Must run before the head's outline and skin fill so the head covers the part of each lock that
// lies inside it.
void hairBack(cairo_t* cr, const HeadLook& look) {
    const Rgb h = look.hairColour;
    switch (look.hair) {
    case Hair::Afro:
        ink::ellipsePath(cr, {-1.5, -3.0}, 12.3, 11.3);
        ink::fillOutlined(cr, h, 0.9);
        break;
    case Hair::Braid:
        // Five links, each 0.5 further back and 2.7 lower, tilted 20°. Their centres run from
        // (-8.2, 1.0) to (-10.2, 11.8). Each later, lower link is drawn over the outline of the
        // one above it.
        for (int i = 0; i < 5; ++i) {
            ink::ellipsePath(cr, {-8.2 - i * 0.5, 1.0 + i * 2.7}, 2.2, 1.8, 20);
            ink::fillOutlined(cr, h, 0.6);
        }
        break;
    case Hair::Bun:
        ink::ellipsePath(cr, {-7.6, -7.8}, 4.0, 3.8);
        ink::fillOutlined(cr, h, 0.8);
        break;
    default:
        // Every matching row is drawn, not only the first.
        for (const BackLock& lock : kBackLocks) {
            if (lock.hair != look.hair) continue;
            ink::polygonPath(cr, lock.outline);
            ink::fillOutlined(cr, h, 0.8);
        }
        break;
    }
}

// The cap of hair over the skull: how far it grows past the skull, how low it comes at
// the nape, and a thin crop's wash of colour (its opacity) where a full head of hair is
// filled and outlined (0).
struct CapCut {
    Hair hair;
    double grow, nape, wash;
};
// Styles with no row here, Short among them, fall back to kUsualCap. A wash above 0 selects a
// plain translucent fill with no outline. Afro's 1.0 is therefore an opaque fill with no outline,
// because its volume is already outlined by hairBack.
constexpr CapCut kCapCuts[] = {
    {Hair::Buzz, 0.3, 3.5, 0.6},  {Hair::Mohawk, 0.0, 3.0, 0.22}, {Hair::Spiky, 1.2, 3.5, 0},
    {Hair::Curly, 1.0, 4.5, 0},   {Hair::Afro, 0.8, 4.0, 1.0},    {Hair::Slicked, 1.0, 3.0, 0},
    {Hair::Pixie, 1.2, 2.5, 0},   {Hair::Bob, 1.4, 6.0, 0},
};
constexpr CapCut kUsualCap{Hair::Short, 1.3, 4.0, 0};

// Linear search; the first matching row wins.
CapCut capCut(Hair hair) {
    for (const CapCut& cut : kCapCuts)
        if (cut.hair == hair) return cut;
    return kUsualCap;
}

// What stands on the cap: a mohawk's crest, spikes, curls, a slicked comb line, a fringe.
void hairOnCap(cairo_t* cr, Hair hair, Rgb h) {
    switch (hair) {
    case Hair::Mohawk: {
        std::vector<Vec> crest;
        // The crest's base runs just inside the skull edge (grow -0.5) from -60° to -200°. Coming
        // back, each step of 14° adds a tip 5.5 out and a notch 2.5 out, 7° further on. That makes
        // 11 spikes, from -200° to -60°, before the path closes onto the base.
        for (double th = -60; th >= -200; th -= 10) crest.push_back(skullPoint(th, -0.5));
        for (double th = -200; th <= -60; th += 14) {
            crest.push_back(skullPoint(th, 5.5));
            crest.push_back(skullPoint(th + 7, 2.5));
        }
        ink::polygonPath(cr, crest);
        ink::fillOutlined(cr, h, 0.7);
        break;
    }
    case Hair::Spiky:
        // Six triangular spikes, at -60°, -86° and so on to -190°. Each has a base 18° wide just
        // outside the skull and a tip 5.0 out.
        for (double th = -60; th >= -190; th -= 26) {
            ink::polygonPath(cr, {skullPoint(th - 9, 0.8), skullPoint(th, 5.0), skullPoint(th + 9, 0.8)});
            ink::fillOutlined(cr, h, 0.6);
        }
        break;
    case Hair::Curly:
        // Nine curls, from -55° to -199°, are laid as circles of radius 2.2 centred 1.4 outside
        // the skull.
        for (double th = -55; th >= -215; th -= 18) {
            ink::ellipsePath(cr, skullPoint(th, 1.4), 2.2, 2.2);
            ink::fillOutlined(cr, h, 0.5);
        }
        break;
    case Hair::Slicked:
        // A single comb line in the hair colour, pulled 45% toward white.
        ink::strokeLine(cr, {skullPoint(-70, -1.5), skullPoint(-120, -1.0), skullPoint(-160, -1.5)},
                        ink::mix(h, {255, 255, 255}, 0.45), 0.8);
        break;
    case Hair::Pixie:
        // The fringe uses a plain fill so it merges with the cap below instead of showing a seam
        // line.
        ink::polygonPath(cr, {{5.5, -8.5}, {8.6, -5.0}, {4.0, -5.5}});
        ink::fillPlain(cr, h);
        break;
    case Hair::Bob:
        ink::polygonPath(cr, {{4.5, -9.0}, {8.8, -4.6}, {5.0, -4.0}, {2.0, -5.0}});
        ink::fillPlain(cr, h);
        break;
    default: break;
    }
}

// A bald head gets only the shine and skips the cap and hairOnCap. For every other style the cap
// polygon is filled, either as a wash or outlined, and then hairOnCap adds its details on top.
void hairCap(cairo_t* cr, const HeadLook& look) {
    const Rgb h = look.hairColour;
    if (look.hair == Hair::Bald) {
        // The shine on a bald head.
        ink::ellipsePath(cr, {-2.5, -7.0}, 2.4, 1.2, -20);
        ink::fillPlain(cr, {255, 255, 255}, 0.35);
        return;
    }
    const CapCut cut = capCut(look.hair);
    ink::polygonPath(cr, capPoints(cut.grow, cut.nape));
    if (cut.wash > 0) ink::fillPlain(cr, h, cut.wash);
    else ink::fillOutlined(cr, h, 0.8);
    hairOnCap(cr, look.hair, h);
}

// The moustache shape is shared. Goatee fills it plain and then outlines only the chin piece.
// Stubble is a 28% translucent wash so the skin shows through.
void facialHair(cairo_t* cr, const HeadLook& look) {
    const Rgb h = look.hairColour;
    const std::vector<Vec> moustache = {{7.0, 2.7}, {9.5, 2.9}, {9.4, 3.9}, {6.7, 4.2}};
    switch (look.facialHair) {
    case FacialHair::None: break;
    case FacialHair::Stubble:
        ink::polygonPath(cr, {{1.0, 1.5}, {7.5, 2.8}, {9.2, 5.0}, {8.7, 8.5}, {6.4, 9.8}, {2.0, 9.5}, {-1.0, 6.2}});
        ink::fillPlain(cr, h, 0.28);
        break;
    case FacialHair::Moustache:
        ink::polygonPath(cr, moustache);
        ink::fillOutlined(cr, h, 0.5);
        break;
    case FacialHair::Goatee:
        ink::polygonPath(cr, moustache);
        ink::fillPlain(cr, h);
        ink::polygonPath(cr, {{7.0, 5.8}, {9.3, 5.9}, {9.0, 8.8}, {7.2, 10.2}, {6.0, 8.6}});
        ink::fillOutlined(cr, h, 0.5);
        break;
    case FacialHair::Beard:
        ink::polygonPath(cr, {{0.6, -0.5}, {4.4, 1.6}, {7.0, 2.7}, {9.5, 2.9}, {9.4, 4.0}, {8.0, 4.4}, {8.4, 5.2},
                              {9.6, 5.6}, {9.4, 9.6}, {6.4, 11.6}, {1.2, 10.4}, {-1.8, 6.2}, {-0.8, 2.5}});
        ink::fillOutlined(cr, h, 0.6);
        break;
    }
}

// The eye always sits at e. Pain, Out and Daze draw only lines. Every other face draws an open eye
// whose height depends on the face: Effort and Grin give 0.8, Shout gives 1.6, and the rest give
// 1.25.
void eye(cairo_t* cr, const HeadPose& pose, const HeadLook& look) {
    const Vec e{5.4, -1.6};
    const Rgb line{36, 26, 24};
    switch (pose.face) {
    case Face::Pain:
        ink::strokeLine(cr, {{e.x - 1.8, e.y - 1.0}, {e.x + 0.4, e.y + 0.2}, {e.x + 1.9, e.y - 0.6}}, line, 0.9);
        break;
    case Face::Out:
        ink::strokeLine(cr, {{e.x - 1.7, e.y + 0.1}, {e.x + 1.7, e.y + 0.2}}, line, 0.9);
        break;
    case Face::Daze:
        ink::strokeLine(cr, {{e.x - 1.4, e.y - 1.2}, {e.x + 1.4, e.y + 1.2}}, line, 0.8);
        ink::strokeLine(cr, {{e.x - 1.4, e.y + 1.2}, {e.x + 1.4, e.y - 1.2}}, line, 0.8);
        break;
    default: {
        const double open = pose.face == Face::Effort || pose.face == Face::Grin ? 0.8 : (pose.face == Face::Shout ? 1.6 : 1.25);
        ink::ellipsePath(cr, e, 1.75, open);
        ink::fillPlain(cr, kEyeWhite);
        // The pupil sits 0.55 forward, toward the face's front. Its height is capped at 1.0, so a
        // Shouting eye of height 1.6 keeps a pupil 1.0 tall.
        ink::ellipsePath(cr, {e.x + 0.55, e.y + 0.05}, 0.95, std::min(open, 1.0));
        ink::fillPlain(cr, kPupil);
        ink::strokeLine(cr, {{e.x - 1.8, e.y - open * 0.7}, {e.x + 1.9, e.y - open * 0.8}}, line, 0.7);
        if (look.sex == Sex::Woman)
            ink::strokeLine(cr, {{e.x + 1.3, e.y - open * 0.8}, {e.x + 2.6, e.y - open - 0.6}}, line, 0.6);
        break;
    }
    }
    // Brows: angry for a heel, raised in pain.
    const Rgb brow = look.hair == Hair::Bald && look.facialHair == FacialHair::None ? Rgb{60, 44, 36} : shade(look.hairColour, 0.8);
    const double bw = look.sex == Sex::Woman ? 0.75 : 1.15;
    if (pose.heel || pose.face == Face::Effort) {
        ink::strokeLine(cr, {{3.3, -5.3}, {7.6, -3.1}}, brow, bw + 0.25);
    } else if (pose.face == Face::Pain || pose.face == Face::Daze) {
        ink::strokeLine(cr, {{3.5, -3.9}, {7.4, -5.0}}, brow, bw);
    } else {
        ink::strokeLine(cr, {{3.5, -4.4}, {7.6, -4.3}}, brow, bw);
    }
}

// The mouth is chosen by face. A face not listed here draws no mouth. heel only changes Talk,
// Effort and Rest.
void mouth(cairo_t* cr, const HeadPose& pose, const HeadLook& look) {
    const Rgb lip = look.sex == Sex::Woman ? Rgb{176, 52, 62} : Rgb{96, 44, 40};
    switch (pose.face) {
    case Face::Talk:
        ink::ellipsePath(cr, {8.1, 5.0}, 1.3, pose.heel ? 1.1 : 1.4);
        ink::fillPlain(cr, kMouth);
        break;
    case Face::Shout:
        ink::ellipsePath(cr, {7.9, 5.4}, 1.6, 2.2);
        ink::fillPlain(cr, kMouth);
        ink::strokeLine(cr, {{7.0, 3.8}, {9.1, 3.8}}, kTeeth, 0.7);
        break;
    case Face::Effort:
        if (pose.heel) {
            // The heel snarls: lip curled up over bared teeth.
            ink::polygonPath(cr, {{6.4, 4.6}, {8.0, 3.7}, {9.0, 4.0}, {9.0, 5.8}, {6.6, 5.6}});
            ink::fillPlain(cr, kMouth);
            ink::polygonPath(cr, {{7.2, 4.4}, {8.9, 4.1}, {8.9, 4.9}, {7.2, 5.0}});
            ink::fillPlain(cr, kTeeth);
        } else {
            ink::polygonPath(cr, {{6.6, 4.1}, {9.0, 4.0}, {9.0, 5.6}, {6.6, 5.5}});
            ink::fillPlain(cr, kTeeth);
            ink::strokeLine(cr, {{6.6, 4.8}, {9.0, 4.8}}, {120, 110, 104}, 0.5);
        }
        break;
    case Face::Pain:
        ink::ellipsePath(cr, {7.9, 5.3}, 1.4, 1.6);
        ink::fillPlain(cr, kMouth);
        ink::strokeLine(cr, {{6.9, 4.3}, {9.0, 4.2}}, kTeeth, 0.7);
        break;
    case Face::Out:
        ink::ellipsePath(cr, {8.2, 5.0}, 0.9, 0.7);
        ink::fillPlain(cr, kMouth);
        break;
    case Face::Daze:
        ink::strokeLine(cr, {{6.6, 5.0}, {7.4, 4.5}, {8.2, 5.1}, {9.0, 4.6}}, lip, 0.8);
        break;
    case Face::Grin:
        ink::strokeLine(cr, {{6.2, 4.0}, {7.6, 5.0}, {9.1, 4.2}}, lip, 0.9);
        break;
    case Face::Rest:
        if (pose.heel) ink::strokeLine(cr, {{6.4, 5.1}, {7.8, 4.6}, {9.0, 4.9}}, lip, 0.9);
        else ink::strokeLine(cr, {{6.6, 4.7}, {9.0, 4.6}}, lip, look.sex == Sex::Woman ? 1.1 : 0.8);
        break;
    }
}

// A Mask mark draws nothing here; paintHead has already painted it with mask().
void faceMark(cairo_t* cr, const HeadLook& look) {
    switch (look.mark) {
    case FaceMark::None: break;
    case FaceMark::Paint:
        ink::polygonPath(cr, {{2.8, -6.0}, {8.8, -5.2}, {9.6, 0.2}, {6.0, 1.0}, {3.0, 1.4}});
        ink::fillPlain(cr, look.markColour, 0.85);
        ink::strokeLine(cr, {{3.0, 3.0}, {6.0, 7.5}}, look.markColour, 1.1);
        break;
    case FaceMark::Shades:
        ink::polygonPath(cr, {{2.6, -3.6}, {9.4, -3.3}, {9.0, -0.3}, {4.0, -0.2}});
        ink::fillPlain(cr, look.markColour);
        ink::strokeLine(cr, {{4.2, -2.6}, {6.2, -2.5}}, {200, 200, 210}, 0.6);
        ink::strokeLine(cr, {{2.6, -3.2}, {-1.0, -2.2}}, look.markColour, 0.8);
        break;
    case FaceMark::Mask: break;   // drawn with the head shape
    }
}

// The head shape is the clip, so the large polygon colours only the head above a line through the
// jaw. A white ellipse and then a smaller skin-coloured one reopen the eye area, leaving a white
// rim. The eye is drawn on top later. save and restore drop the clip afterwards.
void mask(cairo_t* cr, const HeadLook& look, bool woman) {
    cairo_save(cr);
    headShapePath(cr, woman);
    cairo_clip(cr);
    ink::polygonPath(cr, {{12, 2.8}, {6.0, 3.4}, {2.0, 6.5}, {-3.0, 8.5}, {-12, 8}, {-12, -14}, {12, -14}});
    ink::fillPlain(cr, look.markColour);
    // Trim around the eye hole and a stripe over the crown.
    ink::ellipsePath(cr, {5.6, -1.6}, 3.2, 2.5, -10);
    ink::fillPlain(cr, {246, 246, 240});
    ink::ellipsePath(cr, {5.6, -1.6}, 2.5, 1.9, -10);
    ink::fillPlain(cr, skinColour(look.tone));
    ink::strokeLine(cr, {skullPoint(-60, -1.0), skullPoint(-120, -1.0), skullPoint(-190, -1.5)}, {246, 246, 240}, 1.3);
    cairo_restore(cr);
}

// Three fixed translucent shapes in the head's frame. paintHead calls this inside the head clip,
// so anything that runs past the outline is cut off.
void blood(cairo_t* cr) {
    ink::polygonPath(cr, {{3.5, -9.0}, {7.5, -6.8}, {6.8, -4.0}, {5.6, -1.0}, {6.4, 3.5}, {5.4, 8.5}, {4.6, 4.0},
                          {3.8, -0.5}, {2.8, -5.0}});
    ink::fillPlain(cr, kBlood, 0.92);
    ink::polygonPath(cr, {{7.8, -6.4}, {8.8, -4.0}, {8.4, 0.5}, {7.6, -2.0}});
    ink::fillPlain(cr, kBlood, 0.9);
    ink::ellipsePath(cr, {0.5, -8.5}, 2.6, 1.6, -30);
    ink::fillPlain(cr, kBlood, 0.85);
}

}  // namespace

// Inside the callback, the head centre and tilt move the origin into the head's frame. The back
// hair is drawn first. One 1.8-wide stroke then outlines the neck and head together. Skin fills
// over the stroke's inner half, leaving a 0.9 outline outside and no line where the neck meets the
// head. Next come the jaw shadow, the mask or the ear, hair and facial hair, and finally the
// clipped features.
void paintHead(cairo_t* cr, const HeadPose& pose, const HeadLook& look, bool bloody) {
    const bool woman = look.sex == Sex::Woman;
    const Rgb skin = skinColour(look.tone);
    paintFacing(cr, pose, [&](const HeadPose& p) {
        const Vec c = headCentre(p);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, p.tilt * kDeg);
        // The neck runs from the neck joint (below the head) into the head.
        const Vec neckJoint = {-1.5, 12.0};
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

        hairBack(cr, look);
        // One outline around neck, skull and face together.
        neckPath(cr, neckJoint);
        headShapePath(cr, woman);
        ink::setColour(cr, ink::outlineOf(skin));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        neckPath(cr, neckJoint);
        ink::fillPlain(cr, skin);
        headShapePath(cr, woman);
        ink::fillPlain(cr, skin);
        // Jaw shadow on the neck.
        ink::polygonPath(cr, {{-1.5, 6.8}, {3.5, 9.0}, {2.6, 10.4}, {-2.5, 8.4}});
        ink::fillPlain(cr, shade(skin, 0.82));

        // A mask replaces the ear, the hair cap and the facial hair, but not the hair drawn behind
        // the head.
        if (look.mark == FaceMark::Mask) {
            mask(cr, look, woman);
        } else {
            // The ear, then the hair over it.
            ink::ellipsePath(cr, {-1.0, 0.5}, 1.9, 2.8);
            ink::fillOutlined(cr, shade(skin, 0.92), 0.5);
            hairCap(cr, look);
            facialHair(cr, look);
        }
        // Features stay inside the head's outline, so the talking pair keeps one silhouette.
        cairo_save(cr);
        headShapePath(cr, woman);
        cairo_clip(cr);
        faceMark(cr, look);
        eye(cr, p, look);
        mouth(cr, p, look);
        if (bloody) blood(cr);
        cairo_restore(cr);
    });
}

}  // namespace dolls
