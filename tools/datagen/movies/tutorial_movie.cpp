// The tutorial: one lesson after another, each with a little scene in the ring, the
// keys it uses lit on the keyboard, and a few lines of explanation. No music: the
// title music plays on under it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "movies/figure.h"
#include "movies/key_diagram.h"
#include "movies/movie_files.h"
#include "movies/props.h"

namespace movies {
namespace {

// Colours for the player, his rival and the referee; sceneFigures pairs each figure with one of
// these.
const Look kPlayer{{0.93, 0.72, 0.55}, {0.95, 0.52, 0.08}, {0.22, 0.1, 0.05}, {0.08, 0.05, 0.03}, 1.5};
const Look kRival{{0.6, 0.42, 0.3}, {0.08, 0.58, 0.68}, {0.04, 0.14, 0.2}, {0.05, 0.04, 0.03}, 1.5};
const Look kReferee{{0.88, 0.68, 0.52}, {0.08, 0.08, 0.1}, {0.05, 0.05, 0.05}, {0.05, 0.04, 0.03}, 1.5, true, true};

// Built once by a lambda that is called at once, so that the constant can be set field by field;
// drawScene hands it to ringBack and ringFront.
const RingView kRing = [] {
    RingView v;
    v.cx = 315;
    v.matTop = 300;
    v.matBottom = 410;
    v.backHalf = 240;
    v.frontHalf = 285;
    v.apron = 34;
    v.post = 88;
    v.scale = 0.85;
    return v;
}();
// Every figure here is drawn at this scale, and placed and settle use it to turn legReach into
// canvas pixels.
constexpr double kScale = 0.95;
constexpr double kFloor = 365;   // the depth the wrestlers usually stand at

// What a lesson puts in the ring at a moment.
struct Scene {
    // Default figures; each scene function assigns the ones it shows.
    Figure player, rival, referee;
    // The rival is drawn unless a scene turns him off; only pinScene shows the referee.
    bool showRival = true, showReferee = false;
    // A chairX below zero means no chair: drawScene draws one on the floor only when chairX >= 0
    // and it is not in hand.
    double chairX = -1, chairY = 0;   // the chair on the floor, unless in the player's hand
    bool chairInHand = false;
    bool beltUp = false;
    // drawScene draws the meter only when heat >= 0, so the default -1 keeps it off; only
    // tauntScene sets it.
    double heat = -1;        // the player's heat meter, 0..1, or hidden
    // Above zero, it draws the glow behind the player and makes the heat bar pulse.
    double special = 0;      // the glow of the special state
    // Null means no word; shout() sets it together with shoutAge, the seconds since the word
    // began, which drawScene uses to pop and fade it in.
    const char* shout = nullptr;   // big word over the ring
    double shoutAge = 0;
    // Zero hides the confetti; otherwise it is the pieces' opacity and also sets how much the
    // crowd moves.
    double confetti = 0;
};

// Stands a figure with its feet on `ground`: y is set so that y plus the pose's leg reach at
// kScale equals ground, whatever the pose.
Figure placed(double x, double ground, int facing, const Pose& pose) {
    Figure f;
    f.x = x;
    f.facing = facing;
    f.scale = kScale;
    f.pose = pose;
    f.y = ground - legReach(pose) * kScale;
    return f;
}

// A wrestler flat on his back, head away from `facing`.
Figure lying(double x, double ground, int facing) {
    // Leg reach does not fit a figure on his back, so y is set to a fixed 14 px above the ground
    // and the body is turned -90.
    Figure f = placed(x, ground, facing, poses::lying);
    f.y = ground - 14;
    f.turn = -90;
    return f;
}

// 0 outside [from, to]; up and down again inside: a strike or a taunt.
double bump(double s, double from, double to) {
    if (s <= from || s >= to) return 0;
    return std::sin(M_PI * (s - from) / (to - from));
}

// Reeling from a blow.
Pose reeling(double amount) {
    // An amount of 0 gives the plain stand, and 1 gives the full hurt pose.
    Pose hurt = poses::stand;
    hurt.lean = -18;
    hurt.head = -25;
    hurt.shoulderFront = -30;
    hurt.shoulderBack = -45;
    return blend(poses::stand, hurt, amount);
}

// Moves f from a to b as s runs from `from` to `to` and returns that fraction. The walk cycle,
// with phase (s - from) * 1.6, is set only strictly inside the span, so callers set their own pose
// outside it and call settle afterwards.
double walkTo(double s, double from, double to, double a, double b, Figure& f) {
    const double x = progress(s, from, to);
    if (s > from && s < to) f.pose = walking((s - from) * 1.6);
    f.x = lerp(a, b, x);
    return x;
}

// Leg reach depends on the pose, so every pose change that should keep the feet on the floor is
// followed by this call.
void settle(Figure& f, double ground) { f.y = ground - legReach(f.pose) * kScale; }

// A word called out over the ring from `from` until `to`.
void shout(Scene& sc, double s, double from, double to, const char* word) {
    if (s <= from || s >= to) return;
    sc.shout = word;
    sc.shoutAge = s - from;
}

// ---- the lessons' scenes -------------------------------------------------------------

Scene welcomeScene(double s) {
    Scene sc;
    // 0.5 + 0.5 sin keeps the blend between 0 and 1; the rival's sway runs one radian behind, so
    // the two don't sway in step.
    sc.player = placed(230, kFloor, 1, blend(poses::stand, poses::guard, 0.5 + 0.5 * std::sin(s * 3)));
    sc.rival = placed(400, kFloor, -1, blend(poses::stand, poses::guard, 0.5 + 0.5 * std::sin(s * 3 + 1)));
    return sc;
}

// Four walks, matching lesson 1 in kPresses: right over 0.4–1.9, left over 1.9–3.4, up over
// 3.4–4.6, down over 4.6–5.8.
Scene moveScene(double s) {
    Scene sc;
    sc.rival = placed(500, 345, -1, poses::stand);
    Figure& p = sc.player;
    p = placed(200, kFloor, 1, poses::stand);
    double ground = kFloor;
    if (s >= 0.4) walkTo(s, 0.4, 1.9, 200, 400, p);
    // The second walk starts only once the first is over, so it begins from the first walk's end
    // point, 400.
    if (s >= 1.9) {
        p.facing = -1;
        walkTo(s, 1.9, 3.4, 400, 240, p);
    }
    if (s >= 3.4) {
        // Walking up takes him away from the viewer: the ground row goes from 365 to 318, and a
        // smaller row is farther back.
        ground = lerp(kFloor, 318, progress(s, 3.4, 4.6));
        if (s < 4.6) p.pose = walking(s * 1.6);
    }
    if (s >= 4.6) {
        // Walking down brings him forward past his start, to row 392.
        ground = lerp(318, 392, progress(s, 4.6, 5.8));
        if (s < 5.8) p.pose = walking(s * 1.6);
    }
    // A single settle at the end puts his feet on whatever depth the steps above chose.
    settle(p, ground);
    return sc;
}

Scene strikeScene(double s) {
    Scene sc;
    Figure& p = sc.player;
    p = placed(255, kFloor, 1, poses::guard);
    sc.rival = placed(345, kFloor, -1, poses::stand);
    // The punch peaks at 0.85; from 2.2 the kick blend replaces it, and the punch bump is already
    // 0 by then.
    p.pose = blend(poses::guard, poses::punch, bump(s, 0.5, 1.2));
    if (s > 2.2) p.pose = blend(poses::guard, poses::kick, bump(s, 2.2, 2.9));
    // The rival reels 0.3 s after each blow lands; the max lets either blow sway him.
    sc.rival.pose = reeling(std::max(bump(s, 0.8, 1.5), bump(s, 2.5, 3.2)));
    settle(sc.rival, kFloor);
    settle(p, kFloor);
    if (s > 4.0) {
        // The big attack: a running arm across the chest that floors him.
        const double hit = bump(s, 4.0, 4.9);
        Pose lariat = poses::punch;
        lariat.lean = 28;
        lariat.shoulderFront = 95;
        p.pose = blend(poses::guard, lariat, hit);
        // He lunges up to 45 px forward at the peak of the hit.
        p.x = 255 + 45 * hit;
        settle(p, kFloor);
        // The first factor grows over 4.45–4.9 as the rival goes down, and the second shrinks over
        // 6.2–6.9 as he gets up, before the 7-second lesson ends.
        const double fall = progress(s, 4.45, 4.9) * (1 - progress(s, 6.2, 6.9));
        if (fall > 0) {
            // lying() only gives the base here; fall then blends turn, pose and y between standing
            // and lying.
            sc.rival = lying(385, kFloor, -1);
            sc.rival.turn = -90 * fall;
            sc.rival.pose = blend(poses::stand, poses::lying, fall);
            sc.rival.y = lerp(kFloor - legReach(poses::stand) * kScale, kFloor - 14, fall);
            sc.rival.x = lerp(345, 385, progress(s, 4.45, 4.9));
        }
        shout(sc, s, 4.45, 5.6, "Big attack!");
    }
    return sc;
}

// The body slam: lifted level overhead, then down on the mat in front.
void bodySlam(Scene& sc, double s, double start, double attackerX) {
    Figure& p = sc.player;
    Figure& v = sc.rival;
    const double up = progress(s, start, start + 1.0);
    const double drop = clamp01((s - start - 1.4) / 0.4);
    p.pose = blend(blend(poses::lockUp, poses::liftOverhead, up), poses::slamDown, drop * drop);
    p.x = attackerX;
    settle(p, kFloor);
    // The rival starts in a lock-up, so his standing height uses that pose; the overhead height is
    // 150 px above the attacker's anchor.
    const double standY = kFloor - legReach(poses::lockUp) * kScale;
    const double overheadY = p.y - 150;
    v.facing = -1;
    v.pose = blend(poses::lockUp, poses::lying, up);
    // He is carried from 50 px in front of the attacker to right over him.
    v.x = lerp(attackerX + 50, attackerX, up);
    v.y = lerp(standY, overheadY, up);
    v.turn = lerp(0, -95, up);
    if (drop > 0) {
        // He lands 85 px in front of the attacker, for example 300 + 85 = 385 in grappleScene and
        // 350 + 85 = 435 in tauntScene, where the lying rivals that follow are placed.
        v.x = lerp(attackerX, attackerX + 85, drop * drop);
        v.y = lerp(overheadY, kFloor - 14, drop * drop);
        v.turn = -95 + 5 * drop;
    }
}

Scene grappleScene(double s) {
    Scene sc;
    Figure& p = sc.player;
    Figure& v = sc.rival;
    p = placed(250, kFloor, 1, poses::guard);
    v = placed(350, kFloor, -1, poses::guard);
    if (s > 0.3) {
        // A walk over 0.3–1.1 to x 300, then a lock-up from 1.1 onward.
        walkTo(s, 0.3, 1.1, 250, 300, p);
        if (s >= 1.1) {
            p.pose = poses::lockUp;
            v.pose = poses::lockUp;
        }
        settle(p, kFloor);
        settle(v, kFloor);
    }
    // The upper bound 6.4 hands over to the second lock-up below.
    if (s > 2.6 && s < 6.4) {
        bodySlam(sc, s, 2.6, 300);
        if (s > 4.4) {
            v = lying(385, kFloor, -1);
            p.pose = blend(poses::slamDown, poses::stand, progress(s, 4.6, 5.2));
            settle(p, kFloor);
        }
        shout(sc, s, 4.4, 5.6, "Body slam!");
        if (s > 5.6) {
            // Up again and back into a lock-up for the throw.
            const double rise = progress(s, 5.6, 6.3);
            // placed gives the standing y, and the next line blends from lying height to it as
            // rise goes from 0 to 1.
            v = placed(385, kFloor, -1, poses::stand);
            v.turn = -90 * (1 - rise);
            v.y = lerp(kFloor - 14, v.y, rise);
        }
    }
    if (s >= 6.4) {
        const double close = progress(s, 6.4, 6.9);
        // Both figures are rebuilt each frame; the rival closes from 385 to 350 while the lock-up
        // blends in.
        p = placed(300, kFloor, 1, blend(poses::stand, poses::lockUp, close));
        v = placed(lerp(385, 350, close), kFloor, -1, blend(poses::stand, poses::lockUp, close));
        if (s > 7.4) {
            // The throw: sent spinning across the ring.
            const double fly = progress(s, 7.4, 8.3);
            p.pose = blend(poses::lockUp, poses::punch, bump(s, 7.4, 8.2));
            v.x = lerp(350, 480, fly);
            v.turn = lerp(0, -450, fly);
            v.pose = blend(poses::lockUp, poses::lying, fly);
            // He falls toward lying height with a 50 px hump at fly 0.5; the -450 degree turn is
            // one and a quarter spins, ending on his back like the -90 of lying().
            v.y = lerp(v.y, kFloor - 14, fly) - 50 * std::sin(M_PI * fly);
            settle(p, kFloor);
        }
    }
    return sc;
}

Scene pinScene(double s) {
    Scene sc;
    Figure& p = sc.player;
    sc.rival = lying(380, kFloor, -1);
    sc.showReferee = true;
    Figure& r = sc.referee;
    // The referee stands at depth 335, behind the wrestlers.
    r = placed(540, 335, -1, poses::stand);
    p = placed(220, kFloor, 1, poses::stand);
    walkTo(s, 0.1, 1.0, 220, 330, p);
    settle(p, kFloor);
    if (s > 1.1) {
        // Down across him.
        const double down = progress(s, 1.1, 1.5);
        p.pose = blend(poses::stand, poses::pinning, down);
        // Over 1.1–1.5 the player turns 80 degrees and drops to 40 px above the floor, across the
        // rival at 372.
        p.turn = 80 * down;
        p.x = lerp(330, 372, down);
        p.y = lerp(p.y, kFloor - 40, down);
        // The referee slides in, kneels and slaps the mat.
        walkTo(s, 1.1, 1.8, 540, 500, r);
        settle(r, 335);
        if (s > 1.8) {
            // Slaps at 2.3, 3.3 and 4.3, each lasting 0.4 s.
            const double slap = std::max({bump(s, 2.3, 2.7), bump(s, 3.3, 3.7), bump(s, 4.3, 4.7)});
            r.pose = blend(poses::kneel, poses::kneelSlap, slap);
            // Kneeling lowers him 38 px below his standing height.
            r.y = 335 - 38;
        }
        const char* counts[] = {"1", "2", "3"};
        // Each count shows just after its slap begins: 2.5–3.4, 3.5–4.4 and 4.5–5.6. The third
        // gets 0.2 s more so that it runs up to "Pinfall!".
        for (int k = 0; k < 3; ++k) shout(sc, s, 2.5 + k, 3.4 + k + (k == 2 ? 0.2 : 0), counts[k]);
        // The bound of 99 keeps the word up until the 7.5-second lesson ends.
        shout(sc, s, 5.6, 99, "Pinfall!");
    }
    return sc;
}

Scene tauntScene(double s) {
    Scene sc;
    Figure& p = sc.player;
    Figure& v = sc.rival;
    p = placed(260, kFloor, 1, poses::stand);
    // The rival keeps reeling, blending between 0.2 and 0.6.
    v = placed(420, kFloor, -1, reeling(0.4 + 0.2 * std::sin(s * 2)));
    // Three taunts, at 0.4–1.2, 1.6–2.4 and 2.8–3.6, matching lesson 5's Taunt presses; heat
    // climbs from 0.5 to 1.0 across them.
    const double taunting = std::max({bump(s, 0.4, 1.2), bump(s, 1.6, 2.4), bump(s, 2.8, 3.6)});
    p.pose = blend(poses::stand, poses::taunt, taunting);
    settle(p, kFloor);
    sc.heat = lerp(0.5, 1.0, progress(s, 0.4, 3.6));
    sc.special = progress(s, 3.6, 3.9);
    shout(sc, s, 3.6, 4.6, "Special!");
    if (s > 4.2) {
        walkTo(s, 4.2, 4.8, 260, 350, p);
        settle(p, kFloor);
        if (s >= 4.8) {
            p.pose = poses::lockUp;
            v = placed(400, kFloor, -1, poses::lockUp);
            settle(p, kFloor);
        }
    }
    if (s > 5.2) {
        // The slam runs from 5.2 and lands at 7.0, where the lying rival at 435 takes over.
        bodySlam(sc, s, 5.2, 350);
        if (s > 7.0) {
            v = lying(435, kFloor, -1);
            p.pose = blend(poses::slamDown, poses::taunt, progress(s, 7.1, 7.6));
            settle(p, kFloor);
        }
        shout(sc, s, 7.0, 99, "Special!");
    }
    return sc;
}

Scene pickUpScene(double s) {
    Scene sc;
    Figure& p = sc.player;
    Figure& v = sc.rival;
    p = placed(220, kFloor, 1, poses::stand);
    v = placed(530, kFloor, -1, poses::guard);
    sc.chairX = 395;
    sc.chairY = kFloor + 4;
    walkTo(s, 0.1, 1.1, 220, 370, p);
    settle(p, kFloor);
    if (s > 1.1) {
        // The chair goes into his hand at 1.5, the middle of this crouch.
        p.pose = blend(poses::stand, poses::crouch, bump(s, 1.1, 1.9));
        settle(p, kFloor);
    }
    if (s > 1.5) sc.chairInHand = true;
    if (s > 2.0) {
        walkTo(s, 2.0, 2.9, 370, 425, p);
        settle(p, kFloor);
    }
    const double swing = bump(s, 3.1, 3.7);
    if (s > 3.1) {
        Pose overhead = poses::punch;
        overhead.shoulderFront = 150 - 70 * progress(s, 3.2, 3.45);
        overhead.elbowFront = 20;
        // The pose snaps fully overhead for the whole swing instead of easing in, while the arm
        // angle sweeps from 150 to 80 degrees over 3.2–3.45 in a downward chop.
        p.pose = blend(poses::stand, overhead, swing > 0 ? 1 : 0);
        settle(p, kFloor);
    }
    if (s > 3.45) {
        const double fall = progress(s, 3.45, 3.9);
        v = lying(548, kFloor, -1);
        v.turn = -90 * fall;
        v.pose = blend(poses::guard, poses::lying, fall);
        // y blends from the guard's standing height to lying height as he falls.
        v.y = lerp(kFloor - legReach(poses::guard) * kScale, kFloor - 14, fall);
        shout(sc, s, 3.45, 4.6, "Clang!");
    }
    if (s > 5.0) {
        p.pose = blend(poses::stand, poses::crouch, bump(s, 5.0, 5.8));
        settle(p, kFloor);
        if (s > 5.4) {
            sc.chairInHand = false;
            // The chair is left on the floor at 470 and drawn again, since chairX is set and it is
            // no longer in hand.
            sc.chairX = 470;
        }
    }
    return sc;
}

Scene winScene(double s) {
    Scene sc;
    // He lies 10 px nearer the viewer than the usual depth.
    sc.rival = lying(470, kFloor + 10, -1);
    sc.player = placed(300, kFloor, 1, blend(poses::stand, poses::holdUp, progress(s, 0.2, 0.8)));
    // Confetti above zero also sets the crowd moving in drawScene.
    sc.confetti = progress(s, 0.3, 1.0);
    sc.beltUp = true;
    return sc;
}

// ---- the lessons -----------------------------------------------------------------------

struct Lesson {
    const char* title;
    // drawTutorial finds the current lesson by summing these, and totalSeconds gives the movie's
    // length.
    double seconds;
    // Called with the seconds since the lesson began.
    Scene (*scene)(double);
    // Caption lines, faded in one after another.
    const char* lines[3];
};

// clang-format off
const Lesson kLessons[] = {
    {"How to Play", 4.0, welcomeScene,
     {"Welcome to Kestrova! Here is how to fight", "your way to the championship belt.", "Press Esc at any time to skip this."}},
    {"Move", 6.0, moveScene,
     {"Walk with the arrow keys [<] [>] [^] [v].", "Up and down take you across the ring, away and back.",
      "Keep walking into the ropes to climb through them."}},
    {"Strike", 7.0, strikeScene,
     {"[Punch] punches and [Kick] kicks.", "Press [Punch] and [Kick] together for a big attack.",
      "Every blow wears your opponent down."}},
    {"Grapple", 9.0, grappleScene,
     {"[Grapple] grabs your opponent into a lock-up.", "Then [Punch], [Kick] or [Pin], alone or with an arrow, picks a move",
      "from your move set. [Grapple] with an arrow throws; [Grapple] alone lets go."}},
    {"Pin", 7.5, pinScene,
     {"Press [Pin] beside a fallen opponent to pin him.", "The referee counts: at three, the fall is yours.",
      "Wear him down first, or he kicks out."}},
    {"Taunt", 8.0, tauntScene,
     {"[Taunt] taunts the crowd and fires up your heat.", "Taunt at full heat to go special for a while:",
      "in a lock-up, [Punch], [Kick] or [Pin] then unleashes your special move."}},
    {"Pick up", 6.5, pickUpScene,
     {"[Pick up] picks up a weapon or an item near you, and puts it down.", "With a weapon in hand, [Punch] swings it.",
      "Chairs, tables, ladders and more wait around the ring."}},
    {"Win", 5.5, winScene,
     {"Win by pin, by submission or by knock-out,", "or as the rules of your match say.",
      "Change any key under Options. Good luck, champion!"}},
};
// clang-format on

// Which keys are down, lesson by lesson, in the lesson's own time: up to two commands, by
// their default keys, and an arrow.
struct Press {
    // Index into kLessons; 0 is the welcome lesson, which has no presses.
    int lesson;
    // Lesson time; from is inclusive and to is exclusive.
    double from, to;
    // Unused slots stay null, as the {} entries leave them, and keysDown skips them.
    const DefaultControl* commands[2];
    // 0 means no arrow; otherwise the character is appended as a mark.
    char arrow;
};
constexpr const DefaultControl *kPunch = &kDefaultPunch, *kKick = &kDefaultKick, *kGrab = &kDefaultGrab,
                               *kPin = &kDefaultPin, *kTaunt = &kDefaultTaunt, *kPick = &kDefaultPick;
// The spans follow the scenes; for example, lesson 2's punch starts at 0.5 with its punch bump.
// Spans that overlap light all their keys together.
constexpr Press kPresses[] = {
    {1, 0.4, 1.9, {}, '>'},       {1, 1.9, 3.4, {}, '<'},       {1, 3.4, 4.6, {}, '^'},
    {1, 4.6, 5.8, {}, 'v'},
    {2, 0.5, 1.0, {kPunch}, 0},   {2, 2.2, 2.7, {kKick}, 0},    {2, 4.0, 4.5, {kPunch, kKick}, 0},
    {3, 0.3, 0.8, {kGrab}, 0},    {3, 2.0, 2.7, {kPunch}, '^'}, {3, 7.0, 7.6, {kGrab}, '>'},
    {4, 1.0, 1.5, {kPin}, 0},
    {5, 0.4, 0.9, {kTaunt}, 0},   {5, 1.6, 2.1, {kTaunt}, 0},   {5, 2.8, 3.3, {kTaunt}, 0},
    {5, 5.0, 5.4, {kPunch}, 0},
    {6, 1.1, 1.6, {kPick}, 0},    {6, 3.0, 3.4, {kPunch}, 0},   {6, 5.0, 5.5, {kPick}, 0},
};

// The marks of the keys a press holds down, as the key diagram reads them.
std::string keysDown(const Press& press) {
    // For {kPunch, kKick}, this gives the punch key's mark followed by the kick key's mark.
    std::string marks;
    for (const DefaultControl* command : press.commands)
        if (command != nullptr) marks += keyMark(*command);
    if (press.arrow != 0) marks += press.arrow;
    return marks;
}

// 4 + 6 + 7 + 9 + 7.5 + 8 + 6.5 + 5.5 = 53.5 seconds.
double totalSeconds() {
    double t = 0;
    for (const Lesson& l : kLessons) t += l.seconds;
    return t;
}

// The special state: a golden glow about the player.
void specialGlow(cairo_t* cr, const Figure& f, double special, double t) {
    cairo_save(cr);
    // Additive blending makes the glow brighten what lies under it; save and restore put the
    // operator and source back.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // The pulse swings between 0.4 and 1.0.
    const double pulse = 0.7 + 0.3 * std::sin(t * 12);
    // Centred 30 px above the figure's anchor, it fades out at a radius of 130.
    cairo_pattern_t* g = cairo_pattern_create_radial(f.x, f.y - 30, 10, f.x, f.y - 30, 130);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.8, 0.2, 0.5 * special * pulse);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.6, 0.1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The three men, nearer figures over farther ones; a lying wrestler under whoever is on him.
void sceneFigures(cairo_t* cr, const Scene& sc, double t) {
    struct Drawn {
        const Figure* f;
        const Look* look;
        double depth;
    };
    std::vector<Drawn> order;
    // Lower depths are drawn first: a turned, fallen rival at 0, then the referee at 0.5, a
    // standing rival at 1.0 and the player at 1.5, on top.
    if (sc.showRival) order.push_back({&sc.rival, &kRival, sc.rival.turn != 0 ? 0.0 : 1.0});
    order.push_back({&sc.player, &kPlayer, 1.5});
    if (sc.showReferee) order.push_back({&sc.referee, &kReferee, 0.5});
    std::stable_sort(order.begin(), order.end(), [](const Drawn& a, const Drawn& b) { return a.depth < b.depth; });
    for (const Drawn& d : order) {
        // The glow goes down before the player, so his figure sits over it.
        if (d.f == &sc.player && sc.special > 0) specialGlow(cr, *d.f, sc.special, t);
        const Joints j = drawFigure(cr, *d.f, *d.look);
        // The chair and belt are drawn after the player, at joints that drawFigure returns.
        if (d.f == &sc.player && sc.chairInHand) chairInHand(cr, j.shoulderX, j.shoulderY, j.handFrontX, j.handFrontY, 0.85);
        if (d.f == &sc.player && sc.beltUp) beltInHand(cr, j.handFrontX, j.handFrontY, 0.9);
    }
}

// The heat meter, as the match's display shows it.
void heatMeter(Painter& p, const Scene& sc, double t) {
    cairo_t* cr = p.cr();
    const double x = 120, y = 100, w = 230, h = 18;
    outlinedText(p, "HEAT", x - 10, y + 15, 18, {1, 1, 1}, 1.0, 1.0, 3);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.14);
    cairo_rectangle(cr, x - 2, y - 2, w + 4, h + 4);
    cairo_fill(cr);
    // The bar pulses only while special; otherwise it stays at full brightness.
    const double glow = sc.special > 0 ? 0.75 + 0.25 * std::sin(t * 14) : 1.0;
    // Green rises from 0.3 to 0.8 with heat, moving the colour from red toward yellow.
    cairo_set_source_rgb(cr, 1.0 * glow, lerp(0.3, 0.8, sc.heat) * glow, 0.1);
    // At heat 0.5, the bar is 115 of its 230 px.
    cairo_rectangle(cr, x, y, w * sc.heat, h);
    cairo_fill(cr);
}

void confetti(cairo_t* cr, const Scene& sc, double t) {
    for (int k = 0; k < 90; ++k) {
        // hashUnit with fixed seeds gives each piece the same speed, phase and column in every
        // frame, and fmod loops its fall through 400 px below row 80.
        const double fall = std::fmod(t * (40 + 50 * hashUnit(30, k)) + 400 * hashUnit(31, k), 400);
        const double x = 625 * hashUnit(32, k) + 20 * std::sin(t * 3 + k);
        // The 90 pieces take three colours in turn, by k % 3.
        const Rgb c = k % 3 == 0 ? Rgb{1.0, 0.8, 0.2} : k % 3 == 1 ? Rgb{0.95, 0.95, 1.0} : Rgb{1.0, 0.45, 0.15};
        cairo_save(cr);
        cairo_translate(cr, x, 80 + fall);
        cairo_rotate(cr, t * 4 + k);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, sc.confetti);
        cairo_rectangle(cr, -4, -2, 8, 4);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void drawScene(Painter& p, const Scene& sc, double t) {
    cairo_t* cr = p.cr();
    // The ring under a warm light, the far crowd dim behind it.
    cairo_save(cr);
    // Everything in the scene is clipped to the stage, rows 80 to 460.
    cairo_rectangle(cr, 0, 80, 625, 380);
    cairo_clip(cr);
    // The crowd keeps still until the win: a lesson should be watched, not the fans.
    crowd(p, sc.confetti > 0 ? t : 0.0, 150, 290, 0.8 * sc.confetti, 8 * sc.confetti, {0.3, 0.3, 0.45});
    ringBack(p, kRing, 1.0);
    spotlight(cr, 315, 60, 315, 360, 260, {1.0, 0.93, 0.8}, 0.35);
    if (sc.chairX >= 0 && !sc.chairInHand) chairOnFloor(cr, sc.chairX, sc.chairY, 0.9);
    sceneFigures(cr, sc, t);
    // The ring's front is drawn after the figures, so it lies over them.
    ringFront(cr, kRing, 1.0);
    if (sc.heat >= 0) heatMeter(p, sc, t);
    if (sc.confetti > 0) confetti(cr, sc, t);
    if (sc.shout) {
        // The word starts 1.4 times its size and shrinks toward normal size within a fraction of a
        // second; its alpha reaches 1 after 1/8 s.
        const double pop = 1.0 + 0.4 * std::exp(-sc.shoutAge * 10);
        outlinedText(p, sc.shout, 315, 170, 64 * pop, {1.0, 0.85, 0.3}, std::min(1.0, sc.shoutAge * 8), 0.5, 8);
    }
    cairo_restore(cr);
}

void drawTutorial(Painter& p, double t) {
    cairo_t* cr = p.cr();
    verticalGradient(cr, {0.05, 0.06, 0.12}, {0.1, 0.08, 0.16});
    // Which lesson, and how far into it.
    int index = 0;
    double start = 0;
    for (const Lesson& l : kLessons) {
        // The last lesson is never passed, so any t past the end stays on Win. Example: at t = 12,
        // index 1 starts at 4 and index 2 at 10, and 12 < 17 stops the loop in Strike, with s = 2.
        if (t < start + l.seconds || index == static_cast<int>(std::size(kLessons)) - 1) break;
        start += l.seconds;
        ++index;
    }
    const Lesson& lesson = kLessons[index];
    const double s = t - start;
    // Each lesson fades in from the last.
    const double in = progress(s, 0.0, 0.35);

    // The scene is built from lesson time s, but drawn with movie time t for pulses and confetti.
    drawScene(p, lesson.scene(s), t);
    // The stage's frame.
    cairo_set_source_rgb(cr, 0.55, 0.4, 0.15);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 1.5, 81.5, 622, 377);
    cairo_stroke(cr);

    // The heading band.
    cairo_set_source_rgb(cr, 0.03, 0.03, 0.07);
    cairo_rectangle(cr, 0, 0, kWidth, 78);
    cairo_fill(cr);
    outlinedText(p, lesson.title, 30, 55, 42, {1.0, 0.68, 0.2}, in, 0.0, 4);
    // One dot per lesson after the welcome; the last is at x 930, and each earlier one is 24 px
    // further left (k = 1 is at 786). The current lesson's dot is larger and gold.
    for (int k = 1; k < static_cast<int>(std::size(kLessons)); ++k) {
        cairo_set_source_rgb(cr, k == index ? 1.0 : 0.35, k == index ? 0.68 : 0.35, k == index ? 0.2 : 0.45);
        cairo_arc(cr, 930 - 24.0 * (std::size(kLessons) - 1 - k), 40, k == index ? 7 : 5, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    // The keyboard, with the keys of this moment lit.
    std::string lit;
    // Adds the marks of every press of this lesson that is active at s.
    for (const Press& press : kPresses)
        if (press.lesson == index && s >= press.from && s < press.to) lit += keysDown(press);
    keyDiagram(p, 662, 110, lit, 1.0);

    for (int k = 0; k < 3; ++k)
        captionLine(p, lesson.lines[k], 480, 510 + 44.0 * k, 25, std::min(in, progress(s, 0.2 + 0.5 * k, 0.6 + 0.5 * k)));
    // A short fade to black at the very end.
    const double out = progress(t, totalSeconds() - 0.6, totalSeconds());
    if (out > 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, out);
        cairo_paint(cr);
    }
}

}  // namespace

MovieScript tutorialMovie() {
    MovieScript script;
    // The length is the sum of the lessons; drawTutorial gets the movie's time for each frame.
    script.seconds = totalSeconds();
    script.draw = drawTutorial;
    return script;
}

}  // namespace movies
