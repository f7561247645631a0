// The ring zones' probe (StepTo) answers where one step would take a slot by running the
// real limits and blocking on him and putting him back: asking must change nothing. In
// a running deathmatch, items lying about, every slot is asked after every tick for a
// step each way of the walk and into every other man's middle; the state checksum stays
// as it was, and some of the steps are taken back, so the blocking was run.
#include <vector>

#include "combat/ring_zones.h"
#include "frontend/match_presets.h"
#include "match/match_checksum.h"
#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "match/match_results.h"
#include "match/match_start.h"
#include "match/walk_step.h"
#include "shell/game.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/state_checksum.h"

namespace {

constexpr int kDeathmatchRow = 8;
constexpr int kTicks = 1500;

struct Tally {
    int probes = 0, changed = 0, takenBack = 0;
};
Tally g_tally;

void probe(int s, float x, float depth) {
    const std::uint64_t before = StateChecksum();
    const Place reached = StepTo(s, x, depth);
    ++g_tally.probes;
    if (StateChecksum() != before) ++g_tally.changed;
    if (reached.x != x || reached.depth != depth) ++g_tally.takenBack;
}

void probeEverySlot() {
    for (int s = 1; s <= no_plays; ++s) {
        const WalkStep step = WalkStepOf(s);
        for (float dx : {-step.x, 0.0f, step.x})
            for (float dy : {-step.depth, 0.0f, step.depth})
                if (dx != 0 || dy != 0) probe(s, wX[s] + dx, pY[s] + dy);
        for (int v = 1; v <= no_plays; ++v)
            if (v != s) probe(s, wX[v], pY[v]);
    }
}

}  // namespace

TEST_F(MatchTest, AskingWhereAStepWouldLeadChangesNothing) {
    ASSERT_TRUE(ApplyMatchPreset(kMatchList[kDeathmatchRow].preset));
    Card(no_wrestlers, no_refs);
    AddMatchChecksumPart();
    SetUpMatch();
    g_tally = {};
    matchTickObserver = probeEverySlot;
    for (int t = 0; t < kTicks && go != -1; ++t) MatchFrame(false);
    matchTickObserver = nullptr;
    EXPECT_EQ(g_tally.changed, 0) << "of " << g_tally.probes << " probes";
    EXPECT_GT(g_tally.takenBack, 0) << "no probe met a limit or a box";
    go = -1;
    LeaveMatch();
}
