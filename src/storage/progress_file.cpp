#include "storage/progress_file.h"

#include <climits>
#include <string>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/folders.h"
#include "storage/wrestler_file.h"

namespace {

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
    {&stage[1], 0, 0, kCareerRounds, OutOfRange::Later},
    {&stage[2], 0, 0, kCareerRounds, OutOfRange::Later},
    {&stage[3], 0, 0, kCareerRounds, OutOfRange::Later},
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

// A data.dat that does not hold the roster count would leave it at 0 and empty every
// grid, and the next save would write that 0 for good: the wrestler files still say how
// far the roster reaches, so the count is taken from the highest one there. A gap in
// the numbers takes the template's entry, as any missing wrestler file does.
void RecoverRosterCount() {
    int last = 0;
    for (int n = 1; n <= kCharLimit; ++n)
        if (plat::fileType(appSupport + WrestlerFileName(n)) == plat::FileType::File) last = n;
    no_chars = last;
    ReportFileProblem(ProgressPath(), "does not hold the roster count; counted from the wrestler files: " +
                                          std::to_string(last));
}

void ReadProgress(std::size_t use) {
    if (ReadFieldFile(ProgressPath(), kProgress, use).fieldsRead == 0) RecoverRosterCount();
}
// A slot whose stored wrestler, round or route the game cannot use (a wrestler beyond
// the roster, a round outside 0..48, a route other than 0 or 1) opens as an empty slot
// and says so. Memory only: the file keeps what it holds until the next save. Round 0 is
// what a reset leaves: the browser starts a new run from it.
void emptyUnusableCareerSlots() {
    for (int s = 1; s <= kCareerSlots; ++s) {
        const bool usable = player[s] >= 0 && player[s] <= no_chars && player[s] < kRosterSize && stage[s] >= 0 &&
                            stage[s] <= kCareerRounds && (route[s] == 0 || route[s] == 1);
        if (usable) continue;
        ReportFileProblem(ProgressPath(), "career slot " + std::to_string(s) + " holds wrestler " +
                                              std::to_string(player[s]) + ", round " + std::to_string(stage[s]) +
                                              ", route " + std::to_string(route[s]) +
                                              ", which the game cannot use; it opens empty");
        EmptyCareerSlot(s);
    }
}
}  // namespace

std::span<const IntField> ProgressFields() { return kProgress; }

bool SaveProgress() { return WriteFieldFile(ProgressPath(), kProgress); }

void LoadProgress() {
    ReadProgress(std::size(kProgress));
    emptyUnusableCareerSlots();
}

void LoadRosterCount() { ReadProgress(1); }
