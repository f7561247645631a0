// The game itself run by the headless runner on an input script, from the title menu
// through whatever the script plays, in a user folder of its own. The match scripts are
// tests/fixtures/matches/*.script; each names the seed of its kept run in a comment line
// "# seed N" and keeps that run's per-tick checksums beside it (NAME.checksums).
#pragma once

#include <string>
#include <vector>

#include "support/test_support.h"

struct ScriptedRun {
    int exitCode = -1;
    std::string checksums;   // "tick checksum" a line, one line a match tick
    std::string folder;      // the run's own: shots/ (when drawn), trace.csv, stderr.txt
};

enum class Drawing { EveryFrame, OnlyShots };

// Plays script from seed in folder; trace asks for the per-tick trace.csv as well.
ScriptedRun PlayScript(const testing_support::TempFolder& folder, const std::string& script, unsigned seed,
                       Drawing drawing, bool trace = false);

// What the run's trace (asked for with trace) holds on the tick before `tick` and on
// tick itself: a line a slot, under the trace's header.
std::string TraceAround(const ScriptedRun& run, long long tick);

// The match scripts' names (without .script), and where a name's files are.
std::vector<std::string> MatchScriptNames();
std::string MatchScript(const std::string& name);
std::string KeptChecksums(const std::string& name);
// The seed the script's kept run plays from (0 when the script names none).
unsigned KeptSeed(const std::string& name);
