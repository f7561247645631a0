// Every sound effect and all the music the game plays, loaded once at start-up from the
// data folder and kept for the whole run. Handle 0 is a sound that failed to load;
// playing it does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "state/sound_mix.h"

constexpr int no_themes = 2;   // entrance themes 0..2; 0 is the silent track

extern plat::Sound sTheme[no_themes + 1];

extern plat::Sound sFall, sChair, sWood, sFire, sBurn, sGlass, sTrash, sStab, sBleed, sMic,
    sBike, sExplode, sShuffle, sBell, sTacks, sDQ, sImpact;

extern plat::Sound sCrowd[8];   // 1 the crowd noise (loops), 2 cheer, 3 boos, 4..7 reactions
extern plat::Sound sHit[6];     // 1..4 strikes of rising weight
extern plat::Sound sPainM[6];   // 1..4 male cries
extern plat::Sound sPainF[6];   // 1..4 female cries
extern plat::Sound sCount[4];   // the referee's counts one, two, three

// Copies of other handles: the menus' confirm and back sounds.
extern plat::Sound sMenuGo;     // = sHit[3]
extern plat::Sound sMenuBack;   // = sImpact

extern plat::Sound sSong;       // the title and menu music
extern plat::Channel chSong;    // the channel it plays on

// Loads a file of the data folder and sets it to play at its kind's level of the mix.
plat::Sound LoadMixedSound(const std::string& file, bool loop, SoundKind kind);

// Loads the menu music looping into sSong and starts it on chSong.
void StartMenuMusic();
// Sets the game's master level and loads the whole catalogue above. A missing file leaves
// its handle at 0, silently.
void LoadSoundCatalogue();

// One file of the catalogue, for the start-up check that the data folder is whole.
struct SoundFile {
    std::string file;   // relative to the data folder
    bool loop;
    SoundKind kind;     // its level in the mix
};
// Every file the two loaders above read, the menu music first.
std::vector<SoundFile> SoundCatalogueFiles();
