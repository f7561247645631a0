#include "storage/int_fields.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/files.h"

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

FieldFileRead ReadFieldFile(const std::string& path, std::span<const IntField> fields) {
    for (const IntField& f : fields)
        if (!f.dropOnRead) *f.value = f.start;
    plat::InFile in(path);
    if (!in.isOpen()) {
        ReportFileProblem(path, "cannot be read; using the start values");
        return FieldFileRead::Missing;
    }
    for (const IntField& f : fields) {
        std::int32_t v = 0;
        if (!in.readInt(v)) {
            ReportFileProblem(path, "is shorter than it should be; the missing values take their start values");
            return FieldFileRead::Short;
        }
        if (!f.dropOnRead) *f.value = HoldInRange(v, f.start, f.lo, f.hi, f.outside);
    }
    return FieldFileRead::Whole;
}

bool WriteFieldFile(const std::string& path, std::span<const IntField> fields) {
    plat::OutFile out(path);
    for (const IntField& f : fields) out.writeInt(*f.value);
    if (out.commit()) return true;
    ReportFileProblem(path, "could not be written; the old file is left as it was");
    return false;
}
