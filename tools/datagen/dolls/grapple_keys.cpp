// The grapple moves' keyframes, for the pair sheet: at each stage of a move, the
// attacker's and the victim's frame, x and y offsets, layer offset and facing, as the
// move's script places them when the attacker starts facing +x. A move the game plays
// from a card is read from its card, a hold from its hold row, the ground grapple from its
// stages and its throws' cards: the generator keeps no keyframes of its own. The ground grapple and its holds
// measure x from the victim, every other move from the attacker.
#include "dolls/grapple_keys.h"

#include <algorithm>

#include "moves/card_interpreter.h"
#include "moves/ground_grapple.h"
#include "moves/ground_holds.h"
#include "moves/standing_holds.h"
#include "state/anim_numbers.h"

namespace dolls {

namespace {

// Where the lock-up leaves the victim when a move starts: 30 in front, facing back.
constexpr KeyPose kAttackerStart{700, 0, 0, 0, 0}, kVictimStart{710, 30, 0, 0, 1};

// A row's cells over the pose before it; a dash keeps what was there.
KeyPose over(KeyPose p, const card::Pose& cells) {
    if (cells.frame != card::kDash) p.frame = cells.frame;
    if (cells.x.set()) p.x = static_cast<int>(cells.x.a);
    if (cells.dy != card::kDash) p.y = static_cast<int>(cells.dy);
    if (cells.layer != card::kDash) p.layer = cells.layer;
    if (cells.face != card::Face::Keep) p.facing = cells.face == card::Face::Same ? 0 : 1;
    return p;
}

std::vector<GrappleKey> cardKeys() {
    std::vector<GrappleKey> keys;
    for (const card::MoveCard& c : LockUpCards()) {
        GrappleKey k{c.move, 0, kAttackerStart, kVictimStart};
        k.attacker.frame = c.attackerBase;
        k.victim.frame = c.victimBase;
        keys.push_back(k);
        for (const card::Step& s : c.steps) {
            if (s.op != card::Op::Row) continue;
            // Labelled, as the pair sheets always were, by the last tick before it shows.
            k = {c.move, s.tick - 1, over(k.attacker, s.a), over(k.victim, s.v)};
            keys.push_back(k);
        }
    }
    std::stable_sort(keys.begin(), keys.end(), [](const GrappleKey& a, const GrappleKey& b) { return a.move < b.move; });
    return keys;
}

KeyPose cell(const HoldPose& p) { return {p.frame, p.dx, p.dy, p.layer, p.face == card::Face::Same ? 0 : 1}; }

// Where the holder kneels over the downed man's head (facing as he lies) or at his legs
// (facing him), with the victim at 0.
constexpr KeyPose kAtHead{0, -static_cast<int>(kHeadGripApart), 0, 0, 0};
constexpr KeyPose kAtLegs{0, static_cast<int>(kLegsGripApart), 0, 0, 1};
constexpr KeyPose kLyingVictim{0, 0, 0, 0, 0};

KeyPose framed(KeyPose p, int frame) {
    p.frame = frame;
    return p;
}

// Each hold: the family's base pose, the hold stage once settled, the wrench stage after
// the squeeze. A hold's stages are keyed by the tick before each shows (the wrench's by the
// squeeze), not by their first tick as the moves' are: the pair sheets are labelled so.
void addHolds(std::vector<GrappleKey>& keys, const HoldFamily& family, bool ground) {
    for (const HoldCard& c : family.cards) {
        const bool legs = c.anim >= kFirstAnimLegHold;
        const KeyPose holder = ground ? (legs ? kAtLegs : kAtHead) : kAttackerStart;
        const KeyPose victim = ground ? kLyingVictim : kVictimStart;
        keys.push_back({c.anim, 0, framed(holder, family.holderBaseFrame), framed(victim, family.victimBaseFrame)});
        keys.push_back({c.anim, family.settledFrom - 1, cell(c.hold.holder), cell(c.hold.victim)});
        keys.push_back({c.anim, kWrenchCycle, cell(c.wrench.holder), cell(c.wrench.victim)});
    }
}

// The grips, the let-go, the lift and the ground throws; a throw's stage is named by the
// first tick it shows, as the lift's are.
void addGroundGrapple(std::vector<GrappleKey>& keys) {
    keys.push_back({kAnimHoldingHead, 0, framed(kAtHead, kGripFrame), framed(kLyingVictim, kHeldHeadFrame)});
    keys.push_back({kAnimHoldingLegs, 0, framed(kAtLegs, kGripFrame), framed(kLyingVictim, kHeldLegsFrame)});
    keys.push_back({kAnimGroundBreakOff, 0, framed(kAtHead, kLetGoHolderFrame), framed(kLyingVictim, kLetGoVictimFrame)});
    for (const LiftStage& s : LiftStages())
        keys.push_back({kAnimGroundLift, s.from, framed(kAtHead, s.holderFrame), framed(kLyingVictim, s.victimFrame)});
    for (const card::MoveCard& c : CardsOf(CardChain::Ground)) {
        GrappleKey k{c.move, 0, framed(kAtLegs, c.attackerBase), framed(kLyingVictim, c.victimBase)};
        keys.push_back(k);
        for (const card::Step& s : c.steps) {
            if (s.op != card::Op::Row) continue;
            k = {c.move, s.tick, over(k.attacker, s.a), over(k.victim, s.v)};
            keys.push_back(k);
        }
    }
}

}  // namespace

const std::vector<GrappleKey>& grappleKeys() {
    static const std::vector<GrappleKey> keys = [] {
        std::vector<GrappleKey> all = cardKeys();
        addHolds(all, StandingHoldFamily(), false);
        addHolds(all, GroundHoldFamily(), true);
        addGroundGrapple(all);
        return all;
    }();
    return keys;
}

}  // namespace dolls
