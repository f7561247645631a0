#include "match/draw/match_over_panel.h"

#include <string>

#include "match/draw/arena_drawing.h"
#include "match/draw/camera.h"
#include "match/draw/outline.h"
#include "match/draw/victory_quotes.h"
#include "match/match_loop.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/image_catalogue.h"
#include "state/lookup.h"
#include "state/match_settings.h"
#include "state/match_state.h"
#include "state/roster.h"
#include "state/slots.h"

namespace {

constexpr int kPanelX = 271, kPanelY = 205, kPortraitY = 170, kHeadingY = 50, kResultY = 70;
constexpr int kNobodyY = 220, kPromptY = 400, kQuoteX = 273, kQuoteY = 320;
constexpr int kPlayerSlot = 1;
// The panel picture's faces: with the winner's portrait frame and ribbon, and without,
// for a draw or a segment, where an empty frame under a winner's ribbon would say
// somebody won.
constexpr int kWinnerPanel = 0, kNobodysPanel = 1;

int centre() { return ViewCentreX(); }

void white(const std::string& t, int y) { Outline(t, centre(), y, 0, 0, 0, 255, 255, 255); }

// The head the winner wears in the ring, 0 when there is no winner to show.
int winnersHead() {
    if (winner <= 0 || !InTable(pChar, winner)) return 0;
    return Lookup(charHead1, pChar[winner]);
}

}  // namespace

void MatchOverPanel() {
    const int head = winnersHead();
    const bool someoneWon = matchtype > 0 && winner > 0;
    if (matchstate == 2) {
        if (levelChannel != 0) plat::stopChannel(levelChannel);
        plat::drawImage(gWin, static_cast<float>(wide(kPanelX)), kPanelY, someoneWon ? kWinnerPanel : kNobodysPanel);
        if (winner > 0 && head >= 1 && head <= no_heads)
            plat::drawImage(gPortraits, static_cast<float>(wide(kPanelX)), kPortraitY, head - 1);
        setfont(font3);
        Outline(matchtype > 0 ? "MATCH OVER!" : "SEGMENT OVER!", centre(), kHeadingY, 0, 0, 0, 255, 0, 0);
        // The special view ends here: what follows is laid out for the plain canvas.
        NormalView();
        camfoc = kPlayerSlot;
        setfont(font1);
        color(255, 255, 255);
        if (someoneWon) {
            white(pName[winner] + (teams == 0 ? " won this contest!" : "'s team won this contest!"), kResultY);
            white("Press RETURN/ESC to proceed.", kPromptY);
        } else if (matchtype > 0) {
            setfont(font3);
            white("Nobody won this contest.", kNobodyY);
            setfont(font1);
            white("Press RETURN/ESC to proceed.", kPromptY);
        } else {
            white("You are free to leave (Press RETURN/ESC).", kNobodyY);
        }
    }
    if (someoneWon) {
        if (const char* quote = VictoryQuote(head)) {
            setfont(font1);
            color(0, 0, 0);
            text(wide(kQuoteX), kQuoteY, quote, 1, 1);
        }
    }
}
