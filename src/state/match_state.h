// Where each participant stands in the course of a match: before the bell, taking part
// or out; waiting backstage for its entrance; its team; its licence to act in the ring
// out of turn. Indexed by play slot.
#pragma once

#include "state/slot_count.h"

extern int pMatchState[kSlotEntries];   // 0 before the bell, 1 taking part, 2 out
extern int pOut[kSlotEntries];          // 0 while waiting backstage for its entrance
extern int pOutTim[kSlotEntries];       // entrance timer, 500 backstage
extern int pEnterPos[kSlotEntries];     // place in the entrance order, 0 none
extern int pTeam[kSlotEntries];         // team number (its own slot number without teams)
extern int pChaosTim[kSlotEntries];     // ticks it may act in the ring without being legal

// Start-up: all zero.
void CreateMatchStateArrays();
