// The style tables: a wrestler's style numbers (stance, belt carry, punch, kick, big
// attack, stomp, crush, taunts) turned into frame numbers, reaches, travel, damage and
// sounds. Each table is indexed by a style number 1..count; entry 0 holds 0 and is no
// valid style. Read a style number that came from a roster file through Lookup().
#pragma once

#include "platform/audio.h"
#include "state/weapons.h"

constexpr int no_stances = 16;
constexpr int no_punches = 19;
constexpr int no_kicks = 21;
constexpr int no_bigs = 16;
constexpr int no_stomps = 14;
constexpr int no_crushes = 53;
constexpr int no_taunts = 25;

extern int Stance[no_stances + 1];        // first frame of a movement group of four
extern int BeltStance[5];                 // by belt-carry style 1..4
extern int BeltOff[kLastBelt + 1];        // by weapon kind: 40 for the Hardcore belt, 80 Tag

extern int PunchFrameA[no_punches + 1];   // wind-up
extern int PunchFrameB[no_punches + 1];   // the blow
extern int PunchRange[no_punches + 1];    // reach in x

extern int KickFrameA[no_kicks + 1];
extern int KickFrameB[no_kicks + 1];
extern int KickRange[no_kicks + 1];

extern int BigFrameA[no_bigs + 1];        // the charge
extern int BigFrameB[no_bigs + 1];        // the blow
extern int BigRange[no_bigs + 1];
extern float BigTravel[no_bigs + 1];      // pixels per tick along the facing
extern int BigDamage[no_bigs + 1];
extern plat::Sound BigSound[no_bigs + 1];

extern int StompFrameA[no_stomps + 1];
extern int StompFrameB[no_stomps + 1];

extern int CrushFrameA[no_crushes + 1];   // in the air
extern int CrushFrameB[no_crushes + 1];   // landing

extern int TauntFrameA[no_taunts + 1];    // the two frames a taunt alternates between
extern int TauntFrameB[no_taunts + 1];

// Start-up. Needs the sound catalogue (the big attacks' hit sounds).
void FillStyleTables();
