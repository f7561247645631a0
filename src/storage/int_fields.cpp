/*
 * Reads files laid out as plain runs of 32-bit integers into the globals an IntField table names,
 * holding each value to its range. ReadFieldFileUntold does the reading and ReadFieldFile adds the
 * standard-error report. FieldFileAsRead turns the same globals into bytes and back for
 * FileAsRead.
 */
#include "storage/int_fields.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "storage/file_reports.h"

int HoldInRange(int value, int start, int lo, int hi, OutOfRange outside) {
    switch (outside) {
    case OutOfRange::Keep:
    case OutOfRange::Later: return value;
    case OutOfRange::Start: return value >= lo && value <= hi ? value : start;
    // With lo 1 and hi 5, -3 reads as 0, 9 reads as 5 and 3 stays 3.
    case OutOfRange::ClampOrUnset: return value <= 0 ? 0 : std::clamp(value, lo, hi);
    case OutOfRange::Clamp: break;
    }
    return std::clamp(value, lo, hi);
}

int SaturatingIncrement(int count) { return count < INT_MAX ? count + 1 : INT_MAX; }

FieldFileResult ReadFieldFileUntold(const std::string& path, std::span<const IntField> fields, std::size_t use) {
    // A use larger than the layout is cut to it, so the SIZE_MAX default means every field.
    const std::span<const IntField> used = fields.first(std::min(use, fields.size()));
    for (const IntField& f : used)
        if (!f.dropOnRead) *f.value = f.start;
    // The bound comes from the whole layout, not from use, so a caller reading only the first
    // field still accepts a full-length file.
    const std::size_t maxBytes = fields.size() * sizeof(std::int32_t);
    plat::InFile in(path, maxBytes);
    if (!in.isOpen()) {
        // A link that leads nowhere is read as a missing file and left standing.
        const bool missing = NothingToRead(in.outcome());
        const bool held = FoundUnreadable(in.outcome());
        if (held) HoldUnreadFile(path, HeldWhyOf(in.outcome()));
        return {missing ? FieldFileRead::Missing : FieldFileRead::Damaged, 0,
                WhyUnread(path, in.outcome(), maxBytes) +
                    (held ? "; using the start values, and no save writes over it" : "; using the start values"),
                {},
                {}};
    }
    FieldFileResult result{FieldFileRead::Whole, 0, {}, {}, {}};
    for (const IntField& f : used) {
        std::int32_t v = 0;
        std::string rest;
        // When fewer than four bytes are left, the next readInt fails. The trailing bytes are kept
        // in cut first, so a caller can hold the value the file ends inside.
        if (in.remaining() < sizeof v && in.readBytes(in.remaining(), rest))
            result.cut.assign(rest.begin(), rest.end());
        if (!in.readInt(v)) {
            result.outcome = FieldFileRead::Short;
            result.problem = "is shorter than it should be; the missing values take their start values";
            return result;
        }
        // values records the raw integer, dropOnRead fields too, so callers can compare the file's
        // value with what the range made of it.
        if (!f.dropOnRead) *f.value = HoldInRange(v, f.start, f.lo, f.hi, f.outside);
        result.values.push_back(v);
        ++result.fieldsRead;
    }
    return result;
}

FieldFileResult ReadFieldFile(const std::string& path, std::span<const IntField> fields, std::size_t use) {
    FieldFileResult result = ReadFieldFileUntold(path, fields, use);
    if (!result.problem.empty()) ReportFileDamage(path, result.problem);
    return result;
}

FieldFileAsRead::FieldFileAsRead(std::string name, std::span<const IntField> fields)
    : FileAsRead(std::move(name), fields.size()), fields_(fields) {}

std::size_t FieldFileAsRead::FieldOf(const int* value) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].value == value) return i;
    return fields_.size();
}

std::vector<std::uint8_t> FieldFileAsRead::Played() const {
    plat::OutFile out;
    // Every field is written in layout order from its global's current value, dropOnRead fields
    // included.
    for (const IntField& f : fields_) out.writeInt(*f.value);
    return out.bytes();
}

void FieldFileAsRead::Play(const std::vector<std::uint8_t>& played) {
    plat::InFile in(played);
    for (const IntField& f : fields_) {
        std::int32_t v = 0;
        // Where the bytes run out, the remaining globals keep the values they had.
        if (in.readInt(v)) *f.value = v;
    }
}
