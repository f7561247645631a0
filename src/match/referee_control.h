// A computer-driven referee's own choices: whom it watches, where it takes a prop it
// happens to hold, and which pin, hold or downed wrestler it walks over to and asks to
// count (its pin flag; the referee counts start the count once it stands close enough).
#pragma once

// Fills the control flags of referee i (pJob 1, pControl 0) once its entrance is over.
void RefereeControl(int i);

// The count requests alone: sets pFoc, pWalkAtt 3 and cPin of referee i when some pin,
// hold or downed wrestler wants counting; returns whether one did.
bool RefereeCountRequests(int i);
