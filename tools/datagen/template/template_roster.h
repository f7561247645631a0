// The starting roster that every new player gets: who the wrestlers are, how they look,
// how they wrestle. Data only; template_folder.cpp turns it into roster entries.
#pragma once

#include <span>

#include "storage/roster_record.h"

// How a wrestler fights: the stances, strikes, taunts and move set that suit a kind of
// wrestler. Move-set values are slot numbers of the move catalogue's slot tables.
struct FightingStyle {
    int runStyle, standStyle, specialRun, specialStand, beltStyle;
    int punch, kick, big, stomp, crush, fly, splash;
    int sellA, sellB, pinStyle;
    int taunts[5], tauntX;
    int grapples[15];   // A, A up, A down, A left, A right, then B and C the same way
    int headHolds[3], legHolds[3];
};

enum class Kind { Powerhouse, Technician, HighFlyer, Brawler, Showman, Official };

struct TemplateWrestler {
    int number;
    const char* name;
    int head;                         // 1..50 men, 51..66 women
    int ringBody, ringLegs;           // designs; the number keeps the head's skin tone
    int streetBody, streetLegs;
    int pop, end, str, skl, agl;
    int heel;
    Kind kind;
    int special;                      // slot of the special-move table
    int theme, pitch, weapon;
    int friendOf, enemyOf, manager;   // character numbers, 0 none
    int tauntTwist;                   // turns the kind's taunts so that no two look alike
};

std::span<const TemplateWrestler> TemplateWrestlers();
const FightingStyle& StyleOf(Kind kind);

// A strip number of the given design that matches the skin tone of head `head`:
// tone (n - 1) mod 5 is shared by heads, bodies and legs.
int ToneMatched(int design, int head);

RosterEntry TemplateEntry(const TemplateWrestler& w);
