/*
 * Remembers, for one run, which file damage was already reported and which user files are held
 * unread, and turns a platform read outcome into a hold reason or the words of a report.
 * ReportFileDamage and HoldUnreadFile each skip what they already hold, and ForgetToldFileDamage
 * empties both sets together, so the same damage is told again afterwards and no file stays held.
 * Every report ends in plat::reportFileProblem.
 */
#include "storage/file_reports.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "platform/app.h"

namespace {
// (path, what) of every damage told in this run.
std::set<std::pair<std::string, std::string>> g_told;
// Paths held unread, in the order first held, each once, since HoldUnreadFile checks IsHeldUnread
// before it appends.
std::vector<HeldFile> g_held;
}  // namespace

void ReportFileProblem(const std::string& path, const std::string& what) { plat::reportFileProblem(path, what); }

void ReportFileDamage(const std::string& path, const std::string& what) {
    // The pair is the key: the same path with different words is told again, and the same words at
    // another path are told too.
    if (g_told.emplace(path, what).second) ReportFileProblem(path, what);
}

void ForgetToldFileDamage() {
    g_told.clear();
    g_held.clear();
}

void HoldUnreadFile(const std::string& path, HeldWhy why) {
    // A second hold of a path already held keeps its first reason.
    if (!IsHeldUnread(path)) g_held.push_back({path, why});
}

bool IsHeldUnread(const std::string& path) {
    return std::any_of(g_held.begin(), g_held.end(), [&](const HeldFile& held) { return held.path == path; });
}

const std::vector<HeldFile>& HeldUnreadFiles() { return g_held; }

HeldWhy HeldWhyOf(plat::ReadOutcome outcome) {
    switch (outcome) {
    case plat::ReadOutcome::Closed: return HeldWhy::Closed;
    case plat::ReadOutcome::LinkToNothing: return HeldWhy::LinkToNothing;
    case plat::ReadOutcome::LinkLoop: return HeldWhy::LinkLoop;
    case plat::ReadOutcome::NotAFile: return HeldWhy::NotAFile;
    // A file too large for its record counts as damaged, not merely unreadable.
    case plat::ReadOutcome::TooLarge: return HeldWhy::Damaged;
    // Read and Missing are not FoundUnreadable outcomes; they and Failed all fall to Unreadable.
    case plat::ReadOutcome::Read:
    case plat::ReadOutcome::Missing:
    case plat::ReadOutcome::Failed: break;
    }
    return HeldWhy::Unreadable;
}

bool FoundUnreadable(plat::ReadOutcome outcome) {
    return outcome != plat::ReadOutcome::Read && outcome != plat::ReadOutcome::Missing;
}

std::string WhyUnread(const std::string& path, plat::ReadOutcome outcome, std::size_t maxBytes) {
    switch (outcome) {
    case plat::ReadOutcome::Read: return "was read";
    case plat::ReadOutcome::Missing: return "is missing";
    case plat::ReadOutcome::NotAFile: return "is not a plain file (a folder, a device, a pipe or a link to one)";
    case plat::ReadOutcome::TooLarge: return "is larger than the " + BytesCounted(maxBytes) + " its record can hold";
    case plat::ReadOutcome::LinkToNothing:
        return "is a link to " + plat::linkTarget(path) + ", where there is no file (or its folder is not there)";
    case plat::ReadOutcome::LinkLoop: return "is a link that leads round in a loop (to " + plat::linkTarget(path) + ")";
    case plat::ReadOutcome::Closed: return "is closed to you (its mode or its owner does not let you read it)";
    case plat::ReadOutcome::Failed: break;
    }
    return "cannot be opened";
}

// 0 gives "0 bytes", 1 gives "1 byte", 2 gives "2 bytes".
std::string BytesCounted(std::size_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); }

bool NothingToRead(plat::ReadOutcome outcome) {
    // Closed and the two link outcomes count as nothing to read here, though FoundUnreadable
    // counts them as found; NotAFile and TooLarge count as something there.
    return outcome == plat::ReadOutcome::Missing || outcome == plat::ReadOutcome::Failed ||
           outcome == plat::ReadOutcome::Closed || outcome == plat::ReadOutcome::LinkToNothing ||
           outcome == plat::ReadOutcome::LinkLoop;
}

std::string LinkAndMaker(const std::string& path) {
    const std::optional<unsigned> maker = plat::ownerOf(path, plat::EntryKind::Link);
    // A link whose maker cannot be found is told as one you made.
    return "a link to " + plat::linkTarget(path) + " that " +
           (!maker || *maker == plat::currentUser() ? "you made" : plat::userName(*maker) + " made, not you");
}
