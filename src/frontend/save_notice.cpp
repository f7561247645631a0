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

// What the notice says of a failed save of each kind. Where no file stood at the file it
// stopped at, a kind whose words speak of that file says so instead; a set's words speak
// of none.
struct SaveWords {
    SaveWhat kind;
    const char* headline;
    const char* what;          // what could not be written, before the file's path
    const char* consequence;   // what stands in its place
    const char* noFile;        // in its place where no file stood there; nullptr: as above
};
constexpr SaveWords kSaveWords[] = {
    {SaveWhat::MatchRecords, "THE MATCH WAS NOT SAVED", "The result of the match could not be written to your folder:",
     "The records and the career stand as they were before the match.", nullptr},
    {SaveWhat::Wrestler, "YOUR WRESTLER WAS NOT SAVED", "Your wrestler could not be written to your folder:",
     "The wrestler's file stands as it was before.", "No file of his stood there, and none was made."},
    {SaveWhat::NewWrestler, "YOUR WRESTLER WAS NOT SAVED", "Your new wrestler could not be written to your folder:",
     "He was not added to the roster, and no file of his was made.", nullptr},
    {SaveWhat::Progress, "YOUR PROGRESS WAS NOT SAVED",
     "The career and the titles could not be written to your folder:", "The file stands as it was before.",
     "No file stood there, and none was made."},
    {SaveWhat::Settings, "YOUR SETTINGS WERE NOT SAVED", "Your settings could not be written to your folder:",
     "The file stands as it was before.", "No file stood there, and none was made."},
};
// Whatever the kind, where the folder is gone: no file stands, and no later save of the run
// lands (the next start makes the folder afresh, or finds it put back).
constexpr const char* kFolderGone = "Your folder is gone with its files: nothing is kept until the game starts again.";

const SaveWords& WordsFor(SaveWhat what) {
    for (const SaveWords& w : kSaveWords)
        if (w.kind == what) return w;
    return kSaveWords[0];
}

const char* Consequence(const SaveWords& words, SaveLeft left) {
    switch (left) {
    case SaveLeft::FolderGone: return kFolderGone;
    case SaveLeft::NoFile: return words.noFile ? words.noFile : words.consequence;
    case SaveLeft::OldFile: break;
    }
    return words.consequence;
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
    const SaveWords& words = WordsFor(failure.what);
    return {words.headline,
            {{words.what, kWhite},
             {failure.path, kNoticePathGold},
             {failure.why + ".", kWhite},
             {Consequence(words, failure.left), kHelpGrey}}};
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
