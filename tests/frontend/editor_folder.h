// A scratch user folder with a small roster written through the game's own Save, for the
// editor screens' tests; the files are read back as raw bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/test_support.h"

using FileBytes = std::vector<std::uint8_t>;

class EditorFolderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // Entries 1..count, each with its own values (entry n is named "Wrestler n"), saved.
    void WriteRoster(int count);
    FileBytes Bytes(int entry) const;
    FileBytes AllFiles() const;   // data.dat and every wrestler file, one after another

    testing_support::TempFolder dir_;
};
