// The panel over the foot of a menu screen that tells the player something about the
// user folder: a crimson band with a headline, then a few centred rows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontend/menu_kit.h"

// A line's text is the game's words (ASCII) or what the system gave (a path, its reason
// for a failure), and is shown as outside text (display.h): a folder's name in UTF-8
// shows its letters, one with a line break or bytes that are no UTF-8 shows them written
// out.
struct NoticeLine {
    std::string text;
    Shade shade;
};

// The logo's gold, for the path of a folder or a file: a line in it is a path.
constexpr Shade kNoticePathGold{235, 195, 95};

// What a notice says: a headline over a few lines.
struct NoticeWords {
    std::string headline;
    std::vector<NoticeLine> lines;
};

// How much of the screen shows through the panel: the title's crowd, or nothing of a
// help line that the panel covers.
enum class NoticeBacking { Crowd, Covering };

// A row of the panel: a whole line, or as much of one as its width takes. A line's words
// wrap between them, so that none is lost; a path is never broken, and one too long for
// a row keeps its start and its end, the middle given up to "..." (FitNoticeWidth), the
// one cut a player can still read.
struct NoticeRow {
    plat::ShownText text;
    Shade shade;
};
std::vector<NoticeRow> NoticeRows(std::span<const NoticeLine> lines);

// Where a panel of so many rows stands on the menus' canvas: its foot where the title's
// notice has always stood, grown upwards by its rows; or, given a top, hanging down from
// there (a screen whose rows fill its foot). Each row is centred on its middle.
struct NoticeBox {
    int left, top, width, height;
    int bandFoot;   // the headline's band runs from the top to here
    int rowWidth;   // the most a row (or the headline) may take
    std::vector<int> rowMiddles;
};
NoticeBox PlaceNotice(std::size_t rows, std::optional<int> top = std::nullopt);

// The rows of a notice on the title, a page at a time: as many rows a page as fit between
// the title's menu plate and the panel's foot, a line kept whole on one page where it fits
// one; one longer than a page starts on the room the page before it leaves. A short notice
// is one page.
using NoticePages = std::vector<std::vector<NoticeRow>>;
NoticePages TitleNoticePages(std::span<const NoticeLine> lines);

// Draws page `page` of a notice on the title's crowd, in PlaceNotice's box for its
// fullest page, so that the band stands still while the pages turn.
void DrawNoticePage(const std::string& headline, const NoticePages& pages, std::size_t page);

// Draws a panel of every row of the lines at once, grown to hold them: for a notice that
// takes the keys while it shows, and may cover what it must.
void DrawNoticePanel(const std::string& headline, std::span<const NoticeLine> lines, NoticeBacking backing,
                     std::optional<int> top);

// A path too long for the panel keeps its start and its end, the middle given up to "...".
plat::ShownText FitNoticeWidth(const plat::ShownText& text);

// "A", "A and B", "A, B and C", however many: the panel wraps the line that names them, and
// an advice that left a screen out would leave the player without it. `last` joins the last
// two (", " for clauses that carry their own "and").
std::string Listed(const std::vector<std::string>& names, const std::string& last = " and ");
