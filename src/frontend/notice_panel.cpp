#include "frontend/notice_panel.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/graphics.h"

namespace {

// The panel sits on the crowd below the title's menu plate, clear of its entries: on the
// title it reaches no higher than the plate's foot.
constexpr int kPanelHalfWidth = 320, kPanelFoot = 616, kHeaderHeight = 30;
constexpr int kTitlePlateFoot = 500;
constexpr int kTextMargin = 16;
constexpr int kRowWidth = 2 * kPanelHalfWidth - 2 * kTextMargin;
constexpr float kCrowdAlpha = 0.75f, kCoveringAlpha = 1.0f;
// The title's crimson for the band.
constexpr Shade kBand{170, 10, 30};

// Where the rows stand below the band (the first row's middle, the spacing, the room
// under the last): a fourth row packs them closer, so that a page of four still stays
// below the title's menu plate.
struct RowLayout {
    int firstGap, rowHeight, lastGap;
};
constexpr RowLayout kRoomy{17, 20, 23}, kPacked{16, 18, 16};
constexpr std::size_t kRoomyRows = 3;

RowLayout LayoutFor(std::size_t rows) { return rows <= kRoomyRows ? kRoomy : kPacked; }

int PanelHeight(std::size_t rows) {
    const RowLayout l = LayoutFor(rows);
    return kHeaderHeight + l.firstGap + l.rowHeight * (int(std::max<std::size_t>(rows, 1)) - 1) + l.lastGap;
}

// The most rows a page on the title holds.
std::size_t RowsOnATitlePage() {
    std::size_t rows = 1;
    while (PanelHeight(rows + 1) <= kPanelFoot - kTitlePlateFoot) ++rows;
    return rows;
}

// One line's rows, measured in the rows' own font.
std::vector<NoticeRow> RowsOf(const NoticeLine& line) {
    setfont(font1);
    const plat::ShownText shown = plat::shownText(line.text);
    if (line.shade == kNoticePathGold) return {{FitNoticeWidth(shown), line.shade}};
    std::vector<NoticeRow> rows;
    for (plat::ShownText& text : plat::foldText(shown, kRowWidth)) rows.push_back({std::move(text), line.shade});
    return rows;
}

// The panel is as tall as `tall` rows take, at least; the rows stand from its top.
void DrawPanel(const std::string& headline, std::span<const NoticeRow> rows, std::size_t tall,
               NoticeBacking backing, std::optional<int> top) {
    const NoticeBox box = PlaceNotice(std::max(rows.size(), tall), top);
    plat::setAlpha(backing == NoticeBacking::Crowd ? kCrowdAlpha : kCoveringAlpha);
    color(0, 0, 0);
    Rect(box.left, box.top, box.width, box.height, 1);
    plat::setAlpha(1.0f);
    color(kBand.r, kBand.g, kBand.b);
    Rect(box.left, box.top, box.width, box.height, 0);
    Rect(box.left, box.top, box.width, kHeaderHeight, 1);
    setfont(font3);
    DrawShadowed({wide(400), (box.top + box.bandFoot) / 2, headline, kWhite});
    setfont(font1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        DrawShadowed(wide(400), box.rowMiddles[i], rows[i].text, rows[i].shade);
    color(255, 255, 255);
}

}  // namespace

std::string Listed(const std::vector<std::string>& names, const std::string& last) {
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == names.size() ? last : ", ") + names[i];
    return listed;
}

plat::ShownText FitNoticeWidth(const plat::ShownText& text) {
    if (plat::textWidth(text) <= kRowWidth) return text;
    const plat::ShownText gap = U"...";
    std::size_t head = text.size() / 2, tail = text.size() - head;
    const auto cut = [&] { return text.substr(0, head) + gap + text.substr(text.size() - tail); };
    while (head + tail > 0 && plat::textWidth(cut()) > kRowWidth) {
        if (head >= tail) --head;
        else --tail;
    }
    return cut();
}

std::vector<NoticeRow> NoticeRows(std::span<const NoticeLine> lines) {
    std::vector<NoticeRow> rows;
    for (const NoticeLine& line : lines)
        for (NoticeRow& row : RowsOf(line)) rows.push_back(std::move(row));
    return rows;
}

NoticeBox PlaceNotice(std::size_t rows, std::optional<int> top) {
    const RowLayout layout = LayoutFor(rows);
    const int height = PanelHeight(rows);
    NoticeBox box{wide(400) - kPanelHalfWidth, top.value_or(kPanelFoot - height), 2 * kPanelHalfWidth, height, 0,
                  kRowWidth, {}};
    box.bandFoot = box.top + kHeaderHeight;
    for (std::size_t i = 0; i < rows; ++i)
        box.rowMiddles.push_back(box.top + kHeaderHeight + layout.firstGap + layout.rowHeight * int(i));
    return box;
}

NoticePages TitleNoticePages(std::span<const NoticeLine> lines) {
    const std::size_t most = RowsOnATitlePage();
    NoticePages pages(1);
    for (const NoticeLine& line : lines) {
        std::vector<NoticeRow> rows = RowsOf(line);
        // A line longer than a page is split whatever page it starts on: it starts where
        // this one has room, so that no page before it stands half empty.
        if (!pages.back().empty() && rows.size() <= most && pages.back().size() + rows.size() > most)
            pages.emplace_back();
        for (NoticeRow& row : rows) {
            if (pages.back().size() == most) pages.emplace_back();
            pages.back().push_back(std::move(row));
        }
    }
    return pages;
}

void DrawNoticePage(const std::string& headline, const NoticePages& pages, std::size_t page) {
    if (page >= pages.size()) return;
    std::size_t fullest = 0;
    for (const std::vector<NoticeRow>& p : pages) fullest = std::max(fullest, p.size());
    DrawPanel(headline, pages[page], fullest, NoticeBacking::Crowd, std::nullopt);
}

void DrawNoticePanel(const std::string& headline, std::span<const NoticeLine> lines, NoticeBacking backing,
                     std::optional<int> top) {
    DrawPanel(headline, NoticeRows(lines), 0, backing, top);
}
