// What the game says on standard error about the user folder's files. A save that did not
// land is told at once, every time; damage that a read finds is told once in a run,
// however often the screens read the file again.
#pragma once

#include <cstddef>
#include <string>

#include "platform/files.h"

// One line, "Kestrova: <path>: <what>".
void ReportFileProblem(const std::string& path, const std::string& what);

// The same line, unless it was said already in this run.
void ReportFileDamage(const std::string& path, const std::string& what);

// As at a new start: nothing has been told yet.
void ForgetToldFileDamage();

// Why a user-folder file was not read, for the report ("is not a plain file"); a link's
// report names where it points.
std::string WhyUnread(const std::string& path, plat::ReadOutcome outcome, std::size_t maxBytes);

// Whether an outcome means that no file of the game's stands there to be read (nothing,
// or a link that leads to none), rather than something that is there and damaged.
bool NothingToRead(plat::ReadOutcome outcome);
