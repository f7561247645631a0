#include "state/move_catalogue.h"

#include "state/lookup.h"

std::string movName[601];
int movNorm[201], movSpecial[101], movHead[31], movLegs[31];

namespace {

struct Name {
    int id;
    const char* name;
};

const Name kNames[] = {
    // standing moves
    {104, "Body Slam"}, {105, "Falling Body Slam"}, {106, "Shoulder Breaker"}, {107, "Vertical Suplex"},
    {108, "Snap Suplex"}, {109, "Brainbuster"}, {110, "Front Suplex"}, {111, "Overhead Belly-to-Belly Suplex"},
    {112, "DDT"}, {113, "Piledriver"}, {114, "Belly-to-Back Inverted Slam"}, {115, "Standing Powerbomb"},
    {116, "Sitting Powerbomb"}, {117, "Press Slam"}, {118, "Gorilla Press Slam"}, {119, "Back Breaker"},
    {120, "Belly-to-Belly Slam"}, {121, "Frankensteiner"}, {122, "German Suplex"}, {123, "Scoop Slam"},
    {124, "Body Press"}, {125, "Spear"}, {126, "Spinebuster"}, {127, "Squatting Powerbomb"},
    {128, "Northern Lights Suplex"}, {129, "Flapjack"}, {130, "Bulldog"}, {131, "Neckbreaker"},
    {132, "Swinging Neckbreaker"}, {133, "Powerjack"}, {134, "Dragon Screw"}, {135, "Leg Takedown"},
    {136, "Enziguri"}, {137, "Side Backbreaker"}, {138, "Sidewalk Slam"}, {139, "Gutwrench"},
    {140, "Super Shoulder Breaker"}, {141, "Canadian Backbreaker"}, {142, "Snapmare"},
    {143, "Step-through Neckbreaker"}, {144, "Falling Reverse DDT"}, {145, "Inverted Kestrova"},
    {146, "Tornado DDT"}, {147, "Reverse Suplex"}, {148, "Russian Legsweep"}, {149, "Back Body Drop"},
    // special and heavy moves
    {250, "Stunner"}, {251, "Sitting Front Suplex"}, {252, "Belly-to-Belly Brainbuster"}, {253, "Pull-driver"},
    {254, "Double Underhook Facebuster"}, {255, "Double Underhook DDT"}, {256, "Super Press Slam"},
    {257, "Burning Hammer"}, {258, "Kick-in DDT"}, {259, "Sambo Suplex"}, {260, "Quenlit Driver"},
    {261, "Tombstone"}, {262, "Olympic Slam"}, {263, "Tornado Drop"}, {264, "German Brainbuster"},
    {265, "Suplex Kestrova"}, {266, "Chokeslam"}, {267, "Kneeling Chokeslam"}, {268, "Human Whip"},
    {269, "Moonsault"}, {270, "Frog Splash"}, {271, "Thunder Fire Powerbomb"}, {272, "Facebuster"},
    {273, "Twisting Cutter"}, {274, "Sitout Side Kestrova"}, {275, "Inverted Stunner"},
    {276, "Reverse Russian Legsweep"}, {277, "Leg Drop"}, {278, "Jackknife Powerbomb"}, {279, "Low Blow"},
    {280, "Flatliner"}, {281, "Death Valley Bomb"}, {282, "Cutie Special"},
    // standing holds
    {300, "Choke Hold"}, {301, "Vicious Choke Hold"}, {302, "Headbutts"}, {303, "Vicious Sleeper Hold"},
    {304, "Sleeper Hold"}, {305, "Bear Hug"},
    // ground holds at the head
    {401, "Low Camel Clutch"}, {402, "Mighty Head Smash"}, {403, "Headlock"}, {404, "Vicious Headlock"},
    {405, "Vertical Arm Wrench"}, {406, "Vicious Choke Hold"}, {407, "Head Smash"},
    {408, "Kneeling Camel Clutch"}, {409, "Crossface"}, {410, "Choke Hold"}, {411, "Leg Scissors"},
    {412, "Lying Headlock"}, {413, "Dragon Sleeper"}, {414, "Horizontal Arm Wrench"}, {415, "Knee To Face"},
    {416, "Headbutt"}, {417, "Back Torture"}, {418, "Front Facelock"}, {419, "Shoulder Hold"},
    {420, "Inverted Facelock"},
    // ground holds at the legs
    {425, "Ankle Lock"}, {426, "Figure 4 Leglock"}, {427, "Vertical Leg Wrench"}, {428, "Boston Crab"},
    {429, "Elevated Boston Crab"}, {430, "Standing Boston Crab"}, {431, "Thigh Strain"}, {432, "Scorpion Lock"},
    {433, "Mexican Surfboard"}, {434, "Horizontal Leg Wrench"}, {435, "Knee Hold"}, {436, "Knee Smash"},
    {437, "Heel Smash"},
    // from a hold at the legs
    {500, "Slingshot"},
};

// A run of consecutive slots holding consecutive move ids.
struct Run {
    int firstSlot, lastSlot, firstId;
};

const Run kNormRuns[] = {
    {1, 10, 104},  {11, 11, 149}, {12, 20, 115}, {21, 26, 300}, {27, 45, 124}, {46, 46, 252},
    {47, 47, 253}, {48, 48, 264}, {49, 49, 266}, {50, 50, 267}, {51, 56, 143}, {57, 57, 251},
};

const Run kSpecialRuns[] = {
    {1, 1, 250},   {2, 2, 281},   {3, 21, 252},  {22, 22, 113}, {23, 23, 115}, {24, 24, 280},
    {25, 25, 129}, {26, 26, 127}, {27, 27, 126}, {28, 28, 125}, {29, 29, 121}, {30, 30, 116},
    {31, 31, 118}, {32, 32, 278}, {33, 33, 109}, {34, 34, 106}, {35, 35, 105}, {36, 41, 300},
    {42, 42, 133}, {43, 43, 275}, {44, 44, 277}, {45, 45, 140}, {46, 46, 141}, {47, 47, 279},
    {48, 48, 144}, {49, 49, 145}, {50, 53, 271}, {54, 54, 146}, {55, 55, 147}, {56, 56, 276},
    {57, 57, 114}, {58, 58, 282},
};

const Run kHeadRuns[] = {{1, 20, 401}};

const Run kLegsRuns[] = {{1, 8, 425}, {9, 9, 500}, {10, 14, 433}};

template <std::size_t N, std::size_t R>
void fill(int (&table)[N], const Run (&runs)[R]) {
    for (int& id : table) id = 0;
    for (const Run& r : runs)
        for (int s = r.firstSlot; s <= r.lastSlot; ++s) table[s] = r.firstId + (s - r.firstSlot);
}

}  // namespace

int NormMove(int slot) { return Lookup(movNorm, slot); }
int SpecialMove(int slot) { return Lookup(movSpecial, slot); }
int HeadMove(int slot) { return Lookup(movHead, slot); }
int LegsMove(int slot) { return Lookup(movLegs, slot); }

void FillMoveCatalogue() {
    for (std::string& n : movName) n.clear();
    for (const Name& n : kNames) movName[n.id] = n.name;
    fill(movNorm, kNormRuns);
    fill(movSpecial, kSpecialRuns);
    fill(movHead, kHeadRuns);
    fill(movLegs, kLegsRuns);
}
