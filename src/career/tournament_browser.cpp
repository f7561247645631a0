#include "career/tournament_browser.h"

#include <algorithm>
#include <string>

#include "career/stage_setup.h"
#include "career/stage_table.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/screen_numbers.h"
#include "state/career_state.h"
#include "state/image_catalogue.h"
#include "state/progress.h"
#include "state/roster.h"
#include "state/sound_catalogue.h"
#include "storage/progress_file.h"

namespace {
constexpr int kExpertCheer = 5;   // the crowd sample that greets expert mode
constexpr int kRoundY = 300, kPlateY = 353, kBarTop = 403, kLabelY = 414;
// The host's bubble and line stand above the round panel (whose top edge is at y 80):
// lower down, where the line would run across the panel, the bubble hid the panel's top
// whatever its picture.
constexpr int kBubbleY = 60, kHostLineY = 59;
constexpr int kBarWidth = 150, kBarHeight = 17, kRingSize = 30;
constexpr Shade kTitleOrange{255, 170, 0};
constexpr Shade kBarFill{0, 0, 30};
constexpr Shade kBarEdge{100, 100, 100};

Shade RedFlicker() { return {int(plat::drawRnd(130, 255)), 0, 0}; }

int& Round() { return stage[playslot]; }
}  // namespace

bool TournamentBrowser::open() {
    OpenScreen();
    offset = kStripStart;
    target = 0;
    repeat = {};
    browse = 0;
    finalStarted = 0;
    // Back from the editor with the wrestler made for this empty slot: he takes it.
    if (creatingFor == playslot && player[playslot] <= 0 && saver >= 1 && saver <= no_chars) player[playslot] = saver;
    creatingFor = 0;
    if (player[playslot] <= 0) return false;
    StartAtRoundOne();
    // A save that does not land leaves memory as data.dat holds it: a career the file
    // does not hold is not played, and the career menu tells the player why.
    if (!SaveProgress()) {
        if (player[playslot] <= 0) return false;
        StartAtRoundOne();
    }
    // The strip comes in a little short of the slot's round and glides the rest. Its
    // target is known before the first frame: waiting for the drawing to set it put the
    // first frames on tiers III to VI, the slot's round far off screen.
    target = StripTarget(std::clamp(Round(), 1, kCareerRounds));
    return true;
}

void TournamentBrowser::StartAtRoundOne() {
    // Round 0 is what a reset leaves: the run starts at round 1.
    if (Round() > 1) return;
    Round() = 1;
    route[playslot] = 1;
    SetProgressValue(score[playslot], 0);
}

void TournamentBrowser::tick(const CareerKeys& keys) {
    repeat.tick();
    browse = std::max(browse - 1, 0);
    CountScreenTick();
    ReadLeaveKeys(keys.menu);
    if (repeat.ready()) {
        if (keys.menu.left) {
            offset += kScrollStep;
            browse = kBrowsePause;
        }
        if (keys.menu.right) {
            offset -= kScrollStep;
            browse = kBrowsePause;
        }
        if (keys.restart) {
            Round() = 1;
            route[playslot] = 1;
            SetProgressValue(score[playslot], 0);
            plat::playSound(sTrash);
            repeat.hold();
        }
        if (keys.expert) {
            repeat.hold();
            expert = expert == 0 ? 1 : 0;
            if (expert == 1) plat::playSound(sCrowd[kExpertCheer]);
        }
    }
    if (browse == 0) {
        if (offset < target) offset += kGlideStep;
        if (offset > target) offset -= kGlideStep;
    }
    if (gotim < 2) offset = target - kStripLeadIn;
    offset = std::clamp(offset, kStripEnd, kStripStart);
    if (Round() < 1) Round() = kCareerRounds;
    if (Round() > kCareerRounds) Round() = 1;
    if (Round() == 1 || Round() == kFinalRound) route[playslot] = 1;
    GetStage();
}

void TournamentBrowser::leave() {
    if (go < 0) {
        screen = kScreenCareerMenu;
        plat::playSound(sMenuBack);
        return;
    }
    GetStage();
    finalStarted = Round() == kFinalRound ? 1 : 0;
    screen = kScreenMatch;
    plat::playSound(sMenuGo);
}

void TournamentBrowser::draw() {
    const int round = std::clamp(Round(), 1, kCareerRounds);
    const CareerRound& r = kCareerStages[round];
    plat::cls();
    DrawMenuBackdrop();
    DrawPicture(gHeader5, wide(400), 24);
    DrawStatusStrip();
    DrawPicture(gFrame6, wide(400), 180);
    DrawPicture(gFrame6, wide(400), 180);
    DrawPicture(gSpeech, wide(540), kBubbleY);
    const bool titled = route[playslot] == 1;
    setfont(font2);
    if (titled) DrawText(wide(400) + 1, 171, r.title, kBlack);
    // A lost round is offered again with its title from the next frame on.
    if (route[playslot] == 0) route[playslot] = 1;
    for (int t = 1; t <= kCareerTiers; ++t) DrawPicture(gLevel1, TierX(offset, t), kPlateY);
    setfont(font1);
    for (int i = 1; i <= kCareerRounds; ++i) {
        const int x = RoundX(offset, i);
        if (i == round) {
            const Shade ring = expert == 1 ? RedFlicker() : FlickerShade();
            color(ring.r, ring.g, ring.b);
            Oval(float(x - kRingSize / 2), float(kRoundY - kRingSize / 2), kRingSize, kRingSize, 0);
            target = StripTarget(round);
        }
        DrawShadowed({x, kRoundY, std::to_string(i), kWhite});
    }
    const int c = player[playslot];
    if (c >= 0 && c < kRosterSize)
        DrawPicture(gPortraits, TierX(offset, TierOfRound(round)), kPlateY, charHead1[c] - 1);
    for (int t = 1; t <= kCareerTiers; ++t) {
        color(kBarFill.r, kBarFill.g, kBarFill.b);
        Rect(RoundX(offset, kRoundsPerTier * (t - 1) + 1), kBarTop, kBarWidth, kBarHeight, 1);
    }
    for (int t = 1; t <= kCareerTiers; ++t) {
        color(kBarEdge.r, kBarEdge.g, kBarEdge.b);
        Rect(RoundX(offset, kRoundsPerTier * (t - 1) + 1), kBarTop, kBarWidth, kBarHeight, 0);
    }
    for (int t = 1; t <= kCareerTiers; ++t) {
        const Shade label = t == TierOfRound(round) ? FlickerShade() : kRowGrey;
        DrawText(TierX(offset, t), kLabelY, std::string("TIER ") + kTierNumerals[t], label);
    }
    if (titled) {
        setfont(font2);
        DrawText(wide(400), 170, r.title, kTitleOrange);
        setfont(font1);
        DrawText(wide(540), kHostLineY, r.host, kBlack);
    }
    DrawPicture(gHost, wide(340), 170);
    DrawHelpLine("LEFT/RIGHT=Browse Tournament, RETURN/BUTTON1=Play, ESC=Exit");
    color(255, 255, 255);
}

void Career() {
    TournamentBrowser browser;
    if (!browser.open()) {
        screen = kScreenCareerMenu;
        return;
    }
    RunMenuFrames([&](const CareerKeys& keys) { browser.tick(keys); }, [&] { browser.draw(); },
                  QuitRule::OpenExitScreen, ReadCareerKeys);
    browser.leave();
}
