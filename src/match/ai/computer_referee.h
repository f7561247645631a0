// A computer referee's own choices, as steps of the computer control pass: whom he keeps
// an eye on, where he takes a prop he ended up holding, and which pin, hold or downed
// wrestler he walks to and asks to count (by pressing Pin; the referee counts start the
// count once he stands close enough).
#pragma once

// On the focus re-choice roll: any other wrestler, or in a tag match that one's legal man.
void RefereeFocusDraw(int i);
// A carried item or held weapon goes to the front floor (inside the cage when it is up).
void RefereeClearsProps(int i);
// Pins, holds, knock-outs, injuries and blood the referee should go and check.
void RefereeCountRequests(int i);
// Whether wrestler v lies knocked out as a referee is asked to come and look at.
bool KnockOutToLookAt(int v);
