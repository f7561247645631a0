// The hand of a man who has tapped out of a hold, drawn with the game's own pictures over
// the hold's own rows and kept in the build tree (test-shots/tap-out-*.png) to be looked
// at: it shows beside the held man's head, away from his holder, on the mat when he is
// held down and at his head when he is held upright, and only while the hold lasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "figure_scene.h"
#include "match/draw/arena_drawing.h"
#include "match/draw/tap_out_hand.h"
#include "moves/ground_holds.h"
#include "moves/standing_holds.h"
#include "platform/display.h"
#include "state/image_catalogue.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/move_numbers.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/sprite_composition.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

constexpr int kHolder = 1, kHeld = 2;
constexpr float kAnchorX = 0, kDepth = 250;
constexpr int kMatBelowDepth = 60;

// Both men as the hold's settled row places them, the holder facing dir at the start.
void placeHold(const HoldFamily& family, int move, int dir) {
    const HoldCard* card = FindHoldCard(family, move);
    ASSERT_NE(card, nullptr);
    PlaceFigure(kHolder, {7, 7, 7, kAnchorX, kDepth, dir, 0, 0, "Rex Hammond"});
    PlaceFigure(kHeld, {13, 13, 13, kAnchorX, kDepth, dir, 0, 0, "Sable Kade"});
    gfxBody[kHolder] = gfxBody[kHeld] = 13;
    for (int s : {kHolder, kHeld}) {
        const HoldPose& p = s == kHolder ? card->hold.holder : card->hold.victim;
        pFrame[s] = p.frame;
        wX[s] = kAnchorX + static_cast<float>(dir == 0 ? p.dx : -p.dx);
        pY[s] = kDepth + static_cast<float>(p.dy);
        pZ[s] = static_cast<int>(kDepth) + p.layer;
        pDir[s] = card::Facing(p.face, dir);
    }
    pInitX[kHolder] = pInitX[kHeld] = kAnchorX;
    pInitY[kHolder] = pInitY[kHeld] = kDepth;
    pGrappling[kHolder] = kHeld;
    pGrappler[kHeld] = kHolder;
}

Frame drawn() {
    for (int s = 1; s <= no_plays; ++s) ComposeSprite(s, cam);
    plat::setClearColor(0, 0, 0);
    plat::cls();
    DrawArena();
    return finishedFrame();
}

// The pixels two pictures of one scene do not share, and where they lie.
struct Changed {
    int count = 0;
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

Changed changed(const Frame& a, const Frame& b) {
    Changed c;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Rgb p = a.at(x, y), q = b.at(x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
            ++c.count;
            c.left = std::min(c.left, x), c.right = std::max(c.right, x);
            c.top = std::min(c.top, y), c.bottom = std::max(c.bottom, y);
        }
    return c;
}

}  // namespace

TEST(TapOutLook, TheHeldManTapsBesideHisHeadWhileTheHoldLasts) {
    const LookFolders folders;
    // Twice the ring centre wide, so that canvas and window pixels are one and the same.
    HeadlessSession session(2 * 271, 410);
    LoadArenaLook();
    struct Case {
        const char* name;
        const HoldFamily& family;
        int move, dir;
        bool onTheMat;   // held down: the palm comes down on the mat
    };
    const Case cases[] = {
        {"boston-crab", GroundHoldFamily(), kMoveBostonCrab, 0, true},
        {"scorpion-lock-mirrored", GroundHoldFamily(), kMoveScorpionLock, 1, true},
        {"crossface", GroundHoldFamily(), kMoveCrossface, 0, true},
        {"figure-4", GroundHoldFamily(), kMoveFigure4Leglock, 1, true},
        {"sleeper", StandingHoldFamily(), kMoveSleeperHold, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NormalView();
        FreshLookMatch();
        placeHold(c.family, c.move, c.dir);
        optMeters = 0;
        const Frame plain = drawn();
        pTapping[kHeld] = 1;
        pAnimTim[kHolder] = 0;   // the hand raised
        const Frame raised = drawn();
        ASSERT_TRUE(plat::saveScreenshot(folders.shots + "tap-out-" + c.name + "-raised.png"));
        pAnimTim[kHolder] = kTapHandTicksPerPose;   // the hand slapping
        const Frame slap = drawn();
        ASSERT_TRUE(plat::saveScreenshot(folders.shots + "tap-out-" + c.name + ".png"));

        const Changed hand = changed(plain, slap);
        EXPECT_GT(hand.count, 60) << "no hand drawn";
        EXPECT_LT(hand.right - hand.left, kTapHandWidth + 2);
        EXPECT_GT(changed(raised, slap).count, 30) << "the hand does not move";
        // Beside the head, on the side away from the holder.
        const float side = pHeadX[kHeld] >= pBodyX[kHolder] ? 1.0f : -1.0f;
        const float handX = (hand.left + hand.right) / 2.0f;
        EXPECT_GT(side * (handX - pHeadX[kHeld]), 0.0f);
        const int mat = static_cast<int>(camY + kDepth) + kMatBelowDepth;
        if (c.onTheMat) EXPECT_NEAR(hand.bottom, mat, 3);
        else EXPECT_LT(hand.bottom, mat - 40);

        // Released, or standing again, he is in nobody's hold: no hand.
        pGrappling[kHolder] = 0;
        EXPECT_EQ(changed(plain, drawn()).count, 0);
        pGrappling[kHolder] = kHeld;
        pTapping[kHeld] = 0;
        EXPECT_EQ(changed(plain, drawn()).count, 0);
    }
    NormalView();
}
