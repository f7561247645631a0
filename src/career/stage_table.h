// The tournament: 48 rounds in twelve tiers of four, each one fixed match against fixed
// roster characters, with the round's title and the host's line on the browser. Round
// 48 is the final, against character 0, the entry that exists only for it.
#pragma once

#include "state/progress.h"

constexpr int kRoundsPerTier = 4;
constexpr int kCareerTiers = kCareerRounds / kRoundsPerTier;
constexpr int kMostRoundWrestlers = 8;
// A round whose referee is not a fixed character: drawn from the roster at Play.
constexpr int kDrawnReferee = -1;
// Stands in for an opponent who is the career wrestler himself.
constexpr int kSubstituteOpponent = 10;

struct CareerRound {
    int cpu;          // optDifficulty, 0..4
    int wrestlers;    // no_wrestlers, the career wrestler included
    int matchtype, rules, teams;
    int pins, subs, kos, injs, bleeds;
    int champs;       // optChamps: 2 crowns the winner World champion
    int timelim, items, weaps;
    int opponents[kMostRoundWrestlers - 1];   // slots 2..wrestlers, in order
    int referee;      // a character number, or kDrawnReferee
    const char* title;
    const char* host;  // the host's line in the speech bubble
};

// Rounds 1..48; entry 0 is unused.
extern const CareerRound kCareerStages[kCareerRounds + 1];
// "I".."XII" for tiers 1..12; entry 0 is unused.
extern const char* const kTierNumerals[kCareerTiers + 1];

constexpr int TierOfRound(int round) { return (round + kRoundsPerTier - 1) / kRoundsPerTier; }
