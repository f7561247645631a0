// The character strips the game loads: every file there, cut into cells of the size and
// number the loader asks for, each cell drawn, with the face variants the composition
// relies on (talking pair, heel faces, bloody faces).
#include <gtest/gtest.h>

#include <algorithm>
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

// The strongest alpha on the outermost pixels of a cell: a pose that overflows its cell is
// cut off there, leaving a solid edge.
int edgeAlpha(const DecodedPng& im, int cellW, int cellH, int cell) {
    const int across = im.width / cellW;
    const int x0 = (cell % across) * cellW, y0 = (cell / across) * cellH;
    int most = 0;
    for (int x = x0; x < x0 + cellW; ++x) most = std::max({most, im.alpha(x, y0), im.alpha(x, y0 + cellH - 1)});
    for (int y = y0; y < y0 + cellH; ++y) most = std::max({most, im.alpha(x0, y), im.alpha(x0 + cellW - 1, y)});
    return most;
}

// Legs poses fit their cells whole, waistband included. (A body cell may end at its waist,
// which the legs cover.)
TEST(DollStrips, NoLegsPoseRunsIntoItsCellsEdge) {
    const StripCase& c = kStrips[2];
    for (int n = c.first; n <= c.last; ++n) {
        const std::string path = nameOf(c, n);
        SCOPED_TRACE(path);
        const DecodedPng im = DecodedPng::read(path);
        ASSERT_TRUE(im.ok);
        for (int cell = 0; cell < c.cells; ++cell)
            EXPECT_LT(edgeAlpha(im, c.cellW, c.cellH, cell), 128) << "cell " << cell;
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

// A body drawing that reaches two opposite edges of its cell is at least as big as the
// cell, and has most likely lost a fist, a belt or the end of a plank to one of them. It
// may touch one edge: the waist, where the legs cover the cut. (A legs cell's waistband
// may touch its top edge while a foot touches the bottom: the body covers the band.)
TEST(DollStrips, NoBodyDrawingSpansItsWholeCell) {
    struct Strip {
        const char* pattern;
        int cellW, cellH, cells;
        std::vector<int> numbers;   // costumes to look at: plain, heavyweight, woman, referee
    };
    const Strip strips[] = {
        {"chars/bodies/body%02d.png", 105, 65, 98, {1, 21, 36, 46, 63}},
    };
    for (const Strip& st : strips) {
        for (int n : st.numbers) {
            char path[64];
            std::snprintf(path, sizeof path, st.pattern, n);
            const DecodedPng im = DecodedPng::read(testing_support::dataFolder() + path);
            ASSERT_TRUE(im.ok) << path;
            const int across = im.width / st.cellW;
            for (int cell = 0; cell < st.cells; ++cell) {
                const int x0 = (cell % across) * st.cellW, y0 = (cell / across) * st.cellH;
                auto rowInked = [&](int y) {
                    for (int x = 0; x < st.cellW; ++x)
                        if (im.alpha(x0 + x, y0 + y) > 40) return true;
                    return false;
                };
                auto columnInked = [&](int x) {
                    for (int y = 0; y < st.cellH; ++y)
                        if (im.alpha(x0 + x, y0 + y) > 40) return true;
                    return false;
                };
                EXPECT_FALSE(rowInked(0) && rowInked(st.cellH - 1)) << path << " cell " << cell << " top to bottom";
                EXPECT_FALSE(columnInked(0) && columnInked(st.cellW - 1)) << path << " cell " << cell << " side to side";
            }
        }
    }
}

// Portraits and the selection grid's cells show the whole head: no hair cut flat by the
// top edge, nothing cut at the sides, and the head in the middle across.
TEST(DollStrips, PortraitsAndGridCellsShowTheWholeHeadInTheMiddle) {
    struct Strip {
        const char* file;
        int cellW, cellH;
    };
    for (const Strip& st : {Strip{"chars/portraits.png", 100, 100}, Strip{"chars/select.png", 60, 30}}) {
        const DecodedPng im = DecodedPng::read(testing_support::dataFolder() + st.file);
        ASSERT_TRUE(im.ok) << st.file;
        const int across = im.width / st.cellW;
        for (int cell = 0; cell < 67; ++cell) {
            SCOPED_TRACE(std::string(st.file) + " cell " + std::to_string(cell));
            const int x0 = (cell % across) * st.cellW, y0 = (cell / across) * st.cellH;
            int left = st.cellW, right = -1;
            for (int y = 0; y < st.cellH; ++y)
                for (int x = 0; x < st.cellW; ++x) {
                    if (im.alpha(x0 + x, y0 + y) <= 40) continue;
                    EXPECT_GT(y, 0) << "hair cut by the top edge at x " << x;
                    // the face's rows, under any crest of hair and above the shoulders
                    if (y >= st.cellH * 3 / 10 && y < st.cellH / 2) left = std::min(left, x), right = std::max(right, x);
                }
            ASSERT_GE(right, left);
            EXPECT_GT(left, 0);
            EXPECT_LT(right, st.cellW - 1);
            // a long ponytail or a nose may pull the head's outline a little off the middle
            EXPECT_NEAR((left + right) / 2.0, st.cellW / 2.0, st.cellW * 0.12);
        }
    }
}

}  // namespace
