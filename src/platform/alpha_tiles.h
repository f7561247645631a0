// Which parts of a picture are wholly clear, wholly opaque or neither, by square tiles:
// the software renderer blends every pixel it copies, and a large picture (the arena's
// hall, a menu's backdrop) is mostly clear or mostly opaque. Copied tile by tile, the clear
// tiles are left out (blended, they leave the frame as it is) and the opaque ones copied
// unblended at full alpha (they cover the frame as a blend would): the same pixels.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace plat::detail {

constexpr int kAlphaTileSide = 32;

struct AlphaTiles {
    enum Kind : std::uint8_t { Clear, Opaque, Mixed };
    int columns = 0, rows = 0;
    std::vector<Kind> kinds;   // row by row; none: not known
    bool known() const { return !kinds.empty(); }
};

// pixels: width by height, rows packed, 4 bytes each with alpha last (B, G, R, A).
AlphaTiles classifyAlpha(const std::uint8_t* pixels, int width, int height);

// Copies src of tex (whose tiles are those given) to at, of the same size, in the
// texture's tint, alpha and blending, as SDL_RenderCopy does; frameW by frameH: the frame.
void copyByTiles(SDL_Renderer* r, SDL_Texture* tex, const AlphaTiles& tiles, const SDL_Rect& src, const SDL_Rect& at,
                 int frameW, int frameH);

}  // namespace plat::detail
