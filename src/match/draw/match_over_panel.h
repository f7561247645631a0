// The result panel, drawn once the match is over: the heading, who won (or nobody), the
// winner's portrait and victory quote, the prompt to leave and a title match's or a
// story scene's line, laid out as result_panel_layout.h places them.
#pragma once

#include <string>

#include "match/draw/label_layout.h"

void MatchOverPanel();

// The panel's line saying who won, or that nobody did, or (a segment) that the player
// may leave.
std::string ResultLine();

// Where the panel's picture stands on the canvas while it shows (empty while the match
// runs): no label is drawn on it or under it.
LabelBox ResultPanelBox();
