// Who a strike reaches on the tick it lands, its hit test. The standing strikes, the
// ground strikes and the flying attacks run it with their own settings.
#pragma once

enum class StrikeForm {
    Standing,   // at standing victims in front of the striker, against their drawing layer
    Ground,     // at lying victims on either side, against their depth
};

struct StrikeTest {
    float reach;          // in x, open on both sides
    StrikeForm form;
    bool firstOnly;       // stops at the first victim (and hits nobody while pHurting is set)
    float depthReach = 10.0f;   // either side of the victim's line, open
};

// Whether slot v is a victim of cyc's strike, by every condition but the first-only one.
bool StrikeReaches(int cyc, int v, const StrikeTest& test);

// Tests the slots in ascending order; each victim gets pHurting(cyc) = v and
// pFoc(v) = cyc, then hit(cyc, v) before the next slot is tested.
void StrikeHitTest(int cyc, const StrikeTest& test, void (*hit)(int cyc, int v));
