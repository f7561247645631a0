/*
 * Gives the match settings their start values: a first-fall match, falls only in the ring, pins
 * and submissions counted, titles defended, no teams.
 */
#include "state/match_settings.h"

int matchtype = 1;
int rules = 1;
int pins = 1, subs = 1, kos = 0, injs = 0, bleeds = 0;
int optChamps = 1;
int teams = 0;

int no_wrestlers = 0, no_refs = 0, no_plays = 0, no_managers = 0;
int guy1 = 0, guy2 = 0, guysleft1 = 0, guysleft2 = 0;
int timelim = 0, blasttim = 0, gastim = 0;

int optBG = 1, optGround = 1, optRing = 1, optApron = 14, optEntrances = 1, optRailings = 1, optCrowd = 2,
    optSigns = 1, optVideo = 1, optCage = 0, optBrawl = 0;
