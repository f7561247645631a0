// Phrases the special moves share: the gut kick that opens several, the landings of the
// special moves and the end of the drops and dives. The cards from 272 on write their events
// after all their rows, so an event sees the pose of every row that applies on its tick,
// and a steering window written after the rows turns the move from the next tick on.
#pragma once

#include <array>

#include "moves/card_phrases.h"

namespace card {

// A kick to the gut before the lift: only frames and layers change.
constexpr std::array<Step, 1> kGutKick = {
    Row(11, P(231, kDash, kDash, 1, Face::Keep), P(300, kDash, kDash, -2, Face::Keep)),
};
constexpr std::array<Step, 3> kGutKickLands = {At(11), Cry(2), Sound(Noise::Hit, 3)};

// A special move that drives the victim face or head first into the mat: both land, the
// damage before the landings so what lies under him adds to the down time.
constexpr std::array<Step, 15> HeadFirstFinish(int tick, int pain, int damage, int cut) {
    return {At(tick), Sound(Noise::Hit, 1), Sound(Noise::Fall), SpecialPop(), Cry(pain), StunOut(),
            Hurt(Points(damage)), Down(), SetDownTime(LostFrom(220, 4)), LandOnLine(Who::Attacker), LandOnLine(),
            Heat(0, 10), Cut(cut), DeadFrame(kLyingFaceDownFrame), SpecialCost()};
}

// Dropped on the mat from a lift, joined on after the move's own At(tick); the move adds
// its own cut roll, lying frame and cost.
inline constexpr auto kDropSpecial = Steps({
    Sound(Noise::Impact), Sound(Noise::Fall), SpecialPop(), Cry(3), StunOut(), Hurt(Points(15)), Down(),
    SetDownTime(LostFrom(220, 4)), LandOnLine(), Heat(0, 10),
});

// Flung or dived onto: the whole landing, joined on after the move's own At(tick).
inline constexpr auto kSplashSpecial = Steps({
    Sound(Noise::Hit, 1), Sound(Noise::Fall), SpecialPop(), Cry(3), StunOut(), Hurt(Points(15)), Down(),
    SetDownTime(LostFrom(220, 4)), LandOnLine(), Heat(0, 10), Cut(20), DeadFrame(kLyingFaceDownFrame), SpecialCost(),
});

// The end of the drops and dives that leave the attacker crouched over a victim lying face
// up, the victim's counter started again; stunDrop as the move has it.
constexpr End RisingOverHim(int at, bool stunDrop) {
    return {.at = at, .attackerAnim = kAnimRiseAfterHold, .attackerFrame = 402, .victimFrame = kLyingFaceUpFrame,
            .resetVictimTimer = true,
            .stunDrop = stunDrop};
}

}  // namespace card
