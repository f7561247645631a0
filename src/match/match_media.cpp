/*
 * Keeps the picture and sound handles a match loads so they can all be freed together when it
 * ends. Loads pass through KeepMatchImage and KeepMatchSound, which record each nonzero handle.
 * SharedMatchImage adds a per-match cache keyed by loader and number, and LoadSlotStrips uses it
 * for each slot's head, body and legs. FreeMatchMedia frees every recorded handle, empties the
 * cache and zeroes the globals that held them.
 */
#include "match/match_media.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "match/match_loop.h"
#include "platform/app.h"
#include "state/image_catalogue.h"
#include "state/items.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

// A shared picture is listed once, because a cache hit returns before KeepMatchImage is called
// again, so FreeMatchMedia frees it once.
std::vector<plat::Image> g_images;
std::vector<plat::Sound> g_sounds;
// The pictures loaded by number this match, by loader and number: slots in the same
// costume, referees most of all, share one strip.
std::map<std::pair<plat::Image (*)(int), int>, plat::Image> g_shared;

// Ties one body part's loader to the per-slot picture numbers it reads and the per-slot handles it
// fills.
struct PartStrip {
    const char* part;   // in the message
    const char* number;
    plat::Image (*load)(int n);
    int* imageNumber;
    plat::Image* handle;
};

const PartStrip kParts[] = {
    {"head", "Head", LoadHeadStrip, gfxHead, pHead},
    {"body", "Body", LoadBodyStrip, gfxBody, pBody},
    {"legs", "Legs", LoadLegsStrip, gfxLegs, pLegs},
};

}  // namespace

plat::Image KeepMatchImage(plat::Image image) {
    if (image != 0) g_images.push_back(image);
    return image;
}

plat::Sound KeepMatchSound(plat::Sound sound) {
    if (sound != 0) g_sounds.push_back(sound);
    return sound;
}

// Two slots asking for head strip 7 share one load: the first call loads and caches it, and the
// second finds the key. A failed load (0) is not cached, so a later call tries again.
plat::Image SharedMatchImage(plat::Image (*load)(int n), int n) {
    const auto key = std::make_pair(load, n);
    const auto found = g_shared.find(key);
    if (found != g_shared.end()) return found->second;
    const plat::Image image = KeepMatchImage(load(n));
    if (image != 0) g_shared.emplace(key, image);
    return image;
}

void LoadSlotStrips(int i) {
    for (const PartStrip& p : kParts) {
        p.handle[i] = SharedMatchImage(p.load, p.imageNumber[i]);
        // A zero handle here means the loader failed, and no match goes on with a missing strip.
        if (p.handle[i] == 0)
            plat::fatal(std::string("Failed to load ") + p.part + ". " + p.number + " number: " +
                        std::to_string(p.imageNumber[i]) + " Wrestler number: " + std::to_string(pChar[i]));
    }
}

void FreeMatchMedia() {
    for (plat::Image image : g_images) plat::freeImage(image);
    for (plat::Sound sound : g_sounds) plat::freeSound(sound);
    g_images.clear();
    g_sounds.clear();
    g_shared.clear();
    // The cache is emptied too, so the next match cannot be handed a handle freed here.
    for (int s = 0; s < kSlotEntries; ++s) pHead[s] = pBody[s] = pLegs[s] = 0;
    std::fill(std::begin(i), std::end(i), 0);
    std::fill(std::begin(weap), std::end(weap), 0);
    levelMusic = 0;
    plat::returnFreedMemory();
}

int KeptMatchMediaCount() { return static_cast<int>(g_images.size() + g_sounds.size()); }
