// Hard hits turned into lasting harm: the cut that makes a wrestler bleed, and the
// blood a hit throws onto the floor. Outside a match (playing = 0, the style editor's
// preview) nobody is cut and no blood lands.
#pragma once

// The injury roll: one chance in 3 x stamina. An injured wrestler stops recovering
// and walks slowly; a second injury (or one bad roll in five, never for a referee)
// leaves him badly injured. Every injury knocks him down at his next condition step.
void Injure(int cyc);
// The cut roll: one chance in chance + stamina / 5 (certain at 1 or less); where only
// blood ends the match the odds halve at ten minutes on the clock and each minute after.
// A cut wrestler bleeds, leaves a stain at his feet, the crowd gasps and he is dazed for
// 200..499 ticks. A wrestler already bleeding can be cut again.
void Blade(int cyc, int chance);
// One drop of blood thrown from cyc and a stain at its feet.
void BleedSpurt(int cyc);
// One blood stain near cyc at depth y. The amount changes nothing on the floor.
void BleedGore(int cyc, int amount, int y);
