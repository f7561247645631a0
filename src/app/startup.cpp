#include "app/startup.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/intro.h"
#include "frontend/match_setup.h"
#include "movie/quicktime.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/embedded_fonts.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/keys.h"
#include "state/attack_viability.h"
#include "state/frame_table.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/match_state.h"
#include "state/move_catalogue.h"
#include "state/promos.h"
#include "state/selection_grid.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/styles.h"
#include "state/teams.h"
#include "state/texts.h"
#include "state/weapons.h"
#include "storage/folders.h"
#include "storage/settings_files.h"
#include "storage/wrestler_file.h"

namespace {
// The roster arrays and the career arrays are plain global arrays, zero from the start,
// so they need no step of their own. Entries without code yet are filled in as their
// tables land.
const StartupTable kTables[] = {
    {"sounds and music", LoadSoundCatalogue},
    {"menu and arena images", LoadMenuImages},
    {"option and match texts", FillOptionTexts},
    {"match-state arrays", CreateMatchStateArrays},
    {"team texts", FillTeamTexts},
    {"team arrays", CreateTeamArrays},
    {"promo table", FillPromoTable},
    {"blood, stain and explosion images; explosion slots", LoadEffectImages},
    {"item kinds, instances and texts", FillItemTables},
    {"weapon kinds, instances and texts", FillWeaponTables},
    {"per-slot match arrays", CreateSlotArrays},
    {"style tables", FillStyleTables},
    {"roster arrays", nullptr},
    {"character strips", LoadCharacterStrips},
    {"move catalogue", FillMoveCatalogue},
    {"key names", nullptr},   // fixed data in shell/keys.cpp
    {"selection grid", FillSelectionGrid},
    {"frame-composition table", LoadFrameTable},
    {"attack-viability table", FillAttackViability},
    {"speech bubble, tier plate, host, versus and loading images", LoadVersusAndCareerImages},
    {"menu row arrays", [] { clearmenus(); }},
};

// What the first screen after the intro, the title, draws.
const plat::Image* const kTitlePictures[] = {&gMainBG, &gMainLogo};

// Shown in the window from the moment it opens until the intro's first picture, and
// again while the tables load after it, so that the window is never a blank rectangle
// on a busy machine. Headless runs go without it: their frames stay the game's own.
void ShowLoadingCard() {
    if (plat::isHeadless()) return;
    plat::setClearColor(0, 0, 0);
    plat::cls();
    plat::setFont(font3);
    plat::setColor(255, 255, 255);
    const std::string card = "Loading.";
    plat::drawText(float(wide(400)) - float(plat::textWidth(card)) / 2.0f, float(kCanvasHeight / 2), card);
    plat::flip();
}

}  // namespace

void LoadFonts() {
    font1 = loadfont("font1.ttf", 15, 1, 0);
    font2 = loadfont("font2.ttf", 25, 1, 0);
    font3 = loadfont("font1.ttf", 20, 1, 0);
    font4 = loadfont("font1.ttf", 10, 1, 0);
}

void (*startupDoneObserver)() = nullptr;

void RegisterFonts() {
    plat::registerEmbeddedFile("font1.ttf", kestrova_font1, kestrova_font1_size);
    plat::registerEmbeddedFile("font2.ttf", kestrova_font2, kestrova_font2_size);
    plat::setMessageFont("font1.ttf");
}

std::span<const StartupTable> StartupTables() { return kTables; }

void RunStartup() {
    RegisterFonts();
    // The platform layers are up already (main and the headless driver start them);
    // the match engine's two particle lists are global lists, empty from the start.
    InitMovieModule();
    plat::setAppTitle("Kestrova");
    plat::createTimer(frate);
    FormFolderPaths();
    OpenUserFolder();
    // Between steps, once the user folder is whole: a signal that came during its copy
    // ends the program here rather than when the window is up.
    plat::keepWindowAlive();
    // The title's pictures decode while the fonts load and the intro plays; the rest wait
    // (the tables below load them, after the intro) and decode behind the title once it
    // shows, or when a screen draws one first. The title shows after the processor time
    // of its own pictures, not of every screen's.
    DecodeImagesAhead(kTitlePictures);
    plat::holdPictureDecoding();
    plat::setAutoMidHandle(true);
    plat::showPointer(false);
    plat::seedRandom(plat::millisecs());
    LoadFonts();
    plat::keepWindowAlive();
    resetgraphics();
    MenuCanvas();
    ShowLoadingCard();
    Intro();
    ShowLoadingCard();
    StartMenuMusic();
    for (const StartupTable& table : kTables) {
        if (table.fill) table.fill();
        plat::keepWindowAlive();
    }
    Load();
    match = 1;
    GetMatch();
    LoadConfig();
    plat::endPictureHoldAfterNextFrame();
    if (startupDoneObserver) startupDoneObserver();
}

namespace {
std::string g_undrawnHome;

void startHeadless(const char* name, bool drawn, bool inAWindow) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    g_undrawnHome = std::string(::mkdtemp(pattern.data())) + "/";
    ::setenv("XDG_DATA_HOME", g_undrawnHome.c_str(), 1);
    std::atexit([] { std::filesystem::remove_all(g_undrawnHome); });
    plat::headless::Options options;
    options.script = "1 press Return\n2000000000 end\n";   // past the intro; never runs out
    options.maxTicks = INT64_MAX;
    options.drawOnlyForShots = !drawn;
    options.inAWindow = inAWindow;
    plat::headless::configure(options);
    plat::init(plat::Backend::Headless);
    RunStartup();
}
}  // namespace

void StartUndrawn(const char* name) { startHeadless(name, false, false); }

void StartDrawnHeadless(const char* name, bool inAWindow) { startHeadless(name, true, inAWindow); }
