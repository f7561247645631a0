#include "anim/entrance_pose.h"

#include "state/arena_geometry.h"
#include "state/lookup.h"
#include "state/slots.h"
#include "state/stage_rows.h"
#include "state/styles.h"
#include "state/weapons.h"

namespace {

// From its first tick on, each stage replaces the one before.
struct EntranceStage {
    int from;
    int weaponPose;   // on the weapon's first holding frame
    enum { kStep, kStop, kTauntA, kTauntB } empty;
};
constexpr EntranceStage kStages[] = {
    {1, 2, EntranceStage::kStep},
    {11, 0, EntranceStage::kStop},
    {26, 3, EntranceStage::kTauntA},
    {56, 0, EntranceStage::kTauntB},
};

struct EntranceSpot {
    float x, y;
};
constexpr EntranceSpot kWrestlerSpot{kBackstageX, 202}, kOthersSpot{kBackstageManagerX, 200};

int emptyHandedFrame(int cyc, int pose) {
    switch (pose) {
        case EntranceStage::kStep: return pRunFrame[cyc] + 2;
        case EntranceStage::kStop: return pRunFrame[cyc];
        case EntranceStage::kTauntA: return Lookup(TauntFrameA, pTaunt1[cyc]);
        default: return Lookup(TauntFrameB, pTaunt1[cyc]);
    }
}

}  // namespace

void EntrancePose(int cyc) {
    const EntranceSpot spot = pJob[cyc] == 0 ? kWrestlerSpot : kOthersSpot;
    wX[cyc] = spot.x;
    pY[cyc] = spot.y;
    pZ[cyc] = int(spot.y);

    const int kind = pHolding[cyc] > 0 ? weapType[pHolding[cyc]] : 0;
    if (const EntranceStage* stage = RowAt(kStages, pAnimTim[cyc]))
        pFrame[cyc] = kind > 0 ? Lookup(weapFrame, kind) + stage->weaponPose : emptyHandedFrame(cyc, stage->empty);
    if (pAnimTim[cyc] >= kEntranceEnd) {
        pAnim[cyc] = kAnimStanding;
        pReady[cyc] = 1;
    }
}
