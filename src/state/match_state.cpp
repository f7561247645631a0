#include "state/match_state.h"

#include <initializer_list>

int pMatchState[kSlotEntries], pOut[kSlotEntries], pOutTim[kSlotEntries], pEnterPos[kSlotEntries],
    pTeam[kSlotEntries], pChaosTim[kSlotEntries];

void CreateMatchStateArrays() {
    for (int* a : {pMatchState, pOut, pOutTim, pEnterPos, pTeam, pChaosTim})
        for (int s = 0; s < kSlotEntries; ++s) a[s] = 0;
}
