#include "frontend/save_notice.h"

#include <optional>

#include "frontend/menu_kit.h"
#include "frontend/notice_panel.h"
#include "storage/save_failure.h"

namespace {

// The failure whose notice the screen has shown: one noted after the screen's last frame
// waits for the next screen.
std::optional<SaveFailure> g_drawn;
// Every key has been let go since the notice came up: the next one pressed puts it away.
bool g_keysLetGo = false;
// A key put the notice away and is not let go yet.
bool g_closingKeyDown = false;
// Where this frame's notice hangs from, when the screen asked for it.
std::optional<int> g_hangFrom;

bool AnyMenuKeyDown() {
    const MenuKeys k = ReadMenuKeys();
    return k.up || k.down || k.left || k.right || k.space || k.proceed || k.back || k.mouse1 || k.mouse2;
}

bool Same(const SaveFailure& a, const SaveFailure& b) { return a.what == b.what && a.path == b.path && a.why == b.why; }

struct SaveWords {
    const char* headline;
    const char* what;          // what could not be written, before the file's path
    const char* consequence;   // what stands in its place
};

SaveWords WordsFor(SaveWhat what) {
    switch (what) {
    case SaveWhat::MatchRecords:
        return {"THE MATCH WAS NOT SAVED", "The result of the match could not be written to your folder:",
                "The records and the career stand as they were before the match."};
    case SaveWhat::Wrestler:
        return {"YOUR WRESTLER WAS NOT SAVED", "Your wrestler could not be written to your folder:",
                "The wrestler's file stands as it was before."};
    case SaveWhat::NewWrestler:
        return {"YOUR WRESTLER WAS NOT SAVED", "Your new wrestler could not be written to your folder:",
                "He was not added to the roster, and no file of his was made."};
    case SaveWhat::Progress:
        return {"YOUR PROGRESS WAS NOT SAVED", "The career and the titles could not be written to your folder:",
                "The file stands as it was before."};
    case SaveWhat::Settings: break;
    }
    return {"YOUR SETTINGS WERE NOT SAVED", "Your settings could not be written to your folder:",
            "The file stands as it was before."};
}

}  // namespace

void HangSaveNoticeFrom(int top) { g_hangFrom = top; }

void DrawDueSaveNotice() {
    const std::optional<int> hangFrom = g_hangFrom;
    g_hangFrom.reset();
    const auto& failure = UnshownSaveFailure();
    if (!failure) return;
    const bool down = AnyMenuKeyDown();
    if (!g_drawn || !Same(*g_drawn, *failure)) {
        g_keysLetGo = !down;
    } else if (!down) {
        g_keysLetGo = true;
    } else if (g_keysLetGo) {
        SaveFailureShown();
        g_drawn.reset();
        g_closingKeyDown = true;
        return;
    }
    // Any menu may show it, over its help line; it takes the keys while it shows, so it may
    // grow over the menu to show every row at once.
    const NoticeWords words = SaveNoticeWords(*failure);
    DrawNoticePanel(words.headline, words.lines, NoticeBacking::Covering, hangFrom);
    g_drawn = failure;
}

NoticeWords SaveNoticeWords(const SaveFailure& failure) {
    const SaveWords words = WordsFor(failure.what);
    return {words.headline,
            {{words.what, kWhite},
             {failure.path, kNoticePathGold},
             {failure.why + ".", kWhite},
             {words.consequence, kHelpGrey}}};
}

bool SaveNoticeTakesKeys() {
    const auto& failure = UnshownSaveFailure();
    if (g_drawn && failure && Same(*g_drawn, *failure)) return true;
    if (g_closingKeyDown && !AnyMenuKeyDown()) g_closingKeyDown = false;
    return g_closingKeyDown;
}

void SaveNoticeScreenLeft() {
    const auto& failure = UnshownSaveFailure();
    if (g_drawn && failure && Same(*g_drawn, *failure)) SaveFailureShown();
    g_drawn.reset();
}
