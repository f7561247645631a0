// The cells of the head, body and legs strips: each a named pose of the skeleton, and
// where that pose's root sits inside its cell.
#pragma once

#include <string>
#include <vector>

#include "dolls/skeleton.h"
#include "state/frame_table.h"
#include "state/image_catalogue.h"

namespace dolls {

// Cell sizes and counts of the three strips, as the game reads them: the head strip holds
// the faces, then the same faces bloody.
constexpr int kHeadW = kHeadStrip.cellWidth, kHeadH = kHeadStrip.cellHeight, kHeadCells = kHeadStrip.cells;
constexpr int kHeadFaces = kHeadCells / 2;
constexpr int kBodyW = kBodyStrip.cellWidth, kBodyH = kBodyStrip.cellHeight, kBodyCells = kBodyStrip.cells;
constexpr int kLegsW = kLegsStrip.cellWidth, kLegsH = kLegsStrip.cellHeight, kLegsCells = kLegsStrip.cells;
using ::kNoLegs;   // the frame table's legs cell for a frame without legs
// Faces 0..2 (resting, talking, straining) have the heel's angry brows at 3..5.
constexpr int kHeelFaces = 3;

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
