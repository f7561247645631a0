// Where the parts of the result panel lie on the match's canvas (the normal view, 410
// rows; across, every x is an offset from the middle of the view). The panel's drawing
// and the data generator that paints its picture both read them, so the texts the game
// writes land on the places the picture keeps for them. Top to bottom:
//
//   the plate: the heading, the result line, the portrait in its frame over the ribbon
//   (a match nobody won: the one line on a band across the middle instead)
//   the winner's quote in its speech bubble, its tail pointing up at the portrait
//   the prompt to leave, on a dark plate of its own
//   a title or story line, when the match had one
//
// All of it stands between the clock's row and the canvas's foot, and the plate covers
// the crowd with its fans' signs behind the texts.
#pragma once

namespace result_panel {

// The picture, drawn centred on the view: the winner's panel with the bubble for his
// quote, nobody's panel, and the winner's without a bubble for a head with no quote.
constexpr int kWinnersCell = 0, kNobodysCell = 1, kQuietWinnersCell = 2, kCells = 3;
constexpr int kWidth = 500, kHeight = 286;
constexpr int kCentreY = 172;
constexpr int kTop = kCentreY - kHeight / 2;   // canvas row of the picture's top row

// The plate, in picture coordinates.
constexpr int kPlateLeft = 16, kPlateTop = 2, kPlateWidth = 468, kPlateHeight = 236;

// Canvas rows of the middles of the texts.
constexpr int kHeadingY = 55;    // "MATCH OVER!" in the large font
constexpr int kResultY = 80;     // who won, in the normal font
constexpr int kNobodyY = 162;    // "Nobody won this contest." on its band, in the large font
constexpr int kQuoteY = 292;     // the quote, in the normal font, in its bubble
constexpr int kPromptY = 332;    // "Press RETURN/ESC to proceed."
constexpr int kBannerY = 378;    // a title or story line, in the banner font

// The portrait's middle (100 x 100, in a frame of 114) and the ribbon's.
constexpr int kPortraitY = 158;
constexpr int kPortraitFrame = 114;
constexpr int kRibbonY = 230;

// Room for the texts: the plate's width less a margin, the bubble's inside, the bands.
constexpr int kTextRoom = 440;
constexpr int kBubbleWidth = 488, kBubbleHeight = 34;
constexpr int kQuoteRoom = kBubbleWidth - 24;
constexpr int kBannerRoom = 520;
// The dark plate behind the prompt reaches this far round the words.
constexpr int kPromptMarginX = 12, kPromptMarginY = 4;

// A title match's big belt, on the plate beside the portrait, at this share of its size.
constexpr int kBeltX = -160;
constexpr int kBeltY = kPortraitY;
constexpr float kBeltScale = 0.62f;

}  // namespace result_panel
