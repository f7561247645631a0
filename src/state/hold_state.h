// State the holds share between their upkeep and their scripts.
#pragma once

extern int wrencher;   // length in ticks of the wrench cycle of the hold run this tick
