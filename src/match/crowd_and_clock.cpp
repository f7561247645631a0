/*
 * Runs the head of a match tick: TickHeadKeys reads Return and P, while TickHeadRunning moves the
 * crowd noise, counts down the wait before the bell, rings it and keeps the match clock. The bell
 * sets matchstate to 1, and from then on matchClock works out the seconds from clockMark. Pausing
 * saves the minutes and seconds, and resuming moves clockMark back so that the seconds carry on.
 */
#include "match/crowd_and_clock.h"

#include <cmath>

#include "combat/crowd_reactions.h"
#include "combat/referee_calls.h"
#include "match/match_end_rules.h"
#include "match/match_loop.h"
#include "match/match_start.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "state/key_codes.h"
#include "shell/keys.h"
#include "state/career_state.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/slots.h"
#include "state/sound_catalogue.h"
#include "state/teams.h"
#include "state/walk_attitudes.h"

namespace {

// A slot still on its entrance timer is put in its place at once.
void skipEntrance(int v) {
    // A slot is placed at once only when it is not yet both out and inside. Either way its
    // entrance timer is cleared, so the sum of pOutTim in TickHeadRunning can reach zero.
    if (pOut[v] == 0 || pInside[v] == 0) {
        pReady[v] = 1;
        PlaceWithoutEntrance(v);
    }
    pOut[v] = 1;
    pOutTim[v] = 0;
    matchtim = kSkippedEntranceBellWait;
    promotim += 50;
    // The camera stays on the ring: moving it to the focused slot here would leave the
    // ring off centre for the rest of the match.
    if (plat::channelPlaying(chTheme[v])) plat::stopChannel(chTheme[v]);
}

void togglePause() {
    keyWait = kPauseKeyWait;
    plat::playSound(sMic);
    if (paused == 1) {
        paused = 0;
        rMins = pauseMins;
        rSecs = pauseSecs;
        // Moving clockMark back by the saved seconds makes matchClock find them again on the next
        // tick: 23 saved seconds put it 23000 ms behind now.
        clockMark = plat::millisecs() - 1000u * static_cast<std::uint32_t>(rSecs);
    } else {
        paused = 1;
        pauseMins = rMins;
        pauseSecs = rSecs;
    }
}

void crowdNoise() {
    const CrowdLimits limits = CrowdLimitsFor(optCrowd);
    vCrowdMin = limits.low;
    vCrowdMax = limits.high;
    if (OneIn(500)) vTCrowd = Rnd(vCrowdMin, vCrowdMax);
    // The loudness steps 0.0005 per call towards its target and is then held to the attendance's
    // range, so a raised target from Pop is reached slowly.
    if (vCrowd > vTCrowd) vCrowd -= 0.0005f;
    if (vCrowd < vTCrowd) vCrowd += 0.0005f;
    if (vCrowd < vCrowdMin) vCrowd = vCrowdMin;
    if (vCrowd > vCrowdMax) vCrowd = vCrowdMax;
    if (game == 1 && stage[playslot] == 48 && matchstate == 2) vCrowd = vCrowdMax;
    plat::setChannelVolume(chCrowd, vCrowd);
    // The pitch wanders too, though nothing plays it back at another rate.
    if (OneIn(300)) pTCrowd = Rnd(6000.0f, 9000.0f);
    if (pCrowd > pTCrowd) pCrowd -= 0.5f;
    if (pCrowd < pTCrowd) pCrowd += 0.5f;
    if (pCrowd > 9000.0f) pCrowd = 9000.0f;
}

void bell() {
    plat::playSound(sBell);
    levelChannel = plat::playSound(levelMusic);
    matchstate = 1;
    camfoc = 1;
    clockMark = plat::millisecs();
    Pop(0, 2, 1.0f);
    for (int v = 1; v <= no_plays; ++v) {
        pMatchState[v] = 1;
        pWalkAtt[v] = kWalkNearFocus;
    }
}

void matchClock() {
    const std::uint32_t now = plat::millisecs();
    // Unsigned subtraction keeps the difference right even when the millisecond counter wraps.
    rSecs = static_cast<int>((now - clockMark) / 1000u);
    // Past 59 seconds a minute is added and counting restarts from now.
    if (rSecs > 59) {
        ++rMins;
        clockMark = now;
        rSecs = 0;
    }
}

}  // namespace

CrowdLimits CrowdLimitsFor(int attendance) {
    // A sold-out arena is a little louder than a great one.
    static constexpr CrowdLimits kLimits[] = {{0.01f, 0.08f}, {0.1f, 0.4f}, {0.3f, 0.65f},
                                              {0.5f, 0.8f},   {0.6f, 1.1f}, {0.7f, 1.2f}};
    // Attendance outside 0..5 is clamped so that the table index stays in range.
    if (attendance < 0) attendance = 0;
    if (attendance > 5) attendance = 5;
    return kLimits[attendance];
}

void TickHeadKeys() {
    keyWait = keyWait - 1 < 1 ? 0 : keyWait - 1;
    ++gotim;
    if (gotim > kLeaveDelay && VKeyDown(scan::Return) == 1) {
        if (matchstate == 2) go = 1;
        if (matchstate == 0)
            for (int v = 1; v <= no_plays; ++v)
                if (pOutTim[v] > 0) skipEntrance(v);
    }
    if (VKeyDown(scan::P) == 1 && keyWait == 0 && gotim > kLeaveDelay) togglePause();
}

void TickHeadRunning() {
    const int r = TruncRnd(0.0f, 20.0f);
    if (r == 0) gasJitterX = TruncRnd(-5.0f, 5.0f);
    if (r == 1) gasY = TruncRnd(235.0f, 245.0f);
    crowdNoise();

    if (matchtim > 0) --matchtim;
    int entrants = 0;
    for (int v = 1; v <= no_wrestlers; ++v) entrants += pOutTim[v];
    // promotim falls only once no slot has entrance time left, and it never goes below zero.
    if (entrants == 0) --promotim;
    if (promotim < 0) promotim = 0;
    // The bell sets matchstate to 1, so it rings only once.
    if (entrants == 0 && matchstate == 0 && matchtim == 0 && promotim == 0) bell();
    if (matchstate == 1) matchClock();

    if (pInside[tmLegal[1]] == 0 && pInside[tmLegal[2]] == 0) ComeIn(100);

    if (VKeyDown(scan::Return) == 1 && keyWait == 0 && promotim > 0 && matchtim == 0) {
        // Return cuts 100 ticks from the wait. keyWait 5 stops a held key from repeating at once.
        promotim -= 100;
        keyWait = 5;
    }
}
