// The pictures and the music a match loads at its set-up: the participants' body-part
// strips, the item and weapon pictures, the level music. They are kept in one list and
// freed together when the match is left, so a run of many matches does not grow.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/display.h"

// Each keeps the handle for FreeMatchMedia(); a failed load gives 0 and keeps nothing.
plat::Image KeepMatchImage(plat::Image image);
plat::Sound KeepMatchSound(plat::Sound sound);

// Picture n by its loader, loaded once per match however many ask for it, and kept.
plat::Image SharedMatchImage(plat::Image (*load)(int n), int n);

// Loads slot i's head, body and legs strips for gfxHead, gfxBody, gfxLegs into pHead,
// pBody, pLegs. A strip that cannot be loaded stops the program with a message naming
// the image and the character.
void LoadSlotStrips(int i);

// Frees everything kept since the last call and sets the handles the match holds them
// in (strips, item and weapon pictures, level music) back to 0.
void FreeMatchMedia();
// How many handles are kept (for the tests).
int KeptMatchMediaCount();
