// The arena drawn with the game's own pictures and figures, in the narrow and the wide
// display modes and in the special view, kept in the build tree (test-shots/arena-*.png)
// to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/draw/arena_drawing.h"
#include "match/draw/quit_prompt.h"
#include "match/draw/rules_panel.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/explosions.h"
#include "state/frame_table.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/sprite_composition.h"
#include "state/styles.h"
#include "state/teams.h"
#include "state/weapons.h"
#include "support/headless_session.h"
#include "support/test_support.h"
#include "figure_scene.h"
#include "panel_texts.h"

using namespace testing_support;

namespace {

void placeItem(int k, int kind, float x, float y, int dir) {
    i[k] = LoadItemImage(kind);
    iType[k] = kind;
    iX[k] = x;
    iY[k] = y;
    iZ[k] = int(y);
    iDir[k] = dir;
    if (no_items < k) no_items = k;
}

void placeWeapon(int k, int kind, float x, float y, int dir) {
    weap[k] = LoadWeaponImage(kind);
    weapType[k] = kind;
    weapX[k] = x;
    weapY[k] = y;
    weapDir[k] = dir;
    if (no_weaps < k) no_weaps = k;
}

// A match in progress: two wrestlers on the mat, one standing and one walking, the
// referee at the back, a third wrestler on the front floor by the apron; a table and a
// trash can beside the ring, a chair on the mat; meters and tags on.
void setUpMatch(bool cage) {
    FreshLookMatch();
    optCrowd = 3;
    optChamps = 1;
    optCage = cage ? 1 : 0;
    optBlood = 1;

    PlaceFigure(1, {7, 7, 7, -70, 250, 0, Stance[1], 0, "Rex Hammond"});
    PlaceFigure(2, {13, 13, 13, 60, 235, 1, Stance[2] + 1, 0, "Sable Kade"});
    PlaceFigure(3, {67, 63, 50, 10, 185, 1, Stance[1], 1, "Referee"});
    PlaceFigure(4, {22, 22, 22, -120, 420, 0, Stance[3], 0, "Dusty Vale"});
    pHeel[2] = 1;
    pInjured[2] = 1;
    pHealth[2] = 90;
    pHeat[1] = 80;
    pOutTim[4] = 200;   // still making his entrance: his name shows

    placeItem(1, 1, -255, 300, 0);
    placeItem(2, 3, 250, 215, 1);
    placeWeapon(1, 1, -10, 290, 0);
    for (int s = 1; s <= no_plays; ++s) ComposeSprite(s, cam);
}

}  // namespace

// One display mode a test, so the modes are drawn side by side.
class ArenaLookInMode : public ::testing::TestWithParam<int> {};

TEST_P(ArenaLookInMode, Match) {
    const int mode = GetParam();
    const LookFolders folders;
    const std::string& shots = folders.shots;

    // Pictures and fonts outlive a change of display mode: load them once.
    plat::headless::configure({});
    plat::init(plat::Backend::Headless);
    LoadArenaLook();
    for (plat::Image img : {gfxRing[0], gfxRopes[0], gGround, gCrowd1, gCrowd2, gCrowd3, gCage, gGas, gExplosion})
        ASSERT_NE(img, 0) << "the data folder lacks an arena picture";

    const std::uint8_t stored[] = {std::uint8_t(mode), 0, 0, 0};
    ASSERT_TRUE(plat::writeFileAtomic(appSupport + "graphics.dat", stored, 4));
    resetgraphics();

    // The match, then the same with the cage, the gas, a blast and the special view,
    // then the rules panel and the quit prompt over it, and with big heads.
    enum Look { kPlain, kCageSpecial, kRules, kQuit, kBigHeads };
    const char* const names[] = {"", "cage-special-", "rules-", "quit-", "big-heads-"};
    for (Look look : {kPlain, kCageSpecial, kRules, kQuit, kBigHeads}) {
        // The special view as it stands from the frame after it began.
        if (look == kCageSpecial) SpecialView();
        else NormalView();
        setUpMatch(look == kCageSpecial);
        if (look == kCageSpecial) {
            pSpecial[1] = 1;
            gassed = 1;
            exState[1] = 1, exFrame[1] = 1, exX[1] = 150, exY[1] = 330, exZ[1] = 330;
        }
        optBig = look == kBigHeads ? 1 : 0;
        pins = subs = 1;
        timelim = 10;
        champLine = kChampWorld;
        plat::setClearColor(0, 0, 0);
        plat::cls();
        DrawArena();
        if (look == kRules) ShowRules();
        if (look == kQuit) ShowQuit();
        finishedFrame();
        plat::saveScreenshot(shots + "arena-" + names[look] + "mode" + std::to_string(mode) + ".png");
    }
    plat::shutdown();
    optFullscreen = 0;
}

// The narrow and the wide display modes, and desktop full screen.
INSTANTIATE_TEST_SUITE_P(EveryDisplayMode, ArenaLookInMode, ::testing::Values(0, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Mode" + std::to_string(info.param); });

TEST(ArenaLook, FiguresStandAndWalkOnTheirFeet) {
    // Standing and walking, facing either way: the soles touch the ground 60 below the
    // depth, wherever the figure is.
    const std::string savedData = appData;
    appData = dataFolder();
    HeadlessSession session(650, 410);
    plat::setAutoMidHandle(true);
    LoadFrameTable();
    FillStyleTables();
    CreateSlotArrays();
    NormalView();
    gGround = gCrowd1 = gCrowd2 = gCrowd3 = gRing = gRopes = gCage = 0;
    no_items = no_weaps = 0;
    optMeters = 0;
    pHead[1] = LoadHeadStrip(9);
    pBody[1] = LoadBodyStrip(9);
    pLegs[1] = LoadLegsStrip(9);
    ASSERT_NE(pLegs[1], 0);
    no_plays = 1;
    struct Case {
        int frame, dir;
        float x, y;
    };
    for (const Case& c : {Case{Stance[1], 0, 0, 250}, Case{Stance[1], 1, -100, 180}, Case{Stance[2] + 1, 0, 80, 300},
                          Case{Stance[2] + 2, 1, 20, 210}, Case{Stance[5], 0, -150, 340}}) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " at depth " + std::to_string(c.y));
        pFrame[1] = c.frame;
        pDir[1] = c.dir;
        wX[1] = c.x;
        pY[1] = c.y;
        pZ[1] = int(c.y);
        ComposeSprite(1, cam);
        plat::setClearColor(0, 0, 0);
        plat::cls();
        DrawArena();
        const Frame f = finishedFrame();
        int lowest = -1;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                if (f.at(x, y).r + f.at(x, y).g + f.at(x, y).b > 0) lowest = y;
        EXPECT_NEAR(lowest, c.y + 60, 3);
    }
    appData = savedData;
}
