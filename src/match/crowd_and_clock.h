// The head of every match tick: the pause and Return keys (every tick), then, unless
// paused, the gas cloud's jitter, the crowd noise's drift, the countdowns to the bell,
// the bell, the match clock and the tag-team call.
#pragma once

void TickHeadKeys();
void TickHeadRunning();

// Crowd loudness limits by attendance.
struct CrowdLimits {
    float low, high;
};
CrowdLimits CrowdLimitsFor(int attendance);

constexpr int kPauseKeyWait = 15;
constexpr int kSkippedEntranceBellWait = 50;
