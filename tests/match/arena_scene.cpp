/*
 * Builds a headless canvas and an empty arena for drawing tests. The constructor registers fonts,
 * opens the session and turns on auto mid handles before the first clear. clear() resets the
 * shared match globals to an empty arena in the normal view. The picture helpers write PNG
 * fixtures into a temporary folder and load them. body() places one picture in a slot, and draw()
 * paints the background, draws the arena and reads the frame back.
 */
#include "arena_scene.h"

#include "match/draw/arena_drawing.h"
#include "match/match_loop.h"
#include "shell/embedded_fonts.h"
#include "state/explosions.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace testing_support {

ArenaScene::ArenaScene() {
    RegisterFonts();
    // Twice the ring centre wide: the match view puts that point on the window's centre,
    // so canvas and window pixels are one and the same.
    session_ = std::make_unique<HeadlessSession>(2 * 271, 410);
    plat::setAutoMidHandle(true);
    clear();
}

ArenaScene::~ArenaScene() {
    // Globals are reset while the session still exists; only then is the session closed.
    clear();
    session_.reset();
}

void ArenaScene::clear() {
    CreateSlotArrays();
    CreateTeamArrays();
    CreateMatchStateArrays();
    CreateExplosionSlots();
    // Item layers reset to -1 rather than 0, unlike every other item field.
    for (int k = 0; k < kItemEntries; ++k) i[k] = 0, iZ[k] = -1, iDir[k] = 0, iFrame[k] = 0;
    for (int k = 0; k < kWeaponEntries; ++k) weap[k] = 0, weapCarrier[k] = 0, weapDir[k] = 0;
    no_plays = no_items = no_weaps = 0;
    gGround = gCrowd1 = gCrowd2 = gCrowd3 = gRing = gRopes = gCage = gGas = gExplosion = 0;
    optFullscreen = 0;
    optMeters = optCrowd = optChamps = optCage = optBlood = optBig = optLength = 0;
    teams = matchstate = matchtype = gassed = 0;
    winner = leader = dqs = 0;
    maxHealth = 200;
    sx = nx = 0;
    gasJitterX = 0;
    gasY = 240;
    camfoc = 0;
    NormalView();
}

// Each call names its file from a running counter (p0.png, p1.png, …), so fixtures never overwrite
// each other; a failed write gives image 0.
plat::Image ArenaScene::load(int w, int h, const std::function<std::uint32_t(int, int)>& pixel) {
    const std::string path = dir_.path() + "p" + std::to_string(files_++) + ".png";
    if (!writeFixturePng(path, w, h, pixel, true)) return 0;
    return plat::loadImage(path);
}

plat::Image ArenaScene::solid(int w, int h, Rgb c) {
    return load(w, h, [c](int, int) { return rgba(c.r, c.g, c.b); });
}

plat::Image ArenaScene::strip(int w, int h, const std::vector<Rgb>& cells) {
    const std::string path = dir_.path() + "p" + std::to_string(files_++) + ".png";
    const auto pixel = [&](int x, int) {
        // Cell index is x / w: with w 60 and cells {green, red} the picture is 120 wide, columns
        // 0–59 green and 60–119 red.
        const Rgb c = cells[std::size_t(x / w)];
        return rgba(c.r, c.g, c.b);
    };
    if (!writeFixturePng(path, w * int(cells.size()), h, pixel, true)) return 0;
    return plat::loadStrip(path, w, h, 0, int(cells.size()));
}

plat::Image ArenaScene::halves(int w, int h, Rgb left, Rgb right) {
    return load(w, h, [=](int x, int) {
        // The split falls at w / 2 rounded down: with w 5, columns 0–1 take left and 2–4 take
        // right.
        const Rgb c = x < w / 2 ? left : right;
        return rgba(c.r, c.g, c.b);
    });
}

void ArenaScene::body(int s, plat::Image img, float x, float y, int z) {
    pBody[s] = img;
    pBodyX[s] = x;
    pBodyY[s] = y;
    pBodyZ[s] = z;
    pX[s] = x;
    pZ[s] = z;
    // Head and legs on a layer nobody draws.
    pHeadZ[s] = pLegsZ[s] = -100;
    // Raises the slot count to cover s but never lowers it.
    if (no_plays < s) no_plays = s;
}

Frame ArenaScene::draw() {
    // Untouched pixels keep kBackground, which probes can compare against.
    plat::setClearColor(kBackground.r, kBackground.g, kBackground.b);
    plat::cls();
    DrawArena();
    return finishedFrame();
}

}  // namespace testing_support
