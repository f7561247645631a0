// The paper dolls: the head, body and legs strips, their thumbnails, portraits and
// selection pictures, and the frame-composition table that joins the strips into poses.
#pragma once

#include <string>
#include <vector>

namespace dolls {

// Writes chars/ and frames.txt into the data folder (which ends with '/'). Returns false
// and prints why when anything cannot be written.
bool writeDolls(const std::string& dataFolder);

// The developer's contact sheets: every defined frame composed from the data folder's
// strips and frames.txt, the grapple moves' pairs at their script offsets, and every card
// and hold played out. Given moves, only those moves' played-out sheets.
int writeSheets(const std::string& dataFolder, const std::string& outFolder, const std::vector<int>& onlyMoves = {});

}  // namespace dolls
