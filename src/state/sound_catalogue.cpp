#include "state/sound_catalogue.h"

#include "state/data_folder.h"
#include "state/sound_mix.h"

plat::Sound sTheme[no_themes + 1];
plat::Sound sFall, sChair, sWood, sFire, sBurn, sGlass, sTrash, sStab, sBleed, sMic, sBike, sExplode,
    sShuffle, sBell, sTacks, sDQ, sImpact;
plat::Sound sCrowd[8], sHit[6], sPainM[6], sPainF[6], sCount[4];
plat::Sound sMenuGo, sMenuBack;
plat::Sound sSong = 0;
plat::Channel chSong = 0;

namespace {

struct Single {
    plat::Sound* handle;
    const char* file;
    bool loop;
    SoundKind kind = SoundKind::Effect;
};

// In load order. Only the fire loops: it burns until the fire goes out.
const Single kSingles[] = {
    {&sFall, "sfx/fall.ogg", false, SoundKind::Blow},
    {&sChair, "sfx/chair.ogg", false},
    {&sWood, "sfx/wood.ogg", false},
    {&sFire, "sfx/fire.ogg", true},
    {&sBurn, "sfx/burn.ogg", false},
    {&sGlass, "sfx/glass.ogg", false},
    {&sTrash, "sfx/trash.ogg", false},
    {&sStab, "sfx/stab.ogg", false},
    {&sBleed, "sfx/bleed.ogg", false},
    {&sMic, "sfx/mic.ogg", false},
    {&sBike, "sfx/bike.ogg", false},
    {&sExplode, "sfx/explode.ogg", false},
    {&sShuffle, "sfx/shuffle.ogg", false},
    {&sBell, "sfx/bell.ogg", false},
    {&sTacks, "sfx/tacks.ogg", false},
    {&sDQ, "sfx/dq.ogg", false},
    {&sImpact, "sfx/impact.ogg", false, SoundKind::Blow},
};

struct Series {
    plat::Sound* handles;
    int size;
    const char* prefix;   // file of entry n: prefix + n + suffix
    const char* suffix;
    int last;             // entries 1..last are loaded; the others stay 0
    int loops;            // the entry that loops, 0 for none
    SoundKind kind;
    SoundKind loopKind = SoundKind::Effect;   // the kind of the looping entry
};

// The crowd noise (entry 1) is started once per match and has to last the whole match,
// so it loops like the fire.
const Series kSeries[] = {
    {sCrowd, 8, "sfx/crowd", ".ogg", 7, 1, SoundKind::CrowdReaction, SoundKind::CrowdNoise},
    {sHit, 6, "sfx/hit", ".ogg", 4, 0, SoundKind::Blow},
    {sPainM, 6, "sfx/pain", "m.ogg", 4, 0, SoundKind::Cry},
    {sPainF, 6, "sfx/pain", "f.ogg", 4, 0, SoundKind::Cry},
    {sCount, 4, "sfx/count", ".ogg", 3, 0, SoundKind::RefereeCount},
};

// The theme number is the index; theme 0 is a silent track so that every wrestler's
// entrance takes the same path.
const char* const kThemes[no_themes + 1] = {"music/silence.ogg", "music/theme01.ogg", "music/theme02.ogg"};

const char* const kMenuMusic = "music/kestrova.ogg";

struct Entry {
    plat::Sound* handle;
    std::string file;
    bool loop;
    SoundKind kind;
};

std::vector<Entry> catalogue() {
    std::vector<Entry> entries;
    for (const Single& s : kSingles) entries.push_back({s.handle, s.file, s.loop, s.kind});
    for (const Series& s : kSeries)
        for (int n = 1; n <= s.last; ++n) {
            const bool loops = n == s.loops;
            entries.push_back({&s.handles[n], s.prefix + std::to_string(n) + s.suffix, loops,
                               loops ? s.loopKind : s.kind});
        }
    for (int n = 0; n <= no_themes; ++n) entries.push_back({&sTheme[n], kThemes[n], false, SoundKind::EntranceTheme});
    return entries;
}

}  // namespace

plat::Sound LoadMixedSound(const std::string& file, bool loop, SoundKind kind) {
    const plat::Sound sound = plat::loadSound(appData + file, loop);
    plat::setSoundGain(sound, MixGain(kind));
    plat::setSoundGroup(sound, MixGroup(kind));
    return sound;
}

void StartMenuMusic() {
    sSong = LoadMixedSound(kMenuMusic, true, SoundKind::MenuMusic);
    chSong = plat::playSound(sSong);
}

void LoadSoundCatalogue() {
    plat::setMasterGain(MasterGain());
    SetMixVoiceLimits();
    for (const Series& s : kSeries)
        for (int n = 0; n < s.size; ++n) s.handles[n] = 0;
    for (const Entry& e : catalogue()) *e.handle = LoadMixedSound(e.file, e.loop, e.kind);
    sMenuGo = sHit[3];
    sMenuBack = sImpact;
}

std::vector<SoundFile> SoundCatalogueFiles() {
    std::vector<SoundFile> files{{kMenuMusic, true, SoundKind::MenuMusic}};
    for (const Entry& e : catalogue()) files.push_back({e.file, e.loop, e.kind});
    return files;
}
