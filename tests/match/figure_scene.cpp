#include "figure_scene.h"

#include "panel_texts.h"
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
#include "state/styles.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace testing_support {

LookFolders::LookFolders() : shots(binFolder() + "../test-shots/"), savedData_(appData), savedSupport_(appSupport) {
    appData = dataFolder();
    appSupport = user_.path();
    plat::makeFolders(shots);
}

LookFolders::~LookFolders() {
    appData = savedData_;
    appSupport = savedSupport_;
}

void PlaceFigure(int s, const Figure& f) {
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

void FreshLookMatch() {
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
    optCrowd = 2;
    optChamps = optCage = optBlood = optBig = 0;
    gassed = 0;
    // The crowd's cell flips as its step count passes a mark; a scene drawn more than once
    // starts the count afresh so that no earlier test's match flips it between two draws.
    sx = nx = 0;
    gRing = gfxRing[0];
    gRopes = gfxRopes[0];
}

void LoadArenaLook() {
    plat::setAutoMidHandle(true);
    loadGameFonts();
    // What the match draws (sounds left out: the items' sound handles stay empty).
    for (auto fill : {LoadMenuImages, LoadEffectImages, FillItemTables, FillWeaponTables, FillStyleTables,
                      LoadFrameTable})
        fill();
}

}  // namespace testing_support
