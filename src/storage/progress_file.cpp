#include "storage/progress_file.h"

#include <climits>

#include "platform/files.h"
#include "state/progress.h"
#include "state/roster.h"
#include "storage/folders.h"
#include "storage/wrestler_file.h"

namespace {
constexpr int kLastRound = 48;

// Character numbers from the file index the roster arrays: one outside the roster's
// range falls back to the start value rather than to a neighbouring wrestler.
const IntField kProgress[] = {
    {&no_chars, 0, 0, kCharLimit, OutOfRange::Clamp},
    {&champWorld, 2, 0, kCharLimit, OutOfRange::Start},
    {&champInter, 3, 0, kCharLimit, OutOfRange::Start},
    {&champTag1, 4, 0, kCharLimit, OutOfRange::Start, true},
    {&champTag2, 5, 0, kCharLimit, OutOfRange::Start, true},
    {&stage[1], 0, 0, kLastRound, OutOfRange::Clamp},
    {&stage[2], 0, 0, kLastRound, OutOfRange::Clamp},
    {&stage[3], 0, 0, kLastRound, OutOfRange::Clamp},
    {&route[1], 0, 0, 1, OutOfRange::Clamp},
    {&route[2], 0, 0, 1, OutOfRange::Clamp},
    {&route[3], 0, 0, 1, OutOfRange::Clamp},
    {&player[1], 0, 0, kCharLimit, OutOfRange::Start},
    {&player[2], 0, 0, kCharLimit, OutOfRange::Start},
    {&player[3], 0, 0, kCharLimit, OutOfRange::Start},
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
}  // namespace

std::span<const IntField> ProgressFields() { return kProgress; }

bool SaveProgress() { return WriteFieldFile(ProgressPath(), kProgress); }

void LoadProgress() { ReadProgress(std::size(kProgress)); }

void LoadRosterCount() { ReadProgress(1); }
