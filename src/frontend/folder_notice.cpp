#include "frontend/folder_notice.h"

#include <string>

#include "frontend/menu_kit.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "storage/folders.h"

bool folderNoticeGiven = false;

namespace {

// The panel sits on the crowd below the menu plate, clear of the entries.
constexpr int kPanelHalfWidth = 320, kPanelTop = 506, kPanelHeight = 110, kHeaderHeight = 30;
constexpr int kTextMargin = 16;
constexpr float kPanelAlpha = 0.75f;
// The title's crimson for the band, the logo's gold for the folder's path.
constexpr Shade kBand{170, 10, 30};
constexpr Shade kPathGold{235, 195, 95};

// A path too long for the panel keeps its start and its end, the middle given up to "...".
std::string FitWidth(const std::string& text, int width) {
    if (plat::textWidth(text) <= width) return text;
    const std::string gap = "...";
    std::size_t head = text.size() / 2, tail = text.size() - head;
    while (head + tail > 0 && plat::textWidth(text.substr(0, head) + gap + text.substr(text.size() - tail)) > width) {
        if (head >= tail) --head;
        else --tail;
    }
    return text.substr(0, head) + gap + text.substr(text.size() - tail);
}

}  // namespace

bool FolderNoticeDue() { return !UserFolderUsable() && !folderNoticeGiven; }

void DrawFolderNotice() {
    const int left = wide(400) - kPanelHalfWidth, width = 2 * kPanelHalfWidth;
    plat::setAlpha(kPanelAlpha);
    color(0, 0, 0);
    Rect(left, kPanelTop, width, kPanelHeight, 1);
    plat::setAlpha(1.0f);
    color(kBand.r, kBand.g, kBand.b);
    Rect(left, kPanelTop, width, kPanelHeight, 0);
    Rect(left, kPanelTop, width, kHeaderHeight, 1);
    setfont(font3);
    DrawShadowed({wide(400), kPanelTop + kHeaderHeight / 2, "NOTHING WILL BE SAVED", kWhite});
    setfont(font1);
    const int y = kPanelTop + kHeaderHeight + 17;
    DrawShadowed(ShadowedText{wide(400), y, "The game cannot keep your files in its folder:", kWhite});
    DrawShadowed(ShadowedText{wide(400), y + 20, FitWidth(unusableUserFolder, width - 2 * kTextMargin), kPathGold});
    DrawShadowed(ShadowedText{wide(400), y + 40, "You are playing the original roster, and no change you make is kept.",
                              kHelpGrey});
    color(255, 255, 255);
}
