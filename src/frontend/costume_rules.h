// Which bodies and legs go with which heads: the profile page keeps the ring attire's
// body and legs in the set its head allows, so the paper doll always matches.
#pragma once

// Brings body and legs into the head's set; wraps the two spare head numbers round
// (no_heads - 1 to head 1, no_heads to the last head before them).
void ApplyCostumeRules(int& head, int& body, int& legs);

// The legs number that no head but the last can wear is stepped over by Left and Right.
void SkipUnwornLegs(int head, int& legs, int step);
