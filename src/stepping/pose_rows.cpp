/*
 * Applies pose rows and looping poses to a play slot's figure arrays. Step walks the rows whose
 * first tick has passed, Place writes each one's cells, OwnFrame turns the slot's own frame
 * markers into frames, and HandOver ends an animation.
 */
#include "stepping/pose_rows.h"

#include <cmath>

#include "state/anim_numbers.h"
#include "state/held_weapon.h"
#include "state/lookup.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/stage_rows.h"
#include "state/styles.h"

namespace pose {

void Place(int slot, const Pose& p, const Origin& o) {
    if (p.frame != kKeep) pFrame[slot] = OwnFrame(slot, p.frame);
    if (p.dy != kKeep) pY[slot] = o.y + p.dy;
    // The layer from depth reads pY after the depth cell may have just set it, which is why depth
    // is placed before layer.
    if (p.layer == kLayerFromDepth) pZ[slot] = static_cast<int>(std::trunc(pY[slot]));
    else if (p.layer != kKeep) pZ[slot] = o.layer + p.layer;
    // The origin's facing picks the offset: a for dir 0, b for any other.
    if (p.x.set()) wX[slot] = o.x + (o.dir == 0 ? p.x.a : p.x.b);
    if (p.face != Face::Keep) pDir[slot] = Facing(p.face, o.dir);
}

void Step(std::span<const Row> rows, int cyc, const Origin& o) {
    const int t = pAnimTim[cyc];
    for (const Row& r : RowsPassed(rows, t)) {
        Place(cyc, r.pose, o);
        if (r.action != nullptr && r.from == t) r.action(cyc);
        if (r.next != kNoNext) HandOver(cyc, r.next);
    }
}

void StepLoop(const Loop& loop, int cyc) {
    const int last = loop.last == kOwnBreathLength ? pBreathe[cyc] : loop.last;
    pLoopTim[cyc] += 1;
    if (pLoopTim[cyc] > last) pLoopTim[cyc] = 0;
    const int shares = static_cast<int>(loop.frames.size());
    // With last 30 and three frames the share is 10: counter 0..10 shows frame 0, 11..20 frame 1
    // and 21..30 frame 2; integer division leaves any remainder to the last frame.
    const int share = last / shares;
    int shown = 0;
    while (shown + 1 < shares && pLoopTim[cyc] > (shown + 1) * share) ++shown;
    pFrame[cyc] = OwnFrame(cyc, loop.frames[shown]);
}

}  // namespace pose

void HandOver(int cyc, int next) {
    pAnim[cyc] = next;
    pReady[cyc] = next == kAnimStanding ? 1 : 0;
}

int OwnFrame(int cyc, int frame) {
    if (frame == kOwnStandFrame) return pStandFrame[cyc];
    if (frame == kOwnCrouchFrame) return pCrouchFrame[cyc];
    if (frame == kOwnBreathFrame) return pStandFrame[cyc] + kBreathFrameOffset;
    if (frame == kOwnTauntFrameA) return Lookup(TauntFrameA, pTaunt1[cyc]);
    if (frame == kOwnTauntFrameB) return Lookup(TauntFrameB, pTaunt1[cyc]);
    if (frame == kOwnFlyFrameA) return Lookup(BigFrameA, pFlyStyle[cyc]);
    if (frame == kOwnFlyFrameB) return Lookup(BigFrameB, pFlyStyle[cyc]);
    if (frame == kOwnSplashFrameA) return Lookup(CrushFrameA, pSplashStyle[cyc]);
    if (frame == kOwnSplashFrameB) return Lookup(CrushFrameB, pSplashStyle[cyc]);
    // Run, weapon and lying markers are each a range of kOwnRun values whose offset is added to
    // the slot's own first frame, or passed to HeldPose as a pose index; any other value is taken
    // as a literal frame.
    if (frame >= kOwnRunFrames && frame < kOwnRunFrames + kOwnRun) return pRunFrame[cyc] + (frame - kOwnRunFrames);
    if (frame >= kOwnWeaponPoses && frame < kOwnWeaponPoses + kOwnRun) return HeldPose(cyc, frame - kOwnWeaponPoses);
    if (frame >= kOwnLyingFrames && frame < kOwnLyingFrames + kOwnRun) return pDeadFrame[cyc] + (frame - kOwnLyingFrames);
    return frame;
}

void StandFreeFrom(int cyc, int endTick) {
    if (pAnimTim[cyc] >= endTick) HandOver(cyc, kAnimStanding);
}
