// A player at the keyboard for the whole-match tests: after every tick it looks at the
// match and holds the keys a plain player would for the next one, through the headless
// platform's keys, the same way in as a real keyboard's. It walks to the man, grabs him
// and holds a move key (kick with down) once the lock-up lets it choose, crushes him
// while he lies on the mat and pins him once his health is low; where falls count only
// in the ring it keeps to the ring and climbs back in when thrown out.
#pragma once

#include <set>

class KeyboardPlayer {
public:
    KeyboardPlayer(int slot, int opponent) : me_(slot), him_(opponent) {}
    // The keys for the next tick, from the match as this tick left it.
    void Play();
    // Lets every key go.
    void LetGo();

private:
    void want(int scanCode);
    void walkTo(float x, float depth);
    bool waitingForHim();
    bool beside(float apart, float reach);
    void goForStanding();
    void goForDowned();
    void climbBackIn();
    void apply();

    int me_, him_;
    std::set<int> held_, wanted_;
};
