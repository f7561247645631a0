#include "anim/anims.h"

#include "anim/apron_states.h"
#include "anim/entrance_pose.h"
#include "anim/flights.h"
#include "anim/perch.h"
#include "anim/pins.h"
#include "anim/props_in_hand.h"
#include "anim/referee_decisions.h"
#include "anim/resting_states.h"
#include "anim/rope_crossing.h"
#include "anim/selling.h"
#include "anim/strikes.h"
#include "anim/taunts.h"
#include "anim/turnbuckles.h"
#include "moves/ground_moves.h"
#include "moves/special_moves.h"
#include "moves/standing_moves.h"
#include "state/slot_figure.h"

namespace {

// The blocks in the order the step tests them: the referee's links; the resting states; strikes; ground
// strikes; selling, falls and rising; pins and referees; items; taunts and the entrance;
// the ropes; the turnbuckles; the perch; dives and landings; the apron states. Grapple
// states and moves have no row here: only the move routines act on them.
constexpr AnimBlock kChain[] = {
    {kEveryAnim, CountLinks},
    {kAnimStanding, Standing},
    {kAnimWalking, Walking},
    {kAnimPunch, Punch},
    {kAnimKick, Kick},
    {kAnimBigAttack, BigAttack},
    {kAnimChairShot, ChairShot},
    {kAnimStomp, Stomp},
    {kAnimCrush, Crush},
    {kAnimWeaponSwing, WeaponSwing},
    {kAnimWeaponBlowDown, WeaponBlowDown},
    {kAnimSellA, SellA},
    {kAnimSellB, SellB},
    {kAnimHurtOnGround, HurtOnGround},
    {kAnimFall, Fall},
    {kEveryAnim, HurtBreakUp},
    {kAnimLying, Lying},
    {kAnimGetUp, GetUp},
    {kAnimRiseAfterHold, RiseAfterHold},
    {kAnimPinning, Pinning},
    {kAnimPinned, Pinned},
    {kAnimPinRise, PinRise},
    {kAnimKickOut, KickOut},
    {kAnimRefKneel, RefereeKneels},
    {kAnimRefCount, RefereeCounts},
    {kAnimRefStopCount, RefereeStops},
    {kAnimRefDecision, RefereeDecides},
    {kAnimRefHoldCheck, RefereeWatchesHold},
    {kAnimRefDownCheck, RefereeChecksDown},
    {kAnimPickUp, PickUp},
    {kAnimPutItemDown, PutItemDown},
    {kAnimSetAlight, SetAlight},
    {kAnimWeaponReady, WeaponReady},
    {kAnimPutWeaponDown, PutWeaponDown},
    {kAnimSetItemUp, SetItemUp},
    {kAnimTaunt, Taunt},
    {kAnimSpecialTaunt, SpecialTaunt},
    {kAnimEntrance, EntrancePose},
    {kAnimFrontIn, RopeCrossing},
    {kAnimFrontOut, RopeCrossing},
    {kAnimRightIn, RopeCrossing},
    {kAnimRightOut, RopeCrossing},
    {kAnimLeftIn, RopeCrossing},
    {kAnimLeftOut, RopeCrossing},
    {kAnimUpBackRight, TurnbuckleClimb},
    {kAnimDownBackRight, TurnbuckleClimb},
    {kAnimUpBackLeft, TurnbuckleClimb},
    {kAnimDownBackLeft, TurnbuckleClimb},
    {kAnimUpFrontRight, TurnbuckleClimb},
    {kAnimDownFrontRight, TurnbuckleClimb},
    {kAnimUpFrontLeft, TurnbuckleClimb},
    {kAnimDownFrontLeft, TurnbuckleClimb},
    {kAnimPerch, Perch},
    {kAnimFlyingAttack, Flight},
    {kAnimWeaponDive, Flight},
    {kAnimChairDive, Flight},
    {kAnimFlyingLanding, FlightLanding},
    {kAnimSplash, Flight},
    {kAnimWeaponSplash, Flight},
    {kAnimSplashLanding, FlightLanding},
    {kEveryAnim, CornerCleanUp},
    // The apron states test their own numbers: one row for the whole family, and it
    // stays the last (after the corner clean-up).
    {kAnimTagSlap, TagSlap},
    {kEveryAnim, ApronStates},
};

}  // namespace

std::span<const AnimBlock> AnimChain() { return kChain; }

void Anims(int cyc) {
    pAnimTim[cyc] += 1;
    RunAnimChain(kChain, cyc);
    Moves(cyc);
    MovesSpec(cyc);
    Moves_Ground(cyc);
}
