// The roster's files: "wrestler" + number + ".dat" in the user folder, one entry each.
#pragma once

#include <string>

#include "storage/roster_record.h"

std::string WrestlerFileName(int n);   // "wrestler7.dat": no leading zeros

// Reads the roster count from data.dat, then entries 0..no_chars from their files. A
// file that is missing or unreadable is reported on standard error and its entry takes
// the template's entry of the same number (or a new wrestler's values), in memory only;
// a short file's missing fields take a new wrestler's values. A file whose first or
// second head is 0 stops the program with its message. Never writes a file.
void Load();

// Writes entry `saver` to its file, atomically; saving the entry after the last one
// adds it to the roster and rewrites data.dat. Returns false (and says so on standard
// error) when nothing was written.
bool Save();

// The entry of the same number in the template folder, held to its ranges; false when
// the template has no usable file for it.
bool ReadTemplateEntry(int n, RosterEntry& entry);
