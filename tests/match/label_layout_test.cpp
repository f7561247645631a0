// Where the labels over the wrestlers go: the layout on its own, and the meters of slots
// crowded at one place as the arena lays them out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/draw/arena_drawing.h"
#include "match/draw/label_layout.h"
#include "match/draw/slot_meters.h"
#include "platform/display.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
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
            EXPECT_FALSE(placed[a].box.overlaps(placed[b].box)) << "labels " << a << " and " << b << " overlap";
        for (size_t f = 0; f < obstacles.size(); ++f) {
            if (obstacles[f].owner >= 0 && obstacles[f].owner == placed[a].owner) continue;
            EXPECT_FALSE(placed[a].box.overlaps(obstacles[f].box)) << "label " << a << " on obstacle " << f;
        }
    }
}

}  // namespace

TEST(LabelLayout, LabelsMoveUpTheLeastTheyMustToCoverNoLabelAndNoFace) {
    struct Case {
        const char* what;
        std::vector<LabelRequest> labels;
        std::vector<LabelRequest> obstacles;
        std::vector<int> lifts;
    };
    const Case cases[] = {
        {"alone, at its own place", {{box(100, 200, 50, 20), -1}}, {}, {0}},
        {"three at one place stack", {{box(100, 200, 50, 20)}, {box(100, 200, 50, 20)}, {box(100, 200, 50, 20)}}, {},
         {0, 20, 40}},
        {"side by side, apart already", {{box(100, 200, 50, 20)}, {box(150, 200, 50, 20)}}, {}, {0, 0}},
        {"half over another clears it", {{box(100, 200, 50, 20)}, {box(120, 210, 50, 20)}}, {}, {0, 30}},
        {"over another's face: above it", {{box(100, 200, 50, 20), 1}}, {{box(90, 150, 20, 20), 1}, {box(110, 210, 24, 19), 2}},
         {10}},
        {"its own face may be covered", {{box(100, 200, 50, 20), 2}}, {{box(110, 210, 24, 19), 2}}, {0}},
        {"nobody's may not", {{box(100, 200, 50, 20), 2}}, {{box(110, 210, 24, 19), -1}}, {10}},
        {"a face over another: above both",
         {{box(100, 200, 50, 20), 1}},
         {{box(110, 205, 24, 25), 2}, {box(110, 170, 24, 20), 3}},
         {50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> lifts = LayOutLabels(c.labels, c.obstacles, 0);
        EXPECT_EQ(lifts, c.lifts);
        std::vector<LabelRequest> placed;
        for (size_t n = 0; n < c.labels.size(); ++n) placed.push_back({c.labels[n].box.raised(lifts[n]), c.labels[n].owner});
        expectApart(placed, c.obstacles);
    }
}

TEST(LabelLayout, WithNoRoomAboveALabelStaysOnTheCanvasWhereItCoversLeast) {
    // Crowded against the top: the third label cannot go higher than row 0, and takes the
    // place that covers the least of the two before it.
    const std::vector<LabelRequest> labels = {{box(0, 25, 50, 20)}, {box(0, 25, 50, 20)}, {box(0, 25, 50, 20)}};
    const std::vector<int> lifts = LayOutLabels(labels, {}, 0);
    EXPECT_EQ(lifts[0], 0);
    EXPECT_EQ(lifts[1], 20);
    EXPECT_LE(lifts[2], 25);
    EXPECT_GE(25 - lifts[2], 0) << "above the canvas";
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
    // The press slam's victim overhead: 92 over the holder's depth and a layer in front,
    // lying across his hands.
    static constexpr float kPressedUp = 92;
    static constexpr Part kPressedHead{44, 18}, kPressedBody{15, 30};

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
        {"two entrants off the side of the hall, their names kept on the canvas",
         [] {
             wrestler(1, -650, 190, "Dusty Vale");
             wrestler(2, -420, 190, "Marco Bell");
             wrestler(3, 30, 240, "Rex Hammond");
             pOutTim[1] = pOutTim[2] = pOutTim[3] = 300;
             matchstate = 0;
         }},
        {"a tag match: the legal men locked up, the partners by them",
         [] {
             teams = kTagTeams;
             wrestler(1, -15, 240, "Rex Hammond");
             wrestler(2, 15, 240, "Sable Kade");
             wrestler(3, -40, 250, "Dusty Vale");
             wrestler(4, 40, 232, "Marco Bell");
             pTeam[1] = pTeam[3] = 1;
             pTeam[2] = pTeam[4] = 2;
             tmLegal[1] = 1;
             tmLegal[2] = 2;
             pChaosTim[1] = pChaosTim[2] = 50;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreateSlotArrays();
        CreateTeamArrays();
        no_plays = 0;
        teams = 0;
        matchstate = 1;
        c.place();
        const std::vector<PlacedMeters> placed = LayOutMeters();
        ASSERT_EQ(int(placed.size()), no_plays) << "every wrestler shows his meters";
        std::vector<LabelRequest> labels;
        for (const PlacedMeters& p : placed) {
            labels.push_back({p.box, p.slot});
            EXPECT_FALSE(p.box.empty()) << "slot " << p.slot << " shows nothing";
            EXPECT_GE(p.box.top, 0) << "slot " << p.slot << " above the canvas";
        }
        expectApart(labels, FiguresInView());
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
