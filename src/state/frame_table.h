// The frame-composition table: for every frame number 0..1100, which cell of the head,
// body and legs strips a figure shows, where each cell's centre lies from the figure's
// position point (facing +x, y down), the layer offset of each part, and whether the
// head talks. The values are art data that belong with the strips: the data folder's
// frames.txt holds them (format in docs/data-folder.md). A frame it does not list
// composes to cell 0 of each part, centred on the position point, not talking.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int kFrameEntries = 1101;   // frames 0..1100
constexpr int kNoLegs = 44;           // legs cell of a frame that draws no legs
// How far below the position point a standing figure's soles touch the floor: the frames
// are drawn to it, and the drawing finds the mat line at a figure's depth by it.
constexpr int kSolesBelowPoint = 60;

extern int fHeadF[kFrameEntries];     // 0..25; a talking frame's entry changes at run time
extern float fHeadX[kFrameEntries];
extern float fHeadY[kFrameEntries];
extern int fHeadZ[kFrameEntries];
extern int fTalk[kFrameEntries];      // 1: the head shows the figure's talking face
extern int fBodyF[kFrameEntries];
extern float fBodyX[kFrameEntries];
extern float fBodyY[kFrameEntries];
extern int fBodyZ[kFrameEntries];
extern int fLegsF[kFrameEntries];     // 0..34, or kNoLegs
extern float fLegsX[kFrameEntries];
extern float fLegsY[kFrameEntries];
extern int fLegsZ[kFrameEntries];

// What reading the frame data found.
struct FrameTableReport {
    bool opened = false;               // the file could be read
    int frames = 0;                    // lines stored
    std::vector<std::string> problems; // one per skipped line (also printed on stderr)
};

// Every frame back to all zeros.
void ClearFrameTable();
// Stores the frame lines of text into the table; a line with a wrong number of values,
// a value that is not a whole number, or a value outside its range is skipped with a
// message naming source and line. A frame listed twice keeps its last line.
FrameTableReport ApplyFrameText(std::string_view text, const std::string& source);
// Clears the table and reads a frames file into it.
FrameTableReport ReadFrameTable(const std::string& path);
// Start-up: the data folder's frames.txt.
void LoadFrameTable();
