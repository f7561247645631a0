// The state of the match in course, which the match engine writes and the screens
// around it read: its progress, its clock, the camera and the crowd; and, per play slot,
// where each participant stands in it: before the bell, taking part or out; waiting
// backstage for its entrance; its team; its licence to act in the ring out of turn.
#pragma once

#include <cstdint>

#include "platform/audio.h"
#include "state/slot_count.h"

extern int matchstate;    // 0 before the bell, 1 running, 2 over
extern int matchtim;      // ticks to the bell after the entrances
extern int promotim;      // ticks left of the pre-match promo
extern int winner;        // slot of the winner, 0 = nobody
extern int leader;        // slot credited with the latest fall (match types 3 and 5)
extern int guysleft;      // wrestlers still in, in an elimination without teams
extern int dqs;           // 1 = weapon hits seen by a referee disqualify
extern int gassed;        // 1 once the gas is released
extern int warzone;       // 1 once the blast has gone off
extern int playing;       // 1 during a match, 0 while the editor's preview runs the animation
extern int champLine;     // title at stake, one of:
constexpr int kNoTitle = 0, kChampWorld = 1, kChampHardcore = 2, kChampTag = 3;
extern int actor1, actor2;   // the promo's speaking slots
extern int rMins, rSecs;  // the match clock since the bell
extern int pauseMins, pauseSecs;   // the clock when the pause began
extern int paused;
extern int optFocus;      // 1 = the backdrop set stands (computed at set-up)
extern float cam;         // screen x of the ring centre; drawing state, the camera pans it
extern int camfoc;        // slot the camera follows
extern float camY;        // screen row of depth 0: 0 on the ring, below 0 looking down at the front floor

// The crowd: the loop's volume and rate, and the targets they move towards.
extern float vCrowd, vTCrowd, vCrowdMin, vCrowdMax;
extern float pCrowd, pTCrowd;
extern int sx, nx;        // crowd animation; nx is the crowd pictures' cell, 0 or 1
extern plat::Channel chCrowd;

// ---- per play slot ---------------------------------------------------------------------
extern int pMatchState[kSlotEntries];   // 0 before the bell, 1 taking part, 2 out
constexpr int kSlotTakingPart = 1, kSlotOut = 2;
// Slot s takes part in the match now: past the bell and not out of it.
inline bool TakingPart(int s) { return pMatchState[s] == kSlotTakingPart; }
extern int pOut[kSlotEntries];          // 0 while waiting backstage for its entrance
extern int pOutTim[kSlotEntries];       // entrance timer, 500 backstage
extern int pEnterPos[kSlotEntries];     // place in the entrance order, 0 none
extern int pTeam[kSlotEntries];         // team number (its own slot number without teams)
extern int pChaosTim[kSlotEntries];     // ticks it may act in the ring without being legal

// The match loop's own values for one match; the set-up gives them their start values.
extern int keyWait;              // ticks before P (and the promo skip) count again
extern int quitPrompt;           // 1 while the quit prompt is open
extern plat::Sound levelMusic;   // this match's music, started at the bell
extern plat::Channel levelChannel;
extern int entranceTurn;         // entrance position whose turn it is; counts down to 0
extern std::uint32_t clockMark;  // millisecond clock at the last full minute of the match clock
extern int gasJitterX, gasY;     // placement of the gas cloud
extern int won;                  // 1 when the career player's side won (worked out when leaving)
// The blast minute the settings asked for; the blast itself clears blasttim, and
// leaving the match gives it back.
extern int blastMinute;
// The length in ticks of the wrench cycle of the hold run this tick (the hold engine's).
extern int wrencher;

// Start-up: all zero.
void CreateMatchStateArrays();
