// The crowd's answer to what just happened: one crowd sound, and higher targets for the
// crowd noise's loudness and pitch.
#pragma once


// The crowd's sounds (sCrowd): the noise that loops under the match, then its answers.
enum CrowdSound : int {
    kCrowdNoise = 1,
    kCrowdCheer = 2,
    kCrowdBoos = 3,
    kCrowdGasp = 4,
    kCrowdShock = 5,
    kCrowdUproar = 6,
    kCrowdFinal = 7,
};

// Slot s's popularity as a share of the loudest reaction, 0..1.
float Popularity(int s);

// The quietest the usual crowd reactions are asked to be.
constexpr float kCrowdLowest = 0.1f;

// cyc: the slot the crowd reacts to (0: nobody in particular); sound: 1..7 of sCrowd,
// where 2 and 3 for a named slot become its own reaction (cheer or boos); vol: the
// loudness asked for, held to the attendance's range.
void Pop(int cyc, int sound, float vol);

// The crowd's usual answer to something slot a did: cheer or boos or a gasp (2, 3 or 4
// with equal chance), asked at a loudness up to a's popularity.
void CrowdReaction(int a);

// The crowd's answer to a move of a's: the loudness drawn first, from [low, a's
// popularity), then the sound (2, 3 or 4 with equal chance). Each draw has its own
// statement: a call's arguments are evaluated in the compiler's order, and a replay must
// draw the same numbers whichever compiler built the game.
void MoveCrowdReaction(int a, float low);
