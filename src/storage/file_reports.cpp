#include "storage/file_reports.h"

#include <cstdio>
#include <set>
#include <utility>

namespace {
// (path, what) of every damage told in this run.
std::set<std::pair<std::string, std::string>> g_told;
std::set<std::string> g_held;
}  // namespace

void ReportFileProblem(const std::string& path, const std::string& what) {
    std::fprintf(stderr, "Kestrova: %s: %s\n", path.c_str(), what.c_str());
}

void ReportFileDamage(const std::string& path, const std::string& what) {
    if (g_told.emplace(path, what).second) ReportFileProblem(path, what);
}

void ForgetToldFileDamage() {
    g_told.clear();
    g_held.clear();
}

void HoldUnreadFile(const std::string& path) { g_held.insert(path); }

bool IsHeldUnread(const std::string& path) { return g_held.count(path) != 0; }

bool FoundUnreadable(plat::ReadOutcome outcome) {
    return outcome != plat::ReadOutcome::Read && outcome != plat::ReadOutcome::Missing;
}

std::string WhyUnread(const std::string& path, plat::ReadOutcome outcome, std::size_t maxBytes) {
    switch (outcome) {
    case plat::ReadOutcome::Read: return "was read";
    case plat::ReadOutcome::Missing: return "is missing";
    case plat::ReadOutcome::NotAFile: return "is not a plain file (a folder, a device, a pipe or a link to one)";
    case plat::ReadOutcome::TooLarge: return "is larger than the " + std::to_string(maxBytes) + " bytes its record can hold";
    case plat::ReadOutcome::LinkToNothing:
        return "is a link to " + plat::linkTarget(path) + ", where there is no file (or its folder is not there)";
    case plat::ReadOutcome::LinkLoop: return "is a link that leads round in a loop (to " + plat::linkTarget(path) + ")";
    case plat::ReadOutcome::Failed: break;
    }
    return "cannot be opened";
}

bool NothingToRead(plat::ReadOutcome outcome) {
    return outcome == plat::ReadOutcome::Missing || outcome == plat::ReadOutcome::Failed ||
           outcome == plat::ReadOutcome::LinkToNothing || outcome == plat::ReadOutcome::LinkLoop;
}
