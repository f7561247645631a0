#include "match/draw/rules_panel.h"

#include <cmath>
#include <string>

#include "match/draw/camera.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/outline.h"
#include "state/match_settings.h"
#include "state/match_state.h"

namespace {

constexpr int kRow = 20;
// Over a match the heading stands at 140 and the lines from 170; the block's middle is
// the point the panel is centred on.
constexpr int kHeadingY = 140, kFirstLineY = 170, kMatchCentreY = 215;

// By match type; types past the table have no line.
const char* const kTypeLines[] = {
    "This match is aimless.",
    "The first wrestler To score a fall will win this match.",
    "The first wrestler To score 2 falls will win this match.",
    "The wrestler with the most falls at the End will win this match.",
    "The last surviving wrestler will win this match.",
    "The last wrestler To score a fall by the End will win this match.",
};

// What the referee acknowledges: a line for each switch that is on.
struct Acknowledged {
    const int* flag;
    const char* line;
};
const Acknowledged kAcknowledged[] = {
    {&pins, "Pins are acknowledged."},
    {&subs, "Submissions are acknowledged."},
    {&kos, "Knock-Outs are acknowledged."},
    {&injs, "Injuries are acknowledged."},
    {&bleeds, "Bruising is acknowledged."},
};

// By the rules setting.
const char* const kWhereLines[] = {
    "Falls count anywhere in the arena.",
    "Falls only count inside the ring.",
    "Falls count inside the ring & weapons are illegal.",
};

// By the title at stake (champLine 1..3), each in the colours of its belt.
struct TitleLine {
    const char* line;
    int r, g, b;
};
const TitleLine kTitleLines[] = {
    {"The winning wrestler will receive the World title!", 255, 130, 0},
    {"The winning wrestler will receive the Hardcore title!", 0, 120, 255},
    {"The winning wrestlers will receive the Tag Titles!", 255, 220, 0},
};

template <typename T, std::size_t N>
const T* entry(const T (&table)[N], int index) {
    return index >= 0 && index < int(N) ? &table[index] : nullptr;
}

void sentence(const std::string& line, int x, int y) { Outline(line, x, y, 1, 1, 0, 255, 255, 255); }

}  // namespace

void ShowRules() { ShowRulesAt(ViewCentreX(), kMatchCentreY); }

void ShowRulesAt(int x, int centreY) {
    const int top = centreY - kMatchCentreY;
    setfont(font2);
    Outline("Match Rules", x, top + kHeadingY, 1, 1, 0, 200, 0, 0);

    setfont(font1);
    int y = top + kFirstLineY;
    if (const auto* line = entry(kTypeLines, matchtype)) sentence(*line, x, y);
    for (const Acknowledged& a : kAcknowledged)
        if (*a.flag == 1) sentence(a.line, x, y += kRow);
    // The rows below keep their places whether or not they have anything to say.
    y += kRow;
    if (const auto* line = entry(kWhereLines, rules)) sentence(*line, x, y);
    y += kRow;
    if (timelim == 0) sentence("There is no time limit.", x, y);
    else if (timelim > 0) sentence("There is a time limit of " + std::to_string(timelim) + " minutes.", x, y);
    // A tag match says what sets it apart, on a row of its own.
    if (teams == kTagTeams) sentence("Only the legal men's falls count: tag in at your corner.", x, y += kRow);
    y += kRow;
    if (const auto* title = entry(kTitleLines, champLine - 1)) {
        color(title->r, title->g, title->b);
        text(x, y, title->line, 1, 1);
    }
    color(255, 255, 255);
}
