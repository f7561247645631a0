// The intro: lights sweep a dark arena, two wrestlers meet in the ring, one body-slams
// the other on the downbeat, and the title card lands on the last big chord. Its
// timeline is counted in the score's bars (1.92 s each).
#include <algorithm>
#include <cmath>

#include "movies/figure.h"
#include "movies/movie_files.h"
#include "sounds/crowd.h"
#include "sounds/effects.h"
#include "sounds/song.h"

namespace movies {
namespace {

constexpr double kBar = 1.92;
constexpr double kSeconds = 24.0;
constexpr double kBell = 4 * kBar;          // the band comes in
constexpr double kFaceOff = 11.5;
constexpr double kLockUp = 12.6;
constexpr double kLift = 13.6;
constexpr double kHeld = 14.6;
constexpr double kDrop = 16.85;
constexpr double kSlam = 9 * kBar;          // 17.28: the downbeat after the snare roll
constexpr double kTitle = 10 * kBar;        // 19.2: the last big chord

const Look kAmber{{0.03, 0.03, 0.04}, {0.05, 0.04, 0.04}, {0.04, 0.03, 0.03}, {1.0, 0.62, 0.18}, 3};
const Look kTeal{{0.03, 0.03, 0.04}, {0.03, 0.04, 0.05}, {0.03, 0.03, 0.04}, {0.25, 0.8, 0.95}, 3};

const RingView kRing = [] {
    RingView v;
    v.matTop = 400;
    v.matBottom = 500;
    v.backHalf = 260;
    v.frontHalf = 320;
    v.apron = 50;
    v.post = 105;
    return v;
}();
constexpr double kGround = 462;   // where the wrestlers stand

void drawArena(Painter& p, double t, double ringLight, double cheer) {
    cairo_t* cr = p.cr();
    verticalGradient(cr, {0.015, 0.015, 0.05}, {0.07, 0.04, 0.1});
    // The far stands, dim behind the ring.
    crowd(p, t, 240, 390, cheer, 2 + 10 * cheer, {0.28, 0.26, 0.42});
    // Lamps in the roof, swinging across the arena before the lights come up.
    const double sweep = progress(t, 0.2, 3.6);
    const double swing = std::sin(t * 1.3);
    const double beams = 0.6 + 0.4 * (1 - ringLight);
    spotlight(cr, 180, -20, lerp(-100, 380 + 140 * swing, sweep), kGround, 120, {1.0, 0.7, 0.35}, beams * progress(t, 0.2, 1.4));
    spotlight(cr, 780, -20, lerp(1060, 580 - 140 * swing, sweep), kGround, 120, {0.4, 0.75, 1.0}, beams * progress(t, 0.6, 1.8));
    ringBack(p, kRing, 0.25 + 0.75 * ringLight);
    // The light on the ring from straight above.
    spotlight(cr, 480, -40, 480, 450, 330, {1.0, 0.95, 0.85}, 0.7 * ringLight);
}

struct Pair {
    Figure amber, teal;
    bool tealInFront = false;
};

// From the lift on: the teal wrestler goes up, is held and is slammed, and the amber one
// rises to the crowd.
void liftAndSlam(Pair& w, double t, double standY) {
    // Up and over, level above the amber one's head.
    const double up = progress(t, kLift, kHeld);
    w.amber.pose = blend(poses::lockUp, poses::liftOverhead, up);
    w.amber.x = lerp(445, 470, up);
    const double overheadY = w.amber.y - 175;
    w.teal.x = lerp(515, 470, up);
    w.teal.y = lerp(standY, overheadY, up);
    w.teal.turn = lerp(0, 95, up);
    w.teal.pose = blend(poses::lockUp, poses::lying, up);
    w.tealInFront = true;
    if (t < kDrop) {
        // Held up there while the roll builds, the amber one turning to the crowd.
        const double sway = std::sin((t - kHeld) * 3.0);
        w.amber.x += 6 * sway;
        w.teal.x += 6 * sway;
        return;
    }
    // Down onto the mat, falling faster and faster.
    const double fall = clamp01((t - kDrop) / (kSlam - kDrop));
    const double drop = fall * fall;
    const double lyingY = kGround - 18;
    w.teal.x = lerp(470, 560, drop);
    w.teal.y = lerp(overheadY, lyingY, drop);
    w.teal.turn = lerp(95, 90, drop);
    w.amber.pose = blend(poses::liftOverhead, poses::slamDown, drop);
    if (t < kSlam) return;
    w.teal.x = 560;
    w.teal.y = lyingY;
    w.teal.turn = 90;
    w.teal.pose = poses::lying;
    // Up again, arms raised to the crowd.
    const double rise = progress(t, kSlam + 0.4, kSlam + 1.2);
    w.amber.pose = blend(poses::slamDown, poses::taunt, rise);
    w.amber.y = standY + (1 - rise) * 12;
    w.amber.x = 470 - 30 * rise;
}

// The two wrestlers at time t.
Pair wrestlers(double t) {
    Pair w;
    w.amber.scale = w.teal.scale = 1.35;
    w.amber.facing = 1;
    w.teal.facing = -1;
    const double standY = kGround - legReach(poses::stand) * 1.35;
    // Walking in from either side.
    const double in = progress(t, kBell, kFaceOff);
    w.amber.x = lerp(-90, 400, in);
    w.teal.x = lerp(1050, 560, in);
    w.amber.y = w.teal.y = standY;
    if (t < kFaceOff) {
        w.amber.pose = walking(t * 0.9);
        w.teal.pose = walking(t * 0.9 + 0.5);
        return w;
    }
    if (t < kLockUp) {
        const double bob = 0.5 + 0.5 * std::sin((t - kFaceOff) * 9);
        w.amber.pose = blend(poses::guard, poses::stand, 0.3 * bob);
        w.teal.pose = blend(poses::guard, poses::stand, 0.3 * (1 - bob));
        return w;
    }
    // They close and lock up.
    const double close = progress(t, kLockUp, kLockUp + 0.5);
    w.amber.x = lerp(400, 445, close);
    w.teal.x = lerp(560, 515, close);
    w.amber.pose = blend(poses::guard, poses::lockUp, close);
    w.teal.pose = blend(poses::guard, poses::lockUp, close);
    if (t >= kLift) liftAndSlam(w, t, standY);
    return w;
}

void dust(cairo_t* cr, double t) {
    const double age = t - kSlam;
    if (age < 0 || age > 1.2) return;
    cairo_save(cr);
    for (int k = 0; k < 26; ++k) {
        const double dir = (hashUnit(20, k) - 0.5) * 2;
        const double speed = 60 + 160 * hashUnit(21, k);
        const double x = 560 + dir * (30 + speed * age);
        const double y = kGround - 10 - 50 * age * hashUnit(22, k) + 40 * age * age;
        const double r = 6 + 18 * age;
        cairo_set_source_rgba(cr, 0.85, 0.8, 0.75, 0.35 * (1 - age / 1.2));
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawIntro(Painter& p, double t) {
    cairo_t* cr = p.cr();
    const double ringLight = progress(t, 2 * kBar, 2 * kBar + 1.2);
    const double cheer = std::max(progress(t, kSlam, kSlam + 0.3) * (1 - 0.4 * progress(t, kTitle + 1, kTitle + 3)),
                                  0.35 * window(t, kBell, kSlam, 1.0));
    cairo_save(cr);
    // A jolt at the slam.
    const double shake = t > kSlam ? 9 * std::exp(-(t - kSlam) * 7) * std::sin((t - kSlam) * 70) : 0;
    cairo_translate(cr, shake, shake * 0.6);

    drawArena(p, t, ringLight, cheer);
    if (t > kBell - 0.5) {
        const Pair w = wrestlers(t);
        // Each wrestler's own follow spot.
        const double follow = window(t, kBell, kTitle, 0.8);
        spotlight(cr, 200, -30, w.amber.x, kGround + 6, 90, {1.0, 0.65, 0.25}, 0.8 * follow);
        spotlight(cr, 760, -30, w.teal.x, kGround + 6, 90, {0.35, 0.8, 1.0}, 0.8 * follow);
        if (w.tealInFront) {
            drawFigure(cr, w.amber, kAmber);
            drawFigure(cr, w.teal, kTeal);
        } else {
            drawFigure(cr, w.teal, kTeal);
            drawFigure(cr, w.amber, kAmber);
        }
    }
    dust(cr, t);
    ringFront(cr, kRing, 0.25 + 0.75 * ringLight);
    // The near stands, in front of everything.
    crowd(p, t + 3.7, 545, 700, cheer, 1 + 14 * cheer, {0.2, 0.18, 0.3});
    cairo_restore(cr);

    // Words between the beats.
    struct Line {
        const char* text;
        double from, to;
    };
    constexpr Line kLines[] = {{"One ring.", 0.8, 3.5}, {"One belt.", 4.2, 6.9}, {"Who walks out the champion?", 8.0, 11.2}};
    for (const Line& l : kLines)
        outlinedText(p, l.text, 480, 150, 58, {0.96, 0.93, 0.86}, window(t, l.from, l.to, 0.45));

    // The slam's flash, then the title card over a darkened arena.
    const double flash = t > kSlam ? std::exp(-(t - kSlam) * 6) : 0;
    const double titleFlash = t > kTitle ? std::exp(-(t - kTitle) * 5) : 0;
    const double dark = 0.9 * progress(t, kTitle - 0.1, kTitle + 0.3);
    cairo_set_source_rgba(cr, 0.01, 0.01, 0.03, dark);
    cairo_paint(cr);
    if (t >= kTitle) {
        const double pop = progress(t, kTitle, kTitle + 0.35);
        const double pulse = 1.0 + 0.01 * std::sin((t - kTitle) * 3);
        titleLogo(p, 480, 300, lerp(1.35, 0.95, pop) * pulse, (t - (kTitle + 0.9)) / 1.3, progress(t, kTitle, kTitle + 0.12));
        outlinedText(p, "PRO WRESTLING", 480, 455, 30, {0.85, 0.85, 0.9}, progress(t, kTitle + 0.6, kTitle + 1.2));
    }
    cairo_set_source_rgba(cr, 1, 1, 1, std::max(flash * 0.85, titleFlash * 0.7));
    cairo_paint(cr);
}

// The score with the arena underneath it: the murmur of the crowd, the bell as the
// wrestlers come out, the "ooh" of the lift, the slam, the cheer and the ovation.
sounds::Stereo introSoundtrack() {
    using namespace sounds;
    Stereo mix = renderSong(introScore(), 0x1a7e0);
    const long length = samplesFor(kSeconds);
    mix.left.resize(static_cast<size_t>(length), 0.0f);
    mix.right.resize(static_cast<size_t>(length), 0.0f);
    SynthRandom rng(0x5eed1);
    Samples murmur = crowdSound(1, rng);
    Samples bed(static_cast<size_t>(length), 0.0f);
    for (long at = 0; at < length; at += static_cast<long>(murmur.size())) mixInto(bed, murmur, at, 1.0f);
    fadeIn(bed, 3.0);
    struct Cue {
        Samples sound;
        double at;
        float gain;
    };
    const Cue cues[] = {
        {bed, 0.0, 0.22f},
        {bellSound(rng), kBell, 0.45f},
        {crowdSound(4, rng), kLift + 0.3, 0.5f},
        {fallSound(rng), kSlam, 0.9f},
        {impactSound(rng), kSlam, 0.7f},
        {crowdSound(2, rng), kSlam + 0.08, 0.6f},
        {crowdSound(7, rng), kTitle, 0.45f},
    };
    for (const Cue& c : cues) {
        mixInto(mix.left, c.sound, samplesFor(c.at), c.gain);
        mixInto(mix.right, c.sound, samplesFor(c.at), c.gain);
    }
    fadeOut(mix.left, 1.5);
    fadeOut(mix.right, 1.5);
    scaleToPeak(mix, 0.89f);
    return mix;
}

}  // namespace

MovieScript introMovie() {
    MovieScript script;
    script.seconds = kSeconds;
    script.draw = drawIntro;
    script.soundtrack = introSoundtrack();
    // Half a minute of stereo is 5 MB as PCM, more than the pictures take.
    script.compressedSound = true;
    return script;
}

}  // namespace movies
