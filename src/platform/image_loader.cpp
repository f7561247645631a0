// Loading images: PNG decode, the black mask for files without transparency of their
// own, and cutting strips into cells.
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/image_store.h"
#include "platform/png_codec.h"

namespace plat {
namespace {

// Puts PNG bytes (R, G, B, A) in the display's order (B, G, R, A: 0xAARRGGBB words), so
// no drawing and no upload has to swap red and blue; in a file without transparency of
// its own, pure black becomes see-through on the way.
void toDisplayOrder(RgbaPixels& pixels, bool maskBlack) {
    std::uint8_t* p = pixels.bytes.data();
    std::uint8_t* const end = p + pixels.bytes.size() / 4 * 4;
    for (; p != end; p += 4) {
        std::swap(p[0], p[2]);
        if (maskBlack && p[0] == 0 && p[1] == 0 && p[2] == 0) p[3] = 0;
    }
}

// Gives every fully transparent pixel the average colour of its visible neighbours.
// Filtering blends a visible pixel with its transparent neighbour; without this the
// neighbour's hidden colour (usually black) shows as a dark fringe round every sprite.
// Each channel is averaged on its own, so the byte order does not matter.
void bleedIntoTransparent(RgbaPixels& pixels) {
    const int w = pixels.width, h = pixels.height;
    // Filled pixels stay transparent, and transparent neighbours are never read, so the
    // pixels can be filled in place.
    std::uint8_t* const bytes = pixels.bytes.data();
    const std::size_t rowBytes = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = bytes + std::size_t(y) * rowBytes;
        const int y0 = y > 0 ? -1 : 0, y1 = y + 1 < h ? 1 : 0;
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = row + std::size_t(x) * 4;
            if (p[3] != 0) continue;
            const int x0 = x > 0 ? -1 : 0, x1 = x + 1 < w ? 1 : 0;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = y0; dy <= y1; ++dy) {
                const std::uint8_t* q = p + std::ptrdiff_t(dy) * std::ptrdiff_t(rowBytes) + x0 * 4;
                for (int dx = x0; dx <= x1; ++dx, q += 4) {
                    if (q[3] == 0) continue;
                    sum[0] += q[0];
                    sum[1] += q[1];
                    sum[2] += q[2];
                    ++n;
                }
            }
            if (n == 0) continue;
            for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(sum[c] / n);
        }
    }
}

// Pixels of repeated edge round each cell's kept rectangle of a loaded picture.
constexpr int kLoadedBorder = 1;

// The signature and the header chunk, which give a PNG's size.
constexpr std::size_t kPngHeaderBytes = 33;

// The width and height from a PNG's header; false when the bytes do not start as a PNG.
// The pixels themselves are decoded on a worker thread.
bool pngSize(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const std::uint8_t kHeader[4] = {'I', 'H', 'D', 'R'};
    // Signature, then the first chunk: length, "IHDR", width, height (big-endian).
    if (bytes.size() < kPngHeaderBytes || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
        std::memcmp(bytes.data() + 12, kHeader, 4) != 0)
        return false;
    const auto be32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
               std::uint32_t(bytes[at + 3]);
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // What libpng itself accepts by default.
    constexpr std::uint32_t kMaxSide = 1000000;
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    width = int(w);
    height = int(h);
    return true;
}

// The first bytes of a file, up to n; fewer when it is shorter.
std::vector<std::uint8_t> fileStart(const std::string& path, std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    std::ifstream in(path, std::ios::binary);
    if (!in || fileType(path) != FileType::File) return {};
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(n));
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}

// The grid of cells a load asks for, checked against the file's header; false when the
// file is no PNG or holds fewer cells. cellWidth 0: the whole picture as one cell.
bool cellGrid(const std::string& path, int cellWidth, int cellHeight, int first, int count, detail::CellGrid& grid) {
    int width = 0, height = 0;
    if (!pngSize(fileStart(path, kPngHeaderBytes), width, height)) return false;
    if (cellWidth == 0) {
        cellWidth = width;
        cellHeight = height;
    }
    const long long held = static_cast<long long>(width / cellWidth) * (height / cellHeight);
    if (held < static_cast<long long>(first) + count) return false;
    grid = detail::CellGrid{cellWidth, cellHeight, first, count};
    return true;
}

Image loadPicture(const std::string& path, int cellWidth, int cellHeight, int first, int count) {
    detail::CellGrid grid;
    if (!cellGrid(path, cellWidth, cellHeight, first, count, grid)) return 0;
    std::shared_ptr<detail::PictureSource> source = detail::takeDecodedAhead(path, grid);
    if (!source) {
        source = std::make_shared<detail::PictureSource>(path, grid, kLoadedBorder);
        detail::decodeWhenAllowed(source);
    }
    return detail::addImage(detail::planImage(std::move(source), grid, kLoadedBorder));
}

bool stripAsked(int cellWidth, int cellHeight, int first, int count) {
    return cellWidth > 0 && cellHeight > 0 && first >= 0 && count > 0;
}

void decodePictureAhead(const std::string& path, int cellWidth, int cellHeight, int first, int count) {
    // Without frames nothing is drawn soon: the picture decodes when it is first drawn.
    if (!frameWanted()) return;
    detail::CellGrid grid;
    if (cellGrid(path, cellWidth, cellHeight, first, count, grid))
        detail::keepDecodedAhead(path, grid, [&] {
            auto source = std::make_shared<detail::PictureSource>(path, grid, kLoadedBorder);
            source->decodeInBackground();
            return source;
        });
}

}  // namespace

namespace detail {
bool decodePicture(const std::vector<std::uint8_t>& bytes, RgbaPixels& pixels) {
    bool hasAlpha = false;
    if (!decodePng(bytes.data(), bytes.size(), pixels, hasAlpha)) return false;
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    toDisplayOrder(pixels, !hasAlpha);
    bleedIntoTransparent(pixels);
    return true;
}
}  // namespace detail

// A file whose header reads well but whose pixels do not decode loads, and draws nothing.
Image loadImage(const std::string& path) { return loadPicture(path, 0, 0, 0, 1); }

Image loadStrip(const std::string& path, int cellWidth, int cellHeight, int first, int count) {
    if (!stripAsked(cellWidth, cellHeight, first, count)) return 0;
    return loadPicture(path, cellWidth, cellHeight, first, count);
}

void decodeImageAhead(const std::string& path) { decodePictureAhead(path, 0, 0, 0, 1); }

void decodeStripAhead(const std::string& path, int cellWidth, int cellHeight, int first, int count) {
    if (stripAsked(cellWidth, cellHeight, first, count)) decodePictureAhead(path, cellWidth, cellHeight, first, count);
}

Image createImage(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    // No border: the whole image is rewritten frame by frame and always drawn whole.
    return detail::addImage(detail::blankImage(width, height));
}

void updateImageRGB(Image image, const std::uint8_t* rgb, int width, int height, int pitch) {
    detail::ImageRec* rec = detail::findImage(image);
    if (!rec || !rgb || rec->pages.size() != 1 || rec->border != 0) return;
    detail::TexturePage& page = *rec->pages[0];
    const int w = std::min(width, page.width());
    const int h = std::min(height, page.height());
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = rgb + std::ptrdiff_t(y) * pitch;
        std::uint8_t* dst = page.pixels() + std::size_t(y) * std::size_t(page.width()) * 4;
        for (int x = 0; x < w; ++x) {
            dst[x * 4 + 0] = src[x * 3 + 0];
            dst[x * 4 + 1] = src[x * 3 + 1];
            dst[x * 4 + 2] = src[x * 3 + 2];
            dst[x * 4 + 3] = 255;
        }
    }
    page.upload();
}

}  // namespace plat
