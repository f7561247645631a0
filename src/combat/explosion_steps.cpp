/*
 * Runs short-lived explosions kept in the ex* arrays. Exploder and Blaster take a slot and start
 * its timer. Once a tick, UpdateExplosions counts each live one down, picks its strip cell and
 * frees the slot at zero. On the tick the timer reaches kBlastAt, blast knocks and sets alight
 * every uncarried item in reach, and deals the caught-in-the-blast blow to every wrestler in
 * reach.
 */
#include "combat/explosion_steps.h"

#include <algorithm>

#include "combat/blow.h"
#include "combat/harm.h"
#include "combat/item_knocks.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "state/explosions.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/slot_condition.h"
#include "state/slot_count.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/weapons.h"

namespace {

// The blast's reach around the explosion (open bounds: exactly 100 or 30 away is out).
constexpr float kBlastReachX = 100.0f, kBlastReachDepth = 30.0f;
constexpr int kBlastAt = 60;            // ticks left at the blast: the tenth update
constexpr int kTntLayerAbove = 10;      // a TNT's blast is drawn a little behind it
constexpr int kBlastHurt = 3;           // health and stun points
constexpr int kBlastCry = 3;
constexpr float kDazeMin = 10.0f, kDazeMax = 400.0f;
constexpr int kLoudBlast = 1, kFlameBurst = 2;

// A man in the blast's reach; one on his feet is dazed as well.
constexpr blow::Effect kCaughtInTheBlast[] = {
    blow::Cry(kBlastCry),
    blow::Stun(blow::Points(kBlastHurt)),
    blow::Hurt(blow::Points(kBlastHurt)),
    blow::Daze(kDazeMin, kDazeMax).OnFeet(),
};

// State 1 marks the slot as live for UpdateExplosions, and z is the layer the blast is drawn on.
void start(float x, float y, int z) {
    const int k = TakeExplosionSlot();
    exState[k] = 1;
    exTim[k] = kExplosionTicks;
    exX[k] = x;
    exY[k] = y;
    exZ[k] = z;
}

// With the explosion at x 400, a man at x 300 or 500 is out of reach and one at x 301 is in.
bool inReach(int k, float x, float y) {
    return x > exX[k] - kBlastReachX && x < exX[k] + kBlastReachX && y > exY[k] - kBlastReachDepth &&
           y < exY[k] + kBlastReachDepth;
}

void blast(int k) {
    // Both counts are held to their array sizes, so a larger count never walks past the tables.
    const int items = std::min(no_items, kMaxItems);
    for (int j = 1; j <= items; ++j) {
        if (iCarrier[j] != 0 || !inReach(k, iX[j], iY[j])) continue;
        if (iType[j] >= 0 && iType[j] < kItemKinds) plat::playSound(iSound[iType[j]]);
        KnockItem(j);
        SetItemAlight(j);
    }
    const int plays = std::min(no_plays, kMaxPlays);
    for (int j = 1; j <= plays; ++j) {
        if (!inReach(k, wX[j], pY[j])) continue;
        DealBlow(kCaughtInTheBlast, {.victim = j, .cause = kHarmExplosion});
    }
}

}  // namespace

void Exploder(int w) {
    if (w < 1 || w >= kWeaponEntries) return;
    plat::playSound(sExplode);
    // A TNT lying at depth 300 is drawn at layer 290.
    start(weapX[w], weapY[w], static_cast<int>(weapY[w] - kTntLayerAbove));
}

void Blaster(int x, int y, int kind) {
    if (kind == kLoudBlast) plat::playSound(sExplode);
    if (kind == kFlameBurst) plat::playSound(sBurn);
    start(static_cast<float>(x), static_cast<float>(y), y);
}

void UpdateExplosions() {
    for (int k = 1; k <= no_explodes; ++k) {
        if (exState[k] != 1) continue;
        // The clamp keeps the timer from going below 0. The state is cleared only after the cell
        // for 0 has been picked, so the last frame is still set.
        exTim[k] = std::max(exTim[k] - 1, 0);
        exFrame[k] = ExplosionCell(exTim[k]);
        if (exTim[k] == 0) exState[k] = 0;
        if (exTim[k] == kBlastAt) blast(k);
    }
}
