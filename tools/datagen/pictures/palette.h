// The one palette of the game's pictures: a dark arena lit by stage lights, crimson
// and gold accents, steel.
#pragma once

#include "pictures/paint.h"

namespace pictures::palette {

inline constexpr Rgb ink = rgb(9, 11, 17);
inline constexpr Rgb night = rgb(16, 21, 34);
inline constexpr Rgb navy = rgb(28, 40, 66);
inline constexpr Rgb panelTop = rgb(30, 38, 58);
inline constexpr Rgb panelBottom = rgb(12, 16, 27);
inline constexpr Rgb steel = rgb(138, 148, 164);
inline constexpr Rgb steelDark = rgb(70, 77, 90);
inline constexpr Rgb silver = rgb(214, 220, 228);
inline constexpr Rgb crimson = rgb(196, 30, 52);
inline constexpr Rgb crimsonDark = rgb(112, 14, 30);
inline constexpr Rgb gold = rgb(240, 180, 60);
inline constexpr Rgb goldLight = rgb(255, 222, 130);
inline constexpr Rgb goldDark = rgb(150, 100, 26);
inline constexpr Rgb stageLight = rgb(255, 244, 214);
inline constexpr Rgb coolLight = rgb(150, 190, 255);
inline constexpr Rgb fireGlow = rgb(255, 120, 30);
inline constexpr Rgb blood = rgb(150, 8, 12);
inline constexpr Rgb bloodDark = rgb(90, 4, 8);

// Skin tones, palest to darkest, as the costumes number them.
inline constexpr Rgb skins[5] = {rgb(244, 206, 178), rgb(226, 178, 140), rgb(196, 140, 100), rgb(150, 98, 64),
                                 rgb(98, 62, 40)};

}  // namespace pictures::palette
