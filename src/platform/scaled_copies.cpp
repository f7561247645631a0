#include "platform/scaled_copies.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/alpha_tiles.h"
#include "platform/display.h"
#include "platform/layers.h"
#include "platform/texture_page.h"

namespace plat::detail {
namespace {

// SDL's software renderer scales a blended or tinted picture through a temporary surface
// of the drawn size, made, zeroed and freed on every draw (and through another when the
// picture crosses the frame's edge). Here it is done in the same two passes: the picture
// scaled as it is (no blending, no tint) into a texture of the drawn size, then copied
// onto the frame unscaled with the blending and tint. The pixels come out as SDL's own.
//
// The first pass is the dear one, and its result depends only on the picture's pixels,
// the rectangle taken and the size drawn: what a screen draws at one size frame after
// frame keeps its scaled copy. A copy is kept from the second frame running that asks
// for it, so a picture whose size changes every frame (a pulsing head, a movie frame)
// goes through one reused scratch texture instead and never makes a texture a frame.

// Larger than this, a scaled picture is mostly off the frame: it goes to SDL as it is.
constexpr int kMaxScaledSide = kMaxPageSide;
// What the kept copies may hold, and how many shown frames one is kept unused: a screen's
// copies outlive a look at another screen, not the whole program.
constexpr std::size_t kKeptBytes = 32u << 20;
constexpr std::uint64_t kKeptUnusedFrames = 60;
// A copy at its own size this large goes by tiles (alpha_tiles.h); a smaller one (a
// sprite) is copied whole, in one call.
constexpr std::int64_t kTiledArea = 128 * 128;
// Copies asked for once, remembered to be kept if the next frame asks again.
constexpr std::size_t kRememberedAsks = 128;

struct Key {
    std::uint64_t serial = 0;
    int x = 0, y = 0, w = 0, h = 0;   // the rectangle taken
    int toW = 0, toH = 0;             // the size drawn
    bool nearest = false;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::size_t h = std::hash<std::uint64_t>()(k.serial);
        for (int v : {k.x, k.y, k.w, k.h, k.toW, k.toH, int(k.nearest)}) h = h * 1000003u ^ std::size_t(unsigned(v));
        return h;
    }
};

struct Kept {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    AlphaTiles tiles;
    std::uint64_t lastUsed = 0;
};

struct Copies {
    int generation = -1;   // a renderer's textures go with it
    std::unordered_map<Key, Kept, KeyHash> kept;
    std::size_t bytes = 0;
    std::array<Key, kRememberedAsks> asked{};
    std::array<std::uint64_t, kRememberedAsks> askedOn{};
    std::size_t nextAsk = 0;
    std::uint64_t sweptOn = 0;
    SDL_Texture* scratch = nullptr;
    int scratchW = 0, scratchH = 0;
};
Copies g_copies;

void dropKept(Kept& k) {
    if (k.texture) SDL_DestroyTexture(k.texture);
    g_copies.bytes -= k.bytes;
}

// Copies made for an earlier renderer are gone with it; none are destroyed here.
void forgetAnOldRenderer() {
    if (g_copies.generation == rendererGeneration()) return;
    g_copies = Copies{};
    g_copies.generation = rendererGeneration();
}

// Lets go of the copies no frame has drawn for a while, once a frame.
void sweep(std::uint64_t frame) {
    if (g_copies.sweptOn == frame) return;
    g_copies.sweptOn = frame;
    for (auto it = g_copies.kept.begin(); it != g_copies.kept.end();) {
        if (frame - it->second.lastUsed > kKeptUnusedFrames) {
            dropKept(it->second);
            it = g_copies.kept.erase(it);
        } else {
            ++it;
        }
    }
}

// Makes room for bytes more by letting go of copies not drawn this frame or the last,
// the longest unused first; false when there is none to be had.
bool roomFor(std::size_t bytes, std::uint64_t frame) {
    while (g_copies.bytes + bytes > kKeptBytes) {
        auto oldest = g_copies.kept.end();
        for (auto it = g_copies.kept.begin(); it != g_copies.kept.end(); ++it)
            if (frame - it->second.lastUsed > 1 &&
                (oldest == g_copies.kept.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == g_copies.kept.end()) return false;
        dropKept(oldest->second);
        g_copies.kept.erase(oldest);
    }
    return true;
}

// The texture of a copy of that size not drawn this frame or the last, taken from it:
// a screen that shows one picture after another of one size (the match list's previews)
// draws them all through one texture.
SDL_Texture* reusedTexture(int w, int h, std::uint64_t frame) {
    for (auto it = g_copies.kept.begin(); it != g_copies.kept.end(); ++it) {
        if (frame - it->second.lastUsed <= 1) continue;
        int tw = 0, th = 0;
        SDL_QueryTexture(it->second.texture, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) continue;
        SDL_Texture* t = it->second.texture;
        g_copies.bytes -= it->second.bytes;
        g_copies.kept.erase(it);
        return t;
    }
    return nullptr;
}

// Whether the frame before this one asked for the same copy; notes this ask.
bool askedLastFrame(const Key& key, std::uint64_t frame) {
    for (std::size_t i = 0; i < kRememberedAsks; ++i)
        if (g_copies.asked[i] == key && frame - g_copies.askedOn[i] <= 1) return true;
    g_copies.asked[g_copies.nextAsk] = key;
    g_copies.askedOn[g_copies.nextAsk] = frame;
    g_copies.nextAsk = (g_copies.nextAsk + 1) % kRememberedAsks;
    return false;
}

SDL_Texture* scratchOfAtLeast(SDL_Renderer* r, int w, int h) {
    if (g_copies.scratch && g_copies.scratchW >= w && g_copies.scratchH >= h) return g_copies.scratch;
    if (g_copies.scratch) SDL_DestroyTexture(g_copies.scratch);
    // Grown to the larger of each side, so pictures of other shapes do not make it again.
    const int sw = std::max(w, g_copies.scratchW), sh = std::max(h, g_copies.scratchH);
    g_copies.scratch = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, sw, sh);
    g_copies.scratchW = g_copies.scratch ? sw : 0;
    g_copies.scratchH = g_copies.scratch ? sh : 0;
    return g_copies.scratch;
}

// The first pass: src of tex scaled into the top-left corner of into, as it is.
void scaleInto(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, SDL_Texture* into, const SDL_Rect& scaled,
               SDL_Texture* frame) {
    Uint8 cr, cg, cb, ca;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(tex, &ca);
    SDL_GetTextureBlendMode(tex, &blend);
    SDL_SetRenderTarget(r, into);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderCopy(r, tex, &src, &scaled);
    SDL_SetTextureBlendMode(tex, blend);
    SDL_SetTextureColorMod(tex, cr, cg, cb);
    SDL_SetTextureAlphaMod(tex, ca);
    SDL_SetRenderTarget(r, frame);
}

// The tiles of a kept copy (the renderer's target now).
AlphaTiles tilesOf(SDL_Renderer* r, int w, int h) {
    // Read into one buffer kept for the purpose: a large copy's pixels read into a fresh
    // one would be a fresh mapping, faulted in page by page.
    static std::vector<Uint32> pixels;
    pixels.resize(std::max(pixels.size(), std::size_t(w) * std::size_t(h)));
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return {};
    // ARGB8888 words lie in memory as B, G, R, A.
    return classifyAlpha(reinterpret_cast<const std::uint8_t*>(pixels.data()), w, h);
}

// A kept copy for key, made now if the frame before asked for it too; null otherwise.
Kept* keptCopy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const Key& key, SDL_Texture* frame) {
    const std::uint64_t now = shownFrames();
    sweep(now);
    if (auto found = g_copies.kept.find(key); found != g_copies.kept.end()) {
        found->second.lastUsed = now;
        return &found->second;
    }
    if (!askedLastFrame(key, now)) return nullptr;
    const std::size_t bytes = std::size_t(key.toW) * std::size_t(key.toH) * 4;
    SDL_Texture* t = reusedTexture(key.toW, key.toH, now);
    if (!t) {
        if (!roomFor(bytes, now)) return nullptr;
        t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.toW, key.toH);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect scaled{0, 0, key.toW, key.toH};
    scaleInto(r, tex, src, t, scaled, t);
    Kept k{t, bytes, tilesOf(r, key.toW, key.toH), now};
    SDL_SetRenderTarget(r, frame);
    g_copies.bytes += bytes;
    return &g_copies.kept.emplace(key, std::move(k)).first->second;
}

}  // namespace

void dropScaledCopies() {
    // A closed display's renderer took its textures with it.
    if (displayOpen() && g_copies.generation == rendererGeneration()) {
        for (auto& [key, kept] : g_copies.kept) dropKept(kept);
        if (g_copies.scratch) SDL_DestroyTexture(g_copies.scratch);
    }
    g_copies = Copies{};
    g_copies.generation = rendererGeneration();
}

void copyScaled(const TexturePage& page, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, bool whole) {
    SDL_Renderer* r = drawingRenderer();
    // The software renderer places a copy on whole pixels, dropping the fractions.
    const SDL_Rect at{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    SDL_Texture* frame = SDL_GetRenderTarget(r);
    int frameW = 0, frameH = 0;
    if (frame) SDL_QueryTexture(frame, nullptr, nullptr, &frameW, &frameH);
    const bool inside = at.x >= 0 && at.y >= 0 && at.x + at.w <= frameW && at.y + at.h <= frameH;
    const bool sameSize = at.w == src.w && at.h == src.h;
    if (softwareRenderer() && frame && sameSize && std::int64_t(at.w) * at.h >= kTiledArea) {
        copyByTiles(r, tex, page.alphaTiles(), src, at, frameW, frameH);
        return;
    }
    if (!softwareRenderer() || !frame || sameSize || (whole && inside) || at.w <= 0 || at.h <= 0 ||
        at.w > kMaxScaledSide || at.h > kMaxScaledSide) {
        SDL_RenderCopyF(r, tex, &src, &dst);
        return;
    }
    forgetAnOldRenderer();
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(tex, &mode);
    const Key key{page.contentSerial(), src.x, src.y, src.w, src.h, at.w, at.h, mode == SDL_ScaleModeNearest};
    Uint8 cr, cg, cb, ca;
    SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(tex, &ca);
    const SDL_Rect scaled{0, 0, at.w, at.h};
    if (Kept* k = keptCopy(r, tex, src, key, frame)) {
        SDL_SetTextureColorMod(k->texture, cr, cg, cb);
        SDL_SetTextureAlphaMod(k->texture, ca);
        SDL_SetTextureBlendMode(k->texture, SDL_BLENDMODE_BLEND);
        copyByTiles(r, k->texture, k->tiles, scaled, at, frameW, frameH);
        return;
    }
    SDL_Texture* scratch = scratchOfAtLeast(r, at.w, at.h);
    if (!scratch) {
        SDL_RenderCopyF(r, tex, &src, &dst);
        return;
    }
    scaleInto(r, tex, src, scratch, scaled, frame);
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(scratch, cr, cg, cb);
    SDL_SetTextureAlphaMod(scratch, ca);
    SDL_RenderCopy(r, scratch, &scaled, &at);
}

}  // namespace plat::detail
