// What the game says on standard error about the user folder's files. A save that did not
// land is told at once, every time; damage that a read finds is told once in a run,
// however often the screens read the file again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/files.h"

// One line, "Kestrova: <path>: <what>", with what is not the game's own written out as
// the notices show it: one line, whatever the path holds (plat::reportFileProblem, the one
// door that the data folder's readers below storage use too).
void ReportFileProblem(const std::string& path, const std::string& what);

// The same line, unless it was said already in this run.
void ReportFileDamage(const std::string& path, const std::string& what);

// As at a new start: nothing has been told yet, and no file is held.
void ForgetToldFileDamage();

// A user file that stands but could not be read (closed to the player, a link that leads
// nowhere, a FIFO or a folder in its place, damaged beyond its record) holds what the game
// never saw: the player's career or wrestler, perhaps. Its readers hold it for the rest of
// the run, and no save writes it: the player mends or removes it and starts again. Why it
// was held says what mends it.
enum class HeldWhy {
    Closed,          // closed to the player: given back to his user, it reads
    LinkToNothing,   // a link to no file (perhaps into a folder not mounted yet)
    LinkLoop,        // a link round in a loop
    NotAFile,        // a folder, a pipe or a device in the file's place
    Damaged,         // larger than its record, or no record at all
    Unreadable,      // the system would not read it (a disk error)
};
struct HeldFile {
    std::string path;
    HeldWhy why;
};
void HoldUnreadFile(const std::string& path, HeldWhy why);
bool IsHeldUnread(const std::string& path);
// Every file held in this run, in the order the reads found them, each once.
const std::vector<HeldFile>& HeldUnreadFiles();
// Why a read that found something it could not read (FoundUnreadable) holds the file.
HeldWhy HeldWhyOf(plat::ReadOutcome outcome);

// Whether a read found something at the path that it could not read (anything but a file
// read, or nothing there at all).
bool FoundUnreadable(plat::ReadOutcome outcome);

// Why a user-folder file was not read, for the report ("is not a plain file"); a link's
// report names where it points.
std::string WhyUnread(const std::string& path, plat::ReadOutcome outcome, std::size_t maxBytes);

// "1 byte", "2 bytes": a count of bytes in a report's words.
std::string BytesCounted(std::size_t count);

// Whether an outcome means that no file of the game's stands there to be read (nothing,
// or a link that leads to none), rather than something that is there and damaged.
bool NothingToRead(plat::ReadOutcome outcome);

// A link at path as a line tells it: "a link to /x that you made", or "a link to /x that
// kfn2 made, not you". Every link the game refuses is told with its maker: one of another
// user's was put in the player's way.
std::string LinkAndMaker(const std::string& path);
