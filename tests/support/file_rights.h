// Processes that hold no right to pass over file modes and owners, so that a folder closed
// to writing is closed to them too, even when the tests run as root (root's rights to read
// and write whatever the modes say, and to give a file to any group, are given up; an
// ordinary user has none to give up).
#pragma once

#include <functional>
#include <string>

namespace testing_support {

// Runs `check` in a child process without those rights; returns what it returned ("" for
// all well), or why it could not run.
std::string InAChildWithoutFileRights(const std::function<std::string()>& check);

// Runs a command line through the shell in a process, and every program it starts,
// without those rights; returns its exit status as runCommand does.
int RunCommandWithoutFileRights(const std::string& commandLine);

}  // namespace testing_support
