// What the match screen writes over the arena: the clock, the counters and, once the
// match is over, the result panel with the winner's quote.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/draw/head_up_display.h"
#include "match/draw/match_over_panel.h"
#include "match/draw/outline.h"
#include "match/draw/victory_quotes.h"
#include "platform/display.h"
#include "platform/files.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/image_catalogue.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/promos.h"
#include "state/slots.h"
#include "state/teams.h"
#include "support/headless_session.h"
#include "support/test_support.h"
#include "panel_texts.h"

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

// The panel picture as the data folder has it: a winner's panel shows the gold portrait
// frame under his portrait, a match nobody won shows none, only its line; the title
// banner shows the big belt at its own size beside "Championship Match!".
TEST_F(Overlay, TheResultPanelShowsADrawAsADrawAndTheBannerTheWholeBelt) {
    HeadlessSession session(2 * 271, 410);
    plat::setAutoMidHandle(true);
    loadGameFonts();
    gWin = plat::loadStrip(dataFolder() + "gfx/winner.png", 500, 280, 0, 2);
    gBigBelt1 = plat::loadImage(dataFolder() + "gfx/bigbelt01.png");
    ASSERT_NE(gWin, 0);
    ASSERT_NE(gBigBelt1, 0);
    const std::string shots = binFolder() + "../test-shots/";
    plat::makeFolders(shots);
    // Gold of the portrait frame, in its band around the portrait (canvas 214..328, 113..227).
    auto goldFrame = [](const Frame& f) {
        int n = 0;
        for (int y = 113; y < 227; ++y)
            for (int x = 214; x < 328; ++x) {
                const Rgb c = f.at(x, y);
                n += c.r > 170 && c.g > 120 && c.b < 90;
            }
        return n;
    };
    struct Case {
        const char* what;
        int winnerSlot;
        bool frameShows;
    };
    for (const Case& c : {Case{"winner", 2, true}, Case{"draw", 0, false}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        matchstate = 2;
        matchtype = kTypeMostFalls;
        winner = c.winnerSlot;
        const Frame drawn = frameOf(MatchOverPanel);
        plat::saveScreenshot(shots + "result-panel-" + c.what + ".png");
        if (c.frameShows) EXPECT_GT(goldFrame(drawn), 500);
        else EXPECT_EQ(goldFrame(drawn), 0) << "no empty portrait frame under a winner's ribbon";
    }
    SetUp();
    matchstate = 0;
    champLine = 1;
    const Frame banner = frameOf(HeadUpDisplay);
    plat::saveScreenshot(shots + "title-banner.png");
    // The belt spans 210 across its centre at (158, 296): its left end shows well clear of
    // the text, where a badge 48 wide left the background.
    EXPECT_FALSE(near(banner.at(70, 296), Rgb{20, 30, 60}, 20)) << "the belt's left end";
    plat::freeImage(gWin);
    plat::freeImage(gBigBelt1);
    gWin = gBigBelt1 = 0;
}
