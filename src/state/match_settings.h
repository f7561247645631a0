// The match settings that the set-up screens, their presets and the career's stage
// table leave for the next match and the match reads: the rules (match type, falls,
// checks, titles, teams), who takes part, the clock's events and the arena. Their labels
// are in texts.h; the items, the weapons and the promo are kept with their tables; the
// computer level optDifficulty is a stored setting (options.h).
#pragma once

extern int matchtype;   // 0 confrontation, 1 first fall, 2 best of three, 3 most falls,
                        // 4 elimination, 5 last fall wins
constexpr int kTypeConfrontation = 0, kTypeFirstFall = 1, kTypeTwoFalls = 2, kTypeMostFalls = 3,
              kTypeElimination = 4, kTypeLastFall = 5;
extern int rules;       // 0 falls anywhere, 1 falls in the ring, 2 also weapons illegal
// What the referee acts on: 0 ignore, 1 count.
extern int pins, subs, kos, injs, bleeds;
extern int optChamps;   // 0 ignore titles, 1 defend them, 2..4 crown World, Hardcore, Tag
extern int teams;       // 0 individuals, 1 teams, 2 tag teams
constexpr int kTagTeams = 2;   // `teams` of a tag-team match

// Who takes part and the clock's events.
extern int no_wrestlers;   // wrestler slots 1..no_wrestlers
extern int no_refs;        // referee slots after them
extern int no_plays;       // occupied play slots (the set-up appends managers)
extern int no_managers;    // slots the set-up appended after the referees
extern int guy1, guy2;     // first wrestler of sides 1 and 2 (the legal men of a tag match)
extern int guysleft1, guysleft2;   // sizes of sides 1 and 2
extern int timelim;        // time limit in minutes, 0 = none
extern int blasttim;       // minute of the blast, 0 = none
extern int gastim;         // minute of the gas release, 0 = none
// Of the ways a fall is won, only a cut counts: no pins, submissions, knock-outs or
// injuries.
inline bool OnlyBloodDecides() { return bleeds == 1 && pins == 0 && subs == 0 && kos == 0 && injs == 0; }
// Nothing but a cut can end the match: only blood decides and there is no time limit.
inline bool OnlyBloodEnds() { return OnlyBloodDecides() && timelim == 0; }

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
