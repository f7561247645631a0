#include "match/draw/match_over_panel.h"

#include <string>

#include "match/draw/arena_drawing.h"
#include "match/draw/camera.h"
#include "match/draw/slot_tags.h"
#include "match/draw/victory_quotes.h"
#include "match/match_loop.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "shell/outline.h"
#include "state/image_catalogue.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/progress.h"
#include "state/promos.h"
#include "state/result_panel_layout.h"
#include "state/roster.h"
#include "state/slots.h"

namespace {

using namespace result_panel;

constexpr int kPlayerSlot = 1;

int centre() { return ViewCentreX(); }

void white(const std::string& t, int y) { Outline(t, centre(), y, 0, 0, 0, 255, 255, 255); }

// The head the winner wears in the ring, 0 when there is no winner to show.
int winnersHead() {
    if (winner <= 0 || !InTable(pChar, winner)) return 0;
    return Lookup(charHead1, pChar[winner]);
}

// The prompt to leave, on a dark plate that lets it read over the arena.
void prompt(const std::string& t) {
    setfont(font1);
    const int w = plat::textWidth(t) + 2 * kPromptMarginX, h = plat::textHeight(t) + 2 * kPromptMarginY;
    plat::setAlpha(0.7f);
    color(0, 0, 0);
    Rect(textalign(centre(), w, 1), textalign(kPromptY, h, 1), w, h, 1);
    plat::setAlpha(1.0f);
    white(t, kPromptY);
}

// A title match's or a story scene's line, in the flickering orange of the banners and
// in their font, or a smaller one for a line too long for the view.
void bannerLine(const std::string& t) {
    for (plat::Font f : {font2, font3, font1}) {
        setfont(f);
        if (plat::textWidth(t) <= kBannerRoom) break;
    }
    Outline(t, centre(), kBannerY, 0, 0, 0, 255, int(plat::drawRnd(130, 230)), 0);
}

void banners() {
    const std::string champion = Lookup(charName, champWorld).substr(0, kTagNameLength);
    const std::string holder = Lookup(charName, champInter).substr(0, kTagNameLength);
    if (champLine != kNoTitle) {
        plat::drawImageEx(gBigBelt1, float(centre() + kBeltX), float(kBeltY), 0, kBeltScale, kBeltScale);
        bannerLine(champion + " is the KESTROVA Champion!");
    } else if (promo == kContractPromo) {
        bannerLine(holder + " has a 12-month contract!!!");
    } else if (promo == kMillionPromo) {
        bannerLine(holder + " is a MILLIONAIRE!!!");
    }
}

}  // namespace

std::string ResultLine() {
    if (matchtype > 0 && winner > 0)
        return pName[winner].substr(0, kTagNameLength) +
               (teams == 0 ? " won this contest!" : "'s team won this contest!");
    return matchtype > 0 ? "Nobody won this contest." : "You are free to leave (Press RETURN/ESC).";
}

LabelBox ResultPanelBox() {
    if (matchstate != 2) return {};
    const int left = centre() - kWidth / 2;
    return {left, kTop, left + kWidth, kTop + kHeight};
}

void MatchOverPanel() {
    const int head = winnersHead();
    const bool someoneWon = matchtype > 0 && winner > 0;
    if (matchstate != 2) return;
    if (levelChannel != 0) plat::stopChannel(levelChannel);
    // The panel is laid out for the normal view: a match that ends in the special view
    // leaves it first, keeping the camera where it looks.
    NormalView(false);
    camfoc = kPlayerSlot;
    // The panel picture's faces: with the winner's portrait frame and ribbon, and without,
    // for a draw or a segment, where an empty frame under a winner's ribbon would say
    // somebody won; and the bubble only with a quote to fill it.
    const char* quote = someoneWon ? VictoryQuote(head) : nullptr;
    const int cell = !someoneWon ? kNobodysCell : quote ? kWinnersCell : kQuietWinnersCell;
    plat::drawImage(gWin, float(centre()), float(kCentreY), cell);
    if (someoneWon && head >= 1 && head <= no_heads)
        plat::drawImage(gPortraits, float(centre()), float(kPortraitY), head - 1);
    setfont(font3);
    Outline(matchtype > 0 ? "MATCH OVER!" : "SEGMENT OVER!", centre(), kHeadingY, 0, 0, 0, 255, 0, 0);
    if (someoneWon) {
        setfont(font1);
        white(ResultLine(), kResultY);
        if (quote) {
            color(0, 0, 0);
            text(centre(), kQuoteY, quote, 1, 1);
        }
    } else {
        // A segment's one line is the prompt too, in the normal font.
        setfont(matchtype > 0 ? font3 : font1);
        white(ResultLine(), kNobodyY);
    }
    if (matchtype > 0) prompt("Press RETURN/ESC to proceed.");
    banners();
    setfont(font1);
    color(255, 255, 255);
}
