// Letting go of a carried item or a held weapon. Until the props follow their carriers
// (props per tick), letting go only frees the hands: the prop stays where it lies.
#include "match/props.h"

#include "state/items.h"
#include "state/slots.h"
#include "state/weapons.h"

void Drop(int cyc) {
    pCarrying[cyc] = 0;
    pHolding[cyc] = 0;
}
