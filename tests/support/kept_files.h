// What a test keeps in tests/fixtures/ as its expected output: per-tick checksums,
// pictures. After a deliberate change, run the tests with KESTROVA_UPDATE_EXPECTED=1 to
// write the kept files anew, and look at what changed before committing them.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Whether this run writes the kept files rather than comparing with them.
bool UpdatingKept();

// Text compared with the kept file at path line by line; a difference names the first
// line on which the two part. When updating, writes the text there instead.
::testing::AssertionResult SameAsKeptText(const std::string& text, const std::string& path);

// The whole of a file as text; empty when it cannot be read.
std::string ReadText(const std::string& path);

}  // namespace testing_support
