// One texture's worth of RGBA pixels, kept in memory so that the texture can be made
// again whenever the display is reopened with a new renderer. Images and font atlases
// are built from pages.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace plat::detail {

// The largest page side we make: small enough for any OpenGL driver.
constexpr int kMaxPageSide = 4096;

class TexturePage {
public:
    TexturePage(int width, int height, bool streaming);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t* pixels() { return rgba_.data(); }   // R, G, B, A bytes, rows packed
    // The texture for the current renderer, made on first use; null without a display.
    SDL_Texture* texture();
    // Sends changed pixels to an existing texture.
    void upload();

    // Frees every page's texture (before the renderer goes away).
    static void dropAllTextures();

private:
    void drop();
    int width_, height_;
    bool streaming_;
    std::vector<std::uint8_t> rgba_;
    SDL_Texture* texture_ = nullptr;
    int generation_ = -1;
};

}  // namespace plat::detail
