// The labels over the wrestlers where they crowd each other, drawn with the game's own
// pictures and kept in the build tree (test-shots/labels-*.png) to be looked at: a
// lock-up, a victim held overhead by a wrestler in special mode, a tag match's legal man
// by his opponent and his partner, and the entrances of a four-way match.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "figure_scene.h"
#include "match/draw/arena_drawing.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/sprite_composition.h"
#include "state/styles.h"
#include "state/teams.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using namespace testing_support;

namespace {

// The lock-up's frames (the holder's and the held man's) and how far apart they stand,
// and the press slam's hold overhead: the victim 92 up and a layer in front.
constexpr int kLockFrame = 700, kHeldFrame = 710;
constexpr float kHeldApart = 30;
constexpr int kPressHoldFrame = 919, kPressedFrame = 887;
constexpr float kPressedUp = 92;
constexpr int kPinFrame = 480, kPinnedFrame = 450;

void lockUp() {
    PlaceFigure(1, {7, 7, 7, -15, 250, 0, kLockFrame, 0, "Rex Hammond"});
    PlaceFigure(2, {13, 13, 13, -15 + kHeldApart, 250, 1, kHeldFrame, 0, "Sable Kade"});
    PlaceFigure(3, {67, 63, 50, 60, 200, 1, Stance[1], 1, "Referee"});
    pHealth[2] = 120;
}

void liftedVictimInSpecialMode() {
    PlaceFigure(1, {22, 22, 22, 0, 260, 0, kPressHoldFrame, 0, "Dusty Vale"});
    PlaceFigure(2, {13, 13, 13, -1, 260 - kPressedUp, 0, kPressedFrame, 0, "Sable Kade"});
    pZ[2] = 262;
    PlaceFigure(3, {67, 63, 50, 70, 210, 1, Stance[1], 1, "Referee"});
    pSpecial[1] = 1;
    pInjured[2] = 1;
    pHealth[2] = 60;
}

void tagMatchLegalMan() {
    teams = kTagTeams;
    PlaceFigure(1, {7, 7, 7, -20, 240, 0, kLockFrame, 0, "Rex Hammond"});
    PlaceFigure(2, {13, 13, 13, 10, 240, 1, kHeldFrame, 0, "Sable Kade"});
    PlaceFigure(3, {22, 22, 22, -45, 252, 0, Stance[1], 0, "Dusty Vale"});
    PlaceFigure(4, {9, 9, 9, 40, 232, 1, Stance[1], 0, "Marco Bell"});
    pTeam[1] = pTeam[3] = 1;
    pTeam[2] = pTeam[4] = 2;
    tmLegal[1] = 1;
    tmLegal[2] = 2;
    pChaosTim[1] = pChaosTim[2] = 50;
    pChaosTim[3] = pChaosTim[4] = 0;   // the partners came in without the tag: told to get out
}

// A pin: the pinner in special mode lying across the pinned man, just in front of him,
// and the referee down beside them to count.
void pinInSpecialMode() {
    PlaceFigure(1, {22, 22, 22, -10, 262, 0, kPinFrame, 0, "Dusty Vale"});
    PlaceFigure(2, {13, 13, 13, 0, 260, 0, kPinnedFrame, 0, "Sable Kade"});
    PlaceFigure(3, {67, 63, 50, 60, 250, 1, Stance[1], 1, "Referee"});
    pSpecial[1] = 1;
    pHealth[2] = 40;
}

void fourWayEntrances() {
    matchstate = 0;
    // The first man in the ring, the second walking in from the side of the hall, the
    // last two still waiting backstage: every one of them on his entrance timer.
    PlaceFigure(1, {7, 7, 7, 40, 240, 1, Stance[1], 0, "Rex Hammond"});
    PlaceFigure(2, {13, 13, 13, -330, 190, 0, Stance[2] + 1, 0, "Sable Kade"});
    PlaceFigure(3, {22, 22, 22, -650, 190, 0, Stance[1], 0, "Dusty Vale"});
    PlaceFigure(4, {9, 9, 9, -650, 190, 0, Stance[1], 0, "Marco Bell"});
    PlaceFigure(5, {67, 63, 50, 0, 200, 1, Stance[1], 1, "Referee"});
    for (int s = 1; s <= 4; ++s) pOutTim[s] = 300;
}

}  // namespace

TEST(LabelLook, LabelsWhereWrestlersCrowdEachOther) {
    const LookFolders folders;
    const std::string& shots = folders.shots;
    HeadlessSession session(650, 410);
    LoadArenaLook();
    struct Scene {
        const char* name;
        std::function<void()> place;
    };
    const Scene scenes[] = {{"lock-up", lockUp},
                            {"special-lift", liftedVictimInSpecialMode},
                            {"tag-legal", tagMatchLegalMan},
                            {"pin-special", pinInSpecialMode},
                            {"four-way-entrances", fourWayEntrances}};
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        NormalView();
        FreshLookMatch();
        scene.place();
        for (int s = 1; s <= no_plays; ++s) ComposeSprite(s, cam);
        plat::setClearColor(0, 0, 0);
        plat::cls();
        DrawArena();
        finishedFrame();
        ASSERT_TRUE(plat::saveScreenshot(shots + "labels-" + scene.name + ".png"));
    }
    NormalView();
}
