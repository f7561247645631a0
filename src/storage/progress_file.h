// data.dat: the roster count, the champions, the three career slots and the
// completed-career flag.
#pragma once

#include <span>

#include "storage/int_fields.h"

// The layout of data.dat, field by field (the two Tag champion fields are written from
// memory and dropped when read).
std::span<const IntField> ProgressFields();

// Writes data.dat from memory, atomically. Returns false (and says so on standard error)
// when the file could not be written.
bool SaveProgress();

// Reads data.dat into its globals; LoadConfig runs it between the controls and the
// settings. Fields a short, missing or damaged file lacks keep their start values, but
// the roster count: without it, it is counted from the wrestler files there.
void LoadProgress();

// Reads only the roster count, the first field, as Load does (recovered the same way).
void LoadRosterCount();
