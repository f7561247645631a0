#include "match/draw/tap_out_hand.h"

#include <algorithm>

#include "state/frame_table.h"
#include "state/image_catalogue.h"
#include "state/match_state.h"
#include "state/slots.h"

namespace {

// The hand lies this far to the side of the head's centre, away from the holder.
constexpr float kBesideHead = 15.0f;
// A head this far above the mat is held upright: the hand taps beside it, not the mat.
constexpr float kUprightAbove = 40.0f;
constexpr float kTapBelowHead = 12.0f;
constexpr int kFirstCostumeBody = 1;

int frontLayer(int s) { return std::max({pHeadZ[s], pBodyZ[s], pLegsZ[s]}); }

// The holder of a man who has tapped out and is still in the hold; 0 when none.
int tappedOutHolder(int v) {
    if (pTapping[v] != 1) return 0;
    const int h = pGrappler[v];
    return h > 0 && h < kSlotEntries && pGrappling[h] == v ? h : 0;
}

int skinTone(int v) {
    const int body = std::max(gfxBody[v], kFirstCostumeBody);
    return (body - kFirstCostumeBody) % kSkinTones;
}

}  // namespace

void DrawTapOutHands(int layer, int slots) {
    for (int v = 1; v <= slots; ++v) {
        const int h = tappedOutHolder(v);
        if (h == 0 || std::max(frontLayer(v), frontLayer(h)) != layer) continue;
        // Away from the holder's body, so it is not drawn behind him.
        const float side = pHeadX[v] >= pBodyX[h] ? 1.0f : -1.0f;
        const float mat = pInitY[h] + kSolesBelowPoint;
        const float headY = pHeadY[v];
        const bool upright = mat - headY > kUprightAbove;
        const float palm = upright ? headY + kTapBelowHead : mat;
        const int pose = (pAnimTim[h] / kTapHandTicksPerPose) % kTapHandPoses;
        plat::drawImageEx(gTapHand, pHeadX[v] + side * kBesideHead, camY + palm - kTapHandMatBelowCentre,
                          skinTone(v) * kTapHandPoses + pose, side, 1.0f);
    }
}
