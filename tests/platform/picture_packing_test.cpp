// How a picture's cells are cut down and packed onto pages: every kept rectangle comes
// through pixel for pixel with its border, none overlaps another, no page passes the
// largest side, and the pages do not waste much room round what they keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/image_store.h"
#include "platform/texture_page.h"

using plat::detail::CellGrid;
using plat::detail::CellPlace;
using plat::detail::PackedPicture;
using plat::detail::kMaxPageSide;

namespace {

// A grid of cells, each showing a block of its own size and colours on see-through, as a
// wrestler's strip does (a pose fills a part of its cell, a different part each time).
plat::RgbaPixels figures(int across, int down, int cellW, int cellH, int (*blockW)(int), int (*blockH)(int)) {
    plat::RgbaPixels p;
    p.width = across * cellW;
    p.height = down * cellH;
    p.bytes.assign(std::size_t(p.width) * std::size_t(p.height) * 4, 0);
    for (int c = 0; c < across * down; ++c) {
        const int x0 = (c % across) * cellW, y0 = (c / across) * cellH;
        const int w = std::min(cellW, blockW(c)), h = std::min(cellH, blockH(c));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* px = &p.bytes[(std::size_t(y0 + y) * std::size_t(p.width) + std::size_t(x0 + x)) * 4];
                px[0] = std::uint8_t(c * 7 + x);
                px[1] = std::uint8_t(y * 3);
                px[2] = std::uint8_t(c);
                px[3] = 255;
            }
    }
    return p;
}

const std::uint8_t* pixelAt(const plat::PixelBytes& bytes, int width, int x, int y) {
    return &bytes[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
}

struct PackingCase {
    const char* what;
    int across, down, cellW, cellH;
    int (*blockW)(int);
    int (*blockH)(int);
    bool keepWhole;
    int pages;             // how many pages it needs
    double mostWaste;      // page area over kept area (borders included) at most
};

}  // namespace

TEST(PicturePacking, KeptRectanglesArriveWholeAndThePagesFitThemClosely) {
    const PackingCase cases[] = {
        {"a strip of poses of many sizes", 14, 7, 105, 65, [](int c) { return 30 + (c * 37) % 70; },
         [](int c) { return 20 + (c * 53) % 40; }, false, 1, 1.25},
        {"a strip of legs, all much alike", 10, 6, 60, 80, [](int c) { return 20 + c % 3; },
         [](int c) { return 50 + c % 5; }, false, 1, 1.25},
        {"one picture kept whole", 1, 1, 300, 200, [](int) { return 300; }, [](int) { return 200; }, true, 1, 1.0},
        {"a column of cells too tall for one page", 1, 3, 2100, 1400, [](int) { return 2100; },
         [](int) { return 1400; }, true, 2, 1.5},
    };
    const int border = 1;
    for (const PackingCase& k : cases) {
        SCOPED_TRACE(k.what);
        const plat::RgbaPixels pixels = figures(k.across, k.down, k.cellW, k.cellH, k.blockW, k.blockH);
        const CellGrid grid{k.cellW, k.cellH, 0, k.across * k.down};
        const PackedPicture packed = plat::detail::packPicture(pixels, grid, border, k.keepWhole);
        ASSERT_EQ(packed.places.size(), std::size_t(grid.count));
        EXPECT_EQ(packed.pages.size(), std::size_t(k.pages));

        std::int64_t kept = 0, pageArea = 0;
        for (const PackedPicture::Page& page : packed.pages) {
            EXPECT_LE(page.width, kMaxPageSide);
            EXPECT_LE(page.height, kMaxPageSide);
            pageArea += std::int64_t(page.width) * page.height;
        }
        for (std::size_t i = 0; i < packed.places.size(); ++i) {
            const CellPlace& p = packed.places[i];
            ASSERT_GE(p.page, 0) << "cell " << i;
            ASSERT_LT(std::size_t(p.page), packed.pages.size());
            const PackedPicture::Page& page = packed.pages[std::size_t(p.page)];
            const int bw = p.onPage.w + 2 * border, bh = p.onPage.h + 2 * border;
            kept += std::int64_t(bw) * bh;
            ASSERT_GE(p.onPage.x - border, 0);
            ASSERT_GE(p.onPage.y - border, 0);
            ASSERT_LE(p.onPage.x + p.onPage.w + border, page.width);
            ASSERT_LE(p.onPage.y + p.onPage.h + border, page.height);
            for (std::size_t j = 0; j < i; ++j) {
                const CellPlace& q = packed.places[j];
                const bool apart = q.page != p.page || q.onPage.x + q.onPage.w + border <= p.onPage.x - border ||
                                   p.onPage.x + p.onPage.w + border <= q.onPage.x - border ||
                                   q.onPage.y + q.onPage.h + border <= p.onPage.y - border ||
                                   p.onPage.y + p.onPage.h + border <= q.onPage.y - border;
                ASSERT_TRUE(apart) << "cells " << j << " and " << i << " overlap";
            }
            // Each page pixel, border included, is the cell's pixel at the nearest point
            // of the kept rectangle.
            const int cx0 = (int(i) % k.across) * k.cellW + p.cellX, cy0 = (int(i) / k.across) * k.cellH + p.cellY;
            for (int y = -border; y < p.onPage.h + border; ++y)
                for (int x = -border; x < p.onPage.w + border; ++x) {
                    const int sx = cx0 + std::clamp(x, 0, p.onPage.w - 1);
                    const int sy = cy0 + std::clamp(y, 0, p.onPage.h - 1);
                    const std::uint8_t* want = pixelAt(pixels.bytes, pixels.width, sx, sy);
                    const std::uint8_t* got = pixelAt(page.pixels, page.width, p.onPage.x + x, p.onPage.y + y);
                    ASSERT_EQ(std::memcmp(want, got, 4), 0) << "cell " << i << " at " << x << ", " << y;
                }
        }
        EXPECT_LE(double(pageArea), k.mostWaste * double(kept)) << pageArea << " of page for " << kept << " kept";
    }
}
