// The match screen's loop: Main (screen 5, the table in app/screen_table.cpp)
// sets a match up, runs it in fixed ticks with one drawn frame per pass, and leaves it.
// Its values for one match are in state/match_state.h; the set-up gives them their start
// values.
#pragma once

// One tick of the match: the tick head, the pass over every play slot, the props, the
// blood and the explosions, then the timed arena events. Nothing but the tick head's keys
// and the timed events runs while paused.
void MatchTick();
// One slot's pass, in the order that same-tick hand-overs between slots rely on.
void SlotPass(int i);
// Everything drawn once per frame: the arena, the head-up display, the pause overlay,
// the rules panel while F1 is held and the quit prompt when open. Changes no game state.
void DrawMatchFrame();
// The keys of the quit prompt, once per frame: Escape opens it, Escape or N closes it,
// Y leaves the match (go = -1).
void QuitPromptKeys();
// Called after every tick of the match when set (replays record the state checksum).
extern void (*matchTickObserver)();

// One pass of the loop: the ticks that passed, the quit request, the frame. With draw
// false nothing is drawn or shown (benchmarks, replays that only compare state).
void MatchFrame(bool draw = true);

// Screen 5, the match.
void Main();
