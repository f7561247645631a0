#include "anim/apron_positions.h"

#include "state/anim_numbers.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

// Stepping through the ropes: one leg over, then ducked between them.
constexpr int kLegOver = 24, kDucked = 26;
constexpr int kStand = kOwnStandFrame;
constexpr float K = kKeep;

// Every member's path keeps the same frames and ticks: out over 45 ticks in three
// stages, in over 55 in four, the first of which repeats the waiting pose.
const ApronPosition kPositions[] = {
    // Team 1, the front-left corner: 1 and 4 on the left side apron, 2 and 3 on the front.
    {1, 1, 361, -210, -190, 285, 305, cLeft, cRight, -273, 299, 299, 0, false, 10,
     {{1, kLegOver, -200, K, 299, 1}, {16, kDucked, -220, 299, K, K}, {31, kLegOver, -260, K, K, 0}},
     {{0, kLegOver, -273, 299, 299, 0}, {16, kDucked, -260, K, K, K}, {31, kLegOver, -220, K, K, 1},
      {46, kStand, -200, K, K, 0}}},
    {1, 2, 365, -210, -190, 310, 325, cDown, cUp, -235, 324, 403, 0, false, 11,
     {{1, kLegOver, K, 310, 310, K}, {16, kDucked, -210, 315, K, K}, {31, kLegOver, -220, 320, 403, 0}},
     {{0, kLegOver, -235, 324, 403, 0}, {16, kDucked, -220, 315, 310, K}, {31, kLegOver, -210, 310, K, K},
      {46, kStand, -200, K, K, K}}},
    {1, 3, 369, -190, -170, 310, 325, cDown, cUp, -196, 324, 403, 0, false, 12,
     {{1, kLegOver, -196, 310, 310, K}, {16, kDucked, K, 315, K, K}, {31, kLegOver, K, 320, 403, 0}},
     {{0, kLegOver, -196, 324, 403, 0}, {16, kDucked, K, 315, 310, K}, {31, kLegOver, K, 310, K, K},
      {46, kStand, K, K, K, K}}},
    {1, 4, 373, -210, -190, 255, 280, cLeft, cRight, -268, 264, 264, 0, true, 13,
     {{1, kLegOver, -200, K, K, 1}, {16, kDucked, -220, 264, 264, K}, {31, kLegOver, -255, K, K, 0}},
     {{0, kLegOver, -268, 264, 264, 0}, {16, kDucked, -255, K, K, K}, {31, kLegOver, -220, K, K, 1},
      {46, kStand, -200, K, K, 0}}},
    // Team 2, the back-right corner: 1 and 3 on the right side apron, 2 and 4 behind the
    // back ropes.
    {2, 1, 381, 190, 210, 170, 180, cRight, cLeft, 241, 168, 212, 1, true, 10,
     {{1, kLegOver, 200, K, 170, 0}, {16, kDucked, 215, 168, K, K}, {31, kLegOver, 230, K, 212, 1}},
     {{0, kLegOver, 241, 168, 212, 1}, {16, kDucked, 230, K, K, K}, {31, kLegOver, 215, K, 170, 0},
      {46, kStand, 200, K, K, 1}}},
    {2, 2, 385, 180, 200, 160, 175, cUp, cDown, 191, 155, 166, 1, false, 11,
     {{1, kLegOver, K, 170, 170, K}, {16, kDucked, 191, 160, 166, K}, {31, kLegOver, K, 155, K, 1}},
     {{0, kLegOver, 191, 155, 166, K}, {16, kDucked, K, 160, K, K}, {31, kLegOver, K, 170, 170, K},
      {46, kStand, K, K, K, 1}}},
    {2, 3, 389, 190, 210, 180, 195, cRight, cLeft, 248, 191, 215, 1, true, 12,
     {{1, kLegOver, 200, K, 190, 0}, {16, kDucked, 220, 190, K, K}, {31, kLegOver, 240, K, 215, 1}},
     {{0, kLegOver, 248, 191, 215, 1}, {16, kDucked, 235, K, K, K}, {31, kLegOver, 215, K, 191, 0},
      {46, kStand, 200, K, K, 1}}},
    {2, 4, 393, 140, 180, 160, 175, cUp, cDown, 146, 155, 166, 1, false, 13,
     {{1, kLegOver, K, 170, 170, K}, {16, kDucked, 146, 160, 166, K}, {31, kLegOver, K, 155, K, 1}},
     {{0, kLegOver, 146, 155, 166, K}, {16, kDucked, K, 160, K, K}, {31, kLegOver, K, 170, 170, K},
      {46, kStand, K, K, K, 1}}},
};

int* const kHolders[] = {nullptr, tmPos1, tmPos2, tmPos3, tmPos4};

}  // namespace

std::span<const ApronPosition> ApronPositions() { return kPositions; }

int& ApronHolder(const ApronPosition& p) { return kHolders[p.position][p.team]; }

const ApronPosition* ApronPositionOf(int anim) {
    for (const ApronPosition& p : kPositions)
        if (anim >= p.firstAnim && anim <= p.firstAnim + kApronClimbIn) return &p;
    return nullptr;
}
