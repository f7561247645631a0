// The starting roster's costumes suit the wrestlers wearing them: a look the editor
// offers for anyone is not necessarily one a new player should meet on a woman or a man.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dolls/costume_catalogue.h"
#include "platform/files.h"
#include "storage/wrestler_file.h"
#include "support/test_support.h"

namespace {

// One outfit to check: its label for the trace messages, with the head and body numbers taken from
// the wrestler's record.
struct Worn {
    const char* what;
    int head, body;
};

TEST(CostumeFit, EveryTemplateWrestlerWearsCostumesCutForThem) {
    const std::string folder = testing_support::dataFolder() + "template/";
    std::vector<std::uint8_t> progress;
    ASSERT_TRUE(plat::readWholeFile(folder + "data.dat", progress));
    ASSERT_GE(progress.size(), 2u);
    // The first two bytes hold the wrestler count, low byte first: bytes 3 and 1 give 3 + 256 =
    // 259.
    const int count = progress[0] | progress[1] << 8;
    ASSERT_GT(count, 0);
    // The loop runs up to count itself, so count + 1 files, numbered 0 to count, are each read.
    for (int n = 0; n <= count; ++n) {
        plat::InFile in(folder + WrestlerFileName(n));
        ASSERT_TRUE(in.isOpen()) << n;
        RosterEntry e;
        ASSERT_EQ(ReadRecord(in, e).outcome, RecordRead::Whole) << n;
        SCOPED_TRACE(e.name);
        // The ring outfit comes from fields 0 and 1 and the street outfit from fields 3 and 4;
        // field 2 is not checked here.
        const Worn worn[] = {{"ring", e.fields[0], e.fields[1]}, {"street", e.fields[3], e.fields[4]}};
        for (const Worn& w : worn) {
            const dolls::HeadLook& head = dolls::headLook(w.head);
            const dolls::BodyLook& body = dolls::bodyLook(w.body);
            SCOPED_TRACE(std::string(w.what) + " body " + body.label);
            // A body number the catalogue does not hold is caught here, before its marks are
            // trusted.
            ASSERT_EQ(body.number, w.body) << "a body outside the catalogue";
            // The wearer's sex comes from the head look, not from the record; any head not marked
            // as a man gets the stricter checks below.
            if (head.sex == dolls::Sex::Man) {
                EXPECT_FALSE(body.womanCut);
            } else {
                EXPECT_FALSE(body.bareChest);
                EXPECT_NE(body.kind, dolls::BodyKind::Heavy);
                // Only the ring outfit must be a woman's cut; a street outfit may be any covered
                // body that is not Heavy.
                if (w.what == std::string("ring")) {
                    EXPECT_TRUE(body.womanCut) << "a woman wrestles in a woman's top";
                }
            }
        }
    }
}

// The check above leans on the catalogue's own marks; these are the looks a player
// would call wrong whatever the marks say.
TEST(CostumeFit, TheCatalogueMarksTheChestsThatShow) {
    struct Case {
        dolls::BodyKind kind;
        bool bareChest, womanCut;
    } cases[] = {
        {dolls::BodyKind::BareChest, true, false}, {dolls::BodyKind::Heavy, true, false},
        {dolls::BodyKind::Armbands, true, false},  {dolls::BodyKind::OpenJacket, true, false},
        {dolls::BodyKind::Padded, true, false},    {dolls::BodyKind::SportsTop, false, true},
        {dolls::BodyKind::Leotard, false, true},   {dolls::BodyKind::CropTop, false, true},
        {dolls::BodyKind::TShirt, false, false},   {dolls::BodyKind::Suit, false, false},
    };
    for (const Case& c : cases) {
        int seen = 0;
        // Body numbers run from 1 to kBodyCount inclusive.
        for (int n = 1; n <= dolls::kBodyCount; ++n) {
            const dolls::BodyLook& b = dolls::bodyLook(n);
            if (b.kind != c.kind) continue;
            ++seen;
            EXPECT_EQ(b.bareChest, c.bareChest) << b.label;
            EXPECT_EQ(b.womanCut, c.womanCut) << b.label;
        }
        // Each listed kind must occur at least once, so a kind with no bodies fails instead of
        // passing with no checks made.
        EXPECT_GT(seen, 0) << int(c.kind);
    }
}

}  // namespace
