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
std::uint64_t g_lastSerial = 0;
}  // namespace

TexturePage::TexturePage(int width, int height, bool streaming)
    : width_(std::max(1, width)), height_(std::max(1, height)), streaming_(streaming) {
    livePages().push_back(this);
}

TexturePage::TexturePage(int width, int height, Fill fill, std::function<void()> sent)
    : width_(std::max(1, width)), height_(std::max(1, height)), streaming_(false), fill_(std::move(fill)),
      sent_(std::move(sent)) {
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
    AlphaTiles tiles;
    if (fill_) {
        rgba_.clear();
        if (!fill_(rgba_, tiles) || rgba_.size() != std::size_t(width_) * std::size_t(height_) * 4) {
            releasePixels();
            return nullptr;
        }
    }
    // The display's own format, so no drawing has to swap red and blue.
    texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                 streaming_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width_,
                                 height_);
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        // Filled pages come in the display's order already.
        serial_ = ++g_lastSerial;
        if (fill_) {
            SDL_UpdateTexture(texture_, nullptr, rgba_.data(), width_ * 4);
            alphaTiles_ = softwareRenderer() ? std::move(tiles) : AlphaTiles{};
        } else {
            send();
        }
        generation_ = rendererGeneration();
    }
    if (fill_) {
        // The picture lives on the graphics card now; a copy here would only double it.
        releasePixels();
        if (texture_ && sent_) sent_();
    }
    return texture_;
}

bool TexturePage::hasTexture() const { return texture_ && generation_ == rendererGeneration(); }

std::uint8_t* TexturePage::pixels() {
    // Clear until written: made at the first write (or the first texture), so a page
    // that is never drawn (a run that draws no frame) never touches its memory.
    if (!fill_ && rgba_.empty()) rgba_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    return rgba_.data();
}

void TexturePage::releasePixels() {
    // Assigning {} would only empty the vector and keep its memory.
    PixelBytes().swap(rgba_);
}

std::size_t TexturePage::liveTextureBytes() {
    std::size_t bytes = 0;
    for (const TexturePage* page : livePages())
        if (page->texture_) bytes += std::size_t(page->width_) * std::size_t(page->height_) * 4;
    return bytes;
}

std::size_t TexturePage::liveHeldBytes() {
    std::size_t bytes = 0;
    for (const TexturePage* page : livePages()) bytes += page->rgba_.capacity();
    return bytes;
}

void TexturePage::upload() {
    if (texture_ && generation_ == rendererGeneration() && !rgba_.empty()) send();
}

void TexturePage::send() {
    serial_ = ++g_lastSerial;
    const std::uint8_t* p = pixels();
    const auto convertRow = [&p, this](std::uint32_t* argb) {
        for (int x = 0; x < width_; ++x, p += 4)
            argb[x] = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    };
    // A streaming texture (a movie's picture, sent again at every new picture) is written
    // in place: a full-size buffer made for each send was a fresh block, faulted in and
    // cleared, every picture.
    void* locked = nullptr;
    int pitch = 0;
    if (streaming_ && SDL_LockTexture(texture_, nullptr, &locked, &pitch) == 0) {
        auto* rows = static_cast<std::uint8_t*>(locked);
        for (int y = 0; y < height_; ++y)
            convertRow(reinterpret_cast<std::uint32_t*>(rows + std::size_t(y) * std::size_t(pitch)));
        SDL_UnlockTexture(texture_);
        return;
    }
    std::vector<std::uint32_t> argb(std::size_t(width_) * std::size_t(height_));
    for (int y = 0; y < height_; ++y) convertRow(argb.data() + std::size_t(y) * std::size_t(width_));
    SDL_UpdateTexture(texture_, nullptr, argb.data(), width_ * 4);
}

bool copyLands(const SDL_FRect& dst) {
    SDL_Renderer* r = renderer();
    if (!r) return false;
    // The frame as SDL_RenderCopyF measures it.
    SDL_Rect view;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetViewport(r, &view);
    SDL_RenderGetScale(r, &sx, &sy);
    const SDL_FRect frame{0.0f, 0.0f, float(view.w) / sx, float(view.h) / sy};
    return SDL_HasIntersectionF(&dst, &frame) == SDL_TRUE;
}

void useScaleMode(SDL_Texture* texture, bool nearest) {
    const SDL_ScaleMode mode = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode) return;
    SDL_SetTextureScaleMode(texture, mode);
}

void TexturePage::dropAllTextures() {
    for (TexturePage* page : livePages()) page->drop();
}

}  // namespace plat::detail
