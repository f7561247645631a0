// The arena drawn with the game's own pictures and figures, in the narrow and the wide
// display modes and in the special view, kept in the build tree (test-shots/arena-*.png)
// to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/arena_drawing.h"
#include "match/match_settings.h"
#include "match/match_state.h"
#include "match/quit_prompt.h"
#include "match/rules_panel.h"
#include "panel_texts.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/startup.h"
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
#include "support/test_support.h"

using namespace testing_support;

namespace {

struct Figure {
    int head, body, legs;
    float x, y;
    int dir, frame, job;
    const char* name;
};

void placeFigure(int s, const Figure& f) {
    pHead[s] = LoadHeadStrip(f.head);
    pBody[s] = LoadBodyStrip(f.body);
    pLegs[s] = LoadLegsStrip(f.legs);
    wX[s] = f.x;
    pY[s] = f.y;
    pZ[s] = int(f.y);
    pDir[s] = f.dir;
    pFrame[s] = f.frame;
    pJob[s] = f.job;
    pName[s] = f.name;
    pHealth[s] = 200;
    pHeat[s] = 50;
    pTeam[s] = s;
    pMatchState[s] = 1;
    if (no_plays < s) no_plays = s;
}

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
    CreateSlotArrays();
    CreateTeamArrays();
    CreateMatchStateArrays();
    CreateExplosionSlots();
    no_plays = no_items = no_weaps = 0;
    matchstate = 1;
    teams = 0;
    matchtype = 1;
    maxHealth = 200;
    optMeters = 1;
    optCrowd = 3;
    optChamps = 1;
    optCage = cage ? 1 : 0;
    optBlood = 1;
    gassed = 0;
    gRing = gfxRing[0];
    gRopes = gfxRopes[0];

    placeFigure(1, {7, 7, 7, -70, 250, 0, Stance[1], 0, "Rex Hammond"});
    placeFigure(2, {13, 13, 13, 60, 235, 1, Stance[2] + 1, 0, "Sable Kade"});
    placeFigure(3, {67, 63, 50, 10, 185, 1, Stance[1], 1, "Referee"});
    placeFigure(4, {22, 22, 22, -120, 395, 0, Stance[3], 0, "Dusty Vale"});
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

TEST(ArenaLook, MatchInEveryDisplayMode) {
    TempFolder user;
    const std::string savedData = appData, savedSupport = appSupport;
    appData = dataFolder();
    appSupport = user.path();
    const std::string shots = binFolder() + "../test-shots/";
    plat::makeFolders(shots);

    for (int mode : {0, 2, 3}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const std::uint8_t stored[] = {std::uint8_t(mode), 0, 0, 0};
        ASSERT_TRUE(plat::writeFileAtomic(user.path() + "graphics.dat", stored, 4));
        plat::headless::configure({});
        plat::init(plat::Backend::Headless);
        resetgraphics();
        plat::setAutoMidHandle(true);
        loadGameFonts();
        for (const StartupTable& table : StartupTables())
            if (table.fill) table.fill();
        for (plat::Image img : {gfxRing[0], gfxRopes[0], gGround, gCrowd1, gCrowd2, gCrowd3, gCage, gGas, gExplosion})
            ASSERT_NE(img, 0) << "the data folder lacks an arena picture";

        // The match, then the same with the cage, the gas, a blast and the special view,
        // then the rules panel and the quit prompt over it.
        enum Look { kPlain, kCageSpecial, kRules, kQuit };
        const char* const names[] = {"", "cage-special-", "rules-", "quit-"};
        for (Look look : {kPlain, kCageSpecial, kRules, kQuit}) {
            NormalView();
            setUpMatch(look == kCageSpecial);
            if (look == kCageSpecial) {
                pSpecial[1] = 1;
                gassed = 1;
                exState[1] = 1, exFrame[1] = 1, exX[1] = 150, exY[1] = 330, exZ[1] = 330;
            }
            pins = subs = 1;
            timelim = 10;
            champLine = 1;
            plat::setClearColor(0, 0, 0);
            plat::cls();
            DrawArena();
            if (look == kRules) ShowRules();
            if (look == kQuit) ShowQuit();
            finishedFrame();
            plat::saveScreenshot(shots + "arena-" + names[look] + "mode" + std::to_string(mode) + ".png");
        }
        plat::shutdown();
    }
    optFullscreen = 0;
    appData = savedData;
    appSupport = savedSupport;
}
