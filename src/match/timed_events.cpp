#include "match/timed_events.h"

#include <algorithm>

#include "combat/blow.h"
#include "combat/explosion_steps.h"
#include "combat/harm.h"
#include "platform/random.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_condition.h"
#include "state/slot_count.h"
#include "state/slot_figure.h"
#include "state/slots.h"

namespace {

constexpr int kRunning = 1;
constexpr int kSilent = 0, kLoud = 1, kFlames = 2;

// The five blasts of the ring blast and the gas: the ring centre, heard, and the four
// points around it. The first two sound (with the event's own sound), the others not.
struct Point {
    int x, y;
};
constexpr Point kRingPoints[] = {{0, 245}, {-100, 195}, {-100, 300}, {100, 195}, {100, 300}};
constexpr int kHeardPoints = 2;

void ringOfBlasts(int sound) {
    int n = 0;
    for (const Point& p : kRingPoints) Blaster(p.x, p.y, n++ < kHeardPoints ? sound : kSilent);
}

void roar() { vCrowd = vTCrowd = vCrowdMax; }

// Everyone inside the ring when it blows: no stun points left, a heavy loss, a long time
// down and dazed.
constexpr float kRingBlastLeast = 50.0f, kRingBlastMost = 100.0f;
constexpr float kDownLeast = 200.0f, kDownMost = 500.0f;
constexpr float kDazeLeast = 200.0f, kDazeMost = 600.0f;
constexpr blow::Effect kRingBlastBlow[] = {
    blow::StunOut(),
    blow::Hurt(blow::Rolled(kRingBlastLeast, kRingBlastMost)),
    blow::SetDownTime(blow::Drawn(kDownLeast, kDownMost)),
    blow::Daze(kDazeLeast, kDazeMost),
};

void ringBlast() {
    ringOfBlasts(kLoud);
    roar();
    blasttim = 0;
    warzone = 1;
    const int plays = std::min(no_plays, kMaxPlays);
    for (int i = 1; i <= plays; ++i) {
        if (pInside[i] != 1) continue;
        DealBlow(kRingBlastBlow, {.victim = i, .cause = kHarmRingBlast});
    }
}

// A blast around the ring falls up to this far past its side ropes and past its back and
// front ropes.
constexpr float kAroundRingX = 20, kAroundRingDepth = 10;

// One roll in a hundred for a blast in and around the ring, one for a blast anywhere.
void warzoneRoll() {
    const int r = TruncRnd(0.0f, 100.0f);
    if (r == 0) {
        const int y = TruncRnd(kRingBack - kAroundRingDepth, kRingFront + kAroundRingDepth);
        Blaster(TruncRnd(kRingLeft - kAroundRingX, kRingRight + kAroundRingX), y, kLoud);
    } else if (r == 1) {
        const int y = TruncRnd(160.0f, 550.0f);
        Blaster(TruncRnd(-700.0f, 700.0f), y, kLoud);
    }
}

void gasRelease() {
    ringOfBlasts(kFlames);
    roar();
    gassed = 1;
}

}  // namespace

void TimedArenaEvents() {
    if (blasttim > 0 && rMins == blasttim && matchstate == kRunning) ringBlast();
    if (warzone == 1) warzoneRoll();
    if (gastim > 0 && rMins == gastim && gassed == 0 && matchstate == kRunning) gasRelease();
}
