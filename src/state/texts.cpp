/*
 * Fills the option and match-setting label tables from fixed lists at start-up, through one helper
 * that clears each table before copying into it, so a second call rewrites its tables rather than
 * adding to them.
 */
#include "state/texts.h"

#include <initializer_list>

std::string textOnOff[3], textDifficulty[5], textMatchChecks[3], textMatchType[6], textMatchRules[3],
    textChamps[6], textTeams[3];

namespace {

// Empties the table, then stores the labels from entry 0 on; later entries stay empty.
template <std::size_t N>
void fill(std::string (&table)[N], std::initializer_list<const char*> labels) {
    for (std::string& t : table) t.clear();
    // n counts the labels stored so far; a list longer than its table has the extra labels dropped
    // instead of written past the end.
    std::size_t n = 0;
    for (const char* label : labels)
        if (n < N) table[n++] = label;
}

}  // namespace

void FillOptionTexts() {
    fill(textOnOff, {"Off", "On"});
    fill(textDifficulty, {"Very Easy", "Easy", "Normal", "Hard", "Very Hard"});
    fill(textMatchChecks, {"Ignore", "Count"});
    fill(textMatchType, {"Confrontation", "First Fall Wins", "Best of Three", "Most In Time Limit",
                         "Elimination", "Last Fall Wins"});
    fill(textMatchRules, {"Hardcore (Falls count anywhere, no DQ's)", "Normal (Falls count in ring, no DQ's)",
                          "Strict (Falls count in ring, weapons are illegal)"});
    // Five labels go into six entries, so textChamps[5] stays empty, as textMatchChecks[2] does
    // with its two labels.
    fill(textChamps, {"Ignore", "Acknowledge", "Crown New World Champ", "Crown New Hardcore Champ",
                      "Crown New Tag Champs"});
}

void FillTeamTexts() { fill(textTeams, {"Individuals", "Teams", "Tag Teams"}); }
