// The end credits (screen 17): the tournament is marked completed and saved, then the
// ending movie plays through; it cannot be skipped.
#pragma once

void Credits();
