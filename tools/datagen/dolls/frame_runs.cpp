/*
 * Expands a fixed list of runs into the ascending list of defined frame numbers. The list is built
 * once, on the first call, and shared by reference after that.
 */
#include "dolls/frame_runs.h"

#include <utility>

namespace dolls {
namespace {

// Each pair is a first and last frame, both included. The runs rise and never overlap, so the
// expanded list comes out sorted without repeats: {248, 248} adds just 248.
const std::vector<std::pair<int, int>> kRuns = {
    {1, 5}, {10, 13}, {15, 18}, {20, 27}, {30, 43}, {45, 94}, {99, 104}, {120, 125}, {140, 177}, {200, 203},
    {220, 233}, {240, 246}, {248, 248}, {250, 272}, {280, 283}, {290, 296}, {300, 318}, {349, 351}, {360, 360},
    {370, 373}, {375, 378}, {400, 405}, {410, 413}, {420, 420}, {450, 451}, {460, 466}, {470, 486}, {490, 508},
    {520, 538}, {540, 546}, {550, 563}, {570, 575}, {580, 585}, {590, 603}, {610, 615}, {620, 625}, {630, 643},
    {650, 655}, {660, 665}, {670, 678}, {680, 688}, {690, 698}, {700, 703}, {710, 713}, {720, 922}, {950, 957},
    {960, 989}, {1000, 1001},
};

}  // namespace

const std::vector<int>& definedFrames() {
    static const std::vector<int> frames = [] {
        std::vector<int> f;
        for (auto [a, b] : kRuns) {
            for (int i = a; i <= b; ++i) f.push_back(i);
        }
        return f;
    }();
    return frames;
}

}  // namespace dolls
