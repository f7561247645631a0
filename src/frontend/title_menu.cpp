#include "frontend/title_menu.h"

#include "frontend/folder_notice.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/image_catalogue.h"
#include "state/progress.h"
#include "state/sound_catalogue.h"
#include "storage/progress_file.h"
#include "storage/save_failure.h"
#include "storage/settings_files.h"

const TitleEntry kTitleMenu[kTitleEntries + 1] = {
    {"", 0, kScreenTitles, -1},
    {"Tournament", 330, kScreenCareerMenu, 1},
    {"Exhibition", 365, kScreenMatchSetup, 0},
    {"Editor", 400, kScreenEditorGrid, 0},
    {"Options", 435, kScreenOptions, -1},
    {"Quit", 470, kScreenEnding, -1},
};

namespace {
constexpr int kLogoY = 220;
constexpr Shade kDimEntry{55, 55, 55};
// The entries stand on the logo's silver plate, where white hardly shows: the focused one
// is in the logo's crimson, darker than the plate and plainly apart from the grey.
constexpr Shade kFocusedEntry{170, 10, 30};
// Long enough to read a page's four rows, short enough that the next comes while the
// player still looks at the title.
constexpr int kNoticeTurnSeconds = 8;
int NoticeTurnTicks() { return kNoticeTurnSeconds * frate; }
}  // namespace

void ResetCareer() {
    // The reset is the player's word over every value of the career and the titles, one the
    // game could not read too.
    SetProgressValue(champWorld, 3);
    SetProgressValue(champInter, 5);
    SetProgressValue(champTag1, 8);
    SetProgressValue(champTag2, 9);
    for (int slot = 1; slot <= kCareerSlots; ++slot) {
        LetCareerSlotGo(slot);
        stage[slot] = 0;
        route[slot] = 0;
        player[slot] = 0;
        score[slot] = 0;
    }
    SetProgressValue(completed, 0);
    SaveProgress();
}

void TitleMenu::open() {
    OpenScreen();
    LoadConfig();   // the stored settings and progress replace what is in memory
    finalStarted = 0;   // whatever final was played, its credits are behind us
    logoX = wide(400);
    logoY = kLogoY;
    focus = 2;
    repeat = {};
    jitter = 0;
    clear = kBlack;
    resetHeld = false;
    notices = FolderNoticeTurns(FolderNoticesDue());
    noticeTicks = 0;
}

void TitleMenu::tick(const MenuKeys& keys) {
    repeat.tick();
    CountScreenTick();
    ReadLeaveKeys(keys);
    if (repeat.ready()) {
        StepFocus(focus, keys, repeat);
        // One reset per press of the pair, however long it is held.
        if (keys.resetPair && !resetHeld) {
            repeat.hold(20);
            plat::playSound(sTrash);
            ResetCareer();
            resetHeld = true;
        }
    }
    if (!keys.resetPair) resetHeld = false;
    // A failed save's notice covers the foot of the screen until a key puts it away: the
    // start's notices wait under it rather than take their turns unseen.
    if (!notices.empty() && !UnshownSaveFailure()) ++noticeTicks;
    focus = WrapValue(focus, 1, kTitleEntries);
    if (keys.mouse1) {
        if (++jitter > 2) jitter = 0;
        if (jitter == 2) {
            logoX = int(plat::drawRnd(float(wide(390)), float(wide(410))));
            logoY = int(plat::drawRnd(200, 220));
        }
    } else {
        logoX = wide(400);
        logoY = kLogoY;
    }
    if (keys.mouse2)
        clear = {int(plat::drawRnd(0, 255)), int(plat::drawRnd(0, 255)), int(plat::drawRnd(0, 255))};
    else
        clear = kBlack;
    plat::setClearColor(clear.r, clear.g, clear.b);
}

void TitleMenu::leave() {
    // Every notice whose every page had its turn has been shown; one still to come, or
    // not seen to its end, waits for the next title.
    const std::size_t shown = noticeTicks == 0 ? 0 : std::size_t((noticeTicks - 1) / NoticeTurnTicks()) + 1;
    for (std::size_t i = 0; i < notices.size(); ++i) {
        const bool last = i + 1 == notices.size() || notices[i + 1].kind != notices[i].kind;
        if (last && i < shown) FolderNoticeGiven(notices[i].kind);
    }
    if (go < 0) {
        screen = kScreenEnding;
        return;
    }
    plat::playSound(sMenuGo);
    const TitleEntry& entry = kTitleMenu[focus];
    if (entry.game >= 0) game = entry.game;
    screen = entry.screen;
}

void TitleMenu::draw() const {
    plat::cls();
    DrawPicture(gMainBG, wide(400), 300);
    DrawPicture(gMainLogo, logoX, logoY);
    setfont(font2);
    ShadowedText rows[kTitleEntries];
    for (int n = 1; n <= kTitleEntries; ++n)
        rows[n - 1] = {wide(400), kTitleMenu[n].y, kTitleMenu[n].text, n == focus ? kFocusedEntry : kDimEntry};
    DrawShadowed(rows);
    if (!notices.empty()) DrawFolderNotice(notices, noticeTurn());
}

std::size_t TitleMenu::noticeTurn() const {
    return notices.empty() ? 0 : std::size_t(noticeTicks / NoticeTurnTicks()) % notices.size();
}

void Titles() {
    TitleMenu menu;
    menu.open();
    RunMenuFrames([&](const MenuKeys& keys) { menu.tick(keys); }, [&] { menu.draw(); },
                  QuitRule::LeaveAsBack);
    menu.leave();
}
