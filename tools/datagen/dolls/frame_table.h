// The frame-composition table: for every defined frame, which head, body and legs cell to
// draw, where each cell's centre lies from the wrestler's position point (facing +x), on
// which layer, and whether the head talks. Written to the data folder as frames.txt.
#pragma once

#include <string>
#include <vector>

#include "dolls/frame_runs.h"
#include "dolls/skeleton.h"

namespace dolls {

struct FrameValues {
    int frame = 0;
    int headF = 0, headX = 0, headY = 0, headZ = 0, talk = 0;
    int bodyF = 0, bodyX = 0, bodyY = 0, bodyZ = 0;
    int legsF = 0, legsX = 0, legsY = 0, legsZ = 0;
};

// Every defined frame, in ascending order.
const std::vector<FrameValues>& frameTable();

std::string frameTableText();
bool writeFrameTable(const std::string& path);

}  // namespace dolls
