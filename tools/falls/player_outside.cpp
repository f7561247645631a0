#include "player_outside.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "combat/harm.h"
#include "combat/referee_calls.h"
#include "combat/ring_zones.h"
#include "fight_setup/arrows_in.h"
#include "match/corner_posts.h"
#include "platform/headless.h"
#include "shell/keys.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/key_codes.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

// He crosses a side's ropes at the middle of their depth, the front rope at the middle of
// the ring, and stands this far past the floor's edge, clear of the apron and of the
// crossing's landing.
constexpr float kSideCrossingDepth = (kRingBack + kRingFront) / 2.0f;
constexpr float kNear = 3;
constexpr float kPastTheEdge = 90;

struct Watch {
    PlayerOutPlan plan;
    int me = 0;
    PlayerOutRun run;
    bool crossing[kSlotEntries] = {};
    std::set<int> held;
    int tick = 0;
    bool upStopped = false;   // at the railing: a step up got him nowhere, and he stands
    float lastDepth = 0;
    bool pressing = false;    // at the corner or the edge: he has come there and presses in
    bool knockedDown = false; // rising: he has lain outside since stepping out
    int pressFrom = 0;        // keeping at it: the tick he started tapping
    int landedAt = 0;         // dipping: the tick he last stood outside after crossing out
    bool blowHeard = false;   // a blow on him this tick
    int lastBlow = 0;         // keeping at it: the tick of the last blow, or the watch's start
    void (*harmBefore)(const HarmNote&) = nullptr;
};
Watch g_watch;

void hold(const std::set<int>& wanted) {
    for (int code : g_watch.held)
        if (wanted.count(code) == 0) plat::headless::holdKey(VKEY[static_cast<std::size_t>(code)], false);
    for (int code : wanted)
        if (g_watch.held.count(code) == 0) plat::headless::holdKey(VKEY[static_cast<std::size_t>(code)], true);
    g_watch.held = wanted;
}

bool outOfTheRing(int s) { return AreaAt(wX[s], pY[s]) != ArenaArea::Ring; }

bool crossingRopes(int s) { return pAnim[s] >= kAnimFrontIn && pAnim[s] <= kAnimLeftOut; }

bool turnsBack() {
    const Watch& w = g_watch;
    return w.plan.stay == OutStay::ComesBack && w.run.steppedOut > 0 &&
           w.tick >= w.run.steppedOut + kStandsBeforeComingBack;
}

// He has come out to make for the ring: turned back, or come to his corner or edge.
bool makesForTheRing() {
    return turnsBack() || (g_watch.pressing && PressesWhereItTakesHimNowhere(g_watch.plan));
}

bool taps(const PlayerOutPlan& plan) {
    return plan.stay == OutStay::Taps || plan.stay == OutStay::Mashes || plan.stay == OutStay::Creeps;
}

// His way out: over the front ropes to a corner or an end of the front floor, else over
// his side's.
OutSide sideCrossed() {
    const OutStay stay = g_watch.plan.stay;
    return stay == OutStay::AtTheCorner || stay == OutStay::Creeps ? OutSide::Front : g_watch.plan.side;
}

// The arrows that take him from where he stands to the ropes and over them, while he is
// on his feet outside.
std::set<int> keysIn() {
    const int me = g_watch.me;
    if (matchstate != 1 || pDown[me] != 0 || !outOfTheRing(me)) return {};
    const std::vector<int> arrows = fight_setup::ArrowsIn(me);
    return {arrows.begin(), arrows.end()};
}

// Tapping, whether this tick is one he presses on.
bool tapsNow() {
    const Watch& w = g_watch;
    const int since = w.tick - w.pressFrom;
    if (w.plan.stay == OutStay::Mashes) return since % (2 * kMashHeld) < kMashHeld;
    return since % kTapEvery < kTapHeld;
}

bool pastTheEdge(int me) { return std::fabs(wX[me]) >= kSideFloorEdge + kPastTheEdge; }

// The plain arrow towards the ring, as a player holds it whether it takes him there or
// not: Up at a corner of the front floor, the arrow in and Up up a side floor's edge.
std::set<int> plainArrowIn() {
    const int me = g_watch.me;
    if (matchstate != 1 || pDown[me] != 0 || !outOfTheRing(me)) return {};
    if (g_watch.plan.stay == OutStay::AtTheCorner) return {scan::Up};
    return {scan::Up, g_watch.plan.side == OutSide::Left ? scan::Right : scan::Left};
}

// Come to his corner of the front floor, or past his side floor's edge, or to the wall at
// the front floor's end, or, tapping, stood where he landed: from then on he presses in.
bool cameToPress(int me) {
    if (!outOfTheRing(me)) return false;
    const PlayerOutPlan& plan = g_watch.plan;
    if (plan.stay == OutStay::Taps || plan.stay == OutStay::Mashes) return pReady[me] == 1;
    if (plan.stay == OutStay::UpTheEdge) return pastTheEdge(me);
    if (plan.stay == OutStay::Creeps)
        return plan.side == OutSide::Left ? wX[me] <= kFloorLeft + kNear : wX[me] >= kFloorRight - kNear;
    if (AreaAt(wX[me], pY[me]) != ArenaArea::FloorFront) return false;
    return g_watch.plan.side == OutSide::Left ? wX[me] <= -kCornerX : wX[me] >= kCornerX;
}

// A man who may fight him stands near.
bool aFighterNear(int me) {
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s)
        if (s != me && MayFightNow(s, me) && std::hypot(wX[s] - wX[me], pY[s] - pY[me]) <= kComesNear) return true;
    return false;
}

// The arrows away from the ring and the stand between: toggling, making for the ring
// while a man comes near; dithering, his turn of the four.
std::set<int> turnsToAndFro(int outward) {
    const Watch& w = g_watch;
    const int me = w.me;
    if (pDown[me] != 0) return {};
    if (w.plan.stay == OutStay::Toggles) return aFighterNear(me) ? keysIn() : std::set<int>{outward};
    switch (((w.tick - w.run.steppedOut) / kDitherTicks) % 4) {
    case 0: return keysIn();
    case 2: return {outward};
    default: return {};
    }
}

// Past the edge, up the side floor: Up held until a tick of it leaves his depth as it
// was, and from then on no key.
bool upToTheRailing(int me) {
    Watch& w = g_watch;
    if (w.upStopped || !outOfTheRing(me) || !pastTheEdge(me)) return false;
    if (w.held.count(scan::Up) > 0 && pAnim[me] == kAnimWalking && pY[me] == w.lastDepth) w.upStopped = true;
    w.lastDepth = pY[me];
    return !w.upStopped;
}

// Dipping: the way in once he has stood where he lands for a while; in the ring, the way
// out (keysOut's).
bool dipsIn() {
    Watch& w = g_watch;
    const int me = w.me;
    if (!outOfTheRing(me)) {
        w.landedAt = 0;
        return false;
    }
    if (w.landedAt == 0 && pReady[me] == 1 && pDown[me] == 0) w.landedAt = w.tick;
    return w.landedAt > 0 && w.tick - w.landedAt >= kDipStands;
}

bool onAPost(int me) { return pAnim[me] >= kAnimUpBackRight && pAnim[me] <= kAnimPerch; }

// Perching: towards the back corner of his side, then on at the post past it; nothing
// once the climb has started, or while anything else holds him; from outside, the way in.
std::set<int> perchKeys() {
    const int me = g_watch.me;
    if (matchstate != 1 || pDown[me] != 0 || onAPost(me)) return {};
    if (outOfTheRing(me)) return keysIn();
    if (pReady[me] != 1) return {};
    // From the other side or the front half, the corner spot the game's aim gives first.
    const float side = g_watch.plan.side == OutSide::Left ? -1.0f : 1.0f;
    const bool there = side * wX[me] > 0 && pY[me] < kSideCrossingDepth;
    const PostAim aim = there ? PostAimFrom(wX[me], pY[me]) : PostAimFrom(side * kNear, kSideCrossingDepth - kNear);
    std::set<int> keys;
    if (wX[me] < aim.x - kNear) keys.insert(scan::Right);
    if (wX[me] > aim.x + kNear) keys.insert(scan::Left);
    if (pY[me] < aim.depth - kNear) keys.insert(scan::Down);
    if (pY[me] > aim.depth + kNear) keys.insert(scan::Up);
    return keys;
}

// Towards the crossing while in the ring, then on over the floor to his spot, where he
// stands, unless he presses on to the wall. To stay where he lands he presses out only
// while in the ring: no key is held while the crossing plays (nor while anything else
// holds him), so every key is up as it lets him go, outside.
std::set<int> keysOut() {
    Watch& w = g_watch;
    const int me = w.me;
    const PlayerOutPlan& plan = w.plan;
    if (turnsBack()) return keysIn();
    if (plan.stay == OutStay::Perches) return perchKeys();
    if (plan.stay == OutStay::Dips && dipsIn()) return keysIn();
    if ((PressesWhereItTakesHimNowhere(plan) || taps(plan)) && !w.pressing && w.run.steppedOut > 0) {
        w.pressing = cameToPress(me);
        w.pressFrom = w.tick;
    }
    if (w.pressing && PressesWhereItTakesHimNowhere(plan)) return plainArrowIn();
    if (w.pressing && outOfTheRing(me)) return tapsNow() ? keysIn() : std::set<int>{};
    const OutSide side = sideCrossed();
    const int outward = side == OutSide::Left ? scan::Left : side == OutSide::Right ? scan::Right : scan::Down;
    const bool toAndFro = plan.stay == OutStay::Toggles || plan.stay == OutStay::Dithers;
    if (toAndFro && w.run.steppedOut > 0 && outOfTheRing(me)) return turnsToAndFro(outward);
    std::set<int> keys;
    if (matchstate != 1 || pReady[me] != 1) return keys;
    const bool inTheRing = !outOfTheRing(me);
    const bool landing = plan.stay == OutStay::WhereHeLands || plan.stay == OutStay::ComesBack ||
                         plan.stay == OutStay::Dithers || plan.stay == OutStay::Rises || taps(plan) ||
                         plan.stay == OutStay::Dips;
    const bool onOut = plan.stay == OutStay::AtTheWall ||
                       ((landing || toAndFro || plan.stay == OutStay::AtTheCorner) && inTheRing);
    if (side == OutSide::Front) {
        if (inTheRing && wX[me] > kNear) keys.insert(scan::Left);
        if (inTheRing && wX[me] < -kNear) keys.insert(scan::Right);
        if (onOut || (plan.stay == OutStay::PastTheEdge && pY[me] < kFrontFloorTop + kPastTheEdge))
            keys.insert(outward);
        // Out on the front floor, along it to his corner, or to its end.
        const bool along = plan.stay == OutStay::AtTheCorner || plan.stay == OutStay::Creeps;
        if (along && !inTheRing) keys.insert(plan.side == OutSide::Left ? scan::Left : scan::Right);
        return keys;
    }
    if (inTheRing && pY[me] > kSideCrossingDepth + kNear) keys.insert(scan::Up);
    if (inTheRing && pY[me] < kSideCrossingDepth - kNear) keys.insert(scan::Down);
    const bool toTheEdge =
        plan.stay == OutStay::PastTheEdge || plan.stay == OutStay::AtTheRailing || plan.stay == OutStay::UpTheEdge;
    if (onOut || (toTheEdge && !pastTheEdge(me))) keys.insert(outward);
    if (plan.stay == OutStay::AtTheRailing && upToTheRailing(me)) keys.insert(scan::Up);
    return keys;
}

void heardHarm(const HarmNote& note) {
    if (g_watch.harmBefore) g_watch.harmBefore(note);
    Watch& w = g_watch;
    const bool aBlow = note.attacker > 0 && note.attacker < kSlotEntries && pJob[note.attacker] == kJobWrestler;
    const bool watched = PlayerOutFrom() > 0;
    if (note.victim != w.me || !aBlow || !watched) return;
    w.blowHeard = true;
    if (w.run.struck == 0) w.run.struck = -1;
}

// Keeping at it: a blow heard this tick closes a stretch unfought.
void countTheBlow() {
    Watch& w = g_watch;
    if (!w.blowHeard) return;
    w.blowHeard = false;
    ++w.run.blows;
    w.run.unfought = std::max(w.run.unfought, w.tick - w.lastBlow);
    w.lastBlow = w.tick;
}

}  // namespace

bool ReadPlayerOut(const std::string& text, PlayerOutPlan& plan) {
    struct Ending {
        const char* text;
        OutStay stay;
    };
    static constexpr Ending kEndings[] = {
        {"-wall", OutStay::AtTheWall},
        {"-landing", OutStay::WhereHeLands},
        {"-back", OutStay::ComesBack},
        {"-railing", OutStay::AtTheRailing},
        {"-corner", OutStay::AtTheCorner},
        {"-edge", OutStay::UpTheEdge},
        {"-toggle", OutStay::Toggles},
        {"-dither", OutStay::Dithers},
        {"-rises", OutStay::Rises},
        {"-tap", OutStay::Taps},
        {"-mash", OutStay::Mashes},
        {"-creep", OutStay::Creeps},
        {"-dip", OutStay::Dips},
        {"-perch", OutStay::Perches}};
    std::string side = text;
    plan.stay = OutStay::PastTheEdge;
    for (const Ending& e : kEndings) {
        const std::string ending = e.text;
        if (side.size() <= ending.size() || side.compare(side.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        plan.stay = e.stay;
        side.resize(side.size() - ending.size());
        break;
    }
    if (side == "left") plan.side = OutSide::Left;
    else if (side == "right") plan.side = OutSide::Right;
    else if (side == "front") plan.side = OutSide::Front;
    else return false;
    // The railing row and the side floors' edges are at the sides, the corners and the
    // ends crept from are the front floor's left and right, the posts the back ones.
    const bool sideOnly = plan.stay == OutStay::AtTheRailing || plan.stay == OutStay::UpTheEdge ||
                          plan.stay == OutStay::AtTheCorner || plan.stay == OutStay::Creeps ||
                          plan.stay == OutStay::Perches;
    return plan.side != OutSide::Front || !sideOnly;
}

int PlayersSlot(const PlayerOutPlan& plan) {
    if (teams != kTagTeams) return 1;
    return plan.team == 2 ? guy2 : guy1;
}

void PlayerOutStart(const PlayerOutPlan& plan, int slot) {
    hold({});
    g_watch.plan = plan;
    g_watch.me = slot;
    g_watch.run = PlayerOutRun{};
    g_watch.tick = 0;
    g_watch.upStopped = false;
    g_watch.lastDepth = 0;
    g_watch.pressing = false;
    g_watch.knockedDown = false;
    g_watch.pressFrom = g_watch.landedAt = g_watch.lastBlow = 0;
    g_watch.blowHeard = false;
    for (bool& c : g_watch.crossing) c = false;
    pControl[slot] = kKeyboardControl;
    if (harmObserver != heardHarm) g_watch.harmBefore = harmObserver;
    harmObserver = heardHarm;
}

void PlayerOutTick(int tick) {
    Watch& w = g_watch;
    w.tick = tick;
    if (w.run.steppedOut == 0 && matchstate == 1 && outOfTheRing(w.me)) w.run.steppedOut = tick;
    const bool standsIn = matchstate == 1 && !outOfTheRing(w.me) && pDown[w.me] == 0 && !crossingRopes(w.me);
    if (w.run.turnedBack > 0 && w.run.backIn == 0 && standsIn) w.run.backIn = std::max(1, tick - w.run.turnedBack);
    const bool outside = matchstate == 1 && w.run.steppedOut > 0 && outOfTheRing(w.me);
    if (outside && pDown[w.me] != 0) w.knockedDown = true;
    if (w.plan.stay == OutStay::Rises && w.run.rose == 0 && w.knockedDown && outside && pDown[w.me] == 0 &&
        pReady[w.me] == 1)
        w.run.rose = tick;
    if (w.plan.stay == OutStay::Perches && w.run.perched == 0 && matchstate == 1 && pAnim[w.me] == kAnimPerch) {
        w.run.perched = tick;
        w.lastBlow = tick;
    }
    if (KeepsAtIt(w.plan) && w.lastBlow == 0) w.lastBlow = PlayerOutFrom();
    if (KeepsAtIt(w.plan) && PlayerOutFrom() > 0 && w.run.inTheRing == 0 && standsIn)
        w.run.inTheRing = std::max(1, tick - PlayerOutFrom());
    // The blow is heard in the tick; it is dated here, after it.
    if (w.run.struck < 0) w.run.struck = std::max(1, tick - PlayerOutFrom());
    countTheBlow();
    for (int s = 1; s <= no_plays && s < kSlotEntries; ++s) {
        const bool crossing = crossingRopes(s);
        if (crossing && !w.crossing[s] && w.run.steppedOut > 0 && w.run.struck == 0 && s != w.me && MayFightNow(s, w.me))
            ++w.run.crossings;
        w.crossing[s] = crossing;
    }
    hold(keysOut());
    if (w.run.turnedBack == 0 && makesForTheRing() && !w.held.empty()) w.run.turnedBack = tick;
}

PlayerOutRun PlayerOutEnd() {
    Watch& w = g_watch;
    if (KeepsAtIt(w.plan) && w.lastBlow > 0) w.run.unfought = std::max(w.run.unfought, w.tick - w.lastBlow);
    hold({});
    harmObserver = g_watch.harmBefore;
    g_watch.harmBefore = nullptr;
    return g_watch.run;
}

const PlayerOutRun& PlayerOutSoFar() { return g_watch.run; }

bool PlayerOutDone() {
    const PlayerOutRun& run = g_watch.run;
    // Eliminated, or tagged out (the tag, in a tag match, by a push at his own corner), he
    // is out of the fight, which may go on without him: nobody fights him.
    const int me = g_watch.me;
    const bool outOfTheFight = !TakingPart(me) || (teams == kTagTeams && !IsLegalMan(me));
    if (KeepsAtIt(g_watch.plan)) return matchstate == 1 && outOfTheFight;
    if (g_watch.plan.stay == OutStay::ComesBack) return run.backIn > 0;
    if (PressesWhereItTakesHimNowhere(g_watch.plan)) return run.backIn > 0 || run.struck > 0;
    return run.struck != 0;
}

bool PressesWhereItTakesHimNowhere(const PlayerOutPlan& plan) {
    return plan.stay == OutStay::AtTheCorner || plan.stay == OutStay::UpTheEdge;
}

bool KeepsAtIt(const PlayerOutPlan& plan) {
    return taps(plan) || plan.stay == OutStay::Dips || plan.stay == OutStay::Perches;
}

int PlayerOutFrom() {
    const PlayerOutRun& run = g_watch.run;
    if (g_watch.plan.stay == OutStay::Rises) return run.rose;
    return g_watch.plan.stay == OutStay::Perches ? run.perched : run.steppedOut;
}
