// Match set-up: the match settings left by the set-up screens or the career turned into
// a ready match. Slots get their jobs, start places, state, roster values, costumes,
// move sets and strips; items and weapons are placed; the crowd, camera and timers start.
#pragma once

// The whole set-up, with its loading frames; ends by resetting the timer count.
void SetUpMatch();

// The steps, in the order SetUpMatch runs them (the tests run them one by one).
// What the last match left running that the next must not inherit: explosions, every
// per-slot value but the slot's character and controls (down time, layers, frames,
// steering timers), the countdown to the entrances; and the blast minute the last
// blast cleared.
void ResetLeftoverMatchState();
void SetUpMatchFlags();           // arena, flags, pre-bell timers, promo, career count, title, computer level, tag teams
void AppendManagersAndSpeaker();  // the managers and the promo speaker after the referees
void ChooseLevelMusic();
void SetUpSlot(int i);            // everything of play slot i but its strips
// The slot's style numbers held to their tables and its sell and pin frames to the frame
// table, whatever the roster file held.
void HoldStylesToTables(int i);
// Where slot i starts when it makes no entrance: in the ring on its team's half (team 1
// facing +x, team 2 facing -x), an appended slot on the front floor instead.
void PlaceWithoutEntrance(int i);
void PlaceItems();
void PlaceWeapons();
void HandOutBroughtWeapons();
void FinishSetUp();               // crowd, camera, canvas and loop values
