// data.dat: the roster count, the champions, the three career slots and the
// completed-career flag.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/progress.h"
#include "storage/file_as_read.h"
#include "storage/int_fields.h"

constexpr const char* kProgressFile = "data.dat";

// The layout of data.dat, field by field (the two Tag champion fields are written from
// memory and dropped when read).
std::span<const IntField> ProgressFields();

// The roster count in memory is counted from the wrestler files, where data.dat's could
// not be used (below 0, 0 while wrestler files lie there, above the last entry the editor
// can make, past every wrestler file there is, or short of the last of them) or it holds
// none at all (the file missing or cut before it). data.dat keeps what it holds until the
// player's own save of a wrestler writes the roster's count.
bool RosterCountFromFiles();

// data.dat's roster count stops short of the last wrestler file, as a data.dat restored
// alone from a copy older than the wrestler files does (or one whose count lost a bit):
// what it holds, and what the roster counts from the files. It has a notice of its own,
// for mending the file from a copy is what brought it: saving a wrestler in the editor
// writes the count the files hold.
struct ShortRosterCount {
    int held;
    int counted;
};
std::optional<ShortRosterCount> RosterCountShortOfTheFiles();

// A career slot whose wrestler, round or route the game cannot use (a wrestler below 0 or
// past the roster's last, a round outside 0..48, a route other than 0 or 1) holds a career
// the game could not read: the player's wrestler and his round, perhaps, where one byte is
// damaged. The slot plays as empty, and every save of data.dat writes its four values back
// as the file holds them, until the player writes over it himself: a new career started in
// the slot, an erase or a career reset. Found afresh at every read of the file.
//
// Whether slot s is held now: the file's values stand for it, and memory's slot is empty.
bool CareerSlotHeld(int s);

// The player's own word over a held slot (he erased it, or reset the career): memory's
// slot is what the next save writes, its count of matches too. Re-reading data.dat (the
// title menu) holds it again while the file still holds what the game cannot use.
void LetCareerSlotGo(int s);

// A value of data.dat that the game plays on without taking it from the file: a champion
// outside the roster's grid (below 0 or past the last entry), the completed flag other than
// 0 or 1 (or cut off inside it), a count of matches played below 0 in a slot the game can
// play (one it cannot play is held whole, above), and a Tag champion, which the game reads
// past. The game plays on the field's start value (the count on 0, the flag on the nearer
// of 0 and 1; a Tag champion on the one in memory), and every save of data.dat writes the
// file's value back until the game's play or the player gives the field a value of its own
// (SetProgressValue). Found afresh at every read of the file; a value out of its range is
// told on standard error and on the first title, a Tag champion within it is not (the game
// reads past it by its rules, as it always has).
//
// The game's own word on such a field: a title won, the end credits, a career run started
// again, a reset. The value is set, and the next save writes it, whatever the file held.
void SetProgressValue(int& field, int value);

// As at a new start, before data.dat is read: nothing of it held.
void ForgetHeldProgress();

// What the game could not read in data.dat and holds value by value (a roster count it
// cannot use among them, but one short of the wrestler files), in the file's order, and
// values past where the file is cut off.
std::vector<HeldValueWords> HeldProgress();

// What a save of data.dat writes, as the file as this copy read it has it
// (storage/file_as_read.h): the fields this copy changed, and those the game gave a value
// of its own (SetProgressValue), over the file as it stands now, with the values a file cut
// short lacks; nothing where it changed none and the file lacks none, so that a copy's
// stale view of the career (an exhibition's, while another copy on a folder without the
// lock plays a career match) never lands over another's. A held career slot and a held
// value are written as the file holds them (a last value the file ends inside, as the
// bytes it holds of it); a held slot given a new career is let go. The roster count is the
// roster's when `playerSaves` (the player's own save of a wrestler: always written, and
// never short of a wrestler file that stands) or when the file's count was usable or
// missing; else the file's count stays as it stands, for only the player's save mends it.
std::optional<std::vector<std::uint8_t>> ProgressBytes(bool playerSaves);

// Writes data.dat from memory, atomically, as ProgressBytes has it without the player's
// save (where nothing changed, nothing is written). Returns false when the file could not
// be written, or the folder is not kept (said on standard error and noted for the player's
// screen); memory then holds the career and the champions as the file does (ProgressSaved).
bool SaveProgress();

// After a save that carried data.dat: one that landed is what the file holds now (a held
// slot the player had given a new career is his from then on); after one that did not,
// data.dat in memory goes back to the file as it was last read or saved, so that no screen
// shows a round won or lost, a slot emptied or a title changed that the file does not
// hold. Returns `landed`.
bool ProgressSaved(bool landed);

// Reads data.dat into its globals; LoadConfig runs it between the controls and the
// settings. Fields a short, missing or damaged file lacks keep their start values; the
// roster count is checked against the wrestler files and, unusable or missing, counted
// from them (said once on standard error). Where the user folder is gone since the start
// (UserFolderGone), nothing is read: the career and the champions are as the game last
// read or saved them (ProgressSaved).
void LoadProgress();

// Reads only the roster count, the first field, as Load does (recovered the same way).
// Where the user folder is gone since the start, nothing is read (false): the count is as
// the game last read or saved it.
bool LoadRosterCount();
