#include "moves/card_interpreter.h"

#include <cstddef>

#include "combat/blow.h"
#include "moves/throw_ropes.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "stepping/pose_rows.h"

using namespace card;

namespace {

// The botch's shake: the attacker a little nearer the viewer, the victim a little
// further back, so the two do not fall onto one line.
constexpr float kBotchAttackerShake = 5, kBotchVictimShake = 10;

// A botched move drops both, spent, and the crowd answers for the victim; the move's end
// leaves the attacker up to a stun point down.
constexpr blow::Effect kBotched[] = {StunOut().On(Who::Attacker), StunOut(), Crowd(Who::Victim)};
constexpr blow::Effect kStunDrop[] = {blow::Stun(blow::Rolled(0, 1)).On(Who::Attacker)};

// Anchored on a victim that is gone, the attacker has nothing to be placed against.
bool framesOnly(const MoveCard& c, int v) { return c.anchor == Anchor::Victim && v <= 0; }

void repin(const MoveCard& c, int a, int v) {
    pReady[a] = 0;
    pFrame[a] = c.attackerBase;
    if (framesOnly(c, v)) return;
    pZ[a] = pInitZ[a];
    if (c.anchor == Anchor::Attacker) {
        wX[a] = pInitX[a];
        pDir[a] = pInitDir[a];
    } else {
        pInitX[a] = wX[a];
    }
    pY[a] = pInitY[a];
    if (v <= 0) return;
    pFrame[v] = c.victimBase;
    wX[v] = pInitX[v];
    pY[v] = pInitY[v];
    pDir[v] = pInitDir[v];
}

// Where both stand (or lie) now, for the match's blocking test.
void markBlocking(int a, int v) {
    pOldX[a] = wX[a];
    pOldY[a] = pInitY[a];
    if (v <= 0) return;
    pOldX[v] = wX[v];
    pOldY[v] = pInitY[v];
}

void row(const MoveCard& c, const Step& s, int a, int v) {
    if (pAnimTim[a] < s.tick) return;
    if (framesOnly(c, v)) {
        if (s.a.frame != kDash) pFrame[a] = s.a.frame;
        return;
    }
    // Both wrestlers' cells are measured from the attacker's start, x from the anchor's.
    const pose::Origin start{c.anchor == Anchor::Victim ? pInitX[v] : pInitX[a], pInitY[a], pInitZ[a], pInitDir[a]};
    pose::Place(a, s.a, start);
    if (v > 0) pose::Place(v, s.v, start);
    if (s.atRest) markBlocking(a, v);
    // README, Known limits: 'A blow on a man whom a move holds on the mat lets him go,
    // whatever the order of the men's turns.' A blow that met him since his last turn is
    // his to answer at his next, which lets the move go: laid down again at his holder's
    // turn in between, he never answered it.
    if (s.victimAnim != kDash && v > 0 && !SellingOrFalling(pAnim[v])) {
        pAnim[v] = s.victimAnim;
        pReady[v] = 0;
    }
}

void steer(const Step& s, int a) {
    const int t = pAnimTim[a];
    if (t < s.tick || t > s.steer.last) return;
    if (cLeft[a] != 0) pInitDir[a] = s.steer.left;
    if (cRight[a] != 0) pInitDir[a] = 1 - s.steer.left;
}

int attribute(Attr attr, int a) {
    switch (attr) {
    case Attr::Str: return attStr[a];
    case Attr::Skl: return attSkl[a];
    case Attr::Agl: return attAgl[a];
    }
    return 0;
}

void botch(const MoveCard& c, const Step& s, int a, int v) {
    const bool onItsTick = pAnimTim[a] == s.tick;
    if (!onItsTick && s.botch.draw == BotchDraw::OnItsTick) return;
    // OneIn draws whatever the bound, so the stream is the same botched or not.
    const bool botched = OneIn(BotchQuotient(s, a));
    // A victim that already fell cannot be dropped: the move ends normally.
    if (!onItsTick || !botched || pGrappling[a] <= 0 || v <= 0) return;
    pY[a] = Rnd(pInitY[a], pInitY[a] + kBotchAttackerShake);
    pY[v] = Rnd(pInitY[a] - kBotchVictimShake, pInitY[a]);
    const float flip = s.botch.facing == BotchFacing::CoinFlip ? 2.0f : 1.0f;
    pDir[a] = TruncRnd(0, flip);
    pDir[v] = TruncRnd(0, flip);
    DealBlow(kBotched, {.attacker = a, .victim = v, .cause = c.move});
    pAnimTim[a] = 0;
}

void finish(const MoveCard& c, int a, int v) {
    const End& e = c.end;
    if (e.attackerFrame != kDash) pFrame[a] = e.attackerFrame == kStandFrame ? pStandFrame[a] : e.attackerFrame;
    pAnim[a] = e.attackerAnim;
    if (e.resetAttackerTimer) pAnimTim[a] = 0;
    pReady[a] = e.attackerAnim == kAnimStanding ? 1 : 0;
    pY[a] = pInitY[a];
    if (v > 0) {
        if (e.victimFrame != kDash) pFrame[v] = e.victimFrame;
        pAnim[v] = kAnimLying;
        if (e.resetVictimTimer) pAnimTim[v] = 0;
        pReady[v] = 0;
        pY[v] = pInitY[a] + e.victimDy;
        const int turnedFrom = c.anchor == Anchor::Victim ? pInitDir[v] : pInitDir[a];
        if (e.victimFace != Face::Keep) pDir[v] = Facing(e.victimFace, turnedFrom);
    }
    pOldX[a] = wX[a];
    pOldY[a] = pInitY[a];
    if (v > 0) {
        pOldX[v] = wX[v];
        pOldY[v] = pInitY[v];
        pGrappler[v] = 0;
    }
    pGrappling[a] = 0;
    if (e.stunDrop) DealBlow(kStunDrop, {.attacker = a, .victim = v > 0 ? v : 0, .cause = c.move});
}

}  // namespace

int BotchQuotient(const Step& s, int a) {
    return s.botch.divisor > 0 ? attribute(s.botch.attr, a) / s.botch.divisor : 0;
}

void RunCard(const MoveCard& c, int a) {
    const int v = pGrappling[a];
    repin(c, a, v);
    // An event group's effects are dealt one by one as the card names them: the door keeps
    // nothing from one effect to the next, so this is the group dealt as one blow, without
    // gathering it on every tick of every card.
    const blow::Blow impact{.attacker = a, .victim = v > 0 ? v : 0, .cause = c.move};
    bool firing = false;   // inside an event group that fires this tick
    for (const Step& s : c.steps) {
        switch (s.op) {
        case Op::Row: firing = false; row(c, s, a, v); break;
        case Op::Steer: firing = false; steer(s, a); break;
        case Op::Botch: firing = false; botch(c, s, a, v); break;
        case Op::At: firing = pAnimTim[a] == s.tick && (!s.guarded || pGrappling[a] > 0); break;
        // A pass hands both wrestlers on, which ends the move's tick at once.
        case Op::RopeExit:
            if (firing && ThrowRopeExit(c.move, a, v)) return;
            break;
        case Op::Blow:
            if (firing) DealBlow({&s.blow, 1}, impact);
            break;
        }
    }
    if (pAnimTim[a] >= c.end.at) finish(c, a, v);
}

void CardBlock(int cyc) {
    if (const MoveCard* c = FindCard(pAnim[cyc])) RunCard(*c, cyc);
}
