// The landings several special moves share, as effect lists joined on after a move's own
// At(tick), each a finisher that always takes from the attacker's special budget; and
// the end they share.
#pragma once

#include "moves/card_phrases.h"

namespace card {

// Dropped on the mat from a lift; the move adds its own cut roll, lying frame and cost.
inline constexpr auto kDropFinisher = Steps({
    Sound(Snd::Impact), Sound(Snd::Fall), FinisherPop(), Pain(3), StunOut(), Damage(15), Down(),
    DownTime(220, 4), Smash(), Heat(0, 10),
});

// Flung or dived onto: the whole landing.
inline constexpr auto kSplashFinisher = Steps({
    Sound(Snd::Hit, 1), Sound(Snd::Fall), FinisherPop(), Pain(3), StunOut(), Damage(15), Down(),
    DownTime(220, 4), Smash(), Heat(0, 10), Cut(20), DeadFrame(375), FinisherCost(),
});

// Both go down together, the attacker's landing tested before the victim's: the whole
// landing.
inline constexpr auto kBothLandFinisher = Steps({
    Sound(Snd::Hit, 1), Sound(Snd::Fall), FinisherPop(), Pain(2), StunOut(), Damage(15), Down(),
    DownTime(220, 4), Smash(Who::Attacker), Smash(), Heat(0, 10), Cut(5), DeadFrame(375), FinisherCost(),
});

// The end of the drops and dives that leave the attacker crouched over a victim lying in
// frame 370, the victim's counter started again; stunDrop as the move has it.
constexpr End RisingOverHim(int after, bool stunDrop) {
    return {.after = after, .attackerAnim = 27, .attackerFrame = 402, .victimFrame = 370, .resetVictimTimer = true,
            .stunDrop = stunDrop};
}

}  // namespace card
