/*
 * Checks the AttackViable table that FillAttackViability builds, indexed by animation number,
 * where each entry is 0, 1 or 2. Single entries and the ends of runs are sampled by number, then
 * every 1 and 2 across the table is counted.
 */
#include <gtest/gtest.h>

#include "state/attack_viability.h"

TEST(AttackViability, TargetKindByAnimation) {
    FillAttackViability();
    struct Case {
        int anim, value;
        const char* state;
    };
    const Case cases[] = {
        {0, 1, "standing"},         {1, 1, "walking"},              {10, 1, "punching"},
        {12, 1, "big attack"},      {16, 1, "weapon blow at a downed man"}, {18, 0, "chair big attack"},
        {20, 1, "selling a punch"}, {22, 2, "hurt while down"},     {23, 0, "unused"},
        {24, 1, "falling"},         {25, 2, "lying"},               {26, 0, "getting up"},
        {27, 0, "getting up"},      {40, 1, "pinning"},             {41, 0, "pinned"},
        {42, 0, "pinner rising"},   {43, 0, "kicking out"},         {44, 1, "referee kneeling"},
        {45, 1, "referee counting"}, {46, 0, "referee stopping"},   {47, 1, "decision"},
        {54, 1, "item handling"},   {55, 0, "using an item"},       {60, 1, "taunt"},
        {62, 1, "entrance"},        {70, 1, "grab attempt"},        {73, 1, "reaching down"},
        {75, 2, "held at the head"}, {76, 1, "holding at the legs"}, {77, 2, "held at the legs"},
        {78, 0, "unused"},          {81, 1, "letting go"},          {99, 0, "being moved"},
        {100, 0, "throw"},          {149, 0, "standing move"},      {250, 0, "special move"},
        {282, 0, "special move"},   {300, 1, "standing hold"},      {305, 1, "standing hold"},
        {325, 1, "end of hold run"}, {326, 0, "past the hold run"}, {330, 0, "ropes"},
        {396, 0, "tag corner"},     {400, 0, "the lift"},           {401, 1, "ground hold"},
        {437, 1, "ground hold"},    {450, 1, "end of ground run"},  {451, 0, "past it"},
        {500, 0, "slingshot"},      {600, 0, "last entry"},
    };
    // Each failure names the animation and the state it stands for.
    for (const Case& c : cases) EXPECT_EQ(AttackViable[c.anim], c.value) << c.anim << " " << c.state;
    int standing = 0, downed = 0;
    for (int v : AttackViable) {
        standing += v == 1;
        downed += v == 2;
    }
    // The 1s are summed run by run, 111 in all. The 26 covers 300 to 325 and the 50 covers 401 to
    // 450, the run ends sampled above.
    EXPECT_EQ(standing, 2 + 8 + 2 + 1 + 1 + 2 + 8 + 3 + 5 + 1 + 2 + 26 + 50);
    // Only four entries hold 2, and 22, 25, 75 and 77 are all sampled above, so no other entry may
    // be 2.
    EXPECT_EQ(downed, 4);
}
