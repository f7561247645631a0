// Image fonts: TrueType faces rendered by FreeType into glyph atlases.
//
// Text is laid out in canvas units with the glyphs of the font's own pixel height, so
// textWidth and textHeight do not depend on the display. When the canvas is drawn
// scaled, the glyphs are rendered again at the scaled size (and cached per size) and
// placed one to one on window pixels, so text stays sharp at every canvas scale.
//
// textHeight is the font's line height: ascent plus descent. drawText puts the top of
// that line box at y and the baseline at y + ascent.
//
// The game's strings are Latin-1, and their 256 glyphs are rendered when the font loads.
// Outside text (ShownText) may hold any character: those beyond Latin-1 are rendered when
// first measured, each on a page of its own, few as they are.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/layers.h"
#include "platform/text_coverage.h"
#include "platform/texture_page.h"

namespace plat {
namespace {

struct Glyph {
    int advance = 0;
    int left = 0, top = 0;   // ink offset from the pen and above the baseline
    int w = 0, h = 0;
    int atlasX = 0, atlasY = 0;
};

struct Bitmap {
    int w = 0, h = 0;
    std::vector<std::uint8_t> coverage;
};

// A page of white whose alpha is the coverage, the bitmap's cell at x, y with its clear
// border round it.
void putCoverage(detail::TexturePage& page, const Bitmap& b, int x, int y) {
    std::uint8_t* px = page.pixels();
    const std::size_t pageW = std::size_t(page.width());
    for (int row = 0; row < b.h; ++row)
        for (int col = 0; col < b.w; ++col)
            px[(std::size_t(y + row) * pageW + std::size_t(x + col)) * 4 + 3] =
                b.coverage[std::size_t(row) * std::size_t(b.w) + std::size_t(col)];
}

std::unique_ptr<detail::TexturePage> clearPage(int w, int h) {
    auto page = std::make_unique<detail::TexturePage>(w, h, false);
    std::uint8_t* px = page->pixels();
    for (int i = 0; i < w * h; ++i) {
        px[i * 4 + 0] = px[i * 4 + 1] = px[i * 4 + 2] = 255;
        px[i * 4 + 3] = 0;
    }
    return page;
}

// A character beyond Latin-1, with its bitmap on a page of its own once drawn.
struct WideGlyph {
    Glyph glyph;
    Bitmap bitmap;
    std::unique_ptr<detail::TexturePage> page;
};

// A font at one size: the glyphs' measures from the start, their atlas once text is
// drawn (a run that draws no frame never makes it: measuring text needs none).
struct GlyphSet {
    int pixelSize = 0;
    int ascent = 0, descent = 0;
    Glyph glyphs[256];
    std::unique_ptr<detail::TexturePage> page;
    std::vector<Bitmap> bitmaps;   // until the atlas is made
    int strideX = 1, strideY = 1;   // an atlas cell with its clear border
    std::map<char32_t, WideGlyph> wide;

    detail::TexturePage& atlas();
};

struct FontRec {
    std::vector<std::uint8_t> ownBytes;   // a font read from a file
    FT_Face face = nullptr;
    int pixelHeight = 0;
    bool bold = false, italic = false;
    std::unique_ptr<GlyphSet> layout;                 // at pixelHeight
    std::map<int, std::unique_ptr<GlyphSet>> sized;   // for drawing at other scales
    ~FontRec() {
        if (face) FT_Done_Face(face);
    }
};

FT_Library g_library = nullptr;
std::vector<std::unique_ptr<FontRec>> g_fonts;   // handle = index + 1
Font g_current = 0;

// Bytes are Latin-1: its code points are the first 256 of Unicode. The control codes
// have no glyph.
bool printable(int c) { return c >= 32 && !(c >= 127 && c < 160); }

// What shows character c: Latin-1 as it always has; beyond it, c where the face holds
// it, else the face's replacement mark, else a question mark.
char32_t shownCode(FT_Face face, char32_t c) {
    constexpr char32_t kReplacementMark = 0xFFFD;
    if (c < 256 || FT_Get_Char_Index(face, FT_ULong(c)) != 0) return c;
    return FT_Get_Char_Index(face, kReplacementMark) != 0 ? kReplacementMark : U'?';
}

// The face's glyph for c at the size set on it, measured and with its coverage.
void renderGlyph(FT_Face face, char32_t c, Glyph& g, Bitmap& b) {
    if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER) != 0) return;
    const FT_GlyphSlot slot = face->glyph;
    g.advance = int((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.w = int(slot->bitmap.width);
    g.h = int(slot->bitmap.rows);
    b.w = g.w;
    b.h = g.h;
    b.coverage.resize(std::size_t(g.w) * std::size_t(g.h));
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            b.coverage[std::size_t(y) * std::size_t(g.w) + std::size_t(x)] =
                slot->bitmap.buffer[y * slot->bitmap.pitch + x];
}

std::unique_ptr<GlyphSet> renderGlyphs(FT_Face face, int pixelSize) {
    auto set = std::make_unique<GlyphSet>();
    set->pixelSize = pixelSize;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) return set;
    set->ascent = int((face->size->metrics.ascender + 63) >> 6);
    set->descent = int((-face->size->metrics.descender + 63) >> 6);

    std::vector<Bitmap>& bitmaps = set->bitmaps;
    bitmaps.resize(256);
    int cellW = 1, cellH = 1;
    for (int c = 0; c < 256; ++c) {
        if (!printable(c)) continue;
        Glyph& g = set->glyphs[c];
        renderGlyph(face, char32_t(c), g, bitmaps[std::size_t(c)]);
        cellW = std::max(cellW, g.w);
        cellH = std::max(cellH, g.h);
    }
    // 16 by 16 cells, each with a clear pixel round it.
    set->strideX = cellW + 2;
    set->strideY = cellH + 2;
    for (int c = 0; c < 256; ++c) {
        Glyph& g = set->glyphs[c];
        g.atlasX = (c % 16) * set->strideX + 1;
        g.atlasY = (c / 16) * set->strideY + 1;
    }
    return set;
}

detail::TexturePage& GlyphSet::atlas() {
    if (page) return *page;
    bitmaps.resize(256);   // none when the size could not be set
    page = clearPage(16 * strideX, 16 * strideY);
    for (int c = 0; c < 256; ++c) putCoverage(*page, bitmaps[std::size_t(c)], glyphs[c].atlasX, glyphs[c].atlasY);
    bitmaps.clear();
    bitmaps.shrink_to_fit();
    return *page;
}

FontRec* findFont(Font font) {
    if (font <= 0 || std::size_t(font) > g_fonts.size()) return nullptr;
    return g_fonts[std::size_t(font) - 1].get();
}

// The glyph of a character as shownCode gives it: one beyond Latin-1 is rendered the
// first time it is asked for.
WideGlyph& wideGlyph(FT_Face face, GlyphSet& set, char32_t shown) {
    const auto found = set.wide.find(shown);
    if (found != set.wide.end()) return found->second;
    WideGlyph& made = set.wide[shown];
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(set.pixelSize)) == 0) renderGlyph(face, shown, made.glyph, made.bitmap);
    made.glyph.atlasX = made.glyph.atlasY = 1;
    return made;
}

const Glyph& glyphOf(FT_Face face, GlyphSet& set, char32_t shown) {
    return shown < 256 ? set.glyphs[shown] : wideGlyph(face, set, shown).glyph;
}

// The page a shown character's glyph is drawn from.
detail::TexturePage& pageOf(FT_Face face, GlyphSet& set, char32_t shown) {
    if (shown < 256) return set.atlas();
    WideGlyph& g = wideGlyph(face, set, shown);
    if (!g.page) {
        g.page = clearPage(g.bitmap.w + 2, g.bitmap.h + 2);
        putCoverage(*g.page, g.bitmap, g.glyph.atlasX, g.glyph.atlasY);
    }
    return *g.page;
}

// A string's bytes are its Latin-1 characters; outside text's are its own.
char32_t characterOf(char c) { return static_cast<unsigned char>(c); }
char32_t characterOf(char32_t c) { return c; }

// Pen positions of a line of text, with the shift that keeps ink left of the first
// pen position (an italic overhang) inside the measured box.
struct Layout {
    int shift = 0;
    int width = 0;
};

template <class Text>
Layout layOut(FT_Face face, GlyphSet& set, const Text& text) {
    int pen = 0, minLeft = 0, maxRight = 0;
    for (const auto c : text) {
        const Glyph& g = glyphOf(face, set, shownCode(face, characterOf(c)));
        if (g.w > 0) {
            minLeft = std::min(minLeft, pen + g.left);
            maxRight = std::max(maxRight, pen + g.left + g.w);
        }
        pen += g.advance;
    }
    return Layout{-minLeft, std::max(pen, maxRight) - minLeft};
}

GlyphSet* drawingSet(FontRec& font, float scale) {
    const int size = std::max(1, int(std::lround(float(font.pixelHeight) * scale)));
    if (size == font.pixelHeight) return font.layout.get();
    auto& slot = font.sized[size];
    if (!slot) slot = renderGlyphs(font.face, size);
    return slot.get();
}

}  // namespace

namespace detail {
void freeAllFonts() {
    g_fonts.clear();
    g_current = 0;
    if (g_library) FT_Done_FreeType(g_library);
    g_library = nullptr;
}
}  // namespace detail

Font loadFont(const std::string& name, int pixelHeight, bool bold, bool italic) {
    if (pixelHeight <= 0 || pixelHeight > 1000) return 0;
    if (!g_library && FT_Init_FreeType(&g_library) != 0) return 0;
    auto font = std::make_unique<FontRec>();
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (!detail::embeddedFile(name, data, size)) {
        if (!readWholeFile(name, font->ownBytes) || font->ownBytes.empty()) return 0;
        data = font->ownBytes.data();
        size = font->ownBytes.size();
    }
    if (FT_New_Memory_Face(g_library, data, FT_Long(size), 0, &font->face) != 0) {
        font->face = nullptr;
        return 0;
    }
    font->pixelHeight = pixelHeight;
    font->bold = bold;
    font->italic = italic;
    font->layout = renderGlyphs(font->face, pixelHeight);
    g_fonts.push_back(std::move(font));
    return Font(g_fonts.size());
}

void setFont(Font font) { g_current = findFont(font) ? font : 0; }
Font currentFont() { return g_current; }

namespace {

template <class Text>
int widthOf(const Text& text) {
    FontRec* font = findFont(g_current);
    return font ? layOut(font->face, *font->layout, text).width : 0;
}

}  // namespace

int textWidth(const std::string& text) { return widthOf(text); }
int textWidth(const ShownText& text) { return widthOf(text); }

int textHeight(const std::string&) {
    const FontRec* font = findFont(g_current);
    return font ? font->layout->ascent + font->layout->descent : 0;
}

namespace {

// The drawing colour and alpha on a glyph page's texture; null without a display.
SDL_Texture* tintedTexture(detail::TexturePage& page) {
    SDL_Texture* tex = page.texture();
    if (!tex) return nullptr;
    int r, g, b;
    getColor(r, g, b);
    SDL_SetTextureColorMod(tex, Uint8(r), Uint8(g), Uint8(b));
    SDL_SetTextureAlphaMod(tex, Uint8(std::lround(getAlpha() * 255.0f)));
    return tex;
}

template <class Text>
void drawLine(float x, float y, const Text& text) {
    FontRec* font = findFont(g_current);
    SDL_Renderer* renderer = detail::drawingRenderer();
    if (!font || !renderer || text.empty()) return;
    const float s = detail::scale();
    GlyphSet* set = drawingSet(*font, s);
    SDL_Texture* atlas = tintedTexture(set->atlas());
    if (!atlas) return;
    const FT_Face face = font->face;
    const Layout layout = layOut(face, *font->layout, text);
    const int baseline = int(std::lround(detail::targetY(y + float(font->layout->ascent))));
    float pen = x + float(layout.shift);
    for (const auto c : text) {
        const char32_t shown = shownCode(face, characterOf(c));
        const Glyph& shape = glyphOf(face, *set, shown);
        SDL_Texture* tex = shape.w <= 0 ? nullptr : shown < 256 ? atlas : tintedTexture(pageOf(face, *set, shown));
        if (tex) {
            const SDL_Rect src{shape.atlasX, shape.atlasY, shape.w, shape.h};
            const SDL_Rect dst{int(std::lround(detail::targetX(pen))) + shape.left, baseline - shape.top, shape.w, shape.h};
            SDL_RenderCopy(renderer, tex, &src, &dst);
        }
        pen += float(glyphOf(face, *font->layout, shown).advance);
    }
}

template <class Text>
TextCoverage coverageOf(const Text& text) {
    TextCoverage out;
    FontRec* font = findFont(g_current);
    if (!font) return out;
    GlyphSet& set = *font->layout;
    const FT_Face face = font->face;
    const Layout layout = layOut(face, set, text);
    out.width = layout.width;
    out.height = set.ascent + set.descent;
    out.coverage.assign(std::size_t(out.width) * std::size_t(out.height), 0);
    // The atlas keeps no bitmaps once made, so the glyphs are rendered again, at the size
    // the layout was measured at (drawing at other scales leaves the face at another).
    if (FT_Set_Pixel_Sizes(font->face, 0, FT_UInt(font->pixelHeight)) != 0) return out;
    int pen = layout.shift;
    for (const auto c : text) {
        const char32_t shown = shownCode(face, characterOf(c));
        const Glyph& shape = glyphOf(face, set, shown);
        if (shape.w > 0 && FT_Load_Char(face, FT_ULong(shown), FT_LOAD_RENDER) == 0) {
            const FT_Bitmap& bitmap = font->face->glyph->bitmap;
            for (int y = 0; y < int(bitmap.rows); ++y)
                for (int x = 0; x < int(bitmap.width); ++x) {
                    const int px = pen + shape.left + x, py = set.ascent - shape.top + y;
                    if (px < 0 || py < 0 || px >= out.width || py >= out.height) continue;
                    std::uint8_t& cell = out.coverage[std::size_t(py) * std::size_t(out.width) + std::size_t(px)];
                    cell = std::max(cell, bitmap.buffer[y * bitmap.pitch + x]);
                }
        }
        pen += shape.advance;
    }
    return out;
}

}  // namespace

void drawText(float x, float y, const std::string& text) { drawLine(x, y, text); }
void drawText(float x, float y, const ShownText& text) { drawLine(x, y, text); }
TextCoverage textCoverage(const std::string& text) { return coverageOf(text); }
TextCoverage textCoverage(const ShownText& text) { return coverageOf(text); }

}  // namespace plat
