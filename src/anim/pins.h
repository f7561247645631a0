// The pin between two wrestlers: the pinner lying across (40), the pinned one trying to
// kick out (41), and the two ways out of it, the pinner getting up (42) and the pinned
// one kicking out (43). The pin start (action starts) links the pair and sets both to
// 40 and 41; the referee's count runs in referee_decisions.h.
#pragma once

#include "state/anim_numbers.h"

void Pinning(int cyc);    // 40
void Pinned(int cyc);     // 41
void PinRise(int cyc);    // 42
void KickOut(int cyc);    // 43

// Sends pinned slot v to the kick-out (43) with a kick-out pose of its own.
void StartKickOut(int v);
// A pin broken while referee ref stood at two: the crowd was on its feet for the three.
void NearFallPop(int v, int ref);

// Frames of the pin that other blocks hand over.
constexpr int kFramePinnedDown = 450;    // pinned, shoulders flat
constexpr int kFramePinnedStrain = 451;  // pinned, straining to lift a shoulder
constexpr int kFirstFrameKickOut = 460, kLastFrameKickOut = 466;
