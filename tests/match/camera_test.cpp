// The camera: it rests on the ring, follows the player's wrestler out to the side and
// front floors without leaving the floor picture, comes back when he climbs in, and is
// the drawing's alone: a match runs the same, tick for tick, drawn or not while it pans.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "anim/apron_positions.h"
#include "combat/ring_zones.h"
#include "match/draw/arena_drawing.h"
#include "match/draw/camera.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/anim_numbers.h"
#include "state/frame_table.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/sprite_composition.h"
#include "state/state_checksum.h"
#include "support/kept_files.h"

namespace {

// The narrow display modes show 547 columns of the 650-wide canvas, all 410 rows.
constexpr float kViewColumns = 542.0f, kViewRows = 410.0f;

// The camera after long enough for it to settle.
void settle() {
    for (int i = 0; i < 200; ++i) MoveCamera(1);
}

void stand(int s, float x, float y, int inside) {
    wX[s] = x;
    pY[s] = y;
    pZ[s] = int(y);
    pInside[s] = inside;
    pOut[s] = 1;
    pOutTim[s] = 0;
    pDir[s] = 0;
    pFrame[s] = pStandFrame[s] = 1;
}

}  // namespace

class Camera : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        optFullscreen = 0;
        paused = 0;
        NormalView();
        pControl[1] = 1;
        camfoc = 1;
        stand(1, 0, 250, 1);
        stand(2, 100, 250, 1);
    }
};

TEST_F(Camera, FollowsThePlayerOutOfTheRingWithinTheFloorAndComesBack) {
    struct Case {
        const char* what;
        float x, y;
        int inside, out;
        float wantCam, wantRow;
    };
    const Case cases[] = {
        {"in the ring", 190, 300, 1, 1, 271, 0},
        {"in the ring's far corner", -200, 180, 1, 1, 271, 0},
        {"counted inside the ring, but out past its left ropes", -290, 250, 1, 1, 360, 0},
        {"backstage, before his entrance", -650, 190, 0, 0, 271, 0},
        {"on the front floor before the ring: the camera looks down", 0, 450, 0, 1, 271, -112},
        {"at the front edge of the front floor", 0, 555, 0, 1, 271, -217},
        {"on the left side floor, just out of view", -300, 300, 0, 1, 390, 0},
        {"at the far end of the left side floor: as far as the floor goes", -800, 300, 0, 1, 880, 0},
        {"at the far end of the right side floor", 700, 300, 0, 1, 542 - 90 - 700, 0},
        {"in the front left corner of the arena", -800, 555, 0, 1, 880, -217},
        {"in the front right corner of the arena", 700, 555, 0, 1, 542 - 90 - 700, -217},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NormalView();
        stand(1, c.x, c.y, c.inside);
        pOut[1] = c.out;
        settle();
        EXPECT_NEAR(cam, c.wantCam, 0.5f);
        EXPECT_EQ(camY, c.wantRow);
        if (c.out == 1) {
            EXPECT_GE(cam + wX[1], 65.0f) << "he is in view";
            EXPECT_LE(cam + wX[1], kViewColumns - 65.0f) << "he is in view";
        }
        // Back into the ring, the camera comes back to rest on it.
        stand(1, 0, 250, 1);
        settle();
        EXPECT_EQ(cam, 271.0f);
        EXPECT_EQ(camY, 0.0f);
    }
}

// A player waiting on a tag team's apron is as much in view as one on the floor, though
// he still counts as inside the ring.
TEST_F(Camera, KeepsAPlayerOnTheApronInView) {
    for (const ApronPosition& p : ApronPositions()) {
        SCOPED_TRACE("team " + std::to_string(p.team) + " position " + std::to_string(p.position));
        NormalView();
        stand(1, p.waitX, p.waitY, 1);
        pAnim[1] = p.firstAnim + kApronWait;
        settle();
        EXPECT_GE(cam + wX[1], 80.0f);
        EXPECT_LE(cam + wX[1], kViewColumns - 80.0f);
        pAnim[1] = kAnimStanding;
        stand(1, p.team == 1 ? -200 : 200, 250, 1);
        settle();
        EXPECT_EQ(cam, 271.0f);
    }
}

// A player by his own corner of a tag match sees the partner waiting on the apron there,
// though the view at rest shows only the ring: it pans just enough, and only for a
// team-mate close by.
TEST_F(Camera, AtHisCornerAPlayerSeesThePartnerOnTheApron) {
    const ApronPosition& corner = ApronPositions()[0];   // team 1, left of the view at rest
    struct Case {
        const char* what;
        int tagTeams, mateTeam;
        float playerX;
        bool panned;
    };
    const Case cases[] = {
        {"by the corner, his partner waiting", kTagTeams, 1, -200, true},
        {"across the ring from it", kTagTeams, 1, 100, false},
        {"an opponent there is no partner", kTagTeams, 2, -200, false},
        {"not a tag match", 1, 1, -200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NormalView();
        teams = c.tagTeams;
        pTeam[1] = 1;
        pTeam[2] = c.mateTeam;
        stand(1, c.playerX, corner.waitY, 1);
        stand(2, corner.waitX, corner.waitY, 1);
        pAnim[2] = corner.firstAnim + kApronWait;
        settle();
        if (c.panned) {
            EXPECT_GE(cam + wX[2], 80.0f) << "the partner is in view";
            EXPECT_LE(cam + wX[1], kViewColumns - 80.0f) << "and so is the player";
        } else {
            EXPECT_EQ(cam, 271.0f);
        }
        pAnim[2] = kAnimStanding;
    }
    teams = 0;
}

TEST_F(Camera, PansSmoothlyAndStandsStillWhilePaused) {
    stand(1, -800, 555, 0);
    MoveCamera(1);
    EXPECT_GT(cam, 271.0f);
    EXPECT_LT(cam, 350.0f) << "one tick pans a little of the way, it does not jump";
    EXPECT_LT(camY, 0.0f);
    EXPECT_GT(camY, -40.0f);
    const float x = cam, row = camY;
    paused = 1;
    MoveCamera(5);
    EXPECT_EQ(cam, x);
    EXPECT_EQ(camY, row);
    paused = 0;
    // Three ticks in one frame pan as far as three frames of one tick, near enough.
    const float before = cam;
    MoveCamera(3);
    const float inOne = cam - before;
    cam = before;
    for (int t = 0; t < 3; ++t) MoveCamera(1);
    EXPECT_NEAR(cam - before, inOne, 1.0f);
    // The first frame drawn after many undrawn ones (a screenshot of a run that is not
    // drawn) catches up on them all: the camera is where it would be had they been drawn.
    MoveCamera(600);
    const float caughtUp = cam;
    settle();
    EXPECT_NEAR(caughtUp, cam, 0.5f);
}

TEST_F(Camera, FollowsTheFirstPlayerWhoseManIsStillInTheMatch) {
    struct Case {
        const char* what;
        int control1, control2, focus;
        int state1, state2;   // pMatchState
        int want;
    };
    const Case cases[] = {
        {"the player camfoc names", 1, 0, 1, kSlotTakingPart, kSlotTakingPart, 1},
        {"camfoc is the computer's: the first player", 0, 2, 1, kSlotTakingPart, kSlotTakingPart, 2},
        {"before the bell", 1, 0, 1, 0, 0, 1},
        {"no player: nobody, the action instead", 0, 0, 1, kSlotTakingPart, kSlotTakingPart, 0},
        {"the player's man eliminated: nobody", 1, 0, 1, kSlotOut, kSlotTakingPart, 0},
        {"the first player's man eliminated: the second player", 1, 2, 1, kSlotOut, kSlotTakingPart, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pControl[1] = c.control1;
        pControl[2] = c.control2;
        camfoc = c.focus;
        pMatchState[1] = c.state1;
        pMatchState[2] = c.state2;
        EXPECT_EQ(CameraFocus(), c.want);
    }
    pMatchState[1] = pMatchState[2] = 0;
}

namespace {

// Whether the camera shows slot s whole: his figure across, from his head to his soles.
bool wholeInView(int s) {
    const float x = cam + wX[s], y = camY + pY[s];
    return x - 65 >= 0 && x + 65 <= kViewColumns && y - 56 >= 0 && y + 60 <= kViewRows;
}

}  // namespace

// With nobody to follow the camera shows the fight: the men of the last blow or hold
// first, then whoever else fits with them; from the ring at rest it moves no more than
// it must.
TEST_F(Camera, WithNoPlayersManToFollowItFollowsTheAction) {
    struct Case {
        const char* what;
        std::function<void()> place;
        std::vector<int> shown, notShown;
        bool atRest;
    };
    const Case cases[] = {
        {"everyone in the ring", [] {}, {1, 2}, {}, true},
        {"both out on the left floor, trading blows",
         [] {
             stand(1, -620, 300, 0);
             stand(2, -570, 300, 0);
             pHurting[1] = 2;
         },
         {1, 2}, {}, false},
        {"the fight down on the front floor, a third man lying in the ring",
         [] {
             stand(1, 40, 540, 0);
             stand(2, 80, 545, 0);
             stand(3, 0, 250, 1);
             pGrappling[2] = 1;
         },
         {1, 2}, {3}, false},
        {"a pin at the far end of the left floor, in the close view: as far as the floor goes",
         [] {
             SpecialView();
             stand(1, -800, 270, 0);
             stand(2, -800, 268, 0);
             pPinning[1] = 2;
         },
         {1, 2}, {}, false},
        {"the last blow far to the left, a man alone far to the right: the blow",
         [] {
             stand(1, -700, 300, 0);
             stand(2, -650, 300, 0);
             stand(3, 650, 300, 0);
             pPinning[2] = 1;
         },
         {1, 2}, {3}, false},
        {"no blow yet: the ring's men first, the man on the floor if he fits with them",
         [] {
             stand(3, -250, 300, 0);
         },
         {1, 2, 3}, {}, false},
        {"an eliminated man on the floor is no longer in the fight",
         [] {
             stand(3, 600, 300, 0);
             pMatchState[3] = kSlotOut;
         },
         {1, 2}, {3}, true},
        {"a player's man eliminated out on the floor: the others' fight",
         [] {
             pControl[3] = 1;
             camfoc = 3;
             stand(3, 600, 300, 0);
             pMatchState[3] = kSlotOut;
             stand(1, -600, 300, 0);
             stand(2, -560, 300, 0);
             pSubmitting[1] = 2;
         },
         {1, 2}, {3}, false},
        {"the last blow on one side, as many more men on the other: the men",
         [] {
             no_plays = no_wrestlers = 8;
             stand(1, -700, 300, 0);
             stand(2, -660, 300, 0);
             pHurting[1] = 2;
             for (int s = 3; s <= 8; ++s) stand(s, 400 + 30 * (s - 3), 300, 0);
         },
         {3, 4, 5, 6, 7, 8}, {1, 2}, false},
        {"the last blow on one side, fewer men on the other: the blow",
         [] {
             no_plays = no_wrestlers = 7;
             stand(1, -700, 300, 0);
             stand(2, -660, 300, 0);
             pHurting[1] = 2;
             for (int s = 3; s <= 7; ++s) stand(s, 400 + 30 * (s - 3), 300, 0);
         },
         {1, 2}, {3, 4, 5, 6, 7}, false},
        {"waiting backstage for their entrances",
         [] {
             stand(1, -700, 190, 0);
             stand(2, -700, 190, 0);
             pOutTim[1] = pOutTim[2] = 300;
         },
         {}, {1, 2}, true},
        {"in a singles match, two men out on the apron are",
         [] {
             const ApronPosition& corner = ApronPositions()[0];
             stand(1, corner.waitX, corner.waitY, 1);
             stand(2, corner.waitX + 30, corner.waitY, 1);
             pAnim[1] = pAnim[2] = corner.firstAnim + kApronWait;
         },
         {1, 2}, {}, false},
        {"a tag partner waiting on the apron is not in the fight",
         [] {
             teams = kTagTeams;
             const ApronPosition& corner = ApronPositions()[0];
             stand(3, corner.waitX, corner.waitY, 1);
             pAnim[3] = corner.firstAnim + kApronWait;
         },
         {1, 2}, {3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMatchState();
        NormalView();
        paused = 0;
        no_plays = no_wrestlers = 3;
        stand(1, 0, 250, 1);
        stand(2, 100, 250, 1);
        stand(3, 60, 240, 1);
        c.place();
        settle();
        for (int s : c.shown) EXPECT_TRUE(wholeInView(s)) << "slot " << s << " out of view";
        for (int s : c.notShown) EXPECT_FALSE(wholeInView(s)) << "slot " << s << " in view";
        if (c.atRest) {
            EXPECT_EQ(cam, 271.0f);
            EXPECT_EQ(camY, 0.0f);
        }
    }
    teams = 0;
}

// A blow or hold is followed for as long as it lasts, though another starts elsewhere;
// once it is over, the camera goes to the next one.
TEST_F(Camera, StaysWithABlowOrHoldUntilItIsOver) {
    ClearMatchState();
    NormalView();
    paused = 0;
    no_plays = no_wrestlers = 4;
    stand(1, -650, 300, 0);
    stand(2, -610, 300, 0);
    stand(3, 560, 300, 0);
    stand(4, 600, 300, 0);
    pGrappling[1] = 2;
    settle();
    EXPECT_TRUE(wholeInView(1) && wholeInView(2));
    pHurting[3] = 4;
    settle();
    EXPECT_TRUE(wholeInView(1) && wholeInView(2)) << "the hold goes on: the camera stays with it";
    EXPECT_EQ(camActionBy, 1);
    pGrappling[1] = 0;
    settle();
    EXPECT_TRUE(wholeInView(3) && wholeInView(4)) << "the hold is over: to the blow on the right";
    EXPECT_EQ(camActionBy, 3);
    EXPECT_EQ(camActionOn, 4);
}

// Men who shift a little within the view that shows them leave the camera where it is:
// stepping towards the ring at rest each time they give it room, it would step back each
// time they took the room again, a pan out and back every few seconds.
TEST_F(Camera, MenWhoShiftALittleInViewLeaveItWhereItIs) {
    ClearMatchState();
    NormalView();
    paused = 0;
    no_plays = no_wrestlers = 2;
    // At the ring's right side, the right one past the view at rest.
    stand(1, 300, 250, 1);
    stand(2, 340, 250, 1);
    pHurting[1] = 2;
    settle();
    ASSERT_LT(cam, 271.0f) << "the camera followed them to the right";
    const float shown = cam;
    for (const float shift : {-20.0f, 0.0f, -20.0f}) {
        SCOPED_TRACE(shift);
        stand(1, 300 + shift, 250, 1);
        stand(2, 340 + shift, 250, 1);
        settle();
        EXPECT_TRUE(wholeInView(1) && wholeInView(2));
        EXPECT_EQ(cam, shown);
    }
}

TEST_F(Camera, AWrestlerAtTheFrontEdgeOfTheFloorIsDrawnWhollyInView) {
    // Every part's whole cell, as composed for the standing frame, must lie on the view
    // once the camera has followed him: a cell drawn off the view would cut off a head or
    // a foot, and the cells are the strips' own (a head 30 across, a body 105 by 65, legs
    // 130 by 70), larger than the figure drawn in them.
    struct Spot {
        float x, y;
    };
    const Spot spots[] = {{0, 555}, {-800, 555}, {700, 555}, {-800, 138}, {700, 138}, {0, 415}};
    for (int frame : {kFrameEntries > 1 ? 1 : 0, 10}) {
        for (const Spot& s : spots) {
            SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y) + " frame " + std::to_string(frame));
            NormalView();
            stand(1, s.x, s.y, 0);
            pFrame[1] = frame;
            settle();
            ComposeSprite(1, cam);
            struct Part {
                float x, y, w, h;
            };
            const Part parts[] = {{pHeadX[1], pHeadY[1], 30, 30}, {pBodyX[1], pBodyY[1], 105, 65},
                                  {pLegsX[1], pLegsY[1], 130, 70}};
            for (const Part& p : parts) {
                EXPECT_GE(p.x - p.w / 2, 0.0f);
                EXPECT_LE(p.x + p.w / 2, kViewColumns);
                EXPECT_GE(camY + p.y - p.h / 2, 0.0f);
                EXPECT_LE(camY + p.y + p.h / 2, kViewRows);
            }
        }
    }
}

// A whole match, drawn and not drawn, with the player's wrestler out on the left side
// floor and walking about there, so that the drawn run's camera pans after him. The
// keys repeat every 200 ticks and each run starts on a multiple of 200, so both runs
// get the same keys.
constexpr int kKeyPeriod = 200;
constexpr int kFrames = 280;

std::string walkingAbout() {
    std::string script;
    for (int t = 0; t < 40 * kKeyPeriod; t += kKeyPeriod)
        script += std::to_string(t + 20) + " down Left\n" + std::to_string(t + 60) + " up Left\n" +
                  std::to_string(t + 70) + " down Down\n" + std::to_string(t + 100) + " up Down\n";
    return script;
}

class CameraInAWholeMatch : public MatchTest {
protected:
    static void SetUpTestSuite() { SetUpTestSuiteWith(walkingAbout()); }

    std::vector<std::uint64_t> play(bool draw, float& lastCam) {
        ClearMatchState();
        Card(2, 1);
        pControl[1] = 1;
        plat::seedRandom(42);
        SetUpMatch();
        while (plat::tickCount() % kKeyPeriod != 0) gamespeed();
        // Key strokes of the ticks skipped are not this run's.
        plat::flushKeys();
        wX[1] = pOldX[1] = -450.0f;
        pY[1] = pOldY[1] = 300.0f;
        pInside[1] = 0;
        static std::vector<std::uint64_t>* record = nullptr;
        std::vector<std::uint64_t> sums;
        record = &sums;
        matchTickObserver = [] { record->push_back(StateChecksum()); };
        // Before the bell: a match left after it would count in the roster, and the next
        // run's set-up would read the changed roster.
        for (int f = 0; f < kFrames && go == 0; ++f) MatchFrame(draw);
        matchTickObserver = nullptr;
        lastCam = cam;
        go = -1;
        LeaveMatch();
        return sums;
    }
};

TEST_F(CameraInAWholeMatch, RunsTheSameTickForTickDrawnOrNotWhileTheCameraPans) {
    float drawnCam = 0, undrawnCam = 0;
    // The first match of the program sets up a little differently from those after it
    // (they follow a match that was left): a first run to start both from the same.
    play(false, undrawnCam);
    const auto drawn = play(true, drawnCam);
    const auto undrawn = play(false, undrawnCam);
    ASSERT_EQ(drawn.size(), std::size_t(kFrames));
    EXPECT_GT(drawnCam, 500.0f) << "the drawn run's camera followed him out to the left";
    EXPECT_EQ(undrawnCam, 271.0f) << "nothing moved the camera of the run that was not drawn";
    EXPECT_TRUE(testing_support::SameTickForTick(drawn, undrawn));
}
