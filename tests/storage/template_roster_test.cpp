// The template user folder that the build generates: a new player's roster and settings.
#include <gtest/gtest.h>

#include <set>

#include "platform/files.h"
#include "shell/game.h"
#include "storage/user_folder_fixture.h"
#include "storage/wrestler_file.h"

namespace {
std::string TemplateFolder() { return testing_support::dataFolder() + "template/"; }

struct Costume {
    int head, body, legs;
};

int Tone(int n) { return (n - 1) % 5; }
}  // namespace

TEST(TemplateFolder, SettingsAreANewPlayersStartValues) {
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"config.dat", Ints({2, 0, 1, 0, 1, 2, 1})},
        {"controls.dat", Ints({44, 45, 46, 30, 31, 32, 1, 2, 3, 4, 5, 6})},
        {"graphics.dat", Ints({0})},
    };
    for (const Case& c : cases) {
        Bytes got;
        ASSERT_TRUE(plat::readWholeFile(TemplateFolder() + c.name, got)) << c.name;
        EXPECT_EQ(got, c.bytes) << c.name;
    }
}

TEST(TemplateFolder, TheRosterIsWholeValidAndEveryoneLooksDifferent) {
    Bytes progress;
    ASSERT_TRUE(plat::readWholeFile(TemplateFolder() + "data.dat", progress));
    ASSERT_EQ(progress.size(), 72u);
    const int count = progress[0] | progress[1] << 8;
    EXPECT_GE(count, 40);
    EXPECT_EQ(Bytes(progress.begin() + 4, progress.end()),
              Ints({2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    std::set<std::string> names;
    std::set<int> heads;
    int women = 0;
    for (int n = 0; n <= count; ++n) {
        SCOPED_TRACE("wrestler " + std::to_string(n));
        plat::InFile in(TemplateFolder() + WrestlerFileName(n));
        ASSERT_TRUE(in.isOpen());
        RosterEntry e;
        ASSERT_EQ(ReadRecord(in, e).outcome, RecordRead::Whole);
        RosterEntry held = e;
        HoldRecordInRange(held);
        EXPECT_EQ(held.fields, e.fields) << "every value lies in its table's range";
        EXPECT_FALSE(e.name.empty());
        EXPECT_LE(e.name.size(), 15u) << "the editor types at most 15 characters";
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        const Costume ring{e.fields[0], e.fields[1], e.fields[2]}, street{e.fields[3], e.fields[4], e.fields[5]};
        EXPECT_LE(ring.head, 66) << "head 67 is the referee's outfit";
        EXPECT_LE(ring.body, 62);
        EXPECT_LE(ring.legs, 49);
        EXPECT_TRUE(heads.insert(ring.head).second) << "head " << ring.head << " is taken";
        for (const Costume& c : {ring, street}) {
            EXPECT_EQ(Tone(c.body), Tone(c.head));
            EXPECT_EQ(Tone(c.legs), Tone(c.head));
        }
        women += ring.head >= 51;
        EXPECT_GT(e.fields[18], 0) << "the style page has been saved";
        for (int k = 39; k < 61; ++k) EXPECT_GT(e.fields[k], 0) << "move-set field " << k + 1;
        EXPECT_EQ(std::vector<int>(e.fields.begin() + 61, e.fields.begin() + 67)[1], 63) << "referee shirt";
        EXPECT_EQ(e.fields[64] + e.fields[65] + e.fields[66], 0) << "no matches yet";
    }
    EXPECT_GE(women, 8);
}
