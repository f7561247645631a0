// What hangs over a participant in the arena: its team marker, health and heat bars and
// its tag, and its falls under its feet; drawn one layer behind the figure.
#pragma once

// Whether slot i shows meters at all under the meters option (all, wrestlers only, none).
bool ShowsMeters(int i);

// Draws slot i's meters, tag and falls counter around (pX, pZ), and rebuilds pTag[i].
// A slot in special mode switches the frame to the special view before its tag.
void DrawMeters(int i);

// Whether any participant showing its meters is in special mode, which closes the view in.
bool SpecialViewWanted();
