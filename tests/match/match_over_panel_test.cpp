// What the match screen writes over the arena: the clock, the counters and, once the
// match is over, the result panel with the winner's quote.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/head_up_display.h"
#include "match/match_over_panel.h"
#include "match/outline.h"
#include "match/victory_quotes.h"
#include "panel_texts.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/promos.h"
#include "state/slots.h"
#include "state/teams.h"

using namespace testing_support;

namespace {

struct Line {
    plat::Font* font;
    int y;
    std::string text;
    int r, g, b;
};

void drawLines(const std::vector<Line>& lines) {
    for (const Line& l : lines) {
        setfont(*l.font);
        Outline(l.text, 271, l.y, 0, 0, 0, l.r, l.g, l.b);
    }
}

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        CreateTeamArrays();
        cam = 271;
        paused = 0;
        matchstate = 1;
        matchtype = kTypeFirstFall;
        teams = 0;
        timelim = blasttim = gastim = 0;
        rMins = rSecs = 0;
        winner = leader = 0;
        champLine = 0;
        promo = 0;
        no_wrestlers = 2;
        pName[2] = "Ivo Brannigan";
    }
};

}  // namespace

TEST(VictoryQuotes, OnePerHeadWithEllipsesWhereTheTextTrailsOff) {
    EXPECT_STREQ(VictoryQuote(1), "I'm just bigger, better, and balder than you!");
    EXPECT_STREQ(VictoryQuote(8), "Never give up... maybe next time!");
    EXPECT_STREQ(VictoryQuote(64), "Well... what do we have here?");
    EXPECT_STREQ(VictoryQuote(66), "You can't beat me, so don't even try it!");
    EXPECT_EQ(VictoryQuote(67), nullptr) << "the last head has nothing to say";
    EXPECT_EQ(VictoryQuote(0), nullptr);
    for (int head = 1; head <= 66; ++head) {
        const std::string q = VictoryQuote(head);
        for (unsigned char ch : q) EXPECT_LT(ch, 0x80) << "head " << head << " draws in the game's font";
    }
}

TEST_F(Overlay, TheHeadUpDisplayShowsTheClockAndTheMatchCounters) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"before the bell: nothing", [] { matchstate = 0; }, {}},
        {"seconds below ten get a leading zero", [] { rMins = 2, rSecs = 5; }, {{&font1, 8, "2 : 05", 255, 255, 255}}},
        {"paused: no clock", [] { paused = 1, rMins = 2, rSecs = 15; }, {}},
        {"elimination of four", [] { matchtype = kTypeElimination, no_wrestlers = 4, guysleft = 3, rSecs = 30; },
         {{&font1, 8, "0 : 30", 255, 255, 255}, {&font1, 26, "3 Wrestlers Remaining", 255, 255, 0}}},
        {"team falls", [] { teams = 1, matchtype = kTypeTwoFalls, tmFallsFor[1] = 1, tmFallsFor[2] = 0, rSecs = 30; },
         {{&font1, 8, "0 : 30", 255, 255, 255}, {&font1, 26, "1 - 0", 255, 255, 0}}},
        {"the leader of a singles last-fall match", [] { matchtype = kTypeLastFall, leader = 2, rSecs = 30; },
         {{&font1, 8, "0 : 30", 255, 255, 255}, {&font1, 26, "Ivo Brannigan is leading", 255, 255, 0}}},
        {"ended by the time limit: a red clock", [] { matchstate = 2, matchtype = 0, timelim = 5, rMins = 5; },
         {{&font1, 8, "5 : 00", 255, 0, 0}, {&font3, 50, "SEGMENT OVER!", 255, 0, 0},
          {&font1, 220, "You are free to leave (Press RETURN/ESC).", 255, 255, 255}}},
    };
    HeadlessSession session(2 * 271, 410);   // the match view puts canvas x 271 on the window's centre
    loadGameFonts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set();
        const Frame drawn = frameOf(HeadUpDisplay);
        EXPECT_EQ(differences(drawn, frameOf([&] { drawLines(c.lines); })), 0);
    }
}

TEST_F(Overlay, TheResultPanelNamesTheWinnerOrNobody) {
    struct Case {
        const char* what;
        int type, teamsKind, winnerSlot;
        std::vector<Line> lines;
    };
    const std::string prompt = "Press RETURN/ESC to proceed.";
    const Case cases[] = {
        {"a singles winner", kTypeFirstFall, 0, 2,
         {{&font3, 50, "MATCH OVER!", 255, 0, 0}, {&font1, 70, "Ivo Brannigan won this contest!", 255, 255, 255},
          {&font1, 400, prompt, 255, 255, 255}}},
        {"a team winner", kTypeElimination, 1, 2,
         {{&font3, 50, "MATCH OVER!", 255, 0, 0}, {&font1, 70, "Ivo Brannigan's team won this contest!", 255, 255, 255},
          {&font1, 400, prompt, 255, 255, 255}}},
        {"nobody won", kTypeMostFalls, 0, 0,
         {{&font3, 50, "MATCH OVER!", 255, 0, 0}, {&font3, 220, "Nobody won this contest.", 255, 255, 255},
          {&font1, 400, prompt, 255, 255, 255}}},
    };
    HeadlessSession session(2 * 271, 410);   // the match view puts canvas x 271 on the window's centre
    loadGameFonts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        matchstate = 2;
        matchtype = c.type;
        teams = c.teamsKind;
        winner = c.winnerSlot;
        // The quote is drawn in black: on the cleared canvas only the lines show.
        const Frame drawn = frameOf(MatchOverPanel);
        EXPECT_EQ(differences(drawn, frameOf([&] { drawLines(c.lines); })), 0);
    }
}
