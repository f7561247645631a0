// Where the ring's parts lie on the match canvas. Screen rows are canvas rows; x is
// world x (the ring centre is 0). The ring is seen a little from the front, so its
// front corners stand wider apart than its back corners.
#pragma once

namespace pictures::ring {

// Ring and ropes pictures: 640 x 355, drawn centred at (cam, 232.5), so picture
// x = world x + 320 and picture y = canvas row - 55.
inline constexpr int kWidth = 640, kHeight = 355;
inline constexpr double kOriginX = 320, kOriginRow = 55;

// The mat inside the ropes: rows 230 (back) to 370 (front), where wrestlers' feet
// land (depth 170..310 plus 60); it spans at least x -200..200 on every row.
inline constexpr double kMatBackRow = 230, kMatFrontRow = 370;
inline constexpr double kBackPostX = 212, kFrontPostX = 230;
inline constexpr double kPostHeight = 72;
// Top turnbuckle 62 above the mat: a wrestler perched on a back corner stands on
// row 167, on a front corner on row 309.
inline constexpr double kRopeHeights[3] = {62, 42, 22};
// The apron around the ropes and the skirt below its front edge.
inline constexpr double kApronBackRow = 210, kApronFrontRow = 392;
inline constexpr double kApronBackX = 250, kApronFrontX = 282;

// The steel cage: 600 x 452, drawn centred at (cam - 2, 170), so picture
// x = world x + 302 and picture y = canvas row + 56.
inline constexpr int kCageWidth = 600, kCageHeight = 452;
inline constexpr double kCageOriginX = 302, kCageOriginRow = -56;
inline constexpr double kCageBackRow = 208, kCageFrontRow = 394, kCageHeight_ = 290;
inline constexpr double kCageBackX = 254, kCageFrontX = 286;

}  // namespace pictures::ring
