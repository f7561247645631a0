// What a hurt wrestler does: the two standing sells (20, 21), the sell while lying (22),
// the fall (24), and the hurt break-up by which a slot in one of those lets go of every
// slot it pins, counts for, grapples or holds; then lying (25), getting up (26) and the
// rise after a broken hold (27).
#pragma once

#include "state/anim_numbers.h"

void SellA(int cyc);
void SellB(int cyc);
void HurtOnGround(int cyc);
void Fall(int cyc);
// Runs for every slot and acts only on one in 20, 21, 22 or 24.
void HurtBreakUp(int cyc);
void Lying(int cyc);
void GetUp(int cyc);
void RiseAfterHold(int cyc);

constexpr int kSellRecoversFrom = 10, kSellEnds = 30;
constexpr int kHurtOnGroundEnds = 30;
constexpr int kFallLands = 10, kFallEnds = 25;
constexpr int kGetUpEnds = 50;
constexpr int kRiseAfterHoldEnds = 35;
// A lying wrestler with this much down time left or more can only breathe, not crawl.
constexpr int kTooHurtToCrawl = 200;
