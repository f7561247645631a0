// The tag over a participant: which rule wins, its colour, and that the flicker never
// touches the game's random stream.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/draw/slot_tags.h"
#include "platform/random.h"
#include "state/anim_numbers.h"
#include "state/arena_geometry.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/slots.h"
#include "state/teams.h"
#include "state/weapons.h"

namespace {

// A band of accepted colour values: {150, 250} takes 150 through 249, while {235, 235} takes 235
// alone, and {0, 0} demands exactly 0.
struct Range {
    int lo, hi;   // inclusive lo, exclusive hi; lo = hi for a fixed part
    bool holds(int v) const { return lo == hi ? v == lo : v >= lo && v < hi; }
};

// Every case begins from this state: a running match with slot 1 in it, no teams and no winner
// yet.
class Tags : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSlotArrays();
        CreateTeamArrays();
        CreateMatchStateArrays();
        teams = 0;
        matchstate = 1;
        matchtype = 1;
        winner = leader = dqs = 0;
        // Each of slots 1 to 4 is on a team of his own, so slot 1 shares a team only where a case
        // puts him on one.
        for (int s = 1; s <= 4; ++s) pTeam[s] = s;
        pMatchState[1] = 1;
        // Twenty-three characters long, so the entrance case sees only the first fifteen,
        // "Bartholomew Qui".
        pName[1] = "Bartholomew Quinceworth";
    }
};

// Slot 1 is a wrestler taking part in a running match, unless a case says otherwise.
struct Case {
    const char* what;
    std::function<void()> setup;
    std::string text;
    Range r, g, b;
    bool specialView = false;
};

}  // namespace

TEST_F(Tags, TheLastRuleThatHoldsWins) {
    // Slots 1 and 2 share team 1 and slot 2 is the legal man, so slot 1 is the one waiting his
    // turn.
    const auto tagMatch = [] {
        teams = 2;
        pTeam[1] = pTeam[2] = 1;
        tmLegal[1] = 2;
    };
    // The cases stack rules on one another: an injured man who wins reads WINNER!, and a special
    // one who wins keeps the close view as well.
    const Case cases[] = {
        {"nothing", [] {}, "", {0, 0}, {0, 0}, {0, 0}},
        {"injured", [] { pInjured[1] = 1; }, "INJURED!", {150, 250}, {0, 0}, {0, 0}},
        {"badly injured", [] { pInjured[1] = 2; }, "INJURED!", {235, 235}, {40, 40}, {40, 40}},
        {"special hides the injury",
         [] {
             pInjured[1] = 2;
             pSpecial[1] = 1;
         },
         "SPECIAL!", {255, 255}, {150, 230}, {0, 0}, true},
        {"injured winner",
         [] {
             pInjured[1] = 1;
             matchstate = 2;
             winner = 1;
         },
         "WINNER!", {0, 0}, {150, 230}, {0, 0}},
        {"special winner keeps the close view",
         [] {
             pSpecial[1] = 1;
             matchstate = 2;
             winner = 1;
         },
         "WINNER!", {0, 0}, {150, 230}, {0, 0}, true},
        {"a referee never wins",
         [] {
             pJob[1] = 1;
             matchstate = 2;
             winner = 1;
         },
         "", {0, 0}, {0, 0}, {0, 0}},
        {"team-mate of the winner",
         [] {
             teams = 1;
             pTeam[1] = pTeam[3] = 2;
             matchstate = 2;
             winner = 3;
         },
         "WINNER!", {0, 0}, {150, 230}, {0, 0}},
        {"eliminated: pale, to read on the dark apron", [] { pMatchState[1] = 2; }, "ELIMINATED!", {175, 175}, {175, 175},
         {185, 185}},
        {"not legal, in the ring",
         [&] {
             tagMatch();
             wX[1] = kRingRight;
             pY[1] = kRingFront;
         },
         "GET OUT!", {255, 255}, {50, 130}, {0, 0}},
        {"not legal, just outside the ring",
         [&] {
             tagMatch();
             // Half a unit beyond the right rope already counts as out of the ring, so no tag
             // shows.
             wX[1] = kRingRight + 0.5f;
             pY[1] = 250;
         },
         "", {0, 0}, {0, 0}, {0, 0}},
        {"on the apron with a licence",
         [&] {
             tagMatch();
             pChaosTim[1] = 10;
             pAnim[1] = kFirstAnimApron + kApronWait;
         },
         "GET IN!", {0, 0}, {130, 230}, {0, 0}},
        {"on the apron, watched",
         [&] {
             tagMatch();
             pChaosTim[1] = 10;
             pAnim[1] = kFirstAnimApron + kApronWait;
             // Being watched takes away the apron's call to come in.
             pWatched[1] = 1;
         },
         "", {0, 0}, {0, 0}, {0, 0}},
        {"legal man",
         [&] {
             tagMatch();
             tmLegal[1] = 1;
             pChaosTim[1] = 10;
         },
         "LEGAL", {255, 255}, {255, 255}, {0, 0}},
        {"leader",
         [] {
             matchtype = 5;
             leader = 1;
         },
         "LEADER", {0, 0}, {200, 200}, {0, 0}},
        {"entrance shows the name, cut short",
         [] {
             matchstate = 0;
             // Before the bell, a slot with time left on pOutTim wears his name as his tag.
             pOutTim[1] = 300;
         },
         "Bartholomew Qui", {255, 255}, {255, 255}, {255, 255}},
        {"armed in front of the referee",
         [] {
             // The injury is set too, so this case also shows the warning winning over it; both
             // slot 1 and his watcher, slot 2, are inside.
             pInjured[1] = 1;
             dqs = 1;
             pInside[1] = pInside[2] = 1;
             pWatched[1] = 1;
             pWatcher[1] = 2;
             pHolding[1] = 4;
         },
         "DON'T DO IT!", {150, 255}, {0, 0}, {0, 0}},
        {"armed, referee outside",
         [] {
             dqs = 1;
             // Only the armed man is inside, not his watcher, so no warning is given.
             pInside[1] = 1;
             pWatched[1] = 1;
             pWatcher[1] = 2;
             pHolding[1] = 4;
         },
         "", {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's SetUp runs once per test, so it is called again here to keep one case's
        // settings from carrying into the next.
        SetUp();
        c.setup();
        const SlotTag tag = ChooseTag(1);
        EXPECT_EQ(tag.text, c.text);
        EXPECT_EQ(tag.specialView, c.specialView);
        // An empty tag has no colour worth checking.
        if (c.text.empty()) continue;
        EXPECT_TRUE(c.r.holds(tag.r)) << tag.r;
        EXPECT_TRUE(c.g.holds(tag.g)) << tag.g;
        EXPECT_TRUE(c.b.holds(tag.b)) << tag.b;
    }
}

// The injured tag's red flickers from call to call while the seeded game stream stays where it
// was.
TEST_F(Tags, FlickerDrawsOnlyFromTheDrawingStream) {
    plat::seedRandom(11);
    const auto before = plat::randomState();
    pInjured[1] = 1;
    int lowest = 255, highest = 0;
    for (int k = 0; k < 400; ++k) {
        const int r = ChooseTag(1).r;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_EQ(plat::randomState(), before);
    // It does flicker, over its whole range.
    EXPECT_LT(lowest, 160);
    EXPECT_GT(highest, 240);
}
