// Blood as it looks: stains on the mat under the wrestlers, fading with age; drops in
// front of their wrestler, big while fresh; nothing at all with blood switched off.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "arena_scene.h"
#include "combat/blood.h"
#include "state/image_catalogue.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"

using namespace testing_support;

namespace {

constexpr Rgb kRed{220, 30, 30}, kGreen{30, 200, 30}, kBlue{40, 40, 230};
// Matches ArenaScene's canvas, which is 2 × 271 wide, so world x 0 lands on screen x 271.
constexpr float kCam = 271;   // the ring centre on the screen

struct Probe {
    int x, y;
    Rgb want;
};

// Slot 1 bleeds at world (0, 200), screen (271, 200); big pictures so the random spread
// of the marks stays inside them at the probes.
void bleedAt(ArenaScene& s, int z) {
    s.body(1, s.solid(20, 20, kBlue), kCam, 200, z);
    // Pins the count to one slot, whatever earlier body calls raised it to.
    no_plays = 1;
    wX[1] = 0;
    pY[1] = 200;
    pZ[1] = z;
}

}  // namespace

TEST(BloodLook, StainsLieOnTheMatAndFadeDropsShowFreshThenSmall) {
    struct Case {
        const char* what;
        std::function<void(ArenaScene&)> setup;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"a fresh stain lies under the wrestler standing on it",
         [](ArenaScene& s) {
             bleedAt(s, 300);
             // Only the first 120-wide cell is red, so red at a probe means the stain's cell was
             // drawn.
             gGore = s.strip(120, 60, {kRed, kGreen, kGreen});
             typ_gore::add(1, 100, 200);
         },
         {{271, 200, kBlue}, {271, 185, kRed}}},
        {"a stain half its life old shows half through",
         [](ArenaScene& s) {
             bleedAt(s, 300);
             gGore = s.strip(120, 60, {kRed, kGreen, kGreen});
             typ_gore::add(1, 100, 200);
             // Half faded, red 220, 30, 30 over the background 20, 30, 60 gives (120, 30, 45),
             // which the probe expects.
             for (int t = 0; t < kStainLife / 2; ++t) typ_gore::handle();
         },
         {{271, 185, {120, 30, 45}}}},
        {"a fresh drop shows its big cell in front of its wrestler",
         [](ArenaScene& s) {
             bleedAt(s, 300);
             // Green then red: a fresh drop is expected in red, its second cell.
             gBlood = s.strip(60, 60, {kGreen, kRed});
             typ_blood::add(1);
         },
         {{271, 200, kRed}}},
        {"an old drop its small cell",
         [](ArenaScene& s) {
             bleedAt(s, 300);
             gBlood = s.strip(60, 60, {kGreen, kRed});
             typ_blood::add(1);
             // After 15 updates the drop has sunk lower, so the probe moves down to 210 and
             // expects the green cell.
             for (int t = 0; t < 15; ++t) typ_blood::handle();
         },
         {{271, 210, kGreen}}},
        {"a stain on the side floor lies under a wrestler further back on it",
         [](ArenaScene& s) {
             cam = kCam + 400;   // world x -400, the left side floor, at the screen's middle
             bleedAt(s, 200);
             wX[1] = -400;
             gGore = s.strip(120, 60, {kRed, kGreen, kGreen});
             typ_gore::add(1, 100, 200);
             // A second wrestler on layer 150 covers the stain at row 185, while the stain still
             // shows below him at row 212.
             s.body(2, s.solid(40, 40, kBlue), kCam, 185, 150);
         },
         {{271, 185, kBlue}, {271, 212, kRed}}},
        {"a stain on the mat lies over the ring and under the wrestler in it",
         [](ArenaScene& s) {
             bleedAt(s, 300);
             // The green ring shows at row 260, below the stain and the wrestler.
             gRing = s.solid(500, 300, kGreen);
             gGore = s.strip(120, 60, {kRed, kGreen, kGreen});
             typ_gore::add(1, 100, 200);
         },
         {{271, 200, kBlue}, {271, 185, kRed}, {271, 260, kGreen}}},
        {"blood switched off: made, not drawn",
         [](ArenaScene& s) {
             bleedAt(s, 300);
             gGore = s.strip(120, 60, {kRed, kGreen, kGreen});
             gBlood = s.strip(60, 60, {kGreen, kRed});
             typ_gore::add(1, 100, 200);
             typ_blood::add(1);
             // Blood is switched off only after both marks exist, so drawing alone must leave them
             // out.
             optBlood = 0;
         },
         {{271, 200, kBlue}, {271, 185, ArenaScene::kBackground}}},
    };
    ArenaScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // clear() leaves the blood and stain lists alone and zeroes optBlood, so those are reset
        // separately after it.
        scene.clear();
        typ_blood::clear();
        typ_gore::clear();
        optBlood = 1;
        c.setup(scene);
        const Frame f = scene.draw();
        // Each probe accepts colours within 12 of the wanted one.
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(f.at(p.x, p.y), p.want, 12))
                << "at " << p.x << "," << p.y << " got " << f.at(p.x, p.y).r << "," << f.at(p.x, p.y).g << ","
                << f.at(p.x, p.y).b;
    }
    // Lists are emptied so later tests start with no blood.
    typ_blood::clear();
    typ_gore::clear();
}
