// The won final's road through the screen dispatcher: the exit screen's entry sends it
// to the end credits, which complete the tournament (unlocking big heads) and lead back
// to the title menu.
#include <gtest/gtest.h>

#include "app/screen_table.h"
#include "career/career_fixture.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/timer.h"
#include "shell/dispatcher.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/progress.h"
#include "support/movie_fixture.h"

namespace {
bool NeverEnd() { return false; }
}  // namespace

class CreditsRoad : public CareerTest {
protected:
    testing_support::TempFolder data_;

    void SetUp() override {
        CareerTest::SetUp();
        ASSERT_TRUE(movie_fixture::writeMovie(data_.path() + "end.mov", {64, 48, 10, 10, 0, 2}));
        plat::headless::Options options;
        options.script = "3000 end\n";
        plat::headless::configure(options);
        plat::init(plat::Backend::Headless);
        plat::createTimer(60);
        plat::openDisplay({960, 600, false, false});
        plat::setCanvas(960, 640);
        appData = data_.path();
    }

    void TearDown() override { plat::shutdown(); }
};

TEST_F(CreditsRoad, AWonFinalPlaysTheCreditsAndCompletesTheTournament) {
    // As the match leaves a won final: the slot back at round 1, the exit screen next.
    player[1] = 5;
    stage[1] = 1;
    finalStarted = 1;
    screen = kScreenEnding;
    try {
        DispatcherPass(GameScreens(), NeverEnd);
        EXPECT_EQ(screen, kScreenCredits);
        DispatcherPass(GameScreens(), NeverEnd);
    } catch (const plat::ProgramEnded&) {
        FAIL() << "the program ended on the way";
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(screen, kScreenTitles);
    EXPECT_EQ(StoredProgress().at(17), 1) << "the completion is saved";
}
