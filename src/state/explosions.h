// The explosion slots: a ring of five running blasts that the match engine starts
// (exploding TNT, blasts, gas), advances every tick and draws.
#pragma once

constexpr int no_explodes = 5;   // slots 1..5; entry 0 is not used

extern int exState[no_explodes + 1];   // 1 while the slot's explosion runs
extern int exTim[no_explodes + 1];     // ticks left: 70 at the start, the blast hurts at 60
extern float exX[no_explodes + 1];     // world x of the blast
extern float exY[no_explodes + 1];     // depth y, where the strip is drawn
extern int exZ[no_explodes + 1];       // drawing layer
extern int exFrame[no_explodes + 1];   // cell of gExplosion to draw
// The slot filled last. The match set-up puts it at 1, so a match's first blast takes
// slot 2 and the sixth reuses the first one's slot.
extern int exSlot;

constexpr int kExplosionTicks = 70;

// Clears every slot (start-up).
void CreateExplosionSlots();
// Advances exSlot to the next slot, back to 1 after the last, and returns it.
int TakeExplosionSlot();
// The cell of the explosion strip for ticks left: it flashes up, grows to the full
// blast, and shrinks back.
int ExplosionCell(int ticksLeft);
