// The character strips the game loads: every file there, cut into cells of the size and
// number the loader asks for, each cell drawn, with the face variants the composition
// relies on (talking pair, heel faces, bloody faces) and the clothes where they are worn.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <cstdlib>
#include <string>
#include <vector>

#include "decoded_png.h"
#include "dolls/cells.h"
#include "dolls/costume_catalogue.h"
#include "state/image_catalogue.h"
#include "support/test_support.h"

namespace {

struct StripCase {
    std::string file;                 // the one file, or
    std::string (*numbered)(int n);   // the file of image number n, 1..last
    int last;
    StripShape shape;                 // as the loader asks for it
    int drawn;                        // leading cells that must hold a picture
    std::vector<std::string> files() const {
        if (!numbered) return {testing_support::dataFolder() + file};
        std::vector<std::string> all;
        for (int n = 1; n <= last; ++n) all.push_back(testing_support::dataFolder() + numbered(n));
        return all;
    }
};

// A thumbnail strip's shape as the game's picture catalogue loads it.
StripShape catalogued(const std::string& file) {
    for (const ImageFile& f : ImageCatalogueFiles())
        if (f.file == file) return f.strip;
    ADD_FAILURE() << file << " is not in the picture catalogue";
    return {1, 1, 0};
}

// The per-match strips of every image number, and the thumbnails with a cell for each
// (the portraits and selection cells, one for each head).
std::vector<StripCase> strips() {
    std::vector<StripCase> cases = {
        {"", dirHead, no_heads, kHeadStrip, kHeadStrip.cells},
        {"", dirBody, no_bodies, kBodyStrip, kBodyStrip.cells},
        {"", dirlegs, no_legs, kLegsStrip, kLegsStrip.cells},
    };
    const std::pair<const char*, int> thumbnails[] = {{"chars/heads/heads.png", no_heads},
                                                      {"chars/bodies/bodies.png", no_bodies},
                                                      {"chars/legs/legs.png", no_legs},
                                                      {"chars/portraits.png", no_heads},
                                                      {"chars/select.png", no_heads}};
    for (const auto& [file, drawn] : thumbnails) cases.push_back({file, nullptr, 0, catalogued(file), drawn});
    return cases;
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
    for (const StripCase& c : strips()) {
        const StripShape& shape = c.shape;
        for (const std::string& path : c.files()) {
            SCOPED_TRACE(path);
            const DecodedPng im = DecodedPng::read(path);
            ASSERT_TRUE(im.ok);
            EXPECT_TRUE(im.fileHasAlpha) << "a strip without alpha would lose its black pixels";
            EXPECT_EQ(im.width % shape.cellWidth, 0);
            EXPECT_EQ(im.height % shape.cellHeight, 0);
            ASSERT_GE((im.width / shape.cellWidth) * (im.height / shape.cellHeight), shape.cells);
            for (int cell = 0; cell < c.drawn; ++cell)
                EXPECT_GT(opaqueIn(im, shape.cellWidth, shape.cellHeight, cell), 20) << "cell " << cell;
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
    for (int n = 1; n <= no_legs; ++n) {
        const std::string path = testing_support::dataFolder() + dirlegs(n);
        SCOPED_TRACE(path);
        const DecodedPng im = DecodedPng::read(path);
        ASSERT_TRUE(im.ok);
        for (int cell = 0; cell < kLegsStrip.cells; ++cell)
            EXPECT_LT(edgeAlpha(im, kLegsStrip.cellWidth, kLegsStrip.cellHeight, cell), 128) << "cell " << cell;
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
        const DecodedPng im = DecodedPng::read(testing_support::dataFolder() + dirHead(n));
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
    const StripShape& st = kBodyStrip;
    // Costumes to look at: plain, heavyweight, woman, referee.
    for (int n : {1, 21, 36, 46, 63}) {
        const std::string path = dirBody(n);
        const DecodedPng im = DecodedPng::read(testing_support::dataFolder() + path);
        ASSERT_TRUE(im.ok) << path;
        const int across = im.width / st.cellWidth;
        for (int cell = 0; cell < st.cells; ++cell) {
            const int x0 = (cell % across) * st.cellWidth, y0 = (cell / across) * st.cellHeight;
            auto rowInked = [&](int y) {
                for (int x = 0; x < st.cellWidth; ++x)
                    if (im.alpha(x0 + x, y0 + y) > 40) return true;
                return false;
            };
            auto columnInked = [&](int x) {
                for (int y = 0; y < st.cellHeight; ++y)
                    if (im.alpha(x0 + x, y0 + y) > 40) return true;
                return false;
            };
            EXPECT_FALSE(rowInked(0) && rowInked(st.cellHeight - 1)) << path << " cell " << cell << " top to bottom";
            EXPECT_FALSE(columnInked(0) && columnInked(st.cellWidth - 1)) << path << " cell " << cell << " side to side";
        }
    }
}

// How much nearer a pixel lies to colour a than to colour b (sum of channel differences).
int nearerTo(const std::uint8_t* p, dolls::Rgb a, dolls::Rgb b) {
    const auto apart = [p](dolls::Rgb c) { return std::abs(p[0] - c.r) + std::abs(p[1] - c.g) + std::abs(p[2] - c.b); };
    return apart(b) - apart(a);
}

// A crop top or a sports top ends well above the waist: the lower back is bare skin in the
// back's own shadow, not a strip of the top's colour running down to the waist. Seen in
// the arms-raised cell, where no arm hangs over the lower back. The figure faces +x, so
// each row's leftmost pixels are the back's outline and, just inside it, its shadow.
TEST(DollStrips, AShortTopLeavesTheLowerBackBare) {
    const StripShape& st = kBodyStrip;
    const int cell = dolls::bodyIndex("armsup");
    const double inShadow = 0.85;   // the back turns a little from the light
    int tops = 0;
    for (int n = 1; n <= no_bodies; ++n) {
        const dolls::BodyLook& look = dolls::bodyLook(n);
        if (look.kind != dolls::BodyKind::CropTop && look.kind != dolls::BodyKind::SportsTop) continue;
        ++tops;
        const std::string path = dirBody(n);
        SCOPED_TRACE(path + ", " + look.label);
        const DecodedPng im = DecodedPng::read(testing_support::dataFolder() + path);
        ASSERT_TRUE(im.ok);
        const dolls::Rgb cloth = dolls::shade(look.main, inShadow);
        const dolls::Rgb skin = dolls::shade(dolls::skinColour(look.tone), inShadow);
        const int across = im.width / st.cellWidth;
        const int x0 = (cell % across) * st.cellWidth, y0 = (cell / across) * st.cellHeight;
        std::vector<std::pair<int, bool>> back;   // row, and whether the back there is in cloth
        for (int y = y0; y < y0 + st.cellHeight; ++y) {
            int x = x0;
            while (x < x0 + st.cellWidth && im.alpha(x, y) <= 128) ++x;
            if (x + 2 >= x0 + st.cellWidth) continue;
            const std::uint8_t* p = &im.rgba[(static_cast<std::size_t>(y) * im.width + x + 2) * 4];
            back.push_back({y - y0, nearerTo(p, cloth, skin) > 0});
        }
        ASSERT_GT(back.size(), 20u);
        EXPECT_TRUE(std::any_of(back.begin(), back.end(), [](const auto& r) { return r.second; }))
            << "the top covers the upper back";
        // The lowest quarter of the back lies far below any short top's hem.
        const auto lowest = back.end() - static_cast<std::ptrdiff_t>(back.size() / 4);
        const auto clad = std::find_if(lowest, back.end(), [](const auto& r) { return r.second; });
        EXPECT_EQ(clad == back.end() ? -1 : clad->first, -1) << "the row of the cell where cloth covers the bare back";
    }
    EXPECT_GT(tops, 0);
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
