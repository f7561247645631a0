// The character strips the game loads: every file there, cut into cells of the size and
// number the loader asks for, each cell drawn, with the face variants the composition
// relies on (talking pair, heel faces, bloody faces).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "decoded_png.h"
#include "support/test_support.h"

namespace {

struct StripCase {
    const char* pattern;   // file name, with %02d for the image number when there is one
    int first, last;       // image numbers (0, 0 for a single file)
    int cellW, cellH;
    int cells;             // cells the loader asks for
    int drawn;             // leading cells that must hold a picture
};

const StripCase kStrips[] = {
    {"chars/heads/head%02d.png", 1, 67, 30, 30, 52, 52},
    {"chars/bodies/body%02d.png", 1, 63, 105, 65, 98, 98},
    {"chars/legs/legs%02d.png", 1, 50, 130, 70, 35, 35},
    {"chars/heads/heads.png", 0, 0, 30, 30, 75, 67},
    {"chars/bodies/bodies.png", 0, 0, 105, 65, 63, 63},
    {"chars/legs/legs.png", 0, 0, 130, 70, 50, 50},
    {"chars/portraits.png", 0, 0, 100, 100, 75, 67},
    {"chars/select.png", 0, 0, 60, 30, 75, 67},
};

std::string nameOf(const StripCase& c, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, c.pattern, n);
    return testing_support::dataFolder() + buf;
}

int opaqueIn(const DecodedPng& im, int cellW, int cellH, int cell) {
    const int across = im.width / cellW;
    const int x0 = (cell % across) * cellW, y0 = (cell / across) * cellH;
    int n = 0;
    for (int y = y0; y < y0 + cellH; ++y)
        for (int x = x0; x < x0 + cellW; ++x) n += im.alpha(x, y) > 128;
    return n;
}

TEST(DollStrips, EveryStripHoldsItsCellsAndEachCellIsDrawn) {
    for (const StripCase& c : kStrips) {
        for (int n = c.first; n <= c.last; ++n) {
            const std::string path = nameOf(c, n);
            SCOPED_TRACE(path);
            const DecodedPng im = DecodedPng::read(path);
            ASSERT_TRUE(im.ok);
            EXPECT_TRUE(im.fileHasAlpha) << "a strip without alpha would lose its black pixels";
            EXPECT_EQ(im.width % c.cellW, 0);
            EXPECT_EQ(im.height % c.cellH, 0);
            ASSERT_GE((im.width / c.cellW) * (im.height / c.cellH), c.cells);
            for (int cell = 0; cell < c.drawn; ++cell) EXPECT_GT(opaqueIn(im, c.cellW, c.cellH, cell), 20) << "cell " << cell;
        }
    }
}

// Counts strongly red pixels: blood.
int redIn(const DecodedPng& im, int cell) {
    const int across = im.width / 30;
    const int x0 = (cell % across) * 30, y0 = (cell / across) * 30;
    int n = 0;
    for (int y = y0; y < y0 + 30; ++y) {
        for (int x = x0; x < x0 + 30; ++x) {
            const std::uint8_t* p = &im.rgba[(static_cast<std::size_t>(y) * im.width + x) * 4];
            n += p[3] > 200 && p[0] > 140 && p[1] < 50 && p[2] < 50;
        }
    }
    return n;
}

// Two cells match when no pixel differs by more than a shade of antialiasing.
bool sameCell(const DecodedPng& im, int a, int b, bool alphaOnly) {
    const int across = im.width / 30;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            for (int k = alphaOnly ? 3 : 0; k < 4; ++k) {
                const auto at = [&](int cell) {
                    return im.rgba[(static_cast<std::size_t>((cell / across) * 30 + y) * im.width + (cell % across) * 30 + x) * 4 + k];
                };
                if (std::abs(at(a) - at(b)) > (alphaOnly ? 48 : 0)) return false;
            }
        }
    }
    return true;
}

TEST(DollStrips, HeadCellsKeepTheFaceVariantsTheCompositionUses) {
    for (int n : {1, 13, 34, 51, 56, 65, 67}) {
        const DecodedPng im = DecodedPng::read(nameOf(kStrips[0], n));
        ASSERT_TRUE(im.ok);
        SCOPED_TRACE("head " + std::to_string(n));
        // The talking pair keeps one outline, so the head does not jump while talking,
        // but the mouth moves.
        EXPECT_TRUE(sameCell(im, 0, 1, true));
        EXPECT_FALSE(sameCell(im, 0, 1, false));
        // The heel's faces differ from the plain ones they replace.
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(sameCell(im, c, c + 3, false)) << "cell " << c;
        // Cells 26..51 are the same faces, bleeding.
        for (int c = 0; c < 26; ++c) EXPECT_GT(redIn(im, c + 26), redIn(im, c) + 5) << "cell " << c;
    }
}

}  // namespace
