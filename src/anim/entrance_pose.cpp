#include "anim/entrance_pose.h"

#include "state/arena_geometry.h"
#include "state/held_weapon.h"
#include "state/slots.h"
#include "stepping/pose_rows.h"

namespace {

using pose::Row;

// A step out, a pause, then the first taunt's two frames; a weapon brought out is shown
// in poses of its group on the same ticks instead.
constexpr int kStepOut = 1, kPause = 11, kTaunt = 26, kTauntSwap = 56;
constexpr Row kEmptyHanded[] = {
    {kStepOut, {OwnRunFrame(2)}},    {kPause, {OwnRunFrame(0)}}, {kTaunt, {kOwnTauntFrameA}},
    {kTauntSwap, {kOwnTauntFrameB}}, pose::StandFree(kEntranceEnd),
};
constexpr Row kWeaponShown[] = {
    {kStepOut, {OwnWeaponPose(2)}},   {kPause, {OwnWeaponPose(0)}}, {kTaunt, {OwnWeaponPose(3)}},
    {kTauntSwap, {OwnWeaponPose(0)}}, pose::StandFree(kEntranceEnd),
};

struct EntranceSpot {
    float x, y;
};
constexpr EntranceSpot kWrestlerSpot{kBackstageX, 202}, kOthersSpot{kBackstageManagerX, 200};

}  // namespace

void EntrancePose(int cyc) {
    const EntranceSpot spot = pJob[cyc] == 0 ? kWrestlerSpot : kOthersSpot;
    wX[cyc] = spot.x;
    pY[cyc] = spot.y;
    pZ[cyc] = int(spot.y);

    pose::Step(HeldKind(cyc) > 0 ? kWeaponShown : kEmptyHanded, cyc);
}
