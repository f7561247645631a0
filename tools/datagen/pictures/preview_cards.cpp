// The match set-up's preview cards, one per match type: a little ring with the
// wrestlers the type puts in it, and the type's name. 400 x 320 at (wide(562), 292).
#include <cmath>
#include <string>

#include "pictures/belts.h"
#include "pictures/catalogue.h"
#include "pictures/figures.h"
#include "pictures/lettering.h"
#include "pictures/palette.h"

namespace pictures {

namespace {

// Card size in pixels; addPreviewCards passes it as the picture size, and drawCard uses it for the
// panel and centres both text lines at kW / 2 = 200.
constexpr double kW = 400, kH = 320;
// Must equal the number of rows in kCards, because card i is written as gfx/match<i>.png.
constexpr int kCardCount = 12;   // one per match type, in the order of the game's pictures

// Selects the decoration extra() draws at the card's top right; None draws nothing.
enum class Extra { None, Clock, Blood, Weapons, Falls, Tap, Trash };

// One figure on a card: drawCard draws those with y below 205 first and the rest after, so y sets
// both position and depth order.
struct Wrestler {
    double x, y;   // feet on the card's mat
    // Passed straight to drawFigure; a downed wrestler ignores it and is always drawn with -1.
    int facing;
    // Called at draw time to get the figure's pose.
    Pose (*pose)();
    // Indexes cardLook's colour cycle; the value 10 makes drawCard lay the figure on its back in
    // look 1's colours.
    int look;   // 0..5 colours; 10 a downed wrestler
};

// Only the first count entries of people are read, so count must not exceed the 8 slots.
struct Card {
    const char* title;
    const char* line;
    Extra extra;
    Wrestler people[8];
    int count;
};

// Row order fixes each card's file number and must agree with kTwoOnTwoCard and kTagTeamCard.
const Card kCards[kCardCount] = {
    {"ONE ON ONE", "Pinfall, submission or knockout", Extra::None,
     {{150, 205, 1, poses::fightStance, 0}, {250, 205, -1, poses::fightStance, 1}}, 2},
    {"FREE FOR ALL", "Three wrestlers, the first fall wins", Extra::None,
     {{120, 210, 1, poses::punch, 0}, {205, 195, -1, poses::fightStance, 1}, {285, 210, -1, poses::kick, 2}}, 3},
    {"FOUR CORNERS", "Four wrestlers, the first fall wins", Extra::None,
     {{110, 185, 1, poses::fightStance, 0}, {290, 185, -1, poses::fightStance, 1},
      {145, 218, 1, poses::punch, 2}, {255, 218, -1, poses::fightStance, 3}}, 4},
    {"TWO ON TWO", "Two teams: the last team standing", Extra::None,
     {{120, 200, 1, poses::fightStance, 0}, {160, 214, 1, poses::punch, 0},
      {240, 214, -1, poses::fightStance, 1}, {280, 200, -1, poses::fightStance, 1}}, 4},
    {"SUBMISSION", "Only a tap-out decides it", Extra::Tap,
     {{180, 210, 1, poses::grappleHold, 0}, {236, 212, -1, poses::lyingBack, 10}}, 2},
    {"BEST OF THREE", "Two falls to win", Extra::Falls,
     {{150, 205, 1, poses::punch, 3}, {250, 205, -1, poses::fightStance, 4}}, 2},
    {"IRON MAN", "The most falls in fifteen minutes", Extra::Clock,
     {{150, 205, 1, poses::fightStance, 5}, {250, 205, -1, poses::kick, 0}}, 2},
    {"DEATHMATCH", "Tables, ladders, chairs: anything goes", Extra::Weapons,
     {{140, 205, 1, poses::armsRaised, 1}, {260, 205, -1, poses::fightStance, 2}}, 2},
    {"FIRST BLOOD", "The first one to bleed loses", Extra::Blood,
     {{150, 205, 1, poses::punch, 2}, {250, 205, -1, poses::fightStance, 3}}, 2},
    {"STREET FIGHT", "No rules, no count-outs", Extra::Trash,
     {{150, 205, 1, poses::kick, 4}, {250, 205, -1, poses::fightStance, 5}}, 2},
    {"BATTLE ROYAL", "Eight wrestlers: the last one left wins", Extra::None,
     {{95, 186, 1, poses::fightStance, 0}, {150, 184, -1, poses::punch, 1}, {215, 186, 1, poses::kick, 2},
      {290, 184, -1, poses::fightStance, 3}, {80, 222, 1, poses::punch, 4}, {140, 220, -1, poses::fightStance, 5},
      {255, 222, 1, poses::punch, 1}, {320, 220, -1, poses::fightStance, 0}}, 8},
    // The legal men in the ring, their partners outside the front posts on the apron.
    {"TAG TEAM", "Partners on the apron: tag them in", Extra::None,
     {{160, 206, 1, poses::punch, 0}, {240, 206, -1, poses::fightStance, 1},
      {22, 236, 1, poses::armsRaised, 0}, {378, 236, -1, poses::fightStance, 1}}, 4},
};
// Indexes into kCards of the two cards that get TEAM 1 and TEAM 2 badges; reordering kCards means
// updating these.
constexpr int kTwoOnTwoCard = 3, kTagTeamCard = 11;

// Builds a colour set from i by cycling each feature with a different period, so neighbouring
// looks differ: i = 2 gives skin tone 7 % 5 = 2, the third trunks colour, bare legs, dark boots
// and light hair.
Look cardLook(int i) {
    Look l;
    const Rgb trunks[6] = {palette::crimson, rgb(30, 70, 190), rgb(20, 20, 22), palette::gold, rgb(30, 150, 90),
                           rgb(140, 50, 170)};
    // Steps of three through the five skin tones: i = 0..4 give tones 1, 4, 2, 0 and 3.
    l.skin = palette::skins[(i * 3 + 1) % 5];
    l.top = l.skin;
    l.trunks = trunks[i % 6];
    // Odd looks get tights a little darker than their trunks; even looks show bare legs.
    l.legs = i % 2 ? shade(l.trunks, 0.85) : l.skin;
    l.boots = i % 3 == 1 ? rgb(230, 230, 230) : rgb(20, 20, 24);
    l.hair = i % 2 ? rgb(40, 26, 18) : rgb(170, 120, 50);
    l.outline = rgb(6, 6, 10);
    return l;
}

// Three ropes, red, white and red from the lowest up, between a post at each end.
struct RopeSide {
    double x0, x1;       // the posts
    double lowRope;      // the lowest rope's row; the others 14 above each other
    double alpha, width;
    // postTop is a post's top row and postH its height; the far posts run from 104 to 150, ending
    // on the mat's back edge.
    double postTop, postW, postH;
    Rgb post;
};
// Far side: posts on the mat's back corners at x 70 and 330, ropes at rows 140, 126 and 112,
// thinner and fainter than the near ones.
const RopeSide kFarRopes{70, 330, 140, 0.85, 2.5, 104, 6, 46, rgb(120, 126, 138)};
// Near side: posts on the mat's front corners at x 40 and 360, ropes at rows 220, 206 and 192.
const RopeSide kNearRopes{40, 360, 220, 0.9, 3, 180, 8, 52, rgb(140, 146, 158)};

// The ropes are drawn before the posts so each post covers the rope ends.
void ropeSide(cairo_t* cr, const RopeSide& r) {
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, r.x0, r.lowRope - i * 14);
        cairo_line_to(cr, r.x1, r.lowRope - i * 14);
        // i == 1 is the middle rope, which gives red, silver, red.
        stroke(cr, Pen{i == 1 ? palette::silver : palette::crimson, r.width, r.alpha});
    }
    for (double x : {r.x0, r.x1}) {
        cairo_rectangle(cr, x - r.postW / 2, r.postTop, r.postW, r.postH);
        setColor(cr, r.post);
        cairo_fill(cr);
    }
}

// Draws the mat, its front face and the far ropes; the near ropes come later from frontRopes, so
// they cross in front of the wrestlers.
void miniRing(cairo_t* cr) {
    // A trapezoid whose back corners are the far posts and whose front corners are the near posts,
    // shaded lighter toward the front.
    const double mat[8] = {70, 150, 330, 150, 360, 230, 40, 230};
    polygon(cr, mat, 4);
    fillPathVertical(cr, 150, 230, rgb(150, 154, 166), rgb(210, 212, 218));
    // The ring's dark front face, 14 px tall, under the mat's front edge.
    cairo_rectangle(cr, 40, 230, 320, 14);
    setColor(cr, rgb(20, 20, 26));
    cairo_fill(cr);
    ropeSide(cr, kFarRopes);
}

void frontRopes(cairo_t* cr) { ropeSide(cr, kNearRopes); }

// The time-limit match's clock face.
void clockFace(cairo_t* cr) {
    // A face of radius 30 centred at (340, 70); fill_preserve keeps the circle for the gold rim.
    cairo_arc(cr, 340, 70, 30, 0, 2 * M_PI);
    setColor(cr, rgb(245, 245, 240));
    cairo_fill_preserve(cr);
    stroke(cr, Pen{palette::gold, 4});
    for (int i = 0; i < 12; ++i) {
        // Twelve ticks 30 degrees apart, each running from radius 22 to 26.
        const double a = i * M_PI / 6;
        cairo_move_to(cr, 340 + std::cos(a) * 22, 70 + std::sin(a) * 22);
        cairo_line_to(cr, 340 + std::cos(a) * 26, 70 + std::sin(a) * 26);
    }
    // The long hand goes straight up to (340, 50) and the short hand down-right to (354, 76); both
    // go into one stroke.
    cairo_move_to(cr, 340, 70);
    cairo_line_to(cr, 340, 50);
    cairo_move_to(cr, 340, 70);
    cairo_line_to(cr, 354, 76);
    stroke(cr, Pen{palette::ink, 2.5});
}

// Three drops of blood.
void bloodDrops(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        // Drops sit at x 320, 342 and 364, the middle one 22 lower, shrinking from radius 12 to 8.
        const double x = 320 + i * 22, y = 52 + (i % 2) * 22, r = 12 - i * 2;
        // Each drop is a teardrop: its point is 2r above the centre and two curves meet at a round
        // bottom about r below it.
        cairo_move_to(cr, x, y - r * 2);
        cairo_curve_to(cr, x + r, y - r * 0.5, x + r, y + r, x, y + r);
        cairo_curve_to(cr, x - r, y + r, x - r, y - r * 0.5, x, y - r * 2);
        setColor(cr, palette::blood);
        cairo_fill(cr);
    }
}

// Crossed chair legs and a nail bat over the ring.
void crossedWeapons(cairo_t* cr) {
    // Both bars pivot on (335, 70); the inner save/restore undoes each rotation, so the bars turn
    // -0.7 and +0.7 radian into an X, the wooden one first.
    cairo_save(cr);
    cairo_translate(cr, 335, 70);
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_rotate(cr, s * 0.7);
        roundedRect(cr, -5, -36, 10, 72, 4);
        setColor(cr, s < 0 ? rgb(196, 150, 96) : rgb(150, 156, 168));
        cairo_fill_preserve(cr);
        stroke(cr, Pen{palette::ink, 2});
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// A trash can with its lid.
void trashCan(cairo_t* cr) {
    const double can[8] = {318, 50, 356, 50, 352, 100, 322, 100};
    polygon(cr, can, 4);
    setColor(cr, rgb(160, 166, 174));
    cairo_fill_preserve(cr);
    stroke(cr, Pen{palette::ink, 2});
    ellipsePath(cr, 337, 48, 22, 6);
    setColor(cr, rgb(190, 196, 204));
    cairo_fill(cr);
}

// Sets the lettering style shared by the two text badges: Tap keeps the 30 px size, and Falls
// enlarges it to 44.
void extra(cairo_t* cr, Extra e) {
    TextStyle t;
    t.size = 30;
    t.fill = Rgb{1, 1, 1};
    t.outlineWidth = 2;
    t.outline = palette::ink;
    switch (e) {
        case Extra::Clock: clockFace(cr); break;
        case Extra::Blood: bloodDrops(cr); break;
        case Extra::Weapons: crossedWeapons(cr); break;
        case Extra::Falls:
            t.size = 44;
            t.fill = palette::goldLight;
            drawText(cr, "2 / 3", 330, 66, t);
            break;
        case Extra::Tap:
            t.fill = palette::goldLight;
            drawText(cr, "TAP!", 335, 66, t);
            break;
        case Extra::Trash: trashCan(cr); break;
        case Extra::None: break;
    }
}

// The order matters: panel, then inside the clip the backdrop, ring, wrestlers from back to front,
// near ropes, badges and extra; the restore lifts the clip so the title and line print below the
// picture area at rows 281 and 303.
void drawCard(cairo_t* cr, int index) {
    const Card& c = kCards[index];
    menuPanel(cr, 0, 0, kW, kH);
    cairo_save(cr);
    // Clips to the 384 x 246 picture area so the backdrop and spotlight stay inside the panel's
    // frame.
    roundedRect(cr, 8, 12, kW - 16, 246, 6);
    cairo_clip(cr);
    // Lighter in the middle: from a small circle at (200, 90) out to a wide one at (200, 140); the
    // pattern is freed once painted.
    cairo_pattern_t* p = cairo_pattern_create_radial(200, 90, 10, 200, 140, 260);
    addStop(p, 0, rgb(60, 70, 104));
    addStop(p, 1, rgb(10, 12, 20));
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    lightBeam(cr, 200, 10, 200, 240, 40, 300, palette::stageLight, 0.12);
    miniRing(cr);
    // back row first
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < c.count; ++i) {
            const Wrestler& w = c.people[i];
            // Pass 0 takes wrestlers with y below 205 and pass 1 the rest; on FOUR CORNERS the
            // pair at 185 goes first and the pair at 218 after, while both ONE ON ONE wrestlers at
            // 205 wait for pass 1.
            if ((w.y >= 205) != (pass == 1)) continue;
            glow(cr, w.x, w.y, 26, 5, Rgb{0, 0, 0}, 0.45);
            if (w.look == 10) {
                cairo_save(cr);
                // A quarter turn about a point 10 px left of the feet lays the downed wrestler
                // along the mat.
                cairo_translate(cr, w.x - 10, w.y);
                cairo_rotate(cr, -M_PI / 2);
                // Downed figures are drawn at size 100, against 110 for standing ones.
                drawFigure(cr, 0, 0, 100, -1, w.pose(), cardLook(1));
                cairo_restore(cr);
            } else {
                drawFigure(cr, w.x, w.y, 110, w.facing, w.pose(), cardLook(w.look));
            }
        }
    frontRopes(cr);
    // The badge colours are trunks 0 and 1 of cardLook, which are the looks these two cards give
    // each team.
    if (index == kTwoOnTwoCard || index == kTagTeamCard) {   // team colours over the heads
        for (int side = 0; side < 2; ++side) {
            // Badges are 60 x 18 at x 104 and 236, each label centred on its badge at 134 and 266.
            roundedRect(cr, side ? 236 : 104, 36, 60, 18, 6);
            setColor(cr, side ? rgb(30, 70, 190) : palette::crimson);
            cairo_fill(cr);
            TextStyle team;
            team.size = 12;
            drawText(cr, side ? "TEAM 2" : "TEAM 1", side ? 266 : 134, 45, team);
        }
    }
    extra(cr, c.extra);
    cairo_restore(cr);
    TextStyle title;
    title.face = Face::SansItalic;
    title.size = 34;
    title.tracking = 2;
    title.shadowDx = 2, title.shadowDy = 2;
    // The title is graded from light to full gold between rows 268 and 296.
    drawTextGraded(cr, c.title, kW / 2, 281, title, 268, 296, {{0, palette::goldLight}, {1, palette::gold}});
    TextStyle line;
    line.size = 13;
    line.fill = rgb(215, 220, 230);
    drawText(cr, c.line, kW / 2, 303, line);
}

}  // namespace

// Appends the cards in kCards order; each lambda captures i by value so it draws its own card, and
// it ignores its int argument.
void addPreviewCards(std::vector<Picture>& out) {
    for (int i = 0; i < kCardCount; ++i)
        out.push_back({"gfx/match" + std::to_string(i) + ".png", int(kW), int(kH), 1,
                       [i](cairo_t* cr, int) { drawCard(cr, i); }});
}

}  // namespace pictures
