/*
 * Scans a picture of 4-byte pixels once and marks each 32 by 32 tile Clear (alpha all 0), Opaque
 * (alpha all 255) or Mixed; copyByTiles then copies a source rectangle row by row of tiles, in
 * runs of one kind. Clear runs are skipped, Opaque runs are copied with blending off, and the
 * blend mode is set back afterwards. With no tiles known, or a texture not blending, it falls back
 * to a single SDL_RenderCopy.
 */
#include "platform/alpha_tiles.h"

#include <SDL.h>

#include <algorithm>

namespace plat::detail {

AlphaTiles classifyAlpha(const std::uint8_t* pixels, int width, int height) {
    AlphaTiles tiles;
    if (!pixels || width <= 0 || height <= 0) return tiles;
    // Rounds up: a width of 100 gives 4 columns, the last only 4 pixels wide.
    tiles.columns = (width + kAlphaTileSide - 1) / kAlphaTileSide;
    tiles.rows = (height + kAlphaTileSide - 1) / kAlphaTileSide;
    // Each tile starts clear and opaque at once, and loses either by what it holds.
    std::vector<std::uint8_t> anySeen(std::size_t(tiles.columns) * std::size_t(tiles.rows), 0);
    std::vector<std::uint8_t> allOpaque(anySeen.size(), 1);
    for (int y = 0; y < height; ++y) {
        // Rows are packed at width * 4 bytes, with no padding between them.
        const std::uint8_t* row = pixels + std::size_t(y) * std::size_t(width) * 4;
        const std::size_t tileRow = std::size_t(y / kAlphaTileSide) * std::size_t(tiles.columns);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t alpha = row[std::size_t(x) * 4 + 3];
            const std::size_t t = tileRow + std::size_t(x / kAlphaTileSide);
            // Any nonzero alpha stops the tile being Clear; any alpha below 255 stops it being
            // Opaque.
            anySeen[t] |= alpha != 0;
            allOpaque[t] &= alpha == 0xFF;
        }
    }
    tiles.kinds.resize(anySeen.size());
    for (std::size_t t = 0; t < anySeen.size(); ++t)
        tiles.kinds[t] = !anySeen[t] ? AlphaTiles::Clear : allOpaque[t] ? AlphaTiles::Opaque : AlphaTiles::Mixed;
    return tiles;
}

void copyByTiles(SDL_Renderer* r, SDL_Texture* tex, const AlphaTiles& tiles, const SDL_Rect& src, const SDL_Rect& at,
                 int frameW, int frameH) {
    Uint8 alpha = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureAlphaMod(tex, &alpha);
    SDL_GetTextureBlendMode(tex, &blend);
    // Only plain blending makes the clear and opaque shortcuts give the same pixels.
    if (!tiles.known() || blend != SDL_BLENDMODE_BLEND) {
        SDL_RenderCopy(r, tex, &src, &at);
        return;
    }
    // Only the part of src that lands on the frame.
    const int x0 = std::max(src.x, src.x - at.x), x1 = std::min(src.x + src.w, src.x + frameW - at.x);
    const int y0 = std::max(src.y, src.y - at.y), y1 = std::min(src.y + src.h, src.y + frameH - at.y);
    // Nothing lands on the frame: nothing is drawn and the blend mode is left untouched.
    if (x0 >= x1 || y0 >= y1) return;
    // Clamped to the last tile in case the source rectangle reaches past the picture.
    const int firstColumn = x0 / kAlphaTileSide, lastColumn = std::min(tiles.columns - 1, (x1 - 1) / kAlphaTileSide);
    const int firstRow = y0 / kAlphaTileSide, lastRow = std::min(tiles.rows - 1, (y1 - 1) / kAlphaTileSide);
    const auto kindOf = [&](int column, int row) {
        const AlphaTiles::Kind k = tiles.kinds[std::size_t(row) * std::size_t(tiles.columns) + std::size_t(column)];
        // Faded, an opaque tile blends like any other.
        return k == AlphaTiles::Opaque && alpha != SDL_ALPHA_OPAQUE ? AlphaTiles::Mixed : k;
    };
    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = std::max(y0, row * kAlphaTileSide), bottom = std::min(y1, (row + 1) * kAlphaTileSide);
        for (int column = firstColumn; column <= lastColumn;) {
            // A run of tiles of one kind along the row, copied at once.
            const AlphaTiles::Kind kind = kindOf(column, row);
            int end = column + 1;
            while (end <= lastColumn && kindOf(end, row) == kind) ++end;
            if (kind != AlphaTiles::Clear) {
                const int left = std::max(x0, column * kAlphaTileSide), right = std::min(x1, end * kAlphaTileSide);
                const SDL_Rect from{left, top, right - left, bottom - top};
                // The destination moves by the same offset from at as the piece does from src.
                const SDL_Rect to{at.x + left - src.x, at.y + top - src.y, from.w, from.h};
                SDL_SetTextureBlendMode(tex, kind == AlphaTiles::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(r, tex, &from, &to);
            }
            column = end;
        }
    }
    // The fallback above has already handled any other mode, so setting BLEND here restores the
    // texture's own mode.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

}  // namespace plat::detail
