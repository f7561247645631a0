#include "frontend/notice_panel.h"

#include "shell/game.h"
#include "shell/graphics.h"

namespace {

// The panel sits on the crowd below the title's menu plate, clear of its entries.
constexpr int kPanelHalfWidth = 320, kPanelFoot = 616, kHeaderHeight = 30;
constexpr int kTextMargin = 16;
constexpr float kCrowdAlpha = 0.75f, kCoveringAlpha = 1.0f;
// The title's crimson for the band.
constexpr Shade kBand{170, 10, 30};

// Where the lines stand below the band (the first line's middle, the spacing, the room
// under the last): a fourth line packs them closer, so that the panel still stays below
// the title's menu plate.
struct LineLayout {
    int firstGap, lineHeight, lastGap;
};
constexpr LineLayout kRoomy{17, 20, 23}, kPacked{16, 18, 16};
constexpr std::size_t kRoomyLines = 3;

LineLayout LayoutFor(std::size_t lines) { return lines <= kRoomyLines ? kRoomy : kPacked; }

int PanelHeight(std::size_t lines) {
    const LineLayout l = LayoutFor(lines);
    return kHeaderHeight + l.firstGap + l.lineHeight * (int(lines) - 1) + l.lastGap;
}

// What a line has room to name in full, beside its own words.
constexpr std::size_t kNamesRoom = 64;

}  // namespace

std::string Listed(const std::vector<std::string>& names) {
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    if (listed.size() > kNamesRoom) listed = names.front() + " and " + std::to_string(names.size() - 1) + " more";
    return listed;
}

plat::ShownText FitNoticeWidth(const plat::ShownText& text) {
    const int width = 2 * kPanelHalfWidth - 2 * kTextMargin;
    if (plat::textWidth(text) <= width) return text;
    const plat::ShownText gap = U"...";
    std::size_t head = text.size() / 2, tail = text.size() - head;
    while (head + tail > 0 && plat::textWidth(text.substr(0, head) + gap + text.substr(text.size() - tail)) > width) {
        if (head >= tail) --head;
        else --tail;
    }
    return text.substr(0, head) + gap + text.substr(text.size() - tail);
}

void DrawNoticePanel(const std::string& headline, std::span<const NoticeLine> lines, NoticeBacking backing,
                     std::optional<int> hangFrom) {
    const int left = wide(400) - kPanelHalfWidth, width = 2 * kPanelHalfWidth;
    const int height = PanelHeight(lines.size()), top = hangFrom.value_or(kPanelFoot - height);
    plat::setAlpha(backing == NoticeBacking::Crowd ? kCrowdAlpha : kCoveringAlpha);
    color(0, 0, 0);
    Rect(left, top, width, height, 1);
    plat::setAlpha(1.0f);
    color(kBand.r, kBand.g, kBand.b);
    Rect(left, top, width, height, 0);
    Rect(left, top, width, kHeaderHeight, 1);
    setfont(font3);
    DrawShadowed({wide(400), top + kHeaderHeight / 2, headline, kWhite});
    setfont(font1);
    const LineLayout layout = LayoutFor(lines.size());
    int y = top + kHeaderHeight + layout.firstGap;
    for (const NoticeLine& line : lines) {
        DrawShadowed(wide(400), y, FitNoticeWidth(plat::shownText(line.text)), line.shade);
        y += layout.lineHeight;
    }
    color(255, 255, 255);
}
