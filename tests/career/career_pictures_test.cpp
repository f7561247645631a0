// The career menu and the browser drawn headless, their boxes and rings checked pixel
// by pixel (the pictures of the data folder are left out, so only what the screens draw
// themselves shows). Kept in the build tree (test-shots/career-*.png) to be looked at.
#include <gtest/gtest.h>

#include "career/career_fixture.h"
#include "career/career_menu.h"
#include "career/tournament_browser.h"
#include "platform/display.h"
#include "platform/files.h"
#include "shell/embedded_fonts.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/career_state.h"
#include "state/options.h"
#include "state/progress.h"
#include "support/headless_session.h"

using testing_support::Frame;
using testing_support::Rgb;

class CareerPictures : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        RegisterFonts();
        session_ = std::make_unique<testing_support::HeadlessSession>(800, 600);
        plat::setCanvas(800, 600);
        optFullscreen = 0;
        font1 = loadfont("font1.ttf", 15, 1, 0);
        font2 = loadfont("font2.ttf", 25, 1, 0);
        font3 = loadfont("font1.ttf", 20, 1, 0);
        font4 = loadfont("font1.ttf", 10, 1, 0);
        plat::makeFolders(testing_support::binFolder() + "../test-shots");
    }
    void TearDown() override { session_.reset(); }

    Frame Shown(const std::string& name) {
        Frame f = testing_support::finishedFrame();
        plat::saveScreenshot(testing_support::binFolder() + "../test-shots/career-" + name + ".png");
        return f;
    }

    std::unique_ptr<testing_support::HeadlessSession> session_;
};

TEST_F(CareerPictures, TheMenuOutlinesTheFocusedSlotInWhite) {
    player[2] = 5;
    stage[2] = 14;
    CareerMenuScreen menu;
    menu.open();
    playslot = 2;
    menu.draw();
    const Frame f = Shown("menu");
    const Rgb grey{100, 100, 100}, white{255, 255, 255}, fill{0, 0, 30};
    // The boxes' left edges at x 300, their middles at y 300, 350 and 400.
    EXPECT_TRUE(near(f.at(300, 300), grey));
    EXPECT_TRUE(near(f.at(300, 350), white));
    EXPECT_TRUE(near(f.at(300, 400), grey));
    EXPECT_TRUE(near(f.at(305, 350), fill));
    EXPECT_TRUE(near(f.at(499, 290), fill));
}

TEST_F(CareerPictures, TheBrowserRingsTheRoundItRestsOn) {
    player[1] = 5;
    stage[1] = 20;
    TournamentBrowser b;
    ASSERT_TRUE(b.open());
    b.offset = StripTarget(20);   // round 20 at x 300
    b.draw();
    const Frame f = Shown("browser");
    // The ring is a 30-wide circle round (300, 300): orange flicker, red green 0.
    int ringInk = 0;
    for (int x = 284; x <= 316; ++x) {
        const Rgb top = f.at(x, 285);
        if (top.r >= 200 && top.g >= 100 && top.g <= 240 && top.b < 30) ++ringInk;
    }
    EXPECT_GT(ringInk, 3) << "the orange ring's top edge";
    expert = 1;
    b.draw();
    const Frame red = Shown("browser-expert");
    int redInk = 0;
    for (int x = 284; x <= 316; ++x) {
        const Rgb top = red.at(x, 285);
        if (top.r >= 120 && top.g < 20 && top.b < 20) ++redInk;
    }
    EXPECT_GT(redInk, 3) << "the expert's red ring";
}
