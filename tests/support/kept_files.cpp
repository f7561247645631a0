#include "support/kept_files.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/files.h"

namespace testing_support {

bool UpdatingKept() { return std::getenv("KESTROVA_UPDATE_EXPECTED") != nullptr; }

std::string ReadText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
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
    if (kept.empty()) return ::testing::AssertionFailure() << "nothing kept in " << path
                                                           << ": run with KESTROVA_UPDATE_EXPECTED=1";
    if (kept == text) return ::testing::AssertionSuccess();
    std::istringstream got(text), want(kept);
    std::string gotLine, wantLine;
    for (int line = 1;; ++line) {
        const bool moreGot = bool(std::getline(got, gotLine)), moreWant = bool(std::getline(want, wantLine));
        if (!moreGot && !moreWant) break;
        if (moreGot && moreWant && gotLine == wantLine) continue;
        return ::testing::AssertionFailure() << "differs from " << path << " first on line " << line << ": kept \""
                                             << (moreWant ? wantLine : "(the end)") << "\", got \""
                                             << (moreGot ? gotLine : "(the end)") << "\"";
    }
    return ::testing::AssertionFailure() << "differs from " << path << " in its line ends";
}

}  // namespace testing_support
