// Pictures drawn at another size than their own. On the software renderer a scaled copy
// is the dearest thing a frame does (every menu picture is drawn shrunk to the window),
// so the scaled pixels are kept from one frame to the next while a picture keeps being
// drawn at one size, and each frame only blends them onto the frame.
#pragma once

#include <cstdint>

struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace plat::detail {

// Copies src of tex (whose pixels are those of contentSerial, see TexturePage) to dst, in
// the texture's scale mode, blend, tint and alpha: the pixels SDL_RenderCopyF would give.
// whole: the copy is at a whole scale, which SDL makes without a temporary when it lies
// inside the frame.
void copyScaled(SDL_Texture* tex, std::uint64_t contentSerial, const SDL_Rect& src, const SDL_FRect& dst, bool whole);

}  // namespace plat::detail
