// Processes that hold no right to pass over file modes and owners, so that a folder closed
// to writing is closed to them too, even when the tests run as root (root's rights to read
// and write whatever the modes say, and to give a file to any group, are given up; an
// ordinary user has none to give up).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace testing_support {

// Runs `check` in a child process without those rights; returns what it returned ("" for
// all well), or why it could not run.
std::string InAChildWithoutFileRights(const std::function<std::string()>& check);

// Runs a command line through the shell in a process, and every program it starts,
// without those rights; returns its exit status as runCommand does.
int RunCommandWithoutFileRights(const std::string& commandLine);

// What people other than its owner may do with a file of group `newGroup` and mode
// `newMode` that they could not with the one of `oldGroup` and `oldMode` it replaced, each
// by the class the modes put them in: members of the old group only, of the new group only,
// of both, or of neither. "" when nobody gains anything; else who gains what.
std::string RightsGained(gid_t oldGroup, mode_t oldMode, gid_t newGroup, mode_t newMode);

}  // namespace testing_support
