// The panel over the foot of a menu screen that tells the player something about the
// user folder: a crimson band with a headline, then a few centred lines.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontend/menu_kit.h"

// A line's text is the game's words (ASCII) or what the system gave (a path, its reason
// for a failure), and is shown as outside text (display.h): a folder's name in UTF-8
// shows its letters, one with a line break or bytes that are no UTF-8 shows them written
// out.
struct NoticeLine {
    std::string text;
    Shade shade;
};

// The logo's gold, for the path of a folder or a file.
constexpr Shade kNoticePathGold{235, 195, 95};

// How much of the screen shows through the panel: the title's crowd, or nothing of a
// help line that the panel covers.
enum class NoticeBacking { Crowd, Covering };

// Draws the panel, its foot where the title's notice has always stood, grown upwards by
// the number of lines; or, given a top, hanging down from there (a screen whose rows fill
// its foot).
void DrawNoticePanel(const std::string& headline, std::span<const NoticeLine> lines,
                     NoticeBacking backing = NoticeBacking::Crowd, std::optional<int> top = std::nullopt);

// A path too long for the panel keeps its start and its end, the middle given up to "...".
plat::ShownText FitNoticeWidth(const plat::ShownText& text);

// "A", "A and B", "A, B and C": where that runs past what a notice's line has room for, the
// first and how many more ("A and 2 more").
std::string Listed(const std::vector<std::string>& names);
