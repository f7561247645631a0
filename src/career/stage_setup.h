// Turning the career slot's current round into the match settings and play slots that
// the match reads at its set-up.
#pragma once

// Applies round stage[playslot] of the stage table: the match settings, the career
// wrestler in slot 1 under keyboard and gamepad, the round's opponents after him, the
// referee last, everyone else under the computer. A round outside 1..48 changes nothing
// but the expert override of the computer level.
int GetStage();

// A referee for a round whose table names none: anyone on the whole roster but the
// wrestlers in slots 1..wrestlers, as the match will fold them. With no one left to ask
// (a roster no bigger than the match) any roster character will do.
int DrawCareerReferee(int wrestlers, int round);
