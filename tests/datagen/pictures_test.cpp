// The pictures of the generated data folder: every file the game loads is there,
// decodes, and has the size and cells the game cuts it into; the arena pictures line
// up with the match's screen geometry; text drawn on pictures lands on a ground it
// can be read on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "decoded_png.h"
#include "pictures/ring_geometry.h"
#include "support/test_support.h"

namespace {

DecodedPng load(const std::string& file) { return DecodedPng::read(testing_support::dataFolder() + file); }

struct Expected {
    std::string file;
    int cellW, cellH, cells;   // cells 1: a single picture of exactly cellW x cellH
};

std::vector<Expected> expectedPictures() {
    std::vector<Expected> rows = {
        // menus and screens (single pictures, sized to what the screens draw)
        {"gfx/mainlogo.png", 600, 180, 1},   {"gfx/mainBG.png", 1200, 700, 1},   {"gfx/menuBG.png", 1200, 700, 1},
        {"gfx/status.png", 1200, 24, 1},     {"gfx/frame1.png", 380, 380, 1},    {"gfx/frame2.png", 340, 240, 1},
        {"gfx/frame3.png", 300, 250, 1},     {"gfx/frame4.png", 260, 220, 1},    {"gfx/frame5.png", 370, 400, 1},
        {"gfx/frame6.png", 300, 200, 1},     {"gfx/selectBG.png", 1000, 300, 1}, {"gfx/profile.png", 300, 150, 1},
        {"gfx/champ.png", 40, 40, 1},        {"gfx/bigbelt01.png", 210, 66, 1},   {"gfx/belt01.png", 420, 130, 1},
        {"gfx/vs.png", 220, 140, 1},         {"gfx/mystery.png", 100, 100, 1},   {"gfx/vsBG.png", 1200, 700, 1},
        {"gfx/loading.png", 420, 60, 1},     {"gfx/winner.png", 500, 286, 3},    {"gfx/paper.png", 1120, 600, 1},
        {"gfx/bubble01.png", 500, 40, 1},    {"gfx/host.png", 300, 230, 1},      {"gfx/level01.png", 180, 130, 1},
        // strips whose cells the game fixes
        {"gfx/blood01.png", 30, 120, 2},     {"gfx/blood02.png", 85, 120, 3},    {"items/explosion.png", 170, 120, 3},
        {"gfx/taphand.png", 36, 30, 10},
        {"arena/crowd01.png", 740, 190, 2},  {"arena/crowd02.png", 200, 200, 2}, {"arena/crowd03.png", 200, 200, 2},
        {"arena/signs.png", 85, 65, 32},     {"arena/ground.png", 1800, 720, 1}, {"arena/cage.png", 600, 452, 1},
        {"arena/gas.png", 660, 300, 1},
        // the arena set-up's view of the hall (single pictures)
        {"arena/hall.png", 2880, 1280, 1},   {"arena/crowd04.png", 1120, 100, 1}, {"arena/crowd05.png", 1120, 120, 1},
        {"arena/crowd06.png", 1280, 120, 1}, {"arena/video.png", 300, 286, 1},    {"arena/railings.png", 1280, 160, 1},
    };
    for (int i = 1; i <= 5; ++i) rows.push_back({"gfx/header" + std::to_string(i) + ".png", 1200, 48, 1});
    for (int i = 0; i <= 11; ++i) rows.push_back({"gfx/match" + std::to_string(i) + ".png", 400, 320, 1});
    for (int i = 0; i <= 5; ++i) {
        rows.push_back({"arena/ring0" + std::to_string(i) + ".png", 640, 355, 1});
        rows.push_back({"arena/ropes0" + std::to_string(i) + ".png", 640, 355, 1});
    }
    for (const char* item : {"announce", "table", "glass", "trash", "steps", "wire", "railing", "ladder", "barrel",
                             "cart"})
        rows.push_back({std::string("items/") + item + ".png", 170, 120, 8});
    for (const char* weapon : {"chair", "sign", "mic", "belt01", "belt02", "belt03", "tnt", "tacks", "pan", "2x4",
                               "bat"})
        rows.push_back({std::string("items/") + weapon + ".png", 170, 120, 2});
    return rows;
}

TEST(Pictures, EveryPictureDecodesWithItsSizeAndCells) {
    for (const Expected& e : expectedPictures()) {
        SCOPED_TRACE(e.file);
        const DecodedPng png = load(e.file);
        ASSERT_TRUE(png.ok) << "missing or not a PNG";
        // Without an alpha channel the game would turn every black pixel transparent.
        EXPECT_TRUE(png.fileHasAlpha);
        if (e.cells == 1) {
            EXPECT_EQ(png.width, e.cellW);
            EXPECT_EQ(png.height, e.cellH);
        } else {
            EXPECT_EQ(png.width % e.cellW, 0) << "a partial cell";
            EXPECT_EQ(png.height % e.cellH, 0) << "a partial cell";
            EXPECT_GE((png.width / e.cellW) * (png.height / e.cellH), e.cells) << "too few cells: the load fails";
        }
    }
}

TEST(Pictures, NoCellThatTheGameShowsIsEmpty) {
    for (const Expected& e : expectedPictures()) {
        SCOPED_TRACE(e.file);
        const DecodedPng png = load(e.file);
        ASSERT_TRUE(png.ok);
        const int across = png.width / e.cellW;
        for (int cell = 0; cell < e.cells; ++cell) {
            const int x0 = (cell % across) * e.cellW, y0 = (cell / across) * e.cellH;
            int opaque = 0;
            for (int y = y0; y < y0 + e.cellH; ++y)
                for (int x = x0; x < x0 + e.cellW; ++x) opaque += png.alpha(x, y) > 0;
            EXPECT_GT(opaque, 10) << "cell " << cell << " is blank";
        }
    }
}

// ---- the match's screen geometry --------------------------------------------------------

// The ring is drawn centred at (cam, 232.5): picture x = world x + 320, y = row - 55.
constexpr int kRingX = static_cast<int>(pictures::ring::kOriginX);
constexpr int kRingRow = static_cast<int>(pictures::ring::kOriginRow);
constexpr int kMatBack = static_cast<int>(pictures::ring::kMatBackRow);
constexpr int kMatFront = static_cast<int>(pictures::ring::kMatFrontRow);

TEST(ArenaGeometry, RingMatCoversWhereFeetLand) {
    for (int style = 0; style <= 5; ++style) {
        SCOPED_TRACE(style);
        const DecodedPng ring = load("arena/ring0" + std::to_string(style) + ".png");
        ASSERT_TRUE(ring.ok);
        ASSERT_EQ(ring.height, pictures::ring::kHeight);   // with the centre at 232.5 the top lands on row 55
        for (int row = kMatBack; row <= kMatFront; row += 5)
            for (int x = -200; x <= 200; x += 10)
                ASSERT_EQ(ring.alpha(x + kRingX, row - kRingRow), 255) << x << "," << row;
    }
}

TEST(ArenaGeometry, FrontRopesLeaveTheRingOpen) {
    for (int style = 0; style <= 5; ++style) {
        SCOPED_TRACE(style);
        const DecodedPng ropes = load("arena/ropes0" + std::to_string(style) + ".png");
        ASSERT_TRUE(ropes.ok);
        long covered = 0;
        for (int y = 0; y < ropes.height; ++y)
            for (int x = 0; x < ropes.width; ++x) covered += ropes.alpha(x, y) > 0;
        EXPECT_LT(double(covered) / (ropes.width * ropes.height), 0.15) << "the ropes picture is mostly transparent";
        // nothing over the wrestlers in the back two thirds of the ring
        for (int row = 235; row <= 300; row += 5)
            for (int x = -190; x <= 190; x += 10)
                ASSERT_EQ(ropes.alpha(x + kRingX, row - kRingRow), 0) << x << "," << row;
        // but the top rope runs across the front of the ring
        int onRope = 0;
        for (int row = 300; row <= 320; ++row) onRope += ropes.alpha(kRingX, row - kRingRow) > 200;
        EXPECT_GT(onRope, 0);
    }
}

TEST(ArenaGeometry, GroundCoversTheMatchCanvasForEveryCamera) {
    const DecodedPng ground = load("arena/ground.png");
    ASSERT_TRUE(ground.ok);
    // At rest cam is wide(271), or wide(266) in the special view, 1.2 times that in the
    // wide modes, whose canvas shows 656 columns. Following a wrestler the camera pans
    // as far as 880 either way past the ring centre and looks down as far as row 660.
    struct View {
        double cam, row;
        int columns;
    };
    const View views[] = {{266.0, 0, 547}, {271.0, 0, 547}, {319.2, 0, 656}, {325.2, 0, 656},
                          {880.0, 0, 656}, {880.0, -250, 656}, {542.0 - 880.0, -250, 547},
                          {650.0 - 880.0, -250, 656}, {271.0, -250, 547}};
    for (const View& v : views) {
        for (int y = 0; y < 410; y += 4)
            for (int x = 0; x < v.columns; x += 4) {
                const int gx = int(std::floor(x - v.cam + ground.width / 2.0));
                const int gy = int(std::floor(y - v.row - 300 + ground.height / 2.0));
                ASSERT_TRUE(gx >= 0 && gx < ground.width && gy >= 0 && gy < ground.height)
                    << v.cam << "," << v.row << ": " << x << "," << y;
                ASSERT_EQ(ground.alpha(gx, gy), 255) << v.cam << "," << v.row << ": " << x << "," << y;
            }
    }
}

TEST(ArenaGeometry, CageIsSeeThroughOverTheRing) {
    const DecodedPng cage = load("arena/cage.png");
    ASSERT_TRUE(cage.ok);
    // drawn centred at (cam - 2, 170): picture x = world x + 302, y = row + 56
    double sum = 0;
    int n = 0;
    for (int row = 130; row <= 360; row += 3)
        for (int x = -180; x <= 180; x += 3) {
            sum += cage.alpha(x + 302, row + 56);
            ++n;
        }
    EXPECT_LT(sum / n, 110) << "the mesh hides the wrestlers";
    EXPECT_GT(sum / n, 20) << "no mesh over the ring";
}

// Items and weapons are drawn centred on their depth point: whatever stands on the
// floor touches the bottom rows of its cell.
TEST(ArenaGeometry, PropsStandOnTheCellsFloorLine) {
    struct Prop {
        std::string file;
        int cells;
    };
    std::vector<Prop> props;
    for (const char* item : {"announce", "table", "glass", "trash", "steps", "wire", "railing", "ladder", "barrel",
                             "cart"})
        props.push_back({std::string("items/") + item + ".png", 8});
    for (const char* weapon : {"chair", "sign", "mic", "belt01", "belt02", "belt03", "tnt", "tacks", "pan", "2x4",
                               "bat"})
        props.push_back({std::string("items/") + weapon + ".png", 2});
    for (const Prop& p : props) {
        SCOPED_TRACE(p.file);
        const DecodedPng png = load(p.file);
        ASSERT_TRUE(png.ok);
        for (int cell = 0; cell < p.cells; ++cell) {
            int lowest = -1, opaque = 0;
            for (int y = 0; y < 120; ++y)
                for (int x = cell * 170; x < cell * 170 + 170; ++x)
                    if (png.alpha(x, y) > 160) {
                        lowest = y;
                        ++opaque;
                    }
            EXPECT_GE(lowest, 110) << "cell " << cell << " floats above the floor";
            if (p.cells == 8 && cell >= 4) {   // the other facing shows the same prop
                int mirrorOpaque = 0;
                for (int y = 0; y < 120; ++y)
                    for (int x = (cell - 4) * 170; x < (cell - 3) * 170; ++x) mirrorOpaque += png.alpha(x, y) > 160;
                EXPECT_NEAR(opaque, mirrorOpaque, mirrorOpaque * 0.05 + 5) << "cell " << cell;
            }
        }
    }
}

// ---- an item giving way -----------------------------------------------------------------------

// Each facing of an item strip holds four cells: whole, broken, burning, and the item caving
// in under a body, which the match shows for the few ticks after it sees a break happen
// (match/draw/breaking_items.cpp), before the broken one.
enum ItemCell { kWhole, kBroken, kBurning, kCavingIn, kCellsPerFacing };
constexpr int kItemCellW = 170, kItemCellH = 120;

// What a cell of an item strip covers: its opaque pixels and their bounding box.
struct CellExtent {
    int opaque = 0, left = kItemCellW, right = -1;
    int width() const { return right - left + 1; }
    double middle() const { return (left + right) / 2.0; }
};

CellExtent extentOf(const DecodedPng& png, int cell) {
    CellExtent e;
    for (int y = 0; y < kItemCellH; ++y)
        for (int x = 0; x < kItemCellW; ++x)
            if (png.alpha(cell * kItemCellW + x, y) > 160) {
                ++e.opaque;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
            }
    return e;
}

// The share of the pixels either cell covers that the two show differently: covered in
// one and not the other, or of another brightness in both.
double differingShare(const DecodedPng& png, int a, int b) {
    int covered = 0, differ = 0;
    for (int y = 0; y < kItemCellH; ++y)
        for (int x = 0; x < kItemCellW; ++x) {
            const int xa = a * kItemCellW + x, xb = b * kItemCellW + x;
            const int alphaA = png.alpha(xa, y), alphaB = png.alpha(xb, y);
            if (alphaA == 0 && alphaB == 0) continue;
            ++covered;
            const bool bothShown = alphaA > 64 && alphaB > 64;
            differ += std::abs(alphaA - alphaB) > 64 ||
                      (bothShown && std::abs(png.luminance(xa, y) - png.luminance(xb, y)) > 40);
        }
    return covered ? double(differ) / covered : 0;
}

TEST(ItemStrips, EveryItemShowsItselfGivingWayInItsCavingInCell) {
    struct Item {
        const char* file;
        bool cavesIn;   // drawn caving in; the others show their broken picture for that moment
    };
    const Item items[] = {
        {"items/announce.png", true}, {"items/table.png", true},    {"items/glass.png", true},
        {"items/trash.png", false},   {"items/steps.png", false},   {"items/wire.png", false},
        {"items/railing.png", false}, {"items/ladder.png", false},  {"items/barrel.png", false},
        {"items/cart.png", false},
    };
    for (const Item& item : items) {
        const DecodedPng png = load(item.file);
        ASSERT_TRUE(png.ok) << item.file;
        for (int facing : {0, 1}) {
            SCOPED_TRACE(std::string(item.file) + (facing ? ", facing -x" : ", facing +x"));
            const int first = facing * kCellsPerFacing, caving = first + kCavingIn;
            // Whatever it shows, it is not the item standing whole, back up for a moment.
            EXPECT_GT(differingShare(png, caving, first + kWhole), 0.3) << "the item stands whole while it breaks";
            if (!item.cavesIn) {
                EXPECT_LT(differingShare(png, caving, first + kBroken), 0.02) << "the item is not shown broken";
                continue;
            }
            for (int other : {kBroken, kBurning})
                EXPECT_GT(differingShare(png, caving, first + other), 0.3) << "the same picture as cell " << other;
            // The whole item, giving way where it stood: about as much of it, as wide,
            // under the body that lands in its middle.
            const CellExtent whole = extentOf(png, first + kWhole), caved = extentOf(png, caving);
            EXPECT_GT(caved.opaque, whole.opaque / 2) << "too little of the item";
            EXPECT_LT(caved.opaque, whole.opaque * 3 / 2) << "more than the item";
            EXPECT_GE(caved.width(), whole.width() * 4 / 5) << "narrower than the item";
            EXPECT_NEAR(caved.middle(), whole.middle(), 15) << "away from where the item stood";
        }
    }
}

TEST(ArenaGeometry, CrowdsCheerInTheirSecondCell) {
    for (const char* file : {"arena/crowd01.png", "arena/crowd02.png", "arena/crowd03.png"}) {
        SCOPED_TRACE(file);
        const DecodedPng png = load(file);
        ASSERT_TRUE(png.ok);
        const int cellW = png.width / 2;
        long differ = 0;
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < cellW; ++x)
                differ += std::abs(png.luminance(x, y) - png.luminance(x + cellW, y)) > 24 ||
                          png.alpha(x, y) != png.alpha(x + cellW, y);
        EXPECT_GT(double(differ) / (cellW * png.height), 0.02) << "the cheering cell looks the same as the still one";
    }
}

// Team 2's partners wait behind the back ropes at x 146 and 191, depth 155: on the same
// layer as the right-hand crowd block (drawn at (cam + 220, 130)), which comes after them.
TEST(ArenaGeometry, RightCrowdLeavesTheBackApronPartnersInSight) {
    const DecodedPng crowd = load("arena/crowd02.png");
    ASSERT_TRUE(crowd.ok);
    for (int cell = 0; cell < 2; ++cell)
        for (int row = 102; row <= 215; row += 3)        // from just under the head's top to the feet
            for (int x = 146 - 12; x <= 191 + 12; x += 3) {   // picture x = world x - 120
                ASSERT_EQ(crowd.alpha(cell * 200 + x - 120, row - 30), 0) << cell << ": " << x << "," << row;
            }
}

// ---- the arena set-up's preview -------------------------------------------------------------

// The set-up screen draws on a 960 x 640 canvas; the 800-wide display modes show canvas
// x 0..853 of it and the wide modes x 0..1024. Pictures are centred on their point.
struct Placed {
    const DecodedPng& png;
    int x, y;
    int alphaAt(int canvasX, int canvasY) const {
        return png.alpha(canvasX - x + png.width / 2, canvasY - y + png.height / 2);
    }
};

TEST(ArenaSetupPreview, HallCoversTheScreenInEveryDisplayMode) {
    const DecodedPng hall = load("arena/hall.png");
    ASSERT_TRUE(hall.ok);
    const Placed placed{hall, -400, 1};
    for (int y = 0; y < 640; y += 3)
        for (int x = 0; x < 1024; x += 3) ASSERT_EQ(placed.alphaAt(x, y), 255) << x << "," << y;
    ASSERT_EQ(placed.alphaAt(1023, 639), 255);
}

// The rows of settings start at canvas row 292 (the first labels, centred on row 300);
// what the preview draws in front of the hall must stay above them, and the crowds of
// the upper deck must stop at its balcony front, where the back crowd's picture begins.
TEST(ArenaSetupPreview, PicturesStayInTheirPartOfTheHall) {
    struct Row {
        const char* file;
        int x, y;        // where the screen centres it
        int clearFrom;   // no opaque pixel on this canvas row or below
        const char* why;
    };
    const Row rows[] = {
        {"arena/crowd04.png", 480, 95, 100, "the upper deck's front rows sit behind the balcony front"},
        {"arena/crowd05.png", 480, 70, 100, "the upper deck's back rows sit behind the balcony front"},
        {"arena/crowd06.png", 400, 80, 100, "the upper deck's middle rows sit behind the balcony front"},
        {"arena/video.png", 400, 143, 110, "the video screen hangs above the back crowd (800-wide modes)"},
        {"arena/video.png", 480, 143, 110, "the video screen hangs above the back crowd (wide modes)"},
        {"arena/railings.png", 400, 208, 291, "the railings stand above the first row of settings"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.file) + ": " + r.why);
        const DecodedPng png = load(r.file);
        ASSERT_TRUE(png.ok);
        const Placed placed{png, r.x, r.y};
        int opaqueAbove = 0;
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 1024; ++x) {
                const int a = placed.alphaAt(x, y);
                if (y >= r.clearFrom) {
                    ASSERT_EQ(a, 0) << x << "," << y;
                }
                opaqueAbove += a == 255;
            }
        EXPECT_GT(opaqueAbove, 1000) << "nothing of it is on the screen";
    }
}

// The upper deck's crowds fill it from one side of the widest screen to the other.
TEST(ArenaSetupPreview, UpperDeckCrowdsSpanTheWidestScreen) {
    struct Row {
        const char* file;
        int x, y;
    };
    const Row rows[] = {{"arena/crowd04.png", 480, 95}, {"arena/crowd05.png", 480, 70}, {"arena/crowd06.png", 400, 80}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const DecodedPng png = load(r.file);
        ASSERT_TRUE(png.ok);
        const Placed placed{png, r.x, r.y};
        for (int x0 = 0; x0 < 1024; x0 += 64) {   // someone in every stretch of the deck
            int opaque = 0;
            for (int x = x0; x < x0 + 64; ++x)
                for (int y = 0; y < 100; ++y) opaque += placed.alphaAt(x, y) == 255;
            EXPECT_GT(opaque, 200) << "canvas x " << x0 << ".." << x0 + 63 << " is empty";
        }
    }
}

// ---- text drawn by the screens over the pictures ---------------------------------------------

struct TextGround {
    const char* file;
    int x0, y0, x1, y1;   // the picture's pixels under the text
    double minLum, maxLum;
    const char* why;
};

TEST(Pictures, TextLandsOnAReadableGround) {
    const TextGround rows[] = {
        // entries in dark grey (55) and white with black shadows, rows 330..470 at x wide(400)
        {"gfx/mainBG.png", 500, 372, 700, 532, 90, 200, "title entries need a mid-tone plate"},
        // near-black labels at canvas x 111..190, rows 103..183 on the card at (238, 145)
        {"gfx/profile.png", 24, 33, 100, 113, 150, 255, "profile labels are near-black"},
        // orange values at canvas x 202
        {"gfx/profile.png", 114, 33, 150, 113, 0, 80, "profile values are orange"},
        // the white record line at canvas row 198
        {"gfx/profile.png", 20, 127, 280, 141, 0, 90, "the record line is white without a shadow"},
        // the winner's quote in black at canvas row 320 (panel drawn at row 205)
        {"gfx/winner.png", 20, 248, 480, 262, 170, 255, "the victory quote is black"},
        // nobody's panel (cell 1): its one white line at canvas row 220, picture row 155
        {"gfx/winner.png", 500 + 130, 145, 500 + 370, 165, 0, 90, "a draw's line is white"},
        // the host's line in black at canvas row 59 (bubble drawn at row 60)
        {"gfx/bubble01.png", 80, 12, 440, 27, 200, 255, "the host's line is black"},
        // white and grey menu rows on the panels
        {"gfx/frame1.png", 60, 40, 320, 360, 0, 80, "menu rows are white and grey"},
        {"gfx/frame3.png", 40, 40, 260, 230, 0, 80, "menu rows are white and grey"},
        // the arena set-up's red and grey rows over the hall's floor, canvas x 120..800,
        // rows 292..462 (the hall is centred at (-400, 1): picture = canvas + (1840, 639))
        {"arena/hall.png", 1960, 931, 2640, 1101, 0, 60, "the arena set-up's rows are red and grey"},
    };
    for (const TextGround& t : rows) {
        SCOPED_TRACE(std::string(t.file) + ": " + t.why);
        const DecodedPng png = load(t.file);
        ASSERT_TRUE(png.ok);
        const double lum = png.meanLuminance(t.x0, t.y0, t.x1, t.y1);
        EXPECT_GE(lum, t.minLum);
        EXPECT_LE(lum, t.maxLum);
    }
}

TEST(Pictures, TitleCrowdIsADarkSilhouetteWithoutRedFigures) {
    const DecodedPng bg = load("gfx/mainBG.png");
    ASSERT_TRUE(bg.ok);
    // the crowd stands along the bottom, below the ring's front edge (row 610)
    int red = 0;
    for (int y = 612; y < bg.height; ++y)
        for (int x = 0; x < bg.width; ++x) {
            const std::uint8_t* p = &bg.rgba[(std::size_t(y) * bg.width + x) * 4];
            red += p[0] > 80 && p[0] > p[1] + 40 && p[0] > p[2] + 40;
        }
    EXPECT_EQ(red, 0);
}

TEST(Pictures, ExitPageIsOpaque) {
    // the exit screen draws it without alpha blending
    const DecodedPng paper = load("gfx/paper.png");
    ASSERT_TRUE(paper.ok);
    for (int y = 0; y < paper.height; y += 7)
        for (int x = 0; x < paper.width; x += 7) ASSERT_EQ(paper.alpha(x, y), 255) << x << "," << y;
}

}  // namespace
