#include "anim/apron_positions.h"

#include "state/anim_numbers.h"
#include "state/slots.h"
#include "state/teams.h"

namespace {

// Stepping through the ropes: one leg over, then ducked between them.
constexpr int kLegOver = 24, kDucked = 26;
constexpr int kStand = kOwnStandFrame;
constexpr int K = kKeep;
// Facings in the paths: +x, -x, or left as it was.
constexpr pose::Face R = pose::Face::Same, L = pose::Face::Opp, KF = pose::Face::Keep;

// Every member's path keeps the same frames and ticks: out over 45 ticks in three
// stages, in over 55 in four, the first of which repeats the waiting pose.
const ApronPosition kPositions[] = {
    // Team 1, the front-left corner: 1 and 4 on the left side apron, 2 and 3 on the front.
    {1, 1, 361, -210, -190, 285, 305, cLeft, cRight, -273, 299, 299, 0, false, 10,
     {{1, {kLegOver, -200, K, 299, L}}, {16, {kDucked, -220, 299, K, KF}}, {31, {kLegOver, -260, K, K, R}}},
     {{0, {kLegOver, -273, 299, 299, R}}, {16, {kDucked, -260, K, K, KF}}, {31, {kLegOver, -220, K, K, L}},
      {46, {kStand, -200, K, K, R}}}},
    {1, 2, 365, -210, -190, 310, 325, cDown, cUp, -235, 324, 403, 0, false, 11,
     {{1, {kLegOver, K, 310, 310, KF}}, {16, {kDucked, -210, 315, K, KF}}, {31, {kLegOver, -220, 320, 403, R}}},
     {{0, {kLegOver, -235, 324, 403, R}}, {16, {kDucked, -220, 315, 310, KF}}, {31, {kLegOver, -210, 310, K, KF}},
      {46, {kStand, -200, K, K, KF}}}},
    {1, 3, 369, -190, -170, 310, 325, cDown, cUp, -196, 324, 403, 0, false, 12,
     {{1, {kLegOver, -196, 310, 310, KF}}, {16, {kDucked, K, 315, K, KF}}, {31, {kLegOver, K, 320, 403, R}}},
     {{0, {kLegOver, -196, 324, 403, R}}, {16, {kDucked, K, 315, 310, KF}}, {31, {kLegOver, K, 310, K, KF}},
      {46, {kStand, K, K, K, KF}}}},
    {1, 4, 373, -210, -190, 255, 280, cLeft, cRight, -268, 264, 264, 0, true, 13,
     {{1, {kLegOver, -200, K, K, L}}, {16, {kDucked, -220, 264, 264, KF}}, {31, {kLegOver, -255, K, K, R}}},
     {{0, {kLegOver, -268, 264, 264, R}}, {16, {kDucked, -255, K, K, KF}}, {31, {kLegOver, -220, K, K, L}},
      {46, {kStand, -200, K, K, R}}}},
    // Team 2, the back-right corner: 1 and 3 on the right side apron, 2 and 4 behind the
    // back ropes.
    {2, 1, 381, 190, 210, 170, 180, cRight, cLeft, 241, 168, 212, 1, true, 10,
     {{1, {kLegOver, 200, K, 170, R}}, {16, {kDucked, 215, 168, K, KF}}, {31, {kLegOver, 230, K, 212, L}}},
     {{0, {kLegOver, 241, 168, 212, L}}, {16, {kDucked, 230, K, K, KF}}, {31, {kLegOver, 215, K, 170, R}},
      {46, {kStand, 200, K, K, L}}}},
    {2, 2, 385, 180, 200, 160, 175, cUp, cDown, 191, 155, 166, 1, false, 11,
     {{1, {kLegOver, K, 170, 170, KF}}, {16, {kDucked, 191, 160, 166, KF}}, {31, {kLegOver, K, 155, K, L}}},
     {{0, {kLegOver, 191, 155, 166, KF}}, {16, {kDucked, K, 160, K, KF}}, {31, {kLegOver, K, 170, 170, KF}},
      {46, {kStand, K, K, K, L}}}},
    {2, 3, 389, 190, 210, 180, 195, cRight, cLeft, 248, 191, 215, 1, true, 12,
     {{1, {kLegOver, 200, K, 190, R}}, {16, {kDucked, 220, 190, K, KF}}, {31, {kLegOver, 240, K, 215, L}}},
     {{0, {kLegOver, 248, 191, 215, L}}, {16, {kDucked, 235, K, K, KF}}, {31, {kLegOver, 215, K, 191, R}},
      {46, {kStand, 200, K, K, L}}}},
    {2, 4, 393, 140, 180, 160, 175, cUp, cDown, 146, 155, 166, 1, false, 13,
     {{1, {kLegOver, K, 170, 170, KF}}, {16, {kDucked, 146, 160, 166, KF}}, {31, {kLegOver, K, 155, K, L}}},
     {{0, {kLegOver, 146, 155, 166, KF}}, {16, {kDucked, K, 160, K, KF}}, {31, {kLegOver, K, 170, 170, KF}},
      {46, {kStand, K, K, K, L}}}},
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
