#include "platform/texture_page.h"

#include <SDL.h>

#include <algorithm>

#include "platform/layers.h"

namespace plat::detail {
namespace {
std::vector<TexturePage*>& livePages() {
    static std::vector<TexturePage*> pages;
    return pages;
}
}  // namespace

TexturePage::TexturePage(int width, int height, bool streaming)
    : width_(std::max(1, width)), height_(std::max(1, height)), streaming_(streaming),
      rgba_(std::size_t(width_) * std::size_t(height_) * 4, 0) {
    livePages().push_back(this);
}

TexturePage::~TexturePage() {
    drop();
    auto& pages = livePages();
    pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
}

void TexturePage::drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    generation_ = -1;
}

SDL_Texture* TexturePage::texture() {
    SDL_Renderer* r = renderer();
    if (!r) return nullptr;
    if (texture_ && generation_ == rendererGeneration()) return texture_;
    drop();
    texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32,
                                 streaming_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width_,
                                 height_);
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture_, nullptr, rgba_.data(), width_ * 4);
    generation_ = rendererGeneration();
    return texture_;
}

void TexturePage::upload() {
    if (texture_ && generation_ == rendererGeneration())
        SDL_UpdateTexture(texture_, nullptr, rgba_.data(), width_ * 4);
}

void TexturePage::dropAllTextures() {
    for (TexturePage* page : livePages()) page->drop();
}

}  // namespace plat::detail
