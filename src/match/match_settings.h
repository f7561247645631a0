// What the set-up screens and the career's stage table leave for the next match: who
// takes part, the clock's events and the arena. The rules (match type, falls, checks,
// titles, teams), the items and weapons and the promo are kept with their tables in
// state/.
#pragma once

extern int no_wrestlers;   // wrestler slots 1..no_wrestlers
extern int no_refs;        // referee slots after them
extern int no_plays;       // occupied play slots (the set-up appends managers)
extern int no_managers;    // slots the set-up appended after the referees
extern int guy1, guy2;     // first wrestler of sides 1 and 2 (the legal men of a tag match)
extern int guysleft1, guysleft2;   // sizes of sides 1 and 2
extern int timelim;        // time limit in minutes, 0 = none
extern int blasttim;       // minute of the blast, 0 = none
extern int gastim;         // minute of the gas release, 0 = none

// The arena.
extern int optBG;          // background
extern int optGround;      // ground
extern int optRing;        // ring style 0..5
extern int optApron;       // location (country)
extern int optEntrances;   // 1 = entrances are staged
extern int optRailings;
extern int optCrowd;       // attendance 0..5
extern int optSigns;       // fan signs
extern int optVideo;       // video screen
extern int optCage;        // 1 = the steel cage is up
extern int optBrawl;       // 1 = no grapples
