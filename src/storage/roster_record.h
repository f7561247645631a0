// One roster entry as its wrestler file holds it: the name, then 67 integers. The record
// is described once, as a table of fields in file order; reading, writing, range checks
// and the copies between the file and the roster arrays all run from that table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/files.h"
#include "storage/int_fields.h"
#include "storage/length_string.h"

constexpr int kRecordFields = 67;
constexpr int kRecordFieldsWithoutResults = 64;   // the short form ends after costume 3
// The largest file a record can be: the longest name and every field. Anything larger
// is not a wrestler file.
constexpr std::size_t kRecordMaxBytes = 4 + kNameCap + 4 * kRecordFields;

struct RecordField {
    int* array;         // roster array, indexed by character number
    int newValue;       // what a new wrestler starts with
    int lo, hi;         // the range the game can use
    OutOfRange outside;
};

// The 67 fields in file order.
std::span<const RecordField> RecordFields();

struct RosterEntry {
    std::string name;
    std::array<std::int32_t, kRecordFields> fields{};
};

RosterEntry NewWrestlerEntry();

enum class RecordRead {
    Whole,       // name and all 67 integers
    ShortForm,   // name and the first 64: the form without the match record
    Truncated,   // the file ends somewhere else among the integers
    Corrupt,     // no readable name: a length below 0 or above the cap, fewer bytes than
                 // it says, or a control character among them
    Overlong,    // bytes left over past the 67 integers: the name's length is damaged
};
// Whether a record read so is damaged past reading: its file is no wrestler of the game's.
inline bool IsDamagedRecord(RecordRead read) { return read == RecordRead::Corrupt || read == RecordRead::Overlong; }

struct RecordReadResult {
    RecordRead outcome;
    int fieldsRead;    // whole integers read, 0..67
};

// Reads one record over `entry`: the fields that the file does not hold keep what entry
// held before. Values are taken as they stand; HoldRecordInRange checks them.
RecordReadResult ReadRecord(plat::InFile& in, RosterEntry& entry);
void WriteRecord(plat::OutFile& out, const RosterEntry& entry);

// Holds every field to its range (clamped, or its new-wrestler value where a nearby
// number would mean something else, such as another character).
void HoldRecordInRange(RosterEntry& entry);

// Copies between an entry and the roster arrays at character number n (0..100; the
// match record only below 100, where its arrays end).
void StoreEntry(int n, const RosterEntry& entry);
RosterEntry FetchEntry(int n);
