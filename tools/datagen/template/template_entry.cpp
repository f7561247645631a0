// Turns a row of the starting roster into a roster entry, field by field in file order.
#include "template/template_roster.h"

#include "state/frame_numbers.h"

namespace {
// Five skin tones run through the head, body and leg numbers, so a tone is found as (n - 1) mod
// kTones.
constexpr int kTones = 5;
constexpr int kTaunts = 25, kSellFrames = kLastSellFrame - kFirstSellFrame + 1;
constexpr int kRefereeHead = 67, kRefereeBody = 63, kRefereeLegs = 50;

// Rotates a 1-based number by `by` within 1..count and wraps at the top: style 24, by 3, count 25
// gives (23 + 3) % 25 + 1 = 2.
int Turn(int style, int by, int count) { return (style - 1 + by) % count + 1; }
}  // namespace

// Design 3 for head 12 gives 5 * 3 + (11 % 5) + 1 = 17, the strip of design 3 in head 12's tone.
int ToneMatched(int design, int head) { return kTones * design + (head - 1) % kTones + 1; }

RosterEntry TemplateEntry(const TemplateWrestler& w) {
    const FightingStyle& s = StyleOf(w.kind);
    const bool official = w.kind == Kind::Official;
    RosterEntry e;
    e.name = w.name;
    int k = 0;
    // Each put fills the next field. The comma-joined calls run left to right, so the order
    // written is the order stored.
    auto put = [&](int v) { e.fields[k++] = v; };
    put(w.head), put(ToneMatched(w.ringBody, w.head)), put(ToneMatched(w.ringLegs, w.head));
    put(w.head), put(ToneMatched(w.streetBody, w.head)), put(ToneMatched(w.streetLegs, w.head));
    put(w.pop), put(w.end), put(w.str), put(w.skl), put(w.agl);
    put(w.friendOf), put(w.enemyOf), put(w.manager), put(w.theme), put(w.pitch);
    put(w.heel), put(s.runStyle), put(s.standStyle), put(s.specialRun), put(s.specialStand), put(s.beltStyle);
    put(w.weapon), put(s.punch), put(s.kick), put(s.big), put(s.stomp), put(s.crush), put(s.fly), put(s.splash);
    // Both sell frames are turned by the wrestler's number within the sell range, so wrestlers of
    // one kind sell differently. The modulus keeps the result between kFirstSellFrame and
    // kLastSellFrame.
    put(kFirstSellFrame + (s.sellA - kFirstSellFrame + w.number) % kSellFrames);
    put(kFirstSellFrame + (s.sellB - kFirstSellFrame + w.number) % kSellFrames);
    put(s.pinStyle);
    for (const int taunt : s.taunts) put(Turn(taunt, w.tauntTwist, kTaunts));
    put(s.tauntX);
    put(w.special);
    for (const int slot : s.grapples) put(slot);
    for (const int slot : s.headHolds) put(slot);
    for (const int slot : s.legHolds) put(slot);
    // An official gets the referee head; every entry gets the same referee body and legs.
    put(official ? kRefereeHead : w.head), put(kRefereeBody), put(kRefereeLegs);
    put(0), put(0), put(0);   // no matches yet
    return e;
}
