#include "shell/startup.h"

#include <cstddef>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/keys.h"
#include "shell/paths.h"
#include "shell/screens.h"
#include "storage/settings_files.h"
#include "storage/wrestler_file.h"

extern const unsigned char kestrova_font1[];
extern const std::size_t kestrova_font1_size;
extern const unsigned char kestrova_font2[];
extern const std::size_t kestrova_font2_size;

namespace {
// The roster arrays and the career arrays are plain global arrays, zero from the start,
// so they need no step of their own. Entries without code yet are filled in as their
// tables land.
const StartupTable kTables[] = {
    {"sounds and music", nullptr},
    {"menu and arena images", nullptr},
    {"option and match texts", nullptr},
    {"match-state arrays", nullptr},
    {"team texts", nullptr},
    {"team arrays", nullptr},
    {"promo table", nullptr},
    {"blood, stain and explosion images; explosion slots", nullptr},
    {"item kinds, instances and texts", nullptr},
    {"weapon kinds, instances and texts", nullptr},
    {"per-slot match arrays", nullptr},
    {"style tables", nullptr},
    {"roster arrays", nullptr},
    {"character strips", nullptr},
    {"move catalogue", nullptr},
    {"key names", nullptr},
    {"selection grid", nullptr},
    {"frame-composition table", nullptr},
    {"attack-viability table", nullptr},
    {"speech bubble, tier plate, host, versus and loading images", nullptr},
    {"menu row arrays", nullptr},
};

void RegisterFonts() {
    plat::registerEmbeddedFile("font1.ttf", kestrova_font1, kestrova_font1_size);
    plat::registerEmbeddedFile("font2.ttf", kestrova_font2, kestrova_font2_size);
}

void LoadFonts() {
    font1 = loadfont("font1.ttf", 15, 1, 0);
    font2 = loadfont("font2.ttf", 25, 1, 0);
    font3 = loadfont("font1.ttf", 20, 1, 0);
    font4 = loadfont("font1.ttf", 10, 1, 0);
}

void StartTitleMusic() {
    sSong = plat::loadSound(appData + "music/kestrova.ogg", true);
    chSong = plat::playSound(sSong);
}
}  // namespace

std::span<const StartupTable> StartupTables() { return kTables; }

void RunStartup() {
    RegisterFonts();
    // The platform layers are up already (main and the headless driver start them);
    // the match engine's two particle lists are global lists, empty from the start.
    InitMovieModule();
    BuildKeyTable();
    plat::setAppTitle("Kestrova");
    plat::createTimer(frate);
    FormFolderPaths();
    PrepareUserFolder(appSupport, appResource);
    plat::setAutoMidHandle(true);
    plat::showPointer(false);
    plat::seedRandom(plat::millisecs());
    LoadFonts();
    resetgraphics();
    plat::setCanvas(960, 640);
    Intro();
    StartTitleMusic();
    for (const StartupTable& table : kTables)
        if (table.fill) table.fill();
    joyon = plat::joyCount();
    Load();
    match = 1;
    GetMatch();
    LoadConfig();
}
