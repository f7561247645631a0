// The state checksum covers what the match owns: a change to any of it changes the sum,
// and what only the drawing changes does not.
#include <functional>

#include "match/match_checksum.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_settings.h"
#include "match/match_setup.h"
#include "match/match_state.h"
#include "platform/random.h"
#include "shell/game.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/state_checksum.h"

TEST_F(MatchTest, TheChecksumCoversTheMatchsOwnStateAndNotTheDrawings) {
    AddMatchChecksumPart();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool counts;
    };
    const Case cases[] = {
        {"the bell's countdown", [] { ++matchtim; }, true},
        {"the promo's countdown", [] { ++promotim; }, true},
        {"the match state", [] { matchstate = 2; }, true},
        {"the clock", [] { ++rSecs; }, true},
        {"the pause", [] { paused = 1; }, true},
        {"the entrance turn", [] { ++entranceTurn; }, true},
        {"the key wait", [] { ++keyWait; }, true},
        {"the quit prompt", [] { quitPrompt = 1; }, true},
        {"the exit flag", [] { go = -1; }, true},
        {"the ticks on the screen", [] { ++gotim; }, true},
        {"the crowd's loudness", [] { vCrowd += 0.01f; }, true},
        {"the crowd's pitch target", [] { pTCrowd += 1.0f; }, true},
        {"the gas cloud", [] { ++gasY; }, true},
        {"the camera", [] { cam += 1.0f; camY -= 1.0f; }, false},
        {"a slot's screen x, which follows the camera", [] { pX[1] += 1.0f; pHeadX[1] += 1.0f; }, false},
        {"an interferer's minute", [] { ++pInterfereTim[4]; }, true},
        {"the blast minute asked for", [] { ++blastMinute; }, true},
        {"the game's random numbers", [] { Rnd(0.0f, 1.0f); }, true},
        {"a slot's out-timer", [] { ++pOutTim[2]; }, true},
        {"the crowd pictures' animation", [] { ++sx; nx = 1 - nx; }, false},
        {"a tag over a head", [] { pTag[1] = "WINNER!"; }, false},
        {"the drawing's own random numbers", [] { plat::drawRnd(0.0f, 1.0f); }, false},
        {"the clock's millisecond mark", [] { clockMark += 1000; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = StateChecksum();
        c.change();
        EXPECT_EQ(StateChecksum() != before, c.counts);
    }
}
