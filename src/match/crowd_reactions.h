// The crowd's answer to what just happened: one crowd sound, and higher targets for the
// crowd noise's loudness and pitch.
#pragma once

// cyc: the slot the crowd reacts to (0: nobody in particular); sound: 1..7 of sCrowd,
// where 2 and 3 for a named slot become its own reaction (cheer or boos); vol: the
// loudness asked for, held to the attendance's range.
void Pop(int cyc, int sound, float vol);

// The crowd's usual answer to something slot a did: cheer or boos or a gasp (2, 3 or 4
// with equal chance), asked at a loudness up to a's popularity.
void CrowdReaction(int a);
