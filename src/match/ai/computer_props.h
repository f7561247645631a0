// The computer's way to the arena's props: a wrestler whose attitude says "go for an
// item" (8) or "go for a weapon" (9) walks to the nearest one lying free and presses
// pick-up once its feet stand in the prop's pick-up box. A step of the computer control
// pass, run after the focus box and before the roam box.
#pragma once

void PropTargets(int i);
