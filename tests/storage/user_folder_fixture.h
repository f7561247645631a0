// A user folder and a template folder of their own for each test, with the roster, the
// settings and the progress back at their start values.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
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

// Every file a folder holds, by name, with its bytes.
using Files = std::map<std::string, Bytes>;
Files Everything(const std::string& folder);

// Writes a text file whole (a script, say).
void PutText(const std::string& path, const std::string& text);

// How many times `part` stands in `text`: how often a file was named on standard error.
int Occurrences(const std::string& text, const std::string& part);

// A full, valid record whose 67 values all differ from a new wrestler's, so that a field
// read into the wrong place shows. `seed` makes entries differ from each other.
RosterEntry SampleEntry(int seed);

// A run of the whole game without a window, its user folder under `home`: the script's
// screenshots go to home + "shots/" (made beforehand), its standard error is kept.
// Without file rights, the run cannot write where the modes say it may not, even as root.
struct GameRun {
    int exit;
    std::string err;
};
enum class FileRights { Kept, Dropped };
GameRun RunTheGame(const std::string& home, const std::string& script, FileRights rights = FileRights::Kept);
// A script: the first title (shot first_title), an exhibition match left at once through
// the quit prompt (every participant's record and data.dat are saved), the title after it,
// the same after a key that the title itself does not take, then the title once more.
extern const std::string kMatchLeftAtOnce;
// A screenshot's pixels, empty when there is none.
std::vector<std::uint8_t> ShotPixels(const std::string& home, const std::string& name);
// How many pixels of a screenshot are in the notices' band of crimson, which no editor
// page or grid has, and the title only in its logo's few.
int CrimsonPixels(const std::vector<std::uint8_t>& rgba);
// Far fewer than the band covers at any window size.
constexpr int kBandPixels = 5000;

class UserFolderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The user folder removed, as between two runs: the start's hold on it ends with it.
    void RemoveUserFolder();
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
