// The roster's files: "wrestler" + number + ".dat" in the user folder, one entry each.
#pragma once

#include <span>
#include <string>

#include "storage/roster_record.h"

std::string WrestlerFileName(int n);   // "wrestler7.dat": no leading zeros

// Reads the roster count from data.dat, then entries 0..no_chars from their files. A
// file that is missing or unreadable (a link that leads nowhere too) is reported on
// standard error, once in a run, and its entry takes the template's entry of the same
// number (or a new wrestler's values), in memory only; a short file's missing fields
// take a new wrestler's values. A file whose first or second head is 0 stops the program
// with its message, which names the file and its folder. Never writes a file. Each file is
// read as the file as this copy read it (storage/file_as_read.h): a value out of its range
// plays as the game holds it to its range, and the next save writes that; where the user
// folder is gone since the start, nothing is read: the roster is as the game last read or
// saved it, and the run plays on.
void Load();

// The player's save: writes entry `saver` to its file, atomically, as the editor's pages
// show it (his word on every value of the wrestler). Saving the entry after the last one
// adds it to the roster, and data.dat lands with its file as one set; so it does when
// data.dat's roster count was one the game could not use, which the roster's own count
// then replaces. An entry whose file the roster did not read (a new wrestler, one whose
// file was missing) makes its file new: whatever stands at its name by then (another
// copy's new wrestler) is another's, and refuses the save. Returns false when nothing was
// written (said on standard error and noted for the player's screen), and then the roster
// stays as it was.
bool Save();

// The end of a match: the files of `entries` (each once, however often it is named), each
// with what the match changed of it, and data.dat, where the match changed it
// (ProgressBytes), land as one set, so that a stop at any moment leaves all of the match's
// records old or all new. data.dat keeps a roster count it holds that the game could not
// use (only the player's save replaces it), and an entry whose file the roster did not
// read replaces nothing (Save). False when not all of them were written (said on standard
// error and noted for the player's screen): then memory holds each participant's record
// and the career as the game last read or saved their files (ProgressSaved), so that the
// match is neither won nor lost anywhere.
bool SaveMatchRecords(std::span<const int> entries);

// The entry of the same number in the template folder, held to its ranges; false when
// the template has no usable file for it.
bool ReadTemplateEntry(int n, RosterEntry& entry);
