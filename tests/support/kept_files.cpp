/*
 * Compares a test's output with files kept on disk, or rewrites them when updating is switched on.
 * The checksum comparison parses "tick checksum" lines but hands the update, nothing-kept and
 * identical cases to the plain text comparison, so those messages come from one place. Two runs
 * held in memory are compared tick by tick. Each failure names where the two first part.
 */
#include "support/kept_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <vector>

#include "platform/files.h"

namespace testing_support {

// Only the variable's presence counts, so even an empty value turns updating on.
bool UpdatingKept() { return std::getenv("KESTROVA_UPDATE_EXPECTED") != nullptr; }

std::string ReadText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // An unreadable file and an empty one both give "", which the comparison treats as nothing
    // kept.
    if (!plat::readWholeFile(path, bytes)) return {};
    return std::string(bytes.begin(), bytes.end());
}

::testing::AssertionResult SameAsKeptText(const std::string& text, const std::string& path) {
    if (UpdatingKept()) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        if (plat::writeFileAtomic(path, bytes, text.size())) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "cannot write " << path;
    }
    const std::string kept = ReadText(path);
    // An empty kept file fails even when the new text is empty too.
    if (kept.empty()) return ::testing::AssertionFailure() << "nothing kept in " << path
                                                           << ": run with KESTROVA_UPDATE_EXPECTED=1";
    if (kept == text) return ::testing::AssertionSuccess();
    std::istringstream got(text), want(kept);
    std::string gotLine, wantLine;
    // getline drops the breaks, so the loop compares line contents only; a side that runs out
    // shows "(the end)".
    for (int line = 1;; ++line) {
        const bool moreGot = bool(std::getline(got, gotLine)), moreWant = bool(std::getline(want, wantLine));
        if (!moreGot && !moreWant) break;
        if (moreGot && moreWant && gotLine == wantLine) continue;
        return ::testing::AssertionFailure() << "differs from " << path << " first on line " << line << ": kept \""
                                             << (moreWant ? wantLine : "(the end)") << "\", got \""
                                             << (moreGot ? gotLine : "(the end)") << "\"";
    }
    // Reached when every line matched yet the strings differ, as "a\n" against "a" does.
    return ::testing::AssertionFailure() << "differs from " << path << " in its line ends";
}

namespace {

// One parsed line; a line that does not parse leaves tick 0 and an empty sum.
struct TickSum {
    long long tick = 0;
    std::string sum;
};

// As the headless runner writes a checksum.
std::string hex(std::uint64_t sum) {
    std::ostringstream out;
    // Sixteen lowercase hex digits, padded with zeros: 255 gives "00000000000000ff".
    out << std::hex << std::setw(16) << std::setfill('0') << sum;
    return out.str();
}

// "1 tick", "3 ticks".
std::string ticks(std::size_t n) { return std::to_string(n) + (n == 1 ? " tick" : " ticks"); }

std::vector<TickSum> tickSums(const std::string& text) {
    std::vector<TickSum> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        TickSum t;
        // Every line becomes an entry, blank ones too; words past the second are ignored.
        words >> t.tick >> t.sum;
        lines.push_back(t);
    }
    return lines;
}

}  // namespace

::testing::AssertionResult SameAsKeptChecksums(const std::string& text, const std::string& path,
                                               const std::function<std::string(long long tick)>& holds) {
    if (UpdatingKept()) return SameAsKeptText(text, path);
    const std::string keptText = ReadText(path);
    // An empty or identical kept file yields the text comparison's nothing-kept message or its
    // success.
    if (keptText.empty() || keptText == text) return SameAsKeptText(text, path);
    const std::vector<TickSum> kept = tickSums(keptText), got = tickSums(text);
    std::size_t i = 0;
    while (i < kept.size() && i < got.size() && kept[i].tick == got[i].tick && kept[i].sum == got[i].sum) ++i;
    // Parsed lines agree but texts differ, as with different spacing; the text comparison names
    // the line.
    if (i == kept.size() && i == got.size()) return SameAsKeptText(text, path);   // tells the line ends apart
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "differs from " << path << " (line " << i + 1 << "): ";
    long long tick = 0;
    // With kept 5 lines and new 3 matching, i is 3, kept[3] exists, and the message says the kept
    // run plays 2 ticks more.
    if (i == got.size()) {
        tick = kept[i].tick;
        failure << "the new run stops before tick " << tick << ", where the kept one plays " << ticks(kept.size() - i)
                << " more (kept " << kept[i].sum << ")";
    } else if (i == kept.size()) {
        tick = got[i].tick;
        failure << "the new run plays " << ticks(got.size() - i) << " past the kept one's last, from tick " << tick
                << " (new " << got[i].sum << ")";
    } else if (kept[i].tick != got[i].tick) {
        // When the two lines name different ticks, the earlier one is reported and passed to
        // holds.
        tick = std::min(kept[i].tick, got[i].tick);
        failure << "first on tick " << tick << ": the kept run's line is tick " << kept[i].tick << " " << kept[i].sum
                << ", the new one's tick " << got[i].tick << " " << got[i].sum;
    } else {
        tick = got[i].tick;
        failure << "first on tick " << tick << ": kept " << kept[i].sum << ", new " << got[i].sum;
    }
    // holds is called only when given, with the tick chosen above.
    if (holds) failure << "\n" << holds(tick);
    return failure;
}

::testing::AssertionResult SameTickForTick(const std::vector<std::uint64_t>& first,
                                           const std::vector<std::uint64_t>& second) {
    std::size_t i = 0;
    while (i < first.size() && i < second.size() && first[i] == second[i]) ++i;
    if (i == first.size() && i == second.size()) return ::testing::AssertionSuccess();
    if (i == first.size() || i == second.size())
        return ::testing::AssertionFailure() << "the same for " << ticks(i) << ", then one run ends and the other"
                                             << " plays " << ticks(std::max(first.size(), second.size()) - i)
                                             << " more";
    // Index i is reported as tick i + 1: a difference at index 0 is tick 1.
    return ::testing::AssertionFailure() << "first differ on tick " << i + 1 << ": " << hex(first[i]) << " against "
                                         << hex(second[i]);
}

}  // namespace testing_support
