// The settings and progress files are plain runs of 32-bit integers. Each file is
// described by a table of fields; one reader and one writer serve them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"
#include "storage/file_as_read.h"
#include "storage/save_failure.h"

// What a value outside its range turns into. The game uses these values as indices and
// sizes, so nothing read from the user folder reaches it unchecked.
enum class OutOfRange {
    Clamp,        // to the nearest end of the range
    Start,        // to the field's start value
    ClampOrUnset, // 0 or below means "not chosen yet" and reads as 0; else clamped
    Keep,         // no range: any value is fine
    Later,        // kept as read; the range is checked afterwards together with other fields
};

struct IntField {
    int* value;            // the global the field holds
    int start;             // the value it holds before any file is read
    int lo, hi;            // the range the game can use
    OutOfRange outside;
    bool dropOnRead = false;   // written from the global, but read past and thrown away
};

int HoldInRange(int value, int start, int lo, int hi, OutOfRange outside);

// Outcome of reading a field file.
enum class FieldFileRead {
    Whole,
    Short,     // ends before the fields asked for
    Missing,   // no file at all, or one that cannot be opened
    Damaged,   // not a plain file, or larger than its layout: not read at all
};

// Sets the first `use` fields (all by default) to their start values, then reads as many
// of them as the file holds, each held to its range. `fields` is the whole layout of the
// file, which bounds what is read. Fields past a short file's end keep their start
// values; a missing or damaged file leaves all of them there. Reports every outcome but
// a whole file on standard error, once however often the file is read again; never
// writes anything.
struct FieldFileResult {
    FieldFileRead outcome;
    std::size_t fieldsRead;   // of the fields asked for
    std::string problem;      // what is wrong with the file, for its report; empty when whole
    std::vector<std::int32_t> values;   // each field read, as the file holds it (before its range)
    std::vector<std::uint8_t> cut;      // a short file's bytes past its last whole field
};
FieldFileResult ReadFieldFile(const std::string& path, std::span<const IntField> fields,
                              std::size_t use = SIZE_MAX);
// The same, leaving the report to the caller, who has more to say in the same line.
FieldFileResult ReadFieldFileUntold(const std::string& path, std::span<const IntField> fields,
                                    std::size_t use = SIZE_MAX);

// Adds one to a count read from a file, stopping at the largest count an int holds.
int SaturatingIncrement(int count);

// A file of these fields as this copy of the game read it: memory is the fields' globals.
class FieldFileAsRead : public FileAsRead {
public:
    FieldFileAsRead(std::string name, std::span<const IntField> fields);
    std::span<const IntField> fields() const { return fields_; }
    // The field that holds `value`, or the number of fields where none does.
    std::size_t FieldOf(const int* value) const;

protected:
    std::vector<std::uint8_t> Played() const override;
    void Play(const std::vector<std::uint8_t>& played) override;

private:
    std::span<const IntField> fields_;
};
