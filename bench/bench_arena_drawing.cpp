// One drawn frame of the arena with 2 and with 26 participants standing about the ring,
// and with 26 over a mat full of blood, headless (software rendering, so this is an upper
// bound for the window); and the 26 in a real window, as the game draws them, where there
// is a display to open one on (`./dev bench` lends it a virtual one when there is none).
// Apart, the camera's aim at the action and the labels' layout for the 26.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "combat/blood.h"
#include "match/draw/arena_drawing.h"
#include "match/draw/camera.h"
#include "match/draw/slot_meters.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "app/startup.h"
#include "state/image_catalogue.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/sprite_composition.h"
#include "state/styles.h"
#include "support/bench_main.h"

extern const unsigned char kestrova_font1[];
extern const std::size_t kestrova_font1_size;

namespace {

void setUp(int participants, plat::Backend backend = plat::Backend::Headless) {
    if (backend == plat::Backend::Headless) plat::headless::configure({});
    plat::init(backend);
    plat::DisplayRequest display;
    display.waitForRefresh = false;   // a window's frames are timed, not its waits
    plat::openDisplay(display);
    plat::setAutoMidHandle(true);
    plat::registerEmbeddedFile("font1.ttf", kestrova_font1, kestrova_font1_size);
    font1 = loadfont("font1.ttf", 15, 1, 0);
    appData = std::string(KESTROVA_BIN_DIR) + "/data/";
    for (const StartupTable& table : StartupTables())
        if (table.fill) table.fill();
    NormalView();
    gRing = gfxRing[0];
    gRopes = gfxRopes[0];
    optCrowd = 3;
    optChamps = 1;
    optMeters = 2;
    matchstate = 1;
    maxHealth = 200;
    no_plays = participants;
    for (int s = 1; s <= participants; ++s) {
        pHead[s] = LoadHeadStrip(1 + s % 50);
        pBody[s] = LoadBodyStrip(1 + s % 50);
        pLegs[s] = LoadLegsStrip(1 + s % 49);
        wX[s] = float(-180 + (s * 53) % 360);
        pY[s] = float(175 + (s * 37) % 130);
        pZ[s] = int(pY[s]);
        pDir[s] = s % 2;
        pFrame[s] = Stance[1 + s % 16];
        pHealth[s] = 150;
        pHeat[s] = 60;
        pTeam[s] = s;
        ComposeSprite(s, cam);
    }
    // The first frame lays every picture out for drawing; measure the ones after, once the
    // rest of the loading is done.
    DrawArena();
    plat::flip();
    plat::finishLoadingPictures();
}

void BM_DrawArenaFrame(benchmark::State& state) {
    setUp(int(state.range(0)));
    for (auto _ : state) {
        plat::cls();
        DrawArena();
        plat::flip();
    }
    plat::shutdown();
}
BENCHMARK(BM_DrawArenaFrame)->Arg(2)->Arg(26)->Unit(benchmark::kMillisecond);

// Drawing and presenting with the renderer the game gets in a window: on a machine without
// a graphics card that is OpenGL drawn in software. Frames are presented at once, not at
// the screen's refresh (which would time the wait), so the time is what a frame costs.
void BM_DrawArenaFrameInAWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display to open a window on");
        return;
    }
    setUp(int(state.range(0)), plat::Backend::Window);
    for (auto _ : state) {
        plat::cls();
        DrawArena();
        plat::flip();
    }
    plat::shutdown();
}
BENCHMARK(BM_DrawArenaFrameInAWindow)->Arg(26)->Unit(benchmark::kMillisecond);

// The worst a long bloody match can come to: every stain and drop the lists hold, drawn
// over the 26 participants.
void BM_DrawBloodSoakedArenaFrame(benchmark::State& state) {
    setUp(26);
    optBlood = 1;
    for (int n = 0; n < kMaxStains; ++n) typ_gore::add(1 + n % 26, 100, int(pY[1 + n % 26]));
    for (int n = 0; n < kMaxBloodDrops; ++n) typ_blood::add(1 + n % 26);
    for (auto _ : state) {
        plat::cls();
        DrawArena();
        plat::flip();
    }
    typ_blood::clear();
    typ_gore::clear();
    plat::shutdown();
}
BENCHMARK(BM_DrawBloodSoakedArenaFrame)->Unit(benchmark::kMillisecond);

// What a frame works out before it draws, for 26 participants: where the camera looks
// with nobody at the controls (every man in the fight weighed), and where the labels go.
void BM_AimCameraAtTheAction(benchmark::State& state) {
    setUp(int(state.range(0)));
    for (int s = 1; s <= no_plays; ++s) {
        pOut[s] = 1;
        pMatchState[s] = kSlotTakingPart;
    }
    camActionBy = 1;
    camActionOn = 2;
    for (auto _ : state) benchmark::DoNotOptimize(AimCamera());
    plat::shutdown();
}
BENCHMARK(BM_AimCameraAtTheAction)->Arg(26)->Unit(benchmark::kMicrosecond);

void BM_LayOutLabels(benchmark::State& state) {
    setUp(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(LayOutMeters());
    plat::shutdown();
}
BENCHMARK(BM_LayOutLabels)->Arg(26)->Unit(benchmark::kMicrosecond);

}  // namespace

KESTROVA_BENCHMARK_MAIN()
