// The paper dolls' contact sheets, for a developer to look at: every defined frame, its
// mirror, the grapple pairs, a sample of costumes, and every card and hold played out.
// Kept apart from the data generator, so the build's program for the data links neither
// the moves' playing nor the fight set-up.
#include <charconv>
#include <string>
#include <vector>

#include "dolls/dolls.h"
#include "shell/command_line.h"

namespace {

std::vector<std::string> g_folders;
std::vector<int> g_moves;

std::string takeOperand(const std::string& value) {
    if (g_folders.size() < 2) {
        g_folders.push_back(value);
        return {};
    }
    int move = 0;
    const char* end = value.data() + value.size();
    const auto read = std::from_chars(value.data(), end, move);
    if (read.ec != std::errc() || read.ptr != end || move < 0) return "is not a move number, as 136";
    g_moves.push_back(move);
    return {};
}

const CommandLine kLine{
    "kestrova_sheets",
    "Draws the paper dolls' contact sheets from DATA_FOLDER into SHEET_FOLDER: every frame\n"
    "composed with one costume (frames_*.png), the same mirrored (mirrored_*.png), the\n"
    "grapple moves' pairs at their offsets (pairs_*.png) and a sample of costumes\n"
    "(costumes.png); then every card, standing hold, ground hold and the slingshot played\n"
    "out both ways round, one sheet per move and facing (cards/), with\n"
    "cards/frame_users.txt naming the moves that show each frame. Given MOVE numbers, only\n"
    "their played-out sheets.\n",
    {},
    {},
    "DATA_FOLDER SHEET_FOLDER [MOVE]...",
    2,
    -1,
    takeOperand,
    false,
};

}  // namespace

int main(int argc, char** argv) {
    if (const auto exit = ReadCommandLine(kLine, argc, argv)) return *exit;
    return dolls::writeSheets(g_folders[0], g_folders[1], g_moves);
}
