// The profile card's panel shows only where the focus holds a wrestler: on the selection
// pages' "PROCEED" and on the editor grid's "Full" box there is no one to show, and an
// empty card (a blank name tab, stat rows and portrait frame) is no card at all. Drawn
// headless with the panel a flat colour of its own and every other picture left out;
// kept in the build tree (test-shots/card-*.png) to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frontend/roster_grid.h"
#include "frontend/wrestler_select.h"
#include "platform/display.h"
#include "platform/files.h"
#include "shell/embedded_fonts.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/career_state.h"
#include "state/image_catalogue.h"
#include "state/match_settings.h"
#include "state/roster.h"
#include "state/selection_grid.h"
#include "support/headless_session.h"
#include "support/test_support.h"

using testing_support::Frame;
using testing_support::Rgb;

namespace {

constexpr Rgb kPanel{200, 0, 200};
// A point of the panel that nothing else on the card covers.
constexpr int kPanelX = 250, kPanelY = 150;

class CardPanel : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFonts();
        session_ = std::make_unique<testing_support::HeadlessSession>(800, 600);
        plat::setCanvas(800, 600);
        plat::setAutoMidHandle(true);
        font1 = loadfont("font1.ttf", 15, 1, 0);
        font2 = loadfont("font2.ttf", 25, 1, 0);
        font3 = loadfont("font1.ttf", 20, 1, 0);
        font4 = loadfont("font1.ttf", 10, 1, 0);
        const std::string panel = folder_.path() + "panel.png";
        ASSERT_TRUE(testing_support::writeFixturePng(
            panel, 60, 30, [](int, int) { return testing_support::rgba(kPanel.r, kPanel.g, kPanel.b); }, true));
        savedPanel_ = gProfile;
        gProfile = plat::loadImage(panel);
        ASSERT_NE(gProfile, 0);
        FillSelectionGrid();
        game = 0;
        no_wrestlers = 2;
        no_refs = 1;
        plat::makeFolders(testing_support::binFolder() + "../test-shots");
    }
    void TearDown() override {
        gProfile = savedPanel_;
        session_.reset();
    }

    // Whether the panel shows in the frame just drawn.
    bool PanelShown(const std::string& name) {
        const Frame f = testing_support::finishedFrame();
        plat::saveScreenshot(testing_support::binFolder() + "../test-shots/card-" + name + ".png");
        return near(f.at(kPanelX, kPanelY), kPanel);
    }

    testing_support::TempFolder folder_;
    std::unique_ptr<testing_support::HeadlessSession> session_;
    plat::Image savedPanel_ = 0;
};

}  // namespace

TEST_F(CardPanel, ShowsOnlyWhereTheFocusHoldsSomeone) {
    const auto selection = [](int kind, int focus) {
        return [kind, focus] {
            no_chars = 6;
            SelectionPage page;
            page.open(kind);
            page.focus = focus;
            page.draw();
        };
    };
    // 62 wrestlers leave the grid's last box "New", 63 make it "Full".
    const auto grid = [](int wrestlers, int focus) {
        return [wrestlers, focus] {
            no_chars = wrestlers;
            no_slots = wrestlers + 1;
            for (int i = 1; i <= wrestlers; ++i) slotChar[i] = i;
            RosterGrid g;
            g.focus = focus;
            g.draw(false);
        };
    };
    const struct Case {
        const char* name;
        std::function<void()> draw;
        bool card;
    } cases[] = {
        {"wrestlers-head", selection(0, 3), true},
        {"wrestlers-proceed", selection(0, 0), false},
        {"referees-head", selection(1, 2), true},
        {"referees-proceed", selection(1, 0), false},
        {"grid-wrestler", grid(63, 12), true},
        {"grid-new", grid(62, 63), true},
        {"grid-full", grid(63, 64), false},
    };
    for (const Case& c : cases) {
        c.draw();
        EXPECT_EQ(PanelShown(c.name), c.card) << c.name;
    }
}
