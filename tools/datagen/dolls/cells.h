// The cells of the head, body and legs strips: each a named pose of the skeleton, and
// where that pose's root sits inside its cell.
#pragma once

#include <string>
#include <vector>

#include "dolls/skeleton.h"

namespace dolls {

// Cell sizes and counts of the three strips.
constexpr int kHeadW = 30, kHeadH = 30, kHeadCells = 52, kHeadFaces = 26;
constexpr int kBodyW = 105, kBodyH = 65, kBodyCells = 98;
constexpr int kLegsW = 130, kLegsH = 70, kLegsCells = 35;
constexpr int kNoLegs = 44;   // the frame table's legs cell for a frame without legs

struct BodyCell {
    std::string name;
    BodyPose pose;
};
struct LegsCell {
    std::string name;
    LegsPose pose;
};
struct HeadCell {
    std::string name;
    HeadPose pose;
};

const std::vector<BodyCell>& bodyCells();
const std::vector<LegsCell>& legsCells();
const std::vector<HeadCell>& headCells();   // the 26 faces; 26..51 are the same, bloody

// Index of a named cell; throws std::out_of_range for an unknown name, so a typo in a
// table fails the generator instead of drawing the wrong pose.
int bodyIndex(const std::string& name);
int legsIndex(const std::string& name);
int headIndex(const std::string& name);

// Where a cell's root (waist or neck) lies, in whole pixels from the cell's centre. The
// painters draw the root exactly there, so composed offsets stay whole numbers.
struct Anchor {
    int x = 0, y = 0;
};
Anchor bodyAnchor(int cell);
Anchor legsAnchor(int cell);
Anchor headAnchor(int cell);

// Cells whose drawing is wider or taller than the cell, one line each (kind, name, the
// drawing's size and the cell's): they would lose their edges. Empty when all fit.
std::vector<std::string> overflowingCells();

// Heads: the face cells a frame may name by expression, and the pick of the nearest
// drawn direction among them.
int nearestHead(double drawnDir, bool flip, Face face);

}  // namespace dolls
