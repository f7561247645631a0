// The explosions of the match advance once per tick.
#pragma once

void UpdateExplosions();
