// Every line of every notice is whole at every display mode: a line too long for the panel
// wraps between its words onto rows that each fit, as the panel measures them; a path keeps
// its one row; the title's notice turns its pages below the menu's plate, and a failed
// save's panel grows to hold every row. Damaged settings files name every screen that
// sets what they hold.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "frontend/folder_notice.h"
#include "frontend/save_notice.h"
#include "frontend/held_notice.h"
#include "frontend/title_menu.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/embedded_fonts.h"
#include "shell/game.h"
#include "shell/graphics.h"
#include "state/options.h"
#include "storage/file_reports.h"
#include "storage/folders.h"
#include "storage/progress_file.h"
#include "storage/save_failure.h"
#include "storage/settings_files.h"
#include "support/test_support.h"

namespace {

struct DisplayMode {
    const char* what;
    int mode;
    int desktopWidth, desktopHeight;
};
const DisplayMode kDisplayModes[] = {
    {"800x600 window", 0, 1280, 720},          {"800x600 full screen", 1, 1280, 720},
    {"960x600 window", 2, 1280, 720},          {"desktop full screen, 16:9", 3, 1280, 720},
    {"desktop full screen, 4:3", 3, 1024, 768}, {"desktop full screen, 5:4", 3, 1280, 1024},
    {"desktop full screen, 16:10", 3, 1920, 1200}, {"desktop full screen, 21:9", 3, 2560, 1080},
};
// Named in a failure's line and in ctest's list by what it is, not by its bytes.
void PrintTo(const DisplayMode& m, std::ostream* out) { *out << m.what; }

// The settings files' values, each as a player's folder may hold them.
const std::vector<std::int32_t> kConfig = {2, 0, 1, 0, 1, 2, 1};
const std::vector<std::int32_t> kControls = {44, 45, 46, 30, 31, 32, 1, 2, 3, 4, 5, 6};
// data.dat: no roster, the four champions, then each slot's round, route, wrestler and score.
const std::vector<std::int32_t> kProgress = {0, 2, 3, 8, 9, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};

std::vector<std::int32_t> With(std::vector<std::int32_t> values, std::initializer_list<std::pair<int, int>> set) {
    for (const auto& [field, value] : set) values[std::size_t(field - 1)] = value;   // 1-based
    return values;
}

void PutInts(const std::string& path, const std::vector<std::int32_t>& values) {
    std::vector<std::uint8_t> bytes;
    for (const std::int32_t v : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
    ASSERT_TRUE(plat::writeFileAtomic(path, bytes.data(), bytes.size()));
}

// The user folder's state, as each notice's start found it, and back to a quiet start.
void QuietStart() {
    ForgetToldFileDamage();
    ForgetHeldSettings();
    ForgetHeldProgress();
    unusableUserFolder.clear();
    unusableUserFolderWhy.clear();
    foreignUserFolder = {};
    userFolderLock = plat::FolderLock::Taken;
    userFolderOpenToOthers = false;
    userFolderParentOpen = {};
}

// The files of the folder read as a start reads them, the display mode kept.
void ReadTheSettings() {
    const int mode = optFullscreen;
    testing::internal::CaptureStderr();
    LoadConfig();
    LoadGraphics();
    testing::internal::GetCapturedStderr();
    optFullscreen = mode;
}

std::optional<NoticeWords> NoticeOfKind(FolderNoticeKind kind) {
    for (const StartNotice& n : FolderNotices())
        if (n.kind == kind) return n.words;
    return std::nullopt;
}

struct TitleCase {
    const char* what;
    FolderNoticeKind kind;
    std::function<void(const std::string& folder)> found;   // what the start found there
    std::vector<std::string> screens;   // the advice names each
};

const TitleCase kTitleCases[] = {
    {"config.dat and controls.dat, a key", FolderNoticeKind::HeldSettings,
     [](const std::string& folder) {
         PutInts(folder + "config.dat", With(kConfig, {{1, 99}}));
         PutInts(folder + "controls.dat", With(kControls, {{1, 300}}));
         ReadTheSettings();
     },
     {"the Options", "Redefine Keyboard"}},
    {"config.dat and controls.dat, a key and a button", FolderNoticeKind::HeldSettings,
     [](const std::string& folder) {
         PutInts(folder + "config.dat", With(kConfig, {{1, 99}}));
         PutInts(folder + "controls.dat", With(kControls, {{1, 300}, {12, -1}}));
         ReadTheSettings();
     },
     {"the Options", "Redefine Keyboard", "Redefine Gamepad"}},
    {"config.dat, controls.dat and graphics.dat, set on four screens", FolderNoticeKind::HeldSettings,
     [](const std::string& folder) {
         PutInts(folder + "config.dat", With(kConfig, {{1, 99}, {7, 3}}));
         PutInts(folder + "controls.dat", With(kControls, {{1, 300}, {4, 238}, {12, -1}}));
         PutInts(folder + "graphics.dat", {77});
         ReadTheSettings();
     },
     {"the Options", "the tag team set-up", "Redefine Keyboard", "Redefine Gamepad"}},
    {"config.dat cut short beside a held key and a held button", FolderNoticeKind::HeldSettings,
     [](const std::string& folder) {
         PutInts(folder + "config.dat", {2, 0, 1});
         PutInts(folder + "controls.dat", With(kControls, {{2, 300}, {8, 20}}));
         ReadTheSettings();
     },
     {"Redefine Keyboard", "Redefine Gamepad"}},
    {"data.dat's champions and a career slot", FolderNoticeKind::HeldProgress,
     [](const std::string& folder) {
         PutInts(folder + "data.dat", With(kProgress, {{2, 64}, {3, -1}, {5, 70}, {8, -3}}));
         ReadTheSettings();
     },
     {}},
    {"two files not read", FolderNoticeKind::HeldFiles,
     [](const std::string& folder) {
         HoldUnreadFile(folder + "wrestler12.dat", HeldWhy::LinkToNothing);
         HoldUnreadFile(folder + "data.dat", HeldWhy::Closed);
     },
     {}},
    {"a folder behind another user's link", FolderNoticeKind::UnusableFolder,
     [](const std::string& folder) {
         unusableUserFolder = folder + "Kestrova/";
         unusableUserFolderWhy = "cannot be opened or made (Permission denied)";
         foreignUserFolder = {folder, "somebody", true, folder + "link/", false};
     },
     {}},
    {"another copy of the game", FolderNoticeKind::Lock,
     [](const std::string&) { userFolderLock = plat::FolderLock::HeldElsewhere; }, {}},
    {"a lock held by nobody the game can tell", FolderNoticeKind::Lock,
     [](const std::string&) { userFolderLock = plat::FolderLock::HeldUnknown; }, {}},
    {"a folder open to others", FolderNoticeKind::OpenFolder,
     [](const std::string&) { userFolderOpenToOthers = true; }, {}},
    {"a folder others may swap", FolderNoticeKind::OpenParent,
     [](const std::string& folder) { userFolderParentOpen = {folder, ""}; }, {}},
    {"a folder another user may swap", FolderNoticeKind::OpenParent,
     [](const std::string& folder) { userFolderParentOpen = {folder, "somebody"}; }, {}},
};

// What the rows lose of the lines: each line's words are its rows' words, in order, but a
// path's, which stands on one row whole or as its start and its end about "...".
std::string Lost(const std::vector<NoticeRow>& rows, const std::vector<NoticeLine>& lines) {
    std::size_t at = 0;
    for (const NoticeLine& line : lines) {
        const plat::ShownText said = plat::shownText(line.text);
        if (line.shade == kNoticePathGold) {
            if (at == rows.size()) return "no row for the path " + line.text;
            const plat::ShownText& row = rows[at++].text;
            const std::size_t cut = row.find(U"...");
            const bool ends = cut != plat::ShownText::npos && said.starts_with(row.substr(0, cut)) &&
                              said.ends_with(row.substr(cut + 3));
            if (row != said && !ends) return "the path " + line.text + " shown as " + plat::utf8Of(row);
            continue;
        }
        plat::ShownText shown;
        while (at < rows.size() && shown.size() < said.size())
            shown += (shown.empty() ? U"" : U" ") + rows[at++].text;
        if (shown != said) return "\"" + line.text + "\" shown as \"" + plat::utf8Of(shown) + "\"";
    }
    return at == rows.size() ? "" : "rows of no line";
}

// The part of the menus' canvas the window shows: all of its height, and as much of its
// width about the layout's centre as the window's shape gives.
struct Seen {
    int left, right, top, bottom;
};
Seen SeenOfTheCanvas() {
    const int half = plat::windowWidth() * kCanvasHeight / plat::windowHeight() / 2;
    return {wide(400) - half, wide(400) + half, 0, kCanvasHeight};
}

// What is wrong with a panel of these rows in this box: a row wider than the panel's room
// for it, or standing outside the panel below its band, or the panel outside what the
// window shows.
std::string Misplaced(const NoticeBox& box, const std::vector<NoticeRow>& rows, const std::string& headline) {
    std::string wrong;
    const Seen seen = SeenOfTheCanvas();
    if (box.left < seen.left || box.left + box.width > seen.right || box.top < seen.top ||
        box.top + box.height > seen.bottom)
        wrong += "the panel stands outside what the window shows; ";
    setfont(font3);
    if (plat::textWidth(headline) > box.rowWidth) wrong += "the headline is wider than the band: " + headline + "; ";
    setfont(font1);
    const int half = plat::textHeight("") / 2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (plat::textWidth(rows[i].text) > box.rowWidth)
            wrong += "row wider than the panel: " + plat::utf8Of(rows[i].text) + "; ";
        if (box.rowMiddles[i] - half < box.bandFoot || box.rowMiddles[i] + half > box.top + box.height)
            wrong += "row outside the panel: " + plat::utf8Of(rows[i].text) + "; ";
    }
    return wrong;
}

class NoticePanel : public ::testing::TestWithParam<DisplayMode> {
protected:
    void SetUp() override {
        savedSupport_ = appSupport;
        appSupport = folder_.path();
        RegisterFonts();
        plat::headless::Options options;
        options.desktopWidth = GetParam().desktopWidth;
        options.desktopHeight = GetParam().desktopHeight;
        plat::headless::configure(options);
        plat::init(plat::Backend::Headless);
        PutInts(folder_.path() + "graphics.dat", {GetParam().mode});
        resetgraphics();
        ASSERT_TRUE(plat::removeFile(folder_.path() + "graphics.dat"));
        ASSERT_EQ(optFullscreen, GetParam().mode);
        MenuCanvas();
        LoadFonts();
        QuietStart();
    }
    void TearDown() override {
        QuietStart();
        SaveFailureShown();
        optFullscreen = 0;
        appSupport = savedSupport_;
        plat::shutdown();
    }
    testing_support::TempFolder folder_;
    std::string savedSupport_;
};

}  // namespace

TEST_P(NoticePanel, EveryRowOfTheTitlesNoticesIsWholeAndBelowTheMenu) {
    // The foot of the title's last entry, which no notice may cover.
    setfont(font2);
    const int menuFoot = kTitleMenu[kTitleEntries].y + plat::textHeight("") / 2;
    for (const TitleCase& c : kTitleCases) {
        SCOPED_TRACE(c.what);
        const std::string folder = folder_.path() + "case/";
        ASSERT_TRUE(plat::makeFolders(folder));
        appSupport = folder;
        c.found(folder);
        const std::optional<NoticeWords> words = NoticeOfKind(c.kind);
        ASSERT_TRUE(words) << "no notice";
        const NoticePages pages = TitleNoticePages(words->lines);
        std::vector<NoticeRow> all;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const std::vector<NoticeRow>& page = pages[p];
            const NoticeBox box = PlaceNotice(page.size());
            // The headline as the last of many notices on the title says which it is.
            EXPECT_EQ(Misplaced(box, page, words->headline + " (99 OF 99)"), "");
            EXPECT_GE(box.top, menuFoot) << "the panel covers the title's menu";
            all.insert(all.end(), page.begin(), page.end());
        }
        EXPECT_EQ(Lost(all, words->lines), "");
        std::string shown;
        for (const NoticeRow& row : all) shown += plat::utf8Of(row.text) + " ";
        for (const std::string& screen : c.screens)
            EXPECT_NE(shown.find(screen), std::string::npos) << "the advice does not name " << screen;
        QuietStart();
        appSupport = folder_.path();
        std::filesystem::remove_all(folder);
    }
}

TEST_P(NoticePanel, EveryRowOfAFailedSavesNoticeIsWholeAndOnTheScreen) {
    const std::string path = folder_.path() + "a folder a player named at some length/Kestrova/wrestler12.dat";
    for (const SaveWhat what :
         {SaveWhat::Wrestler, SaveWhat::NewWrestler, SaveWhat::MatchRecords, SaveWhat::Progress, SaveWhat::Settings})
        for (const SaveLeft left : {SaveLeft::OldFile, SaveLeft::NoFile, SaveLeft::FolderGone}) {
            SCOPED_TRACE("kind " + std::to_string(int(what)) + ", left " + std::to_string(int(left)));
            const NoticeWords words = SaveNoticeWords({what, path, WhyNotWritten(ENOENT), left});
            const std::vector<NoticeRow> rows = NoticeRows(words.lines);
            EXPECT_EQ(Misplaced(PlaceNotice(rows.size()), rows, words.headline), "");
            EXPECT_EQ(Lost(rows, words.lines), "");
        }
}

// Pages of lines of so many rows each: a line that fits a page is never split, and one
// longer than a page starts where the page before it has room, so no page stands half
// empty before it.
TEST_P(NoticePanel, TitleNoticePagesSplitOnlyALineLongerThanAPage) {
    const std::size_t most = TitleNoticePages(std::vector<NoticeLine>(20, {"A", kWhite})).front().size();
    // A line of `rows` rows: words enough for that many, each row filled by whole words.
    const auto lineOf = [&](std::size_t rows) {
        std::string text = "Word";
        std::vector<NoticeLine> line{{text, kWhite}};
        while (NoticeRows(line).size() < rows) line.front().text += " Word";
        return line.front();
    };
    const struct {
        const char* what;
        std::vector<std::size_t> lineRows;
        std::vector<std::size_t> pageRows;
    } kCases[] = {
        {"short lines fill a page", {1, 1, 1, 1, 1}, {most, 1}},
        {"a line that would cross a page waits for the next", {1, 1, 1, most - 1}, {3, most - 1}},
        {"a line longer than a page fills the page before it", {1, 1, most + 2, 1}, {most, most, 1}},
        {"a line longer than a page on a fresh notice", {most + 1}, {most, 1}},
    };
    ASSERT_GE(most, 4u) << "the cases take a page of four rows at least";
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<NoticeLine> lines;
        for (const std::size_t rows : c.lineRows) lines.push_back(lineOf(rows));
        std::vector<std::size_t> pageRows;
        for (const std::vector<NoticeRow>& page : TitleNoticePages(lines)) pageRows.push_back(page.size());
        EXPECT_EQ(pageRows, c.pageRows);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDisplayMode, NoticePanel, ::testing::ValuesIn(kDisplayModes),
                         [](const ::testing::TestParamInfo<DisplayMode>& info) {
                             return "mode" + std::to_string(info.param.mode) + "_" +
                                    std::to_string(info.param.desktopWidth) + "x" +
                                    std::to_string(info.param.desktopHeight);
                         });
