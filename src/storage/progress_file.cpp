#include "storage/progress_file.h"

#include <climits>

#include "career/career_slots.h"
#include "shell/game.h"
#include "state/progress.h"
#include "state/roster.h"

namespace {
constexpr int kLastRound = 48;

// Character numbers from the file index the roster arrays: one outside the roster's
// range falls back to the start value rather than to a neighbouring wrestler. A career
// slot's wrestler, round and route are read as they stand and checked together: a slot
// with any of them unusable opens empty rather than as some other career.
const IntField kProgress[] = {
    {&no_chars, 0, 0, kCharLimit, OutOfRange::Clamp},
    {&champWorld, 2, 0, kCharLimit, OutOfRange::Start},
    {&champInter, 3, 0, kCharLimit, OutOfRange::Start},
    {&champTag1, 4, 0, kCharLimit, OutOfRange::Start, true},
    {&champTag2, 5, 0, kCharLimit, OutOfRange::Start, true},
    {&stage[1], 0, 0, kLastRound, OutOfRange::Later},
    {&stage[2], 0, 0, kLastRound, OutOfRange::Later},
    {&stage[3], 0, 0, kLastRound, OutOfRange::Later},
    {&route[1], 0, 0, 1, OutOfRange::Later},
    {&route[2], 0, 0, 1, OutOfRange::Later},
    {&route[3], 0, 0, 1, OutOfRange::Later},
    {&player[1], 0, 0, kCharLimit, OutOfRange::Later},
    {&player[2], 0, 0, kCharLimit, OutOfRange::Later},
    {&player[3], 0, 0, kCharLimit, OutOfRange::Later},
    {&score[1], 0, 0, INT_MAX, OutOfRange::Clamp},
    {&score[2], 0, 0, INT_MAX, OutOfRange::Clamp},
    {&score[3], 0, 0, INT_MAX, OutOfRange::Clamp},
    {&completed, 0, 0, 1, OutOfRange::Clamp},
};

std::string ProgressPath() { return appSupport + "data.dat"; }
}  // namespace

std::span<const IntField> ProgressFields() { return kProgress; }

bool SaveProgress() { return WriteFieldFile(ProgressPath(), kProgress); }

void LoadProgress() {
    ReadFieldFile(ProgressPath(), kProgress);
    EmptyUnusableCareerSlots(ProgressPath());
}

void LoadRosterCount() { ReadFieldFile(ProgressPath(), std::span(kProgress).first(1)); }
