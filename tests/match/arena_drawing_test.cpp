// The painter's pass over the layers, checked on the pixels of a headless frame: what
// covers what, which cells show, and what is left out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "arena_scene.h"
#include "match/draw/arena_drawing.h"
#include "match/match_loop.h"
#include "platform/display.h"
#include "state/explosions.h"
#include "state/frame_table.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/sprite_composition.h"
#include "state/weapons.h"

using namespace testing_support;

namespace {

// The colours are far apart, so each probe tells which picture ended up on top; near() compares
// them rather than requiring exact equality.
constexpr Rgb kRed{220, 30, 30}, kGreen{30, 200, 30}, kBlue{40, 40, 230}, kYellow{230, 220, 40},
    kCyan{40, 210, 210}, kPink{230, 80, 200}, kGrey{140, 140, 140}, kOrange{240, 140, 20};

// The ring centre in the narrow mode's normal view.
constexpr float kCam = 271;

// One pixel of the drawn frame and the colour expected there.
struct Probe {
    int x, y;
    Rgb want;
};

// A label for SCOPED_TRACE, a setup that places pictures into the cleared scene, and the pixels to
// check afterwards.
struct Case {
    const char* what;
    std::function<void(ArenaScene&)> setup;
    std::vector<Probe> probes;
};

}  // namespace

TEST(ArenaDrawing, NearerLayersCoverFartherOnes) {
    ArenaScene scene;
    const Case cases[] = {
        {"crowd behind the ring",
         [](ArenaScene& s) {
             optCrowd = 1;
             // The crowd strip is larger than the ring: at y 150 only the crowd shows, while at y
             // 200 the ring is drawn over it.
             gCrowd1 = s.strip(300, 300, {kGrey, kGrey});
             gRing = s.solid(100, 100, kRed);
         },
         {{271, 200, kRed}, {271, 150, kGrey}}},
        {"a figure on the mat stands on the ring and behind the front ropes",
         [](ArenaScene& s) {
             gRing = s.solid(200, 100, kRed);
             gRopes = s.solid(200, 20, kYellow);
             // The last argument of body is the layer, going by the case names: 250 stands on the
             // mat and 450 on the front floor.
             s.body(1, s.solid(40, 40, kBlue), kCam, 230, 250);
         },
         {{271, 215, kBlue}, {271, 232, kYellow}, {200, 200, kRed}}},
        {"a figure on the front floor stands before the ropes",
         [](ArenaScene& s) {
             gRopes = s.solid(200, 20, kYellow);
             s.body(1, s.solid(40, 40, kBlue), kCam, 230, 450);
         },
         {{271, 232, kBlue}}},
        {"the higher slot is in front on a shared layer, the nearer layer before both",
         [](ArenaScene& s) {
             // Slots 1 and 2 share layer 250 and overlap at x 210, where slot 2 wins. Slot 3 at
             // layer 251 covers slot 4 at 250, even though slot 4 is the higher slot.
             s.body(1, s.solid(40, 40, kBlue), 200, 200, 250);
             s.body(2, s.solid(40, 40, kGreen), 220, 200, 250);
             s.body(3, s.solid(40, 40, kRed), 400, 200, 251);
             s.body(4, s.solid(40, 40, kCyan), 420, 200, 250);
         },
         {{210, 200, kGreen}, {410, 200, kRed}}},
        {"head, body and legs on one layer draw in that order; a head a layer up covers them",
         [](ArenaScene& s) {
             s.body(1, s.solid(40, 40, kBlue), 200, 200, 250);
             // The legs at y 190 cover the lower part of the head (green at y 183), because legs
             // are drawn last. Slot 2's head is one layer up, so it covers that slot's body.
             pHead[1] = s.solid(20, 20, kYellow);
             pHeadX[1] = 200, pHeadY[1] = 180, pHeadZ[1] = 250;
             pLegs[1] = s.solid(40, 20, kGreen);
             pLegsX[1] = 200, pLegsY[1] = 190, pLegsZ[1] = 250;
             s.body(2, s.solid(40, 40, kBlue), 400, 200, 250);
             pHead[2] = s.solid(20, 20, kYellow);
             pHeadX[2] = 400, pHeadY[2] = 200, pHeadZ[2] = 251;
         },
         {{200, 183, kGreen}, {200, 175, kYellow}, {200, 210, kBlue}, {400, 200, kYellow}}},
        {"no legs on a legless frame or past the legs strip's last cell; nothing outside layers 0 to 600",
         [](ArenaScene& s) {
             // Legs strips longer than the game's, so that a cell past its last one would show.
             struct Legs {
                 int slot;
                 float x;
                 int cell;
             };
             // Slot 1's legs cell is kNoLegs and slot 4's lies one past the strip's last cell;
             // neither is drawn. Slot 5 uses the last cell, which shows green.
             for (const Legs& l : {Legs{1, 100, kNoLegs}, Legs{4, 200, kLegsStrip.cells}, Legs{5, 300, kLegsStrip.cells - 1}}) {
                 s.body(l.slot, s.solid(40, 40, kBlue), l.x, 200, 250);
                 pLegs[l.slot] = s.strip(40, 20, std::vector<Rgb>(kNoLegs + 1, kGreen));
                 pLegsF[l.slot] = l.cell, pLegsX[l.slot] = l.x, pLegsY[l.slot] = 200, pLegsZ[l.slot] = 250;
             }
             // Layers 601 and -1 fall outside 0 to 600, so these figures are never drawn.
             s.body(2, s.solid(40, 40, kBlue), 400, 100, 601);
             s.body(3, s.solid(40, 40, kBlue), 400, 300, -1);
         },
         {{100, 200, kBlue}, {200, 200, kBlue}, {300, 200, kGreen}, {400, 100, ArenaScene::kBackground},
          {400, 300, ArenaScene::kBackground}}},
        {"an item covers the figures of its layer and hides behind its scenery",
         [](ArenaScene& s) {
             s.body(1, s.solid(40, 40, kBlue), 200, 200, 300);
             no_items = 2;
             // An item's iX is measured from kCam: -71 puts it at x 200. At layer 300 it covers
             // the figure on the same layer, while item 2 at layer 400 lies under the ropes.
             i[1] = s.strip(30, 30, std::vector<Rgb>(8, kPink)), iX[1] = -71, iY[1] = 200, iZ[1] = 300;
             gRopes = s.solid(200, 20, kYellow);
             i[2] = s.strip(30, 30, std::vector<Rgb>(8, kPink)), iX[2] = 0, iY[2] = 232, iZ[2] = 400;
         },
         {{200, 200, kPink}, {271, 232, kYellow}}},
        {"an item shows its cell for its state and facing",
         [](ArenaScene& s) {
             no_items = 3;
             // The drawn cell is iFrame plus four for each facing: facing 0 gives cell 2 (green)
             // and facing 1 gives cell 6 (blue). Facing 2 would be cell 10, past the eight-cell
             // strip.
             const std::vector<Rgb> cells{kRed, kRed, kGreen, kRed, kRed, kRed, kBlue, kRed};
             for (int k = 1; k <= 3; ++k) i[k] = s.strip(30, 30, cells), iFrame[k] = 2, iY[k] = 200, iZ[k] = 200;
             iX[1] = -100, iDir[1] = 0;
             iX[2] = 0, iDir[2] = 1;
             iX[3] = 100, iDir[3] = 2;   // no such facing: not drawn
         },
         {{171, 200, kGreen}, {271, 200, kBlue}, {371, 200, ArenaScene::kBackground}}},
        {"weapons on the floor lie at the floor's layer, wherever they are",
         [](ArenaScene& s) {
             gRing = s.solid(300, 300, kRed);
             no_weaps = 2;
             // Weapon 1 lies on the floor, facing 1, so it shows cell 1. The figure at layer 200
             // still covers its lower part. Weapon 2 has a carrier, so it is not drawn at its own
             // place, and the ring shows at x 371.
             weap[1] = s.strip(30, 30, {kYellow, kGreen}), weapX[1] = -71, weapY[1] = 380, weapDir[1] = 1;
             s.body(1, s.solid(40, 40, kBlue), 200, 395, 200);
             weap[2] = s.strip(30, 30, {kYellow, kGreen}), weapX[2] = 100, weapY[2] = 200, weapCarrier[2] = 1;
         },
         {{200, 370, kGreen}, {200, 390, kBlue}, {371, 200, kRed}}},
        {"explosions on their layer, running ones only",
         [](ArenaScene& s) {
             gExplosion = s.strip(40, 40, {kRed, kOrange, kYellow});
             s.body(1, s.solid(40, 40, kBlue), 200, 200, 299);
             s.body(2, s.solid(40, 40, kBlue), 400, 200, 301);
             // exX -61 puts explosion 1 at x 210, showing cell 1 (orange) over the figure at layer
             // 299. The figure at layer 301 covers explosion 2, and explosion 3 is not drawn
             // because its state is 0.
             exState[1] = 1, exFrame[1] = 1, exX[1] = -61, exY[1] = 200, exZ[1] = 300;
             exState[2] = 1, exFrame[2] = 2, exX[2] = 139, exY[2] = 200, exZ[2] = 300;
             exState[3] = 0, exFrame[3] = 0, exX[3] = 0, exY[3] = 100, exZ[3] = 300;
         },
         {{215, 200, kOrange}, {400, 200, kBlue}, {271, 100, ArenaScene::kBackground}}},
        {"the gas hangs over everyone below layer 580 once released",
         [](ArenaScene& s) {
             gGas = s.solid(100, 100, kGrey);
             // The jitter shifts the gas 4 to the left, from the centre at 271 to 267. It covers
             // the figure at layer 579 but not the one at 581.
             gassed = 1;
             gasJitterX = 4;
             gasY = 238;
             s.body(1, s.solid(40, 40, kBlue), 267, 238, 579);
             s.body(2, s.solid(40, 40, kBlue), 340, 238, 581);
         },
         {{267, 238, kGrey}, {340, 238, kBlue}}},
        {"no gas before it is released",
         [](ArenaScene& s) {
             gGas = s.solid(100, 100, kGrey);
             s.body(1, s.solid(40, 40, kBlue), 271, 240, 300);
         },
         {{271, 240, kBlue}, {300, 200, ArenaScene::kBackground}}},
        {"the cage stands over the ropes in a cage match",
         [](ArenaScene& s) {
             // The cage picture is drawn only while optCage is set, as the next case checks.
             optCage = 1;
             gRopes = s.solid(200, 20, kYellow);
             gCage = s.solid(100, 100, kGrey);
         },
         {{269, 170, kGrey}, {350, 232, kYellow}}},
        {"no cage without one",
         [](ArenaScene& s) { gCage = s.solid(100, 100, kGrey); },
         {{269, 170, ArenaScene::kBackground}}},
        {"the title holders' crowds follow the titles option, not the attendance",
         [](ArenaScene& s) {
             // optCrowd is not set here, so the first crowd stays off while the titles option
             // alone brings up the second and third crowds.
             optChamps = 1;
             gCrowd1 = s.strip(50, 50, {kGrey, kGrey});
             gCrowd2 = s.strip(50, 50, {kGreen, kGreen});
             gCrowd3 = s.strip(50, 50, {kCyan, kCyan});
         },
         {{491, 130, kGreen}, {51, 130, kCyan}, {271, 94, ArenaScene::kBackground}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a cleared scene, so pictures placed by the previous case do not
        // show.
        scene.clear();
        c.setup(scene);
        const Frame f = scene.draw();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(f.at(p.x, p.y), p.want))
                << "at " << p.x << "," << p.y << " got " << f.at(p.x, p.y).r << "," << f.at(p.x, p.y).g << ","
                << f.at(p.x, p.y).b;
    }
}

TEST(ArenaDrawing, CrowdTurnsOverWithinTheFrame) {
    // The crowd is drawn at layer 120, after 120 of the frame's 601 steps.
    struct Case {
        int matchstate, sx, nx;
        Rgb shown;
        int sxAfter;
    };
    const Case cases[] = {
        {1, 0, 0, kGreen, 4},      // step 100 raised the cell before the crowd was drawn
        {1, 100, 1, kGrey, 104},   // the cycle ended at step 99 and started again
        {2, 0, 0, kGrey, 7},       // after the match: 99-step cycles
    };
    ArenaScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.sx));
        scene.clear();
        optCrowd = 1;
        gCrowd1 = scene.strip(100, 60, {kGrey, kGreen});
        matchstate = c.matchstate;
        // sx counts the steps of the crowd's cycle and nx picks its cell; drawing advances them,
        // as sxAfter checks.
        sx = c.sx;
        nx = c.nx;
        const Frame f = scene.draw();
        EXPECT_TRUE(near(f.at(271, 94), c.shown));
        EXPECT_EQ(sx, c.sxAfter);
    }
}

TEST(ArenaDrawing, ComposedFigureFacingLeftIsMirroredAboutItsPoint) {
    ArenaScene scene;
    // The frame table is cleared so that frame 7 is the only one, and it is cleared again at the
    // end so later tests do not see it.
    ClearFrameTable();
    // Frame 7: head cell 0 at (4, -40) a layer up, body cell 0 at (10, 0), no legs.
    ASSERT_TRUE(ApplyFrameText("7 0 4 -40 1 0 0 10 0 0 44 0 0 0\n", "test").problems.empty());
    for (int dir : {0, 1}) {
        SCOPED_TRACE("facing " + std::to_string(dir));
        scene.clear();
        no_plays = 1;
        pHead[1] = scene.solid(10, 10, kYellow);
        pBody[1] = scene.halves(40, 20, kRed, kBlue);
        pLegs[1] = scene.solid(10, 10, kGreen);
        pFrame[1] = 7;
        wX[1] = 29;   // pX 300
        pY[1] = 250;
        pZ[1] = 250;
        pDir[1] = dir;
        ComposeSprite(1, cam);
        const Frame f = scene.draw();
        // Facing left mirrors the figure about its point at x 300: the body's offset of 10 puts
        // its centre at 310 facing 0 and at 290 facing 1. The head's offset of 4 gives 304 or 296,
        // and the body's halves swap sides.
        const int centre = dir == 0 ? 310 : 290;
        EXPECT_TRUE(near(f.at(centre - 10, 250), dir == 0 ? kRed : kBlue));
        EXPECT_TRUE(near(f.at(centre + 10, 250), dir == 0 ? kBlue : kRed));
        EXPECT_TRUE(near(f.at(dir == 0 ? 304 : 296, 210), kYellow));
        // A legs picture is set, but frame 7 has no legs cell, so nothing is drawn below the body.
        EXPECT_TRUE(near(f.at(300, 275), ArenaScene::kBackground));   // legs left out
    }
    ClearFrameTable();
}
