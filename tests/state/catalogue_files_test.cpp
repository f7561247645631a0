/*
 * Checks the asset catalogues. It covers the zero-padded body-part path helpers, the head, body
 * and legs StripShape constants, the sound list with its loop flags, and the image list with its
 * cell sizes. Each list is loaded into a map keyed by file so a duplicate fails the emplace, then
 * sampled for present and absent entries and a total count.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "state/image_catalogue.h"
#include "state/sound_catalogue.h"

TEST(BodyPartStrips, FileNamesAndCells) {
    struct Case {
        std::string name, expected;
    };
    // Numbers under 10 are padded to two digits and larger ones are written whole, as head67 and
    // body100 show.
    const Case cases[] = {
        {dirHead(1), "chars/heads/head01.png"},   {dirHead(7), "chars/heads/head07.png"},
        {dirHead(67), "chars/heads/head67.png"},  {dirHead(10), "chars/heads/head10.png"},
        {dirlegs(0), "chars/legs/legs00.png"},    {dirlegs(50), "chars/legs/legs50.png"},
        {dirBody(12), "chars/bodies/body12.png"}, {dirBody(100), "chars/bodies/body100.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);

    struct Shape {
        StripShape strip;
        int width, height, cells;
    };
    // Each shape gives cell width, cell height and cell count for one part strip.
    const Shape shapes[] = {{kHeadStrip, 30, 30, 52}, {kBodyStrip, 105, 65, 98}, {kLegsStrip, 130, 70, 35}};
    for (const Shape& s : shapes) {
        EXPECT_EQ(s.strip.cellWidth, s.width);
        EXPECT_EQ(s.strip.cellHeight, s.height);
        EXPECT_EQ(s.strip.cells, s.cells);
    }
    // Every clean face has its bloodied twin 26 cells on, inside the strip.
    EXPECT_EQ(kHeadStrip.cells, 2 * 26);
}

TEST(SoundCatalogue, FilesAndLoops) {
    std::map<std::string, bool> files;
    // emplace returns false for a file already in the map, so every sound file must appear once.
    for (const SoundFile& f : SoundCatalogueFiles())
        EXPECT_TRUE(files.emplace(f.file, f.loop).second) << f.file;
    // The total is written group by group, 43 files.
    EXPECT_EQ(files.size(), 1u + 17u + 7u + 4u + 4u + 4u + 3u + 3u);
    const std::map<std::string, bool> loops = {
        {"music/kestrova.ogg", true}, {"sfx/fire.ogg", true},    {"sfx/crowd1.ogg", true},
        {"sfx/crowd2.ogg", false},    {"sfx/crowd7.ogg", false}, {"sfx/fall.ogg", false},
        {"sfx/impact.ogg", false},    {"sfx/hit4.ogg", false},   {"sfx/pain1m.ogg", false},
        {"sfx/pain4f.ogg", false},    {"sfx/count3.ogg", false}, {"music/silence.ogg", false},
        {"music/theme01.ogg", false}, {"music/theme02.ogg", false},
    };
    for (const auto& [file, loop] : loops) {
        ASSERT_TRUE(files.count(file)) << file;
        EXPECT_EQ(files[file], loop) << file;
    }
    // Loop flags are summed over all 43 files, not just the sampled ones.
    int looping = 0;
    for (const auto& [file, loop] : files) looping += loop;
    // Exactly three loop, the three marked true in the sample, so no unsampled file loops.
    EXPECT_EQ(looping, 3);
    // Each absent name lies just past a numbered range, bounding those ranges at both ends.
    for (const char* absent : {"sfx/hit5.ogg", "sfx/hit0.ogg", "sfx/crowd8.ogg", "sfx/count4.ogg",
                               "music/theme03.ogg", "music/theme00.ogg"})
        EXPECT_FALSE(files.count(absent)) << absent;
}

TEST(ImageCatalogue, FilesAndStrips) {
    std::map<std::string, StripShape> files;
    for (const ImageFile& f : ImageCatalogueFiles())
        EXPECT_TRUE(files.emplace(f.file, f.strip).second) << f.file;
    struct Case {
        const char* file;
        int width, height, cells;   // cells 0: a single picture
    };
    const Case cases[] = {
        {"gfx/mainlogo.png", 0, 0, 0},     {"gfx/selectBG.png", 0, 0, 0},      {"gfx/bubble01.png", 0, 0, 0},
        {"gfx/match0.png", 0, 0, 0},       {"gfx/match11.png", 0, 0, 0},       {"arena/ring00.png", 0, 0, 0},
        {"arena/ropes05.png", 0, 0, 0},    {"arena/crowd01.png", 740, 190, 2},
        {"arena/crowd03.png", 200, 200, 2},
        {"arena/signs.png", 85, 65, 32},   {"arena/hall.png", 0, 0, 0},        {"arena/crowd04.png", 0, 0, 0},
        {"arena/crowd06.png", 0, 0, 0},    {"arena/video.png", 0, 0, 0},       {"arena/railings.png", 0, 0, 0},
        {"gfx/blood01.png", 30, 120, 2},    {"gfx/blood02.png", 85, 120, 3},
        {"items/explosion.png", 170, 120, 3}, {"gfx/taphand.png", 36, 30, 10},
        {"chars/heads/heads.png", 30, 30, 75},
        {"chars/bodies/bodies.png", 105, 65, 63}, {"chars/legs/legs.png", 130, 70, 50},
        {"chars/portraits.png", 100, 100, 75}, {"chars/select.png", 60, 30, 75},
    };
    // ASSERT stops at the first missing file, so operator[] on the next lines never inserts a
    // blank entry that would skew the size check.
    for (const Case& c : cases) {
        ASSERT_TRUE(files.count(c.file)) << c.file;
        EXPECT_EQ(files[c.file].cellWidth, c.width) << c.file;
        EXPECT_EQ(files[c.file].cellHeight, c.height) << c.file;
        EXPECT_EQ(files[c.file].cells, c.cells) << c.file;
    }
    for (const char* absent : {"gfx/match12.png", "arena/ring06.png", "arena/ropes06.png"})
        EXPECT_FALSE(files.count(absent)) << absent;
    // The total is written group by group, 75 files.
    EXPECT_EQ(files.size(), 21u + 7u + 6u + 8u + 4u + 5u + 12u + 6u + 6u);
}
