/*
 * Defines the match state, all zero at start except the crowd loop's volume and rate with their
 * targets, and the gas cloud's row at 240.
 */
#include "state/match_state.h"

#include <initializer_list>

int matchstate = 0, matchtim = 0, promotim = 0, winner = 0, leader = 0, guysleft = 0, dqs = 0;
int gassed = 0, warzone = 0, playing = 0, champLine = 0, actor1 = 0, actor2 = 0;
int rMins = 0, rSecs = 0, pauseMins = 0, pauseSecs = 0, paused = 0;
int optFocus = 0;
float cam = 0.0f;
int camfoc = 0;
float camY = 0.0f;
float vCrowd = 1.0f, vTCrowd = 0.5f, vCrowdMin = 0.0f, vCrowdMax = 0.0f;
float pCrowd = 8000.0f, pTCrowd = 8500.0f;
int sx = 0, nx = 0;
plat::Channel chCrowd = 0;
int keyWait = 0;
int quitPrompt = 0;
plat::Sound levelMusic = 0;
plat::Channel levelChannel = 0;
int entranceTurn = 0;
std::uint32_t clockMark = 0;
int gasJitterX = 0, gasY = 240;
int won = 0;
int blastMinute = 0;
int wrencher = 0;

int pMatchState[kSlotEntries], pOut[kSlotEntries], pOutTim[kSlotEntries], pEnterPos[kSlotEntries],
    pTeam[kSlotEntries], pChaosTim[kSlotEntries];

// Loops over the six per-slot arrays by pointer and clears each from entry 0 to kSlotEntries - 1;
// an array added to the header stays unzeroed here unless it joins this list.
void CreateMatchStateArrays() {
    for (int* a : {pMatchState, pOut, pOutTim, pEnterPos, pTeam, pChaosTim})
        for (int s = 0; s < kSlotEntries; ++s) a[s] = 0;
}
