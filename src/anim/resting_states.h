// The two states of a slot that is free to act: standing (animation 0) and walking
// (animation 1). The match loop chooses between them on every tick of a ready slot and
// moves a walking slot itself; these only pose the figure.
#pragma once

#include "state/anim_numbers.h"
#include "state/frame_numbers.h"
#include "stepping/pose_rows.h"

// A man free to act is on his feet, whatever he does with his turn: nothing marks him as
// lying on the mat or in a referee's count or check any more (his own ends of those
// marks; the partner's back-links are left alone). Every way a hold lets a man go takes
// its holder's mark off him, and every grip begins with his tap-out over: those two
// marks wait for him to stand.
void OnHisFeet(int cyc);

// On his feet, and clears the slot's own hurt, count and grapple fields too, the hold's
// marks among them (the partner's back-links are left alone), and breathes: the stand
// frame, then the breath frame (+3) for the second half of a cycle of pBreathe + 1 ticks.
void Standing(int cyc);

// The 33-tick walk cycle over pRunFrame + 0, +1, +0, +2.
void Walking(int cyc);

constexpr int kWalkCycleLast = 32;   // phases 0..32

// Standing's breath: the stand frame, then the breath frame, over his own breath length.
// The apron partner waiting for the tag breathes the same.
constexpr int kStandingBreathFrames[] = {kOwnStandFrame, kOwnBreathFrame};
constexpr pose::Loop kStandingBreath{pose::kOwnBreathLength, kStandingBreathFrames};
