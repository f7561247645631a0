// The meters over a participant, on the pixels of a headless frame, and the special
// view they switch to.
#include <gtest/gtest.h>

#include <string>

#include "arena_scene.h"
#include "match/draw/arena_drawing.h"
#include "match/draw/slot_meters.h"
#include "platform/display.h"
#include "platform/random.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"

using namespace testing_support;

namespace {

constexpr Rgb kHealthFrame{130, 0, 0}, kHealthFrameInner{200, 0, 0}, kHealth{0, 130, 0}, kHealthInner{0, 200, 0},
    kTeam1{0, 0, 155}, kTeam1Inner{0, 0, 255}, kHeatFrame{200, 100, 0}, kHeat{250, 230, 0};

// Slot 1 standing at pX 300 on layer 300, his head and body where a standing man's are
// (the labels hang over heads and keep clear of bodies held up): its bar runs over
// x 275..324 and y 240..244, the inner stripe over y 241..243 from x 276, the heat line
// along y 245.
void standingHead(int s) {
    pHeadX[s] = pX[s] + 3;
    pHeadY[s] = float(pZ[s] - 46);
    pBodyY[s] = float(pZ[s] - 14);
}

void wrestlerAt300() {
    no_plays = 1;
    pX[1] = 300;
    pZ[1] = 300;
    standingHead(1);
    pTeam[1] = 1;
    pHeat[1] = 50;
}

}  // namespace

TEST(SlotMeters, BarsShowHealthAndHeatAtEitherScale) {
    struct Probe {
        int x, y;
        Rgb want;
    };
    struct Case {
        const char* what;
        int length, health, heat, teams;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"full health is 50 wide", 0, 200, 50, 0,
         {{275, 240, kHealth}, {324, 240, kHealth}, {325, 240, ArenaScene::kBackground}, {276, 242, kHealthInner},
          {322, 242, kHealthInner}}},
        {"full health is 50 wide on the high-damage scale too", 1, 100, 50, 0,
         {{275, 240, kHealth}, {324, 240, kHealth}, {325, 240, ArenaScene::kBackground}}},
        {"half health shows the frame beyond it", 0, 100, 50, 0,
         {{290, 240, kHealth}, {310, 240, kHealthFrame}, {310, 242, kHealthFrameInner}}},
        {"no health left is an empty bar", 0, 0, 50, 0,
         {{276, 242, kHealthFrameInner}, {275, 240, kHealthFrame}, {275, 242, kHealthFrame}, {274, 242, ArenaScene::kBackground}}},
        {"team colours", 0, 200, 50, 1, {{275, 240, kTeam1}, {300, 242, kTeam1Inner}}},
        {"full heat", 0, 200, 100, 0, {{320, 245, kHeat}}},
        {"no heat", 0, 200, 0, 0, {{320, 245, kHeatFrame}}},
    };
    ArenaScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.clear();
        wrestlerAt300();
        optMeters = 1;
        optLength = c.length;
        maxHealth = c.length == 0 ? 200 : 100;
        pHealth[1] = c.health;
        pHeat[1] = c.heat;
        teams = c.teams;
        const Frame f = scene.draw();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(f.at(p.x, p.y), p.want, 2))
                << "at " << p.x << "," << p.y << " got " << f.at(p.x, p.y).r << "," << f.at(p.x, p.y).g << ","
                << f.at(p.x, p.y).b;
    }
}

TEST(SlotMeters, WhoShowsThemAndWhenTheViewClosesIn) {
    struct Case {
        int meters, job;
        bool shown;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {1, 2, false}, {2, 1, true}, {2, 2, true}};
    ArenaScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE("meters " + std::to_string(c.meters) + " job " + std::to_string(c.job));
        scene.clear();
        wrestlerAt300();
        optMeters = c.meters;
        pJob[1] = c.job;
        pSpecial[1] = 1;
        pHealth[1] = 200;
        EXPECT_EQ(ShowsMeters(1), c.shown);
        const Frame f = scene.draw();
        // The special view is a property of the meters: without them it never starts.
        EXPECT_EQ(plat::canvasWidth(), c.shown ? kSpecialCanvasWidth : kArenaCanvasWidth);
        EXPECT_EQ(plat::canvasHeight(), c.shown ? kSpecialCanvasHeight : kArenaCanvasHeight);
        EXPECT_EQ(cam, c.shown ? 266 : 271);
        EXPECT_EQ(camfoc, 0) << "the drawing leaves the ticks' camfoc alone";
        EXPECT_EQ(pTag[1], c.shown ? "SPECIAL!" : "");
    }
    // The wide modes move the ring centre of both views.
    scene.clear();
    optFullscreen = 2;
    NormalView();
    EXPECT_EQ(cam, 325);
    SpecialView();
    EXPECT_EQ(cam, 319);
    // A camera panned after a wrestler keeps its pan in the special view; the normal
    // view puts it back on the ring.
    NormalView();
    cam = 500;
    SpecialView();
    EXPECT_EQ(cam, 494);
    NormalView();
    EXPECT_EQ(cam, 325);
}

TEST(SlotMeters, DrawingLeavesTheGameRandomStreamAlone) {
    ArenaScene scene;
    wrestlerAt300();
    optMeters = 2;
    pSpecial[1] = 1;   // a flickering heat line and tag
    plat::seedRandom(3);
    const auto before = plat::randomState();
    scene.draw();
    scene.draw();
    EXPECT_EQ(plat::randomState(), before);
}

// The view closes in while someone is in special mode and opens again on the first frame
// after nobody is, keeping the camera's pan after a wrestler.
TEST(SlotMeters, TheViewOpensAgainWhenTheSpecialModeEnds) {
    ArenaScene scene;
    wrestlerAt300();
    optMeters = 2;
    pSpecial[1] = 1;
    scene.draw();
    EXPECT_EQ(plat::canvasHeight(), kSpecialCanvasHeight);
    cam = 366;   // panned 100 after a wrestler
    scene.draw();
    EXPECT_EQ(plat::canvasHeight(), kSpecialCanvasHeight) << "still special";
    EXPECT_EQ(cam, 366);
    pSpecial[1] = 0;
    scene.draw();
    EXPECT_EQ(plat::canvasWidth(), kArenaCanvasWidth);
    EXPECT_EQ(plat::canvasHeight(), kArenaCanvasHeight);
    EXPECT_EQ(cam, 371);
    EXPECT_EQ(pTag[1], "");
    // Special again: closed in again.
    pSpecial[1] = 1;
    scene.draw();
    EXPECT_EQ(plat::canvasHeight(), kSpecialCanvasHeight);
    // Eliminated while special, he can never spend it: the view does not wait for him
    // for the rest of the match.
    matchstate = 1;
    pMatchState[1] = 2;
    scene.draw();
    EXPECT_EQ(plat::canvasHeight(), kArenaCanvasHeight);
    EXPECT_EQ(pTag[1], "ELIMINATED!");
    pMatchState[1] = 1;
    scene.draw();
    EXPECT_EQ(plat::canvasHeight(), kSpecialCanvasHeight) << "still in the match, still special";
    matchstate = 0;
}

// At a pin the two wrestlers stand 10 apart on nearly one layer: the later slot's meters
// go up over the first's, so the bars of both can be read rather than one covering the
// other.
TEST(SlotMeters, MetersThatWouldCoverEachOtherAreStacked) {
    ArenaScene scene;
    scene.clear();
    wrestlerAt300();
    no_plays = 2;
    optMeters = 1;
    optLength = 0;
    maxHealth = 200;
    teams = 0;
    pHealth[1] = 200;
    pX[2] = 310;
    pZ[2] = 302;
    standingHead(2);
    pTeam[2] = 2;
    pHealth[2] = 0;
    pHeat[2] = 50;
    const Frame f = scene.draw();
    // Slot 1's full bar where it always hangs; slot 2's empty one wholly above it.
    EXPECT_TRUE(near(f.at(300, 242), kHealthInner, 2));
    EXPECT_TRUE(near(f.at(320, 242), kHealthInner, 2)) << "slot 1's bar is not covered";
    int emptyBarRow = -1;
    for (int y = 238; y > 200 && emptyBarRow < 0; --y)
        if (near(f.at(320, y), kHealthFrameInner, 2)) emptyBarRow = y;
    EXPECT_GT(emptyBarRow, 200) << "slot 2's empty bar is not shown above slot 1's";
}
