// What the match screen writes over the arena: the clock, the counters and, once the
// match is over, the result panel with the winner's quote.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/draw/arena_drawing.h"
#include "match/draw/head_up_display.h"
#include "match/draw/label_layout.h"
#include "match/draw/match_over_panel.h"
#include "match/draw/plate.h"
#include "match/draw/slot_tags.h"
#include "match/draw/victory_quotes.h"
#include "platform/display.h"
#include "platform/files.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/outline.h"
#include "state/image_catalogue.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/promos.h"
#include "state/result_panel_layout.h"
#include "state/roster.h"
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
    bool outlined = true;   // else plain, as the quote is written
};

void drawLines(const std::vector<Line>& lines) {
    for (const Line& l : lines) {
        setfont(*l.font);
        if (l.outlined) {
            Outline(l.text, 271, l.y, 0, 0, 0, l.r, l.g, l.b);
        } else {
            color(l.r, l.g, l.b);
            text(271, l.y, l.text, 1, 1);
        }
    }
}

// The prompt to leave on its dark plate, as a player sees it.
void drawPrompt() {
    const std::string prompt = "Press RETURN/ESC to proceed.";
    setfont(font1);
    const int w = plat::textWidth(prompt) + 2 * result_panel::kPromptMarginX;
    const int h = plat::textHeight(prompt) + 2 * result_panel::kPromptMarginY;
    plat::setAlpha(0.7f);
    color(0, 0, 0);
    Rect(textalign(271, w, 1), textalign(result_panel::kPromptY, h, 1), w, h, 1);
    plat::setAlpha(1.0f);
    Outline(prompt, 271, result_panel::kPromptY, 0, 0, 0, 255, 255, 255);
}

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        CreateTeamArrays();
        optFullscreen = 0;
        NormalView();
        paused = 0;
        matchstate = 1;
        matchtype = kTypeFirstFall;
        teams = 0;
        timelim = blasttim = gastim = 0;
        rMins = rSecs = 0;
        winner = leader = 0;
        champLine = kNoTitle;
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
         {{&font1, 8, "5 : 00", 255, 0, 0}, {&font3, result_panel::kHeadingY, "SEGMENT OVER!", 255, 0, 0},
          {&font1, result_panel::kNobodyY, "You are free to leave (Press RETURN/ESC).", 255, 255, 255}}},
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

// The lines of a running match never stand on each other: a warning shown with a
// counter goes under it.
TEST_F(Overlay, TheRunningMatchsLinesStandApart) {
    struct Case {
        const char* what;
        std::function<void()> set;
        size_t lines;
    };
    const Case cases[] = {
        {"the clock alone", [] { rMins = 3; }, 1},
        {"paused: nothing", [] { paused = 1; }, 0},
        {"the count of those left and the last minute's warning",
         [] { matchtype = kTypeElimination, no_wrestlers = 4, guysleft = 3, timelim = 10, rMins = 9, rSecs = 4; }, 3},
        {"a leader, the gas and the blast all in one minute",
         [] { matchtype = kTypeLastFall, leader = 2, gastim = blasttim = 4, rMins = 3, rSecs = 1; }, 4},
    };
    HeadlessSession session(2 * 271, 410);
    loadGameFonts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set();
        const std::vector<LabelBox> boxes = HeadUpDisplayBoxes();
        ASSERT_EQ(boxes.size(), c.lines);
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                // Two warnings of one minute share their row, as they always did.
                if (boxes[a].top == boxes[b].top && a > 0) continue;
                // The outlines' edge pixels may touch.
                EXPECT_FALSE(boxes[a].grown(0, -1).overlaps(boxes[b].grown(0, -1))) << "lines " << a << " and " << b;
            }
    }
}

TEST_F(Overlay, TheResultPanelNamesTheWinnerOrNobody) {
    using namespace result_panel;
    struct Case {
        const char* what;
        int type, teamsKind, winnerSlot;
        std::vector<Line> lines;
        bool prompt;
    };
    const std::string quote = VictoryQuote(1);
    const Case cases[] = {
        {"a singles winner", kTypeFirstFall, 0, 2,
         {{&font3, kHeadingY, "MATCH OVER!", 255, 0, 0},
          {&font1, kResultY, "Ivo Brannigan won this contest!", 255, 255, 255},
          {&font1, kQuoteY, quote, 0, 0, 0, false}},
         true},
        {"a team winner", kTypeElimination, 1, 2,
         {{&font3, kHeadingY, "MATCH OVER!", 255, 0, 0},
          {&font1, kResultY, "Ivo Brannigan's team won this contest!", 255, 255, 255},
          {&font1, kQuoteY, quote, 0, 0, 0, false}},
         true},
        {"nobody won", kTypeMostFalls, 0, 0,
         {{&font3, kHeadingY, "MATCH OVER!", 255, 0, 0}, {&font3, kNobodyY, "Nobody won this contest.", 255, 255, 255}},
         true},
        {"a segment", 0, 0, 0,
         {{&font3, kHeadingY, "SEGMENT OVER!", 255, 0, 0},
          {&font1, kNobodyY, "You are free to leave (Press RETURN/ESC).", 255, 255, 255}},
         false},
    };
    HeadlessSession session(2 * 271, 410);   // the match view puts canvas x 271 on the window's centre
    loadGameFonts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        pChar[2] = 0;
        const int head = charHead1[0];
        charHead1[0] = 1;
        matchstate = 2;
        matchtype = c.type;
        teams = c.teamsKind;
        winner = c.winnerSlot;
        const Frame drawn = frameOf(MatchOverPanel);
        EXPECT_EQ(differences(drawn, frameOf([&] {
                      drawLines(c.lines);
                      if (c.prompt) drawPrompt();
                  })),
                  0);
        // A match that ends while someone is in special mode shows the same panel: it is
        // laid out for the normal view, which it puts back first.
        EXPECT_EQ(differences(drawn, frameOf([] {
                      SpecialView();
                      MatchOverPanel();
                  })),
                  0);
        NormalView();
        charHead1[0] = head;
    }
}

// Everything on the panel fits: each text in the room kept for it, the parts one under
// the other without touching, all within the view under the clock, and every text the
// game writes over the arena either on the plate, which hides the crowd and its fans'
// signs, or below the signs.
TEST_F(Overlay, TheResultPanelsPartsFitTogetherClearOfTheCrowdsSigns) {
    using namespace result_panel;
    HeadlessSession session(2 * 271, 410);
    loadGameFonts();
    struct Part {
        std::string what;
        LabelBox box;
        int room;   // the widest it may be
        bool onThePlate;
    };
    auto textPart = [](const std::string& what, plat::Font font, const std::string& t, int y, int room, bool plate) {
        setfont(font);
        const int w = plat::textWidth(t), h = plat::textHeight(t);
        return Part{what, {271 - w / 2 - 1, y - h / 2 - 1, 271 - w / 2 + w + 1, y - h / 2 + h + 1}, room, plate};
    };
    // The widest name a wrestler shows, on a team.
    pName[2] = std::string(kTagNameLength, 'W');
    winner = 2;
    matchtype = kTypeFirstFall;
    teams = 1;
    std::string widestQuote;
    for (int head = 1; head <= 66; ++head) {
        setfont(font1);
        if (plat::textWidth(VictoryQuote(head)) > plat::textWidth(widestQuote)) widestQuote = VictoryQuote(head);
    }
    const int plateTop = kTop + kPlateTop, plateBottom = plateTop + kPlateHeight;
    // A title line in the banners' font, or the largest smaller one it fits in.
    auto bannerPart = [&](const std::string& t) {
        Part p = textPart("a title line", font2, t, kBannerY, kBannerRoom, false);
        for (plat::Font f : {font3, font1})
            if (p.box.right - p.box.left > kBannerRoom)
                p = textPart("a title line", f, t, kBannerY, kBannerRoom, false);
        return p;
    };
    const std::vector<Part> winners = {
        textPart("the heading", font3, "SEGMENT OVER!", kHeadingY, kTextRoom, true),
        textPart("the widest result line", font1, ResultLine(), kResultY, kTextRoom, true),
        {"the portrait's frame", {271 - kPortraitFrame / 2, kPortraitY - kPortraitFrame / 2, 271 + kPortraitFrame / 2,
                                  kPortraitY + kPortraitFrame / 2}, kTextRoom, true},
        textPart("the widest quote", font1, widestQuote, kQuoteY, kQuoteRoom, false),
        textPart("the prompt", font1, "Press RETURN/ESC to proceed.", kPromptY, kTextRoom, false),
        bannerPart(std::string(kTagNameLength, 'W') + " is the KESTROVA Champion!"),
    };
    winner = 0;
    const std::vector<Part> nobodys = {
        textPart("the heading", font3, "MATCH OVER!", kHeadingY, kTextRoom, true),
        textPart("nobody's line", font3, "Nobody won this contest.", kNobodyY, kTextRoom, true),
        textPart("a segment's line", font1, "You are free to leave (Press RETURN/ESC).", kNobodyY, kTextRoom, true),
    };
    // The fans hold their signs up over the back crowd, at most this far down the view.
    constexpr int kSignsFoot = 140;
    // The clock's row, at the top of the view.
    setfont(font1);
    const int clockFoot = 8 + plat::textHeight("0 : 00") / 2 + 1;
    for (const std::vector<Part>* panel : {&winners, &nobodys}) {
        for (size_t n = 0; n < panel->size(); ++n) {
            const Part& p = (*panel)[n];
            SCOPED_TRACE(p.what);
            EXPECT_LE(p.box.right - p.box.left, p.room) << "too wide for its room";
            EXPECT_GT(p.box.top, clockFoot) << "on the clock";
            EXPECT_LE(p.box.bottom, 410) << "below the view";
            if (p.onThePlate) {
                EXPECT_GE(p.box.top, plateTop);
                EXPECT_LE(p.box.bottom, plateBottom);
            } else {
                EXPECT_GT(p.box.top, kSignsFoot) << "on the crowd's signs";
            }
            if (panel == &winners && n + 1 < panel->size()) {
                EXPECT_LE(p.box.bottom, (*panel)[n + 1].box.top) << "runs into " << (*panel)[n + 1].what;
            }
        }
    }
    // The belt of a title match stands on the plate beside the portrait.
    const float beltW = 210 * kBeltScale, beltH = 66 * kBeltScale;
    EXPECT_GE(271 + kBeltX - beltW / 2, 271 - kPlateWidth / 2 + 4);
    EXPECT_LE(271 + kBeltX + beltW / 2, 271 - kPortraitFrame / 2 - 20) << "on the laurels";
    EXPECT_GE(kBeltY - beltH / 2, kResultY + 10);
}

// The panel picture as the data folder has it: a winner's panel shows the gold portrait
// frame under his portrait, a match nobody won shows none, only its line; the title
// banner shows the big belt at its own size beside "Championship Match!".
TEST_F(Overlay, TheResultPanelShowsADrawAsADrawAndTheBannerTheWholeBelt) {
    HeadlessSession session(2 * 271, 410);
    plat::setAutoMidHandle(true);
    loadGameFonts();
    gWin = plat::loadStrip(dataFolder() + "gfx/winner.png", result_panel::kWidth, result_panel::kHeight, 0, result_panel::kCells);
    gBigBelt1 = plat::loadImage(dataFolder() + "gfx/bigbelt01.png");
    ASSERT_NE(gWin, 0);
    ASSERT_NE(gBigBelt1, 0);
    const std::string shots = binFolder() + "../test-shots/";
    plat::makeFolders(shots);
    // Gold of the portrait frame, in its band around the portrait.
    auto goldFrame = [](const Frame& f) {
        int n = 0;
        constexpr int top = result_panel::kPortraitY - result_panel::kPortraitFrame / 2;
        for (int y = top; y < top + result_panel::kPortraitFrame; ++y)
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
    champLine = kChampWorld;
    const Frame banner = frameOf(HeadUpDisplay);
    plat::saveScreenshot(shots + "title-banner.png");
    // The belt spans 210 across its centre at (158, 296): its left end shows well clear of
    // the text, where a badge 48 wide left the background.
    EXPECT_FALSE(near(banner.at(70, 296), Rgb{20, 30, 60}, 20)) << "the belt's left end";
    plat::freeImage(gWin);
    plat::freeImage(gBigBelt1);
    gWin = gBigBelt1 = 0;
}

// The quote's bubble comes with the quote: a winner whose head has a quote has it in its
// bubble, one whose head has none (67) gets no empty bubble.
TEST_F(Overlay, TheQuotesBubbleComesWithTheQuote) {
    using namespace result_panel;
    HeadlessSession session(2 * 271, 410);
    plat::setAutoMidHandle(true);
    loadGameFonts();
    gWin = plat::loadStrip(dataFolder() + "gfx/winner.png", kWidth, kHeight, 0, kCells);
    ASSERT_NE(gWin, 0);
    const std::string shots = binFolder() + "../test-shots/";
    plat::makeFolders(shots);
    // The bubble's light fill, within it clear of its rim.
    auto bubble = [](const Frame& f) {
        int n = 0;
        for (int y = kQuoteY - kBubbleHeight / 2 + 4; y < kQuoteY + kBubbleHeight / 2 - 4; ++y)
            for (int x = 271 - kBubbleWidth / 2 + 8; x < 271 + kBubbleWidth / 2 - 8; ++x) {
                const Rgb c = f.at(x, y);
                n += c.r > 215 && c.g > 210 && c.b > 190;
            }
        return n;
    };
    struct Case {
        int head;
        bool quote;
    };
    for (const Case& c : {Case{1, true}, Case{29, true}, Case{66, true}, Case{67, false}}) {
        SCOPED_TRACE("head " + std::to_string(c.head));
        SetUp();
        pChar[2] = 0;
        const int head = charHead1[0];
        charHead1[0] = c.head;
        matchstate = 2;
        winner = 2;
        const Frame drawn = frameOf(MatchOverPanel);
        plat::saveScreenshot(shots + "result-panel-head" + std::to_string(c.head) + ".png");
        EXPECT_EQ(VictoryQuote(c.head) != nullptr, c.quote);
        if (c.quote) EXPECT_GT(bubble(drawn), 8000) << "no bubble for the quote";
        else EXPECT_EQ(bubble(drawn), 0) << "an empty bubble";
        charHead1[0] = head;
    }
    plat::freeImage(gWin);
    gWin = 0;
}

// Looking down the arena brings the crowd and its fans' signs up behind the clock and
// the counters: they stand on dark plates then, and not at rest over the dark hall.
TEST_F(Overlay, TheRunningLinesStandOnPlatesOnceTheCameraLooksDown) {
    HeadlessSession session(2 * 271, 410);
    loadGameFonts();
    matchtype = kTypeElimination;
    no_wrestlers = guysleft = 6;
    rSecs = 30;
    setfont(font1);
    const LabelBox counter = PlateBox("6 Wrestlers Remaining", 271, 26, {4, 0});
    // A column of the plate's margin, left of the words.
    const int x = counter.left + 2, y = 26;
    const Rgb background{20, 30, 60};
    for (float row : {0.0f, -20.0f, -60.0f}) {
        SCOPED_TRACE("camera at row " + std::to_string(int(row)));
        camY = row;
        const Frame f = frameOf(HeadUpDisplay);
        const Rgb c = f.at(x, y);
        if (row == 0.0f) EXPECT_TRUE(near(c, background, 2)) << "a plate at rest";
        else EXPECT_LT(c.b, background.b - 10) << "no plate under the counter";
    }
    camY = 0;
}
