// Labels of option values and of the match settings.
#pragma once

#include <string>

extern std::string textOnOff[3];         // "Off", "On"
extern std::string textDifficulty[5];    // by optDifficulty
extern std::string textMatchChecks[3];   // by a check flag: "Ignore", "Count"
extern std::string textMatchType[6];     // by matchtype
extern std::string textMatchRules[3];    // by rules
extern std::string textChamps[6];        // by optChamps
extern std::string textTeams[3];         // by teams

// Start-up: every table but the team labels, then (a little later) the team labels.
void FillOptionTexts();
void FillTeamTexts();
