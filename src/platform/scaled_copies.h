// Pictures drawn at another size than their own, and large ones at their own. On the software renderer a scaled copy
// is the dearest thing a frame does (every menu picture is drawn shrunk to the window),
// so the scaled pixels are kept from one frame to the next while a picture keeps being
// drawn at one size, and each frame only blends them onto the frame.
#pragma once

#include <cstdint>

struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace plat::detail {

class TexturePage;

// Copies src of page's texture tex to dst, in the texture's scale mode, blend, tint and
// alpha: the pixels SDL_RenderCopyF would give. whole: the copy is at a whole scale, which
// SDL makes without a temporary when it lies inside the frame. A large copy at its own
// size goes by the page's alpha tiles.
void copyScaled(const TexturePage& page, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, bool whole);

// Lets go of every kept copy (memory handed back in bulk, at a match's end); the pictures
// drawn again make theirs again.
void dropScaledCopies();

}  // namespace plat::detail
