// Paused, the match shows its pause text on a plate over the middle of the ring, where
// the labels over two men who stand there hang too: the plate hides what is under it, so
// that no name or bar runs across "PAUSED" or "Press P to resume play". Read back from
// the paused frame, drawn with the labels and without them; kept in the build tree
// (test-shots/paused-*.png) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "figure_scene.h"
#include "match/draw/arena_drawing.h"
#include "match/draw/pause_plate.h"
#include "match/draw/slot_meters.h"
#include "match/match_loop.h"
#include "platform/display.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slots.h"
#include "state/sprite_composition.h"
#include "state/styles.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// A singles match paused with both men in the middle of the ring, their meters as the
// option says; the frame as drawn.
Frame PausedSingles(int meters, const std::string& shot) {
    NormalView();
    FreshLookMatch();
    PlaceFigure(1, {7, 7, 7, -25, 285, 0, Stance[1], 0, "Dax Corrigan"});
    PlaceFigure(2, {13, 13, 13, 25, 280, 1, Stance[1], 0, "Tobias Ferro"});
    PlaceFigure(3, {67, 63, 50, 120, 240, 1, Stance[1], 1, "Referee"});
    for (int s = 1; s <= no_plays; ++s) ComposeSprite(s, cam);
    optMeters = meters;
    paused = 1;
    plat::setClearColor(0, 0, 0);
    DrawMatchFrame();
    const Frame frame = finishedFrame();
    plat::saveScreenshot(shot);
    paused = 0;
    return frame;
}

}  // namespace

TEST(PausePlate, HidesTheLabelsUnderIt) {
    const LookFolders folders;
    HeadlessSession session(650, 410);
    LoadArenaLook();
    const Frame labelled = PausedSingles(1, folders.shots + "paused-labelled.png");
    const std::vector<PlacedMeters> placed = MetersDrawn();
    const Frame bare = PausedSingles(0, folders.shots + "paused-bare.png");
    const LabelBox plate = PausePlateBox();
    NormalView();

    // The scene shows the fault: the men's labels hang where the plate stands.
    int under = 0;
    for (const PlacedMeters& m : placed) under += m.box.overlaps(plate);
    ASSERT_EQ(under, 2) << "the labels do not hang under the plate: the scene shows nothing";
    int shows = 0;
    for (int y = plate.top; y < plate.bottom; ++y)
        for (int x = plate.left; x < plate.right; ++x) shows += !near(labelled.at(x, y), bare.at(x, y), 0);
    EXPECT_EQ(shows, 0) << "pixels of the labels show over the plate";
}
