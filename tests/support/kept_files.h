// What a test keeps in tests/fixtures/ as its expected output: per-tick checksums,
// pictures. After a deliberate change, run the tests with KESTROVA_UPDATE_EXPECTED=1 to
// write the kept files anew, and look at what changed before committing them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Whether this run writes the kept files rather than comparing with them.
bool UpdatingKept();

// Text compared with the kept file at path line by line; a difference names the first
// line on which the two part. When updating, writes the text there instead.
::testing::AssertionResult SameAsKeptText(const std::string& text, const std::string& path);

// Per-tick checksums, "tick checksum" a line as the headless runner writes them, compared
// with the kept file at path: a difference names the first tick on which the two part,
// the kept and the new checksum there, and what that tick holds as holds(tick) tells it
// (when given). When updating, writes the text there instead.
::testing::AssertionResult SameAsKeptChecksums(const std::string& text, const std::string& path,
                                               const std::function<std::string(long long tick)>& holds = {});

// Two runs' checksums, one after each tick from the first: the same, or the first tick
// (counted from 1) on which they part and each run's checksum there.
::testing::AssertionResult SameTickForTick(const std::vector<std::uint64_t>& first,
                                           const std::vector<std::uint64_t>& second);

// The whole of a file as text; empty when it cannot be read.
std::string ReadText(const std::string& path);

}  // namespace testing_support
