// The pins of a battle royal, where more men than two stand round a man on the mat: a
// computer man lying across a pin keeps it with a third man standing over him (a grab
// lets a pin go, and his rolls at the third man threw away nearly every pin of the
// royals that ran past twenty minutes), and a man already eliminated pins nobody, the
// computer's or a player's (no referee may count his pin, and it kept the men still in
// from pinning the man under him).
#include <cstddef>

#include "match/match_fixture.h"
#include "match/match_loop.h"
#include "platform/headless.h"
#include "shell/keys.h"
#include "state/anim_numbers.h"
#include "state/items.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/options.h"
#include "state/slot_condition.h"
#include "state/slot_control.h"
#include "state/slot_figure.h"
#include "state/slots.h"
#include "state/weapons.h"

namespace {

constexpr int kPinner = 1, kDowned = 2, kThird = 3, kReferee = 4;
constexpr float kDepth = 250;
// Down for good: he works off 2 or 3 of it a tick, so it outlasts every scene here.
constexpr int kDownForGood = 100000;
// Ten seconds: a man lying still for much longer is stood up by the freeze guard.
constexpr int kWatch = 600;

// Health gone and down for good: every computer man beside him pins him at once.
void keepDown(int s) {
    pHealth[s] = 0;
    KeepLying(s, kDownForGood);
    pAnimTim[s] = 0;
}

// The pins a slot lets go of, or begins, counted as the ticks go.
struct PinWatch {
    int begun = 0, ended = 0;
    bool was = false;
    void tick(int s) {
        const bool is = pAnim[s] == kAnimPinning;
        begun += is && !was ? 1 : 0;
        ended += was && !is ? 1 : 0;
        was = is;
    }
};

class ManyMenPins : public MatchTest {
protected:
    // A battle royal of three with its own rules, no props; the third man and the
    // referee stand still at the keyboard (nobody presses a key), so that nobody breaks
    // the pin up and nobody counts it: what ends it is the pinner's own choice.
    void begin() {
        MatchTest::SetUp();
        optDifficulty = 4;   // the computer rolls an attack at a man in reach most often
        ListRowToTheBell("Battle Royal", 3);
        for (int s = 1; s <= no_plays; ++s) pHolding[s] = pCarrying[s] = 0;
        pControl[kThird] = pControl[kReferee] = kKeyboardControl;
        StandReady(kReferee, -800, 424, 0);
        StandReady(kDowned, 0, kDepth, 0);
        keepDown(kDowned);
        StandReady(kPinner, -10, kDepth, 0);
        // In front of the pinner, on his line, in his reach.
        StandReady(kThird, 30, kDepth, 1);
    }

    // The pins the pinner begins and ends while the man at his feet is kept down and
    // free to be pinned again whenever no pin holds him.
    static PinWatch watchThePinner() {
        PinWatch watch;
        for (int t = 0; t < kWatch && matchstate == 1; ++t) {
            MatchFrame(false);
            pDT[kDowned] = kDownForGood;
            if (pAnim[kDowned] != kAnimPinned) keepDown(kDowned);
            watch.tick(kPinner);
        }
        return watch;
    }
};

}  // namespace

TEST_F(ManyMenPins, AComputerManKeepsHisPinWithAThirdManStandingOverHim) {
    begin();
    PinWatch watch;
    for (int t = 0; t < kWatch && matchstate == 1; ++t) {
        MatchFrame(false);
        pDT[kDowned] = kDownForGood;
        watch.tick(kPinner);
    }
    EXPECT_EQ(watch.begun, 1) << "he never pinned the man at his feet";
    EXPECT_EQ(watch.ended, 0) << "he let his pin go with nothing to make him";
    LeaveTheMatch();
}

TEST_F(ManyMenPins, AnEliminatedManPinsNobody) {
    begin();
    pMatchState[kPinner] = 2;
    const PinWatch watch = watchThePinner();
    EXPECT_EQ(watch.begun, 0);
    LeaveTheMatch();
}

// The rule is the pin's own, not the computer's: a player's man who is out of the match
// holds the pin key over the man at his feet and pins nobody, where one still in pins
// him at once.
TEST_F(ManyMenPins, APlayersPinKeyPinsOnlyWhileHeIsStillInTheMatch) {
    struct Case {
        const char* who;
        int matchState;
        bool pins;
    };
    const Case cases[] = {{"still in", kSlotTakingPart, true}, {"eliminated", kSlotOut, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        begin();
        pControl[kPinner] = kKeyboardControl;
        pMatchState[kPinner] = c.matchState;
        plat::headless::holdKey(VKEY[static_cast<std::size_t>(keyPin)], true);
        const PinWatch watch = watchThePinner();
        plat::headless::holdKey(VKEY[static_cast<std::size_t>(keyPin)], false);
        if (c.pins) {
            EXPECT_GE(watch.begun, 1);
        } else {
            EXPECT_EQ(watch.begun, 0);
        }
        LeaveTheMatch();
    }
}
