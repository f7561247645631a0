// The match settings that the set-up presets and the career stages write and the match
// reads; their labels are in texts.h. The computer level optDifficulty is a stored
// setting (options.h).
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
