// The rules panel: its sentences for each setting, on their rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/draw/rules_panel.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/outline.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "panel_texts.h"

using namespace testing_support;

namespace {

struct Line {
    int y;
    std::string text;
};

struct Case {
    const char* what;
    int matchtype, pins, subs, kos, injs, bleeds, rules, timelim, champLine;
    std::vector<Line> lines;   // white sentences under the heading
    std::string title;         // the title line, in its belt's colour, on the row after the last
    int r = 0, g = 0, b = 0;
    int teams = 0;
};

// The panel as it should look: the heading, the sentences, and the title line.
void expected(const Case& c) {
    const int x = int(cam);
    setfont(font2);
    Outline("Match Rules", x, 140, 1, 1, 0, 200, 0, 0);
    setfont(font1);
    for (const Line& l : c.lines) Outline(l.text, x, l.y, 1, 1, 0, 255, 255, 255);
    if (!c.title.empty()) {
        color(c.r, c.g, c.b);
        text(x, c.lines.back().y + 20, c.title, 1, 1);
    }
    color(255, 255, 255);
}

}  // namespace

TEST(RulesPanel, SentencesForTheSettings) {
    const Case cases[] = {
        {"pins and submissions",
         1, 1, 1, 0, 0, 0, 0, 0, 0,
         {{170, "The first wrestler To score a fall will win this match."},
          {190, "Pins are acknowledged."},
          {210, "Submissions are acknowledged."},
          {230, "Falls count anywhere in the arena."},
          {250, "There is no time limit."}},
         ""},
        {"every check, a time limit and a title",
         3, 1, 1, 1, 1, 1, 1, 15, 1,
         {{170, "The wrestler with the most falls at the End will win this match."},
          {190, "Pins are acknowledged."},
          {210, "Submissions are acknowledged."},
          {230, "Knock-Outs are acknowledged."},
          {250, "Injuries are acknowledged."},
          {270, "Bruising is acknowledged."},
          {290, "Falls only count inside the ring."},
          {310, "There is a time limit of 15 minutes."}},
         "The winning wrestler will receive the World title!", 255, 130, 0},
        {"nothing acknowledged",
         0, 0, 0, 0, 0, 0, 2, 0, 2,
         {{170, "This match is aimless."},
          {190, "Falls count inside the ring & weapons are illegal."},
          {210, "There is no time limit."}},
         "The winning wrestler will receive the Hardcore title!", 0, 120, 255},
        // A switch counts only when exactly 1; an unknown type or rule keeps its row empty.
        {"unknown values",
         7, 2, 0, 1, 0, 0, 5, 3, 3,
         {{190, "Knock-Outs are acknowledged."}, {230, "There is a time limit of 3 minutes."}},
         "The winning wrestlers will receive the Tag Titles!", 255, 220, 0},
        {"the other match types",
         2, 0, 0, 0, 0, 1, 0, 0, 0,
         {{170, "The first wrestler To score 2 falls will win this match."},
          {190, "Bruising is acknowledged."},
          {210, "Falls count anywhere in the arena."},
          {230, "There is no time limit."}},
         ""},
        {"elimination", 4, 0, 0, 0, 0, 0, 0, 0, 0,
         {{170, "The last surviving wrestler will win this match."},
          {190, "Falls count anywhere in the arena."},
          {210, "There is no time limit."}},
         ""},
        {"last fall", 5, 0, 0, 0, 0, 0, 0, 0, 0,
         {{170, "The last wrestler To score a fall by the End will win this match."},
          {190, "Falls count anywhere in the arena."},
          {210, "There is no time limit."}},
         ""},
        {"a tag match for the tag titles", 1, 1, 0, 0, 0, 0, 1, 30, 3,
         {{170, "The first wrestler To score a fall will win this match."},
          {190, "Pins are acknowledged."},
          {210, "Falls only count inside the ring."},
          {230, "There is a time limit of 30 minutes."},
          {250, "Only the legal men's falls count: tag in at your corner."}},
         "The winning wrestlers will receive the Tag Titles!", 255, 220, 0, kTagTeams},
    };
    HeadlessSession session(650, 410);
    loadGameFonts();
    cam = 271;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        matchtype = c.matchtype;
        pins = c.pins, subs = c.subs, kos = c.kos, injs = c.injs, bleeds = c.bleeds;
        rules = c.rules;
        timelim = c.timelim;
        champLine = c.champLine;
        teams = c.teams;
        setfont(font3);
        color(9, 9, 9);
        const Frame drawn = frameOf(ShowRules);
        // It leaves the small font current and the pen white.
        EXPECT_EQ(plat::currentFont(), font1);
        EXPECT_EQ(colorred() + colorgreen() + colorblue(), 3 * 255);
        EXPECT_GT(differences(drawn, frameOf([] {})), 1000);
        EXPECT_EQ(differences(drawn, frameOf([&] { expected(c); })), 0);
    }
    teams = 0;
}

// The versus screen shows the panel before the match has a camera: it must stand in the
// middle of the menus' canvas, wherever the last match left cam.
TEST(RulesPanel, TheVersusScreenCentresItOnTheMenuCanvasNotOnAStaleCamera) {
    HeadlessSession session(960, 640);
    loadGameFonts();
    matchtype = 1;
    pins = 1;
    subs = kos = injs = bleeds = 0;
    rules = 0;
    timelim = 0;
    champLine = kNoTitle;
    cam = 900;   // left over from a match
    plat::cls();
    ShowRulesAt(480, 320);
    const Frame f = finishedFrame();
    int left = f.width, right = -1, top = f.height, bottom = -1;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const Rgb p = f.at(x, y);
            if (p.r + p.g + p.b < 60) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << "the panel was drawn";
    EXPECT_NEAR((left + right) / 2, 480, 6);
    EXPECT_NEAR((top + bottom) / 2, 320, 40);
    // And over a match it stands where it always has, on the ring centre.
    cam = 271;
    EXPECT_EQ(differences(frameOf(ShowRules), frameOf([] { ShowRulesAt(271, 215); })), 0);
}
