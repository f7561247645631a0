// Where the labels over the wrestlers go: the layout on its own, and the meters of slots
// crowded at one place as the arena lays them out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/draw/arena_drawing.h"
#include "match/draw/head_up_display.h"
#include "match/draw/label_layout.h"
#include "match/draw/match_over_panel.h"
#include "match/draw/slot_meters.h"
#include "platform/display.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/anim_numbers.h"
#include "state/slots.h"
#include "state/teams.h"
#include "support/headless_session.h"
#include "panel_texts.h"

using namespace testing_support;

namespace {

constexpr LabelBox box(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

void expectApart(const std::vector<LabelRequest>& placed, const std::vector<LabelRequest>& obstacles) {
    for (size_t a = 0; a < placed.size(); ++a) {
        for (size_t b = a + 1; b < placed.size(); ++b)
            EXPECT_FALSE(placed[a].box.grown(kLabelGapAcross - 1, kLabelGap - 1).overlaps(placed[b].box))
                << "labels " << a << " and " << b << " overlap or touch";
        for (size_t f = 0; f < obstacles.size(); ++f) {
            if (obstacles[f].owner >= 0 && obstacles[f].owner == placed[a].owner) continue;
            EXPECT_FALSE(placed[a].box.overlaps(obstacles[f].box)) << "label " << a << " on obstacle " << f;
        }
    }
}

constexpr LabelBox kView{0, 0, 542, 410};

std::vector<LabelRequest> movedBy(const std::vector<LabelRequest>& labels, const std::vector<LabelMove>& moves) {
    std::vector<LabelRequest> placed;
    for (size_t n = 0; n < labels.size(); ++n)
        placed.push_back({labels[n].box.moved(moves[n].dx, moves[n].dy), labels[n].owner});
    return placed;
}

}  // namespace

TEST(LabelLayout, LabelsMoveTheLeastTheyMustToCoverNoLabelAndNoFace) {
    struct Case {
        const char* what;
        std::vector<LabelRequest> labels;
        std::vector<LabelRequest> obstacles;
        LabelBox view;
        std::vector<LabelMove> moves;
    };
    const Case cases[] = {
        {"alone, at its own place", {{box(100, 200, 50, 20), -1}}, {}, kView, {{0, 0}}},
        {"three at one place stack, a few rows apart",
         {{box(100, 200, 50, 20)}, {box(100, 200, 50, 20)}, {box(100, 200, 50, 20)}}, {}, kView,
         {{0, 0}, {0, 23}, {0, 46}}},
        {"side by side, apart already", {{box(100, 200, 50, 20)}, {box(160, 200, 50, 20)}}, {}, kView,
         {{0, 0}, {0, 0}}},
        {"side by side and touching: a few steps aside", {{box(100, 200, 50, 20)}, {box(150, 200, 50, 20), -1, 12}}, {},
         kView, {{0, 0}, {12, 0}}},
        {"half over another, with no reach: above it", {{box(100, 200, 50, 20)}, {box(120, 210, 50, 20)}}, {}, kView,
         {{0, 0}, {0, 33}}},
        {"a little aside rather than a floor up", {{box(100, 200, 50, 20)}, {box(144, 200, 50, 20), -1, 16}}, {}, kView,
         {{0, 0}, {16, 0}}},
        {"over another's face: above it",
         {{box(100, 200, 50, 20), 1}},
         {{box(90, 150, 20, 20), 1}, {box(110, 210, 24, 19), 2}},
         kView,
         {{0, 10}}},
        {"its own face may be covered", {{box(100, 200, 50, 20), 2}}, {{box(110, 210, 24, 19), 2}}, kView, {{0, 0}}},
        {"nobody's may not", {{box(100, 200, 50, 20), 2}}, {{box(110, 210, 24, 19), -1}}, kView, {{0, 10}}},
        {"a face over another: above both",
         {{box(100, 200, 50, 20), 1}},
         {{box(110, 205, 24, 25), 2}, {box(110, 170, 24, 20), 3}},
         kView,
         {{0, 50}}},
        {"hanging past the view's left edge: brought in whole", {{box(-20, 200, 50, 20)}}, {}, kView, {{20, 0}}},
        {"past its right edge", {{box(530, 200, 50, 20)}}, {}, kView, {{-38, 0}}},
        {"no room above the second: down over its own man", {{box(100, 200, 50, 20)}, {box(100, 200, 50, 20)}}, {},
         {0, 190, 542, 410}, {{0, 0}, {0, -23}}},
        {"a line of the display over a tower: it goes up past it",
         {{box(100, 60, 50, 20)}, {box(100, 60, 50, 20)}}, {{box(90, 26, 80, 18), -1}}, kView, {{0, 0}, {0, 54}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LabelMove> moves = LayOutLabels(c.labels, c.obstacles, c.view);
        ASSERT_EQ(moves.size(), c.moves.size());
        for (size_t n = 0; n < moves.size(); ++n) {
            EXPECT_EQ(moves[n].dx, c.moves[n].dx) << "label " << n;
            EXPECT_EQ(moves[n].dy, c.moves[n].dy) << "label " << n;
        }
        expectApart(movedBy(c.labels, moves), c.obstacles);
    }
}

TEST(LabelLayout, WithNoFreePlaceALabelStaysInTheViewWhereItCoversLeast) {
    // Crowded into a view that holds two: the third can go neither above row 0 nor below
    // row 60, and takes the place that covers the least of the two before it.
    const LabelBox view{0, 0, 50, 60};
    const std::vector<LabelRequest> labels = {{box(0, 25, 50, 20)}, {box(0, 25, 50, 20)}, {box(0, 25, 50, 20)}};
    const std::vector<LabelMove> moves = LayOutLabels(labels, {}, view);
    EXPECT_EQ(moves[0], (LabelMove{0, 0}));
    EXPECT_EQ(moves[1], (LabelMove{0, 23}));
    const LabelBox third = labels[2].box.moved(moves[2].dx, moves[2].dy);
    EXPECT_GE(third.top, 0) << "above the view";
    EXPECT_LE(third.bottom, 60) << "below it";
    const int covered = third.overlapArea(labels[0].box) + third.overlapArea(labels[1].box.raised(23));
    EXPECT_LT(covered, 50 * 20) << "it covers less than at its own place";
}

TEST(LabelLayout, ALabelChangesSizeOnlyAsItsPastAllows) {
    // A label 40 rows high whose bars are its lowest 15, under nobody's box (a lifted
    // body) reaching down to 5 rows over the bars, or only to 30 rows over its top: its
    // whole finds room 80 rows up, or where it hangs.
    const LabelBox whole = box(100, 200, 50, 40), bars = box(100, 225, 50, 15);
    const LabelRequest tight{box(90, 160, 70, 55), -1}, roomy{box(90, 160, 70, 10), -1};
    constexpr LabelMove kWhole{0, 0, false}, kShrunk{0, 0, true};
    struct Case {
        const char* what;
        LabelRequest obstacle;
        int rise;
        LabelMove last;
        bool mayGrow, keepsWhole;
        LabelMove move;
        bool wholeFits;
    };
    const Case cases[] = {
        {"whole and squeezed out of its rise: shrinks to its bars", tight, 50, kWhole, true, false, kShrunk, false},
        {"whole, squeezed only a moment: keeps whole where it covers least", tight, 50, kWhole, true, true, kWhole, false},
        {"whole, with room high enough: rises whole", tight, 90, kWhole, true, false, {0, 80, false}, true},
        {"shrunk, room at the very edge of its rise: stays shrunk", tight, 90, kShrunk, true, false, kShrunk, false},
        {"shrunk, room to spare but not for long enough: stays shrunk", roomy, 50, kShrunk, false, false, kShrunk, true},
        {"shrunk, room to spare and long enough: grows whole", roomy, 50, kShrunk, true, false, kWhole, true},
        {"shrunk and told to keep whole: a shrunk one has nothing whole to keep", tight, 50, kShrunk, true, true, kShrunk,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelRequest label{whole, 1, 0, c.rise, 0, bars, c.last, c.mayGrow, c.keepsWhole};
        std::vector<bool> fits;
        const std::vector<LabelMove> moves = LayOutLabels({label}, {c.obstacle}, kView, &fits);
        ASSERT_EQ(moves.size(), 1u);
        ASSERT_EQ(fits.size(), 1u);
        EXPECT_EQ(moves[0], c.move) << moves[0].dx << "," << moves[0].dy << (moves[0].small ? " shrunk" : " whole");
        EXPECT_EQ(fits[0], c.wholeFits);
    }
}

namespace {

// Slots 1..n as wrestlers standing at the same place (or as the case puts them), with
// heads where a standing figure has his: 46 over his depth, 3 ahead of his middle.
class CrowdedMeters : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = std::make_unique<HeadlessSession>(650, 410);
        loadGameFonts();
        CreateSlotArrays();
        CreateTeamArrays();
        CreateMatchStateArrays();
        NormalView();
        optMeters = 1;
        optBig = 0;
        teams = matchtype = 0;
        matchstate = 1;
        winner = leader = dqs = 0;
        maxHealth = 200;
    }
    void TearDown() override { session_.reset(); }

    static void wrestler(int s, float x, float y, const char* name) {
        wX[s] = x;
        pX[s] = cam + x;
        pY[s] = y;
        pZ[s] = int(y);
        pose(s, kStandingHead, kStandingBody);
        pName[s] = name;
        pTeam[s] = s;
        pMatchState[s] = 1;
        pHealth[s] = 200;
        if (no_plays < s) no_plays = s;
    }
    struct Part {
        float dx, dy;
    };
    // The head's and the body's places against the figure's point, as a frame has them.
    static void pose(int s, Part head, Part body) {
        pHeadX[s] = pX[s] + head.dx;
        pHeadY[s] = pY[s] + head.dy;
        pHeadZ[s] = pZ[s] + 1;
        pBodyX[s] = pX[s] + body.dx;
        pBodyY[s] = pY[s] + body.dy;
        pBodyZ[s] = pZ[s];
    }
    static constexpr Part kStandingHead{3, -46}, kStandingBody{2, -14};
    // A tag match of these four: 1 and 3 against 2 and 4, 1 and 2 the legal men, free to
    // act.
    struct Spot {
        float x, y;
        const char* name;
    };
    static void tagMatch(const Spot (&at)[4]) {
        teams = kTagTeams;
        for (int s = 1; s <= 4; ++s) {
            wrestler(s, at[s - 1].x, at[s - 1].y, at[s - 1].name);
            pTeam[s] = 2 - s % 2;
        }
        tmLegal[1] = 1;
        tmLegal[2] = 2;
        pChaosTim[1] = pChaosTim[2] = 50;
    }
    // The press slam's victim overhead: 92 over the holder's depth and a layer in front,
    // lying across his hands.
    static constexpr float kPressedUp = 92;
    static constexpr Part kPressedHead{44, 18}, kPressedBody{15, 30};
    // Lying on the mat across each other: the heads at either end, low by the mat.
    static constexpr Part kPinnerHead{-40, 28}, kPinnedHead{42, 34}, kLyingBody{0, 32};

    std::unique_ptr<HeadlessSession> session_;
};

}  // namespace

TEST_F(CrowdedMeters, NoTwoOverlapAndNoneCoversAnotherWrestlersFace) {
    struct Case {
        const char* what;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"four at one place",
         [] {
             for (int s = 1; s <= 4; ++s) wrestler(s, 0, 250, "Bartholomew Quinceworth");
         }},
        {"a lock-up: two a step apart, and a third just behind",
         [] {
             wrestler(1, -15, 250, "Rex Hammond");
             wrestler(2, 15, 250, "Sable Kade");
             wrestler(3, 0, 244, "Dusty Vale");
         }},
        {"a victim held overhead, over where the holder's meters hang",
         [] {
             wrestler(1, 0, 260, "Dusty Vale");
             wrestler(2, -1, 260 - kPressedUp, "Sable Kade");
             pZ[2] = 262;
             pose(2, kPressedHead, kPressedBody);
             pSpecial[1] = 1;
             pInjured[2] = 1;
         }},
        {"two entrants off the side of the hall: no name where they are not",
         [] {
             wrestler(1, -650, 190, "Dusty Vale");
             wrestler(2, -420, 190, "Marco Bell");
             wrestler(3, 30, 240, "Rex Hammond");
             pOutTim[1] = pOutTim[2] = pOutTim[3] = 300;
             matchstate = 0;
         }},
        {"a tag match: the legal men locked up, the partners by them",
         [] {
             tagMatch({{-15, 240, "Rex Hammond"}, {15, 240, "Sable Kade"}, {-40, 250, "Dusty Vale"},
                       {40, 232, "Marco Bell"}});
         }},
        {"a pin: the pinner in special mode across the pinned man",
         [] {
             wrestler(1, -10, 262, "Dusty Vale");
             wrestler(2, 0, 260, "Sable Kade");
             pose(1, kPinnerHead, kLyingBody);
             pose(2, kPinnedHead, kLyingBody);
             pSpecial[1] = 1;
         }},
        {"a tag match's partner waiting on the apron past the view's left edge, another on the right",
         [] {
             tagMatch({{0, 240, "Rex Hammond"}, {30, 240, "Sable Kade"}, {-290, 205, "Bartholomew Quinceworth"},
                       {290, 205, "Marco Bell"}});
             pChaosTim[3] = 50;
             pAnim[3] = kFirstAnimApron;
         }},
        {"an eight-man battle royal across the ring, two and two side by side, the camera down on the front "
         "floor under the clock and the count of those left",
         [] {
             matchtype = kTypeElimination;
             no_wrestlers = guysleft = 8;
             camY = -150;
             const char* names[] = {"Rex Hammond", "Sable Kade", "Dusty Vale", "Marco Bell",
                                    "Ivo Brannigan", "Dax Corrigan", "Tobias Ferro", "Kato Renfield"};
             for (int s = 1; s <= 8; ++s) wrestler(s, -150 + 40 * (s - 1), 236 + 4 * (s % 3), names[s - 1]);
             pMatchState[5] = kSlotOut;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreateSlotArrays();
        CreateTeamArrays();
        CreateMatchStateArrays();
        no_plays = 0;
        teams = 0;
        matchtype = 0;
        matchstate = 1;
        camY = 0;
        c.place();
        const std::vector<PlacedMeters> placed = LayOutMeters();
        int inView = 0;
        for (int s = 1; s <= no_plays; ++s) inView += pHeadX[s] >= 0 && pHeadX[s] < 542;
        ASSERT_EQ(int(placed.size()), inView) << "every wrestler in view shows his meters, and none out of it";
        std::vector<LabelRequest> labels;
        for (const PlacedMeters& p : placed) {
            labels.push_back({p.box, p.slot});
            EXPECT_FALSE(p.box.empty()) << "slot " << p.slot << " shows nothing";
            EXPECT_GE(p.box.top, 0) << "slot " << p.slot << " above the canvas";
            EXPECT_GE(p.box.left, 0) << "slot " << p.slot << " cut by the view's left edge";
            EXPECT_LE(p.box.right, 542) << "slot " << p.slot << " cut by its right edge";
        }
        std::vector<LabelRequest> kept = FiguresInView();
        for (const LabelBox& line : HeadUpDisplayBoxes()) kept.push_back({line, -1});
        expectApart(labels, kept);
    }
    camY = 0;
}

// Whatever a tag says, it hangs over the name of the man it is about; a name alone is no
// tag, and the name an entrance shows is the tag itself.
TEST_F(CrowdedMeters, ATagComesWithTheNameOfItsOwnMan) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> pinner, pinned;
    };
    const Case cases[] = {
        {"nothing to say: the names", [] {}, {"Dusty Vale"}, {"Sable Kade"}},
        {"the pinner in special mode", [] { pSpecial[1] = 1; }, {"SPECIAL!", "Dusty Vale"}, {"Sable Kade"}},
        {"the pinned man badly hurt", [] { pInjured[2] = 2; }, {"Dusty Vale"}, {"INJURED!", "Sable Kade"}},
        {"both on their entrances", [] { pOutTim[1] = pOutTim[2] = 100; }, {"Dusty Vale"}, {"Sable Kade"}},
        {"one eliminated", [] { pMatchState[2] = kSlotOut; }, {"Dusty Vale"}, {"ELIMINATED!", "Sable Kade"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreateSlotArrays();
        CreateMatchStateArrays();
        no_plays = 0;
        wrestler(1, -10, 262, "Dusty Vale");
        wrestler(2, 0, 260, "Sable Kade");
        c.set();
        const std::vector<PlacedMeters> placed = LayOutMeters();
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0].texts, c.pinner);
        EXPECT_EQ(placed[1].texts, c.pinned);
    }
}

TEST_F(CrowdedMeters, AWrestlerAloneKeepsHisPlaceAndEveryBarIsNamed) {
    wrestler(1, 0, 250, "Rex Hammond");
    const std::vector<PlacedMeters> placed = LayOutMeters();
    ASSERT_EQ(placed.size(), 1u);
    // His bar's frame 60 over his depth, the name over it in the small font.
    EXPECT_EQ(placed[0].box.bottom, 250 - 55 + 1);
    EXPECT_EQ(pTag[1], "") << "the name over a bar is no tag";
    setfont(font4);
    EXPECT_LE(placed[0].box.top, 250 - 68 - plat::textHeight("Rex Hammond") / 2);
}

// A man up on a corner post, climbing the ropes or held up in the air has his label over
// his head, not down at the layer he is drawn on, nor on the body held up.
TEST_F(CrowdedMeters, ALabelRidesOverAManUpOffTheMat) {
    // The top turnbuckle is 62 rows over the mat, the middle rope 42.
    constexpr float kTopTurnbuckle = 62, kMiddleRope = 42;
    struct Case {
        const char* what;
        std::function<void()> place;
        int slot;
    };
    const Case cases[] = {
        {"perched on a corner post",
         [] {
             wrestler(1, -205, 200, "Rex Hammond");
             pose(1, {3, -46 - kTopTurnbuckle}, {2, -14 - kTopTurnbuckle});
             wrestler(2, 0, 250, "Sable Kade");
         },
         1},
        {"climbing the ropes",
         [] {
             wrestler(1, 205, 290, "Dusty Vale");
             pose(1, {3, -46 - kMiddleRope}, {2, -14 - kMiddleRope});
         },
         1},
        {"held overhead",
         [] {
             wrestler(1, 0, 260, "Dusty Vale");
             wrestler(2, -1, 260 - kPressedUp, "Sable Kade");
             pZ[2] = 262;
             pose(2, kPressedHead, kPressedBody);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreateSlotArrays();
        CreateMatchStateArrays();
        no_plays = 0;
        c.place();
        const std::vector<PlacedMeters> placed = LayOutMeters();
        const PlacedMeters* his = nullptr;
        for (const PlacedMeters& p : placed)
            if (p.slot == c.slot) his = &p;
        ASSERT_NE(his, nullptr) << "he has no label";
        // The top of his head, and of his body if it is held up.
        const int s = c.slot;
        int top = int(pHeadY[s]) - 10;
        if (pBodyY[s] < pZ[s] - 40) top = std::min(top, int(pBodyY[s]) - 32);
        EXPECT_LE(his->box.bottom, top + 3) << "the label is down on him";
        EXPECT_GE(his->box.bottom, top - 55) << "the label stands far over him";
        EXPECT_LT(his->box.left, int(pHeadX[s]));
        EXPECT_GT(his->box.right, int(pHeadX[s])) << "the label is not over his head";
    }
}

// Once the match is over the result panel fills the view: no label is drawn on it or
// peeks out from under it, but a man seen below it keeps his.
TEST_F(CrowdedMeters, NoLabelStandsOnTheResultPanel) {
    matchstate = 2;
    winner = 1;
    camY = -100;   // looking down at the front floor
    wrestler(1, 0, 250, "Rex Hammond");      // the winner in the ring, under the panel
    wrestler(2, 60, 240, "Sable Kade");
    wrestler(3, 100, 500, "Dusty Vale");     // on the front floor, below it
    const std::vector<PlacedMeters> placed = LayOutMeters();
    const LabelBox panel = ResultPanelBox();
    ASSERT_FALSE(panel.empty());
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].slot, 3);
    EXPECT_FALSE(placed[0].box.overlaps(panel));
    camY = 0;
    matchstate = 1;
}
