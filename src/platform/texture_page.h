// One texture's worth of RGBA pixels, kept in memory so that the texture can be made
// again whenever the display is reopened with a new renderer. Images and font atlases
// are built from pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/alpha_tiles.h"
#include "platform/pixel_bytes.h"

struct SDL_Texture;
struct SDL_FRect;

namespace plat::detail {

// The largest page side we make: small enough for any OpenGL driver.
constexpr int kMaxPageSide = 4096;

class TexturePage {
public:
    // Hands over a page's pixels (width * height, B, G, R, A bytes: the display's order)
    // when its texture is to be made, into an empty vector, with their alpha tiles; false
    // when they cannot be had.
    using Fill = std::function<bool(PixelBytes& rgba, AlphaTiles& tiles)>;

    // A page that keeps its pixels (font atlases, movie frames: written after the fact).
    TexturePage(int width, int height, bool streaming);
    // A page whose pixels live only until they reach the texture: fill makes them again
    // whenever a texture is to be made (first drawn, or the display reopened in a new mode).
    // sent is told each time they have reached it.
    TexturePage(int width, int height, Fill fill, std::function<void()> sent);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // R, G, B, A bytes, rows packed, clear at first; only pages that keep their pixels
    // have them.
    std::uint8_t* pixels();
    // The texture for the current renderer, made on first use; null without a display.
    SDL_Texture* texture();
    // Whether the current renderer has the texture already.
    bool hasTexture() const;
    // Sends changed pixels to an existing texture.
    void upload();
    // Changes whenever the texture's pixels may have: made, remade or sent again. No two
    // textures, of this page or another, share one, so copies made from a texture's
    // pixels (the scaled copies) can tell they are still its.
    std::uint64_t contentSerial() const { return serial_; }
    // Where the texture is clear, opaque or neither; known on the software renderer for
    // pages filled from a file.
    const AlphaTiles& alphaTiles() const { return alphaTiles_; }

    // Frees every page's texture (before the renderer goes away).
    static void dropAllTextures();
    // The pixels held by every page's texture, and by pages that keep their own copy.
    static std::size_t liveTextureBytes();
    static std::size_t liveHeldBytes();

private:
    void drop();
    void releasePixels();
    void send();   // the pixels to the texture, in its format
    int width_, height_;
    bool streaming_;
    PixelBytes rgba_;
    Fill fill_;
    std::function<void()> sent_;
    SDL_Texture* texture_ = nullptr;
    int generation_ = -1;
    std::uint64_t serial_ = 0;
    AlphaTiles alphaTiles_;
};

// SDL's OpenGL renderer binds a texture to change its scale mode without noting it, and
// skips binding the texture it drew with last when that is drawn again: unless a copy of
// the changed texture follows, the next copy of the earlier one samples the changed one's
// pixels (a label turns into a block of picture). So a mode is changed only for a copy
// that is made at once, and only when it differs. copyLands says whether a plain copy to
// dst will be made: SDL leaves out one that misses the frame.
bool copyLands(const SDL_FRect& dst);
void useScaleMode(SDL_Texture* texture, bool nearest);

}  // namespace plat::detail
