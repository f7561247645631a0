#include "combat/item_knocks.h"

#include "platform/audio.h"
#include "platform/random.h"
#include "state/items.h"
#include "state/sound_catalogue.h"
#include "state/weapons.h"

namespace {

constexpr float kKnockX = 15.0f, kKnockDepth = 5.0f;
constexpr int kBurning = 2;

}  // namespace

void KnockItem(int i) {
    iX[i] += Rnd(-kKnockX, kKnockX);
    iY[i] += Rnd(-kKnockDepth, kKnockDepth);
    iDir[i] = 0;
}

void KnockWeapon(int w) {
    weapX[w] += Rnd(-kKnockX, kKnockX);
    weapY[w] += Rnd(-kKnockDepth, kKnockDepth);
    weapDir[w] = 0;
}

void SetItemAlight(int i) {
    if (iState[i] == kBurning) return;
    iState[i] = kBurning;
    plat::playSound(sBurn);
    chFire[i] = plat::playSound(sFire);
}
