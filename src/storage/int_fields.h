// The settings and progress files are plain runs of 32-bit integers. Each file is
// described by a table of fields; one reader and one writer serve them all.
#pragma once

#include <span>
#include <string>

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
enum class FieldFileRead { Whole, Short, Missing };

// Sets every field to its start value, then reads as many whole fields as the file
// holds, each held to its range. Fields past a short file's end keep their start values;
// a missing or unreadable file leaves all of them there. Reports a missing or short file
// on standard error; never writes anything.
FieldFileRead ReadFieldFile(const std::string& path, std::span<const IntField> fields);

// Writes every field in order, replacing the file atomically. Reports a failure on
// standard error and returns false.
bool WriteFieldFile(const std::string& path, std::span<const IntField> fields);

// One line on standard error about a user-folder file.
void ReportFileProblem(const std::string& path, const std::string& what);
