#include "storage/int_fields.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "storage/save_set.h"

int HoldInRange(int value, int start, int lo, int hi, OutOfRange outside) {
    switch (outside) {
    case OutOfRange::Keep:
    case OutOfRange::Later: return value;
    case OutOfRange::Start: return value >= lo && value <= hi ? value : start;
    case OutOfRange::ClampOrUnset: return value <= 0 ? 0 : std::clamp(value, lo, hi);
    case OutOfRange::Clamp: break;
    }
    return std::clamp(value, lo, hi);
}

void ReportFileProblem(const std::string& path, const std::string& what) {
    std::fprintf(stderr, "Kestrova: %s: %s\n", path.c_str(), what.c_str());
}

std::string WhyUnread(plat::ReadOutcome outcome, std::size_t maxBytes) {
    switch (outcome) {
    case plat::ReadOutcome::Read: return "was read";
    case plat::ReadOutcome::Missing: return "is missing";
    case plat::ReadOutcome::NotAFile: return "is not a plain file (a folder, a device, a pipe or a link to one)";
    case plat::ReadOutcome::TooLarge: return "is larger than the " + std::to_string(maxBytes) + " bytes its record can hold";
    case plat::ReadOutcome::Failed: break;
    }
    return "cannot be opened";
}

int SaturatingIncrement(int count) { return count < INT_MAX ? count + 1 : INT_MAX; }

FieldFileResult ReadFieldFile(const std::string& path, std::span<const IntField> fields, std::size_t use) {
    const std::span<const IntField> used = fields.first(std::min(use, fields.size()));
    for (const IntField& f : used)
        if (!f.dropOnRead) *f.value = f.start;
    const std::size_t maxBytes = fields.size() * sizeof(std::int32_t);
    plat::InFile in(path, maxBytes);
    if (!in.isOpen()) {
        const bool missing = in.outcome() == plat::ReadOutcome::Missing || in.outcome() == plat::ReadOutcome::Failed;
        ReportFileProblem(path, WhyUnread(in.outcome(), maxBytes) +
                                    (missing ? "; using the start values"
                                             : "; treated as damaged: the start values stand until the game saves it"));
        return {missing ? FieldFileRead::Missing : FieldFileRead::Damaged, 0};
    }
    std::size_t read = 0;
    for (const IntField& f : used) {
        std::int32_t v = 0;
        if (!in.readInt(v)) {
            ReportFileProblem(path, "is shorter than it should be; the missing values take their start values");
            return {FieldFileRead::Short, read};
        }
        if (!f.dropOnRead) *f.value = HoldInRange(v, f.start, f.lo, f.hi, f.outside);
        ++read;
    }
    return {FieldFileRead::Whole, read};
}

void WriteFields(plat::OutFile& out, std::span<const IntField> fields) {
    for (const IntField& f : fields) out.writeInt(*f.value);
}

bool WriteFieldFile(const std::string& path, std::span<const IntField> fields) {
    plat::OutFile out;
    WriteFields(out, fields);
    return SaveUserFile(path, out.bytes());
}
