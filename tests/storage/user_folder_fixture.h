// A user folder and a template folder of their own for each test, with the roster, the
// settings and the progress back at their start values.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "storage/roster_record.h"
#include "support/test_support.h"

using Bytes = std::vector<std::uint8_t>;

// 32-bit little-endian integers, written out by hand so the fixtures do not lean on the
// code under test.
Bytes Ints(std::initializer_list<std::int32_t> values);
Bytes operator+(Bytes a, const Bytes& b);
Bytes Text(const std::string& s);   // raw characters, no length

// A wrestler file as the game writes it: length, name bytes, then the integers.
Bytes WrestlerBytes(const std::string& name, const std::vector<std::int32_t>& fields);

// A full, valid record whose 67 values all differ from a new wrestler's, so that a field
// read into the wrong place shows. `seed` makes entries differ from each other.
RosterEntry SampleEntry(int seed);

class UserFolderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    void Put(const std::string& folder, const std::string& name, const Bytes& bytes);
    Bytes Get(const std::string& path);
    // A roster of entries 0..count in both the user folder and the template.
    void PutRoster(int count);
    // Entry n's file in the template alone: a roster count of n can stand on it (the
    // template's entry stands in for the player's), while the user folder holds no
    // wrestler file to count.
    void PutTemplateEntry(int n);

    testing_support::TempFolder dir_;
    std::string user_, template_;
};
