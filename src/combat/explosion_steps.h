// Explosions: five slots used in turn. Each plays its strip over 70 ticks and, at its
// tenth update, sets the items near it alight and hurts everyone near it.
#pragma once

// Weapon slot w (a TNT) explodes where it lies; the caller moves it afterwards.
void Exploder(int w);
// An explosion at world x, depth y. Kind 1 sounds the explosion, kind 2 the burst of
// flame, any other kind is silent (but runs and hurts the same).
void Blaster(int x, int y, int kind);
// Once per unpaused tick, after the props and the blood.
void UpdateExplosions();
