// A wrestler or referee given to the gamepad while no pad is connected: the computer
// drives him until a pad is plugged in, then the pad has him again. A slot on the
// keyboard and the pad together keeps the keyboard and is left alone.
#pragma once

#include "state/slot_figure.h"
#include "state/slots.h"

// The control method each slot had before the computer took it over for want of a pad,
// 0 for none.
extern int pPadParked[kSlotEntries];

// Once a tick, before the slots are driven: parks every pad slot while no pad is
// connected and gives them back when one is.
void KeepPadSlotsDriven();
// Forgets what the last match parked; the set-up calls it.
void ClearParkedPads();
// Gives every parked slot its control method back, pad or no pad: the match is over.
void GiveBackParkedPads();
// The tag that takes the controls from one wrestler to another takes a parked pad with
// them.
void MoveParkedPad(int from, int to);
