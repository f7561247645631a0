#include "sounds/sound_files.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <vector>

#include "common/parallel_for.h"
#include "sounds/crowd.h"
#include "sounds/cries.h"
#include "sounds/effects.h"
#include "sounds/ogg_writer.h"
#include "sounds/song.h"

namespace sounds {
namespace {

// Effects and voices are mono; music is stereo and can take a lower quality setting,
// since the ear forgives more in a full mix.
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.2f;

std::uint64_t seedFor(const std::string& name) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
    return h;
}

using Maker = std::function<Samples(SynthRandom&)>;

struct Effect {
    std::string file;
    Maker make;
    bool loops = false;
};

std::vector<Effect> effects() {
    std::vector<Effect> list = {
        {"sfx/fall.ogg", fallSound},       {"sfx/chair.ogg", chairSound},     {"sfx/wood.ogg", woodSound},
        {"sfx/fire.ogg", fireLoop, true},        {"sfx/burn.ogg", burnSound},       {"sfx/glass.ogg", glassSound},
        {"sfx/trash.ogg", trashSound},     {"sfx/stab.ogg", stabSound},       {"sfx/bleed.ogg", bleedSound},
        {"sfx/mic.ogg", micSound},         {"sfx/bike.ogg", cartSound},       {"sfx/explode.ogg", explodeSound},
        {"sfx/shuffle.ogg", shuffleSound}, {"sfx/bell.ogg", bellSound},       {"sfx/tacks.ogg", tacksSound},
        {"sfx/dq.ogg", whistleSound},      {"sfx/impact.ogg", impactSound},
    };
    for (int n = 1; n <= kCrowdSounds; ++n)
        list.push_back({"sfx/crowd" + std::to_string(n) + ".ogg", [n](SynthRandom& r) { return crowdSound(n, r); },
                        crowdSoundLoops(n)});
    for (int n = 1; n <= 4; ++n)
        list.push_back({"sfx/hit" + std::to_string(n) + ".ogg", [n](SynthRandom& r) { return hitSound(n, r); }});
    for (int n = 1; n <= 4; ++n) {
        list.push_back({"sfx/pain" + std::to_string(n) + "m.ogg", [n](SynthRandom& r) { return painCry(n, false, r); }});
        list.push_back({"sfx/pain" + std::to_string(n) + "f.ogg", [n](SynthRandom& r) { return painCry(n, true, r); }});
    }
    for (int n = 1; n <= 3; ++n)
        list.push_back({"sfx/count" + std::to_string(n) + ".ogg", [n](SynthRandom& r) { return refereeCount(n, r); }});
    // Theme 0: a wrestler who walks out to no music still goes through the theme's play path.
    list.push_back({"music/silence.ogg", [](SynthRandom&) { return silence(2.0); }});
    return list;
}

}  // namespace

bool writeGameSounds(const std::string& dataFolder) {
    const std::vector<Effect> list = effects();
    const std::vector<Song>& songs = gameSongs();
    const int jobs = static_cast<int>(list.size() + songs.size());
    std::atomic<bool> ok{true};
    // The songs are the longest jobs: start them first so that no core waits on one at the end.
    datagen::parallelFor(jobs, [&](int job) {
        std::string file;
        bool written;
        if (job < static_cast<int>(songs.size())) {
            const Song& song = songs[static_cast<size_t>(job)];
            file = song.name;
            written = writeOgg(dataFolder + file, renderSong(song, seedFor(file)), kMusicQuality);
        } else {
            const Effect& e = list[static_cast<size_t>(job) - songs.size()];
            file = e.file;
            SynthRandom rng(seedFor(file));
            Samples s = e.make(rng);
            if (!e.loops) {
                // A struck thing starts at full tilt, but a jump out of silence clicks.
                fadeIn(s, 0.002);
                fadeOut(s, 0.005);
            }
            written = writeOgg(dataFolder + file, s, kEffectQuality);
        }
        if (!written) {
            std::fprintf(stderr, "cannot write %s%s\n", dataFolder.c_str(), file.c_str());
            ok = false;
        }
    });
    return ok;
}

}  // namespace sounds
